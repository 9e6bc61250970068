#pragma once

#include "CollectionItem.h"
#include "ItemLayout.h"

#include <QList>
#include <QWidget>

class QGridLayout;

namespace wl {

class ItemRow;
class ItemTile;

// The items of a list page, in the page's order: as rows in one rounded tile,
// divided by indented rules, or as a gallery of tiles in as many columns of at
// least 220 points as fit.
class ItemCollection : public QWidget
{
    Q_OBJECT
public:
    static constexpr int minimumColumnWidth = 220;
    static constexpr int gallerySpacing = 12;
    static constexpr int dividerIndent = 38;

    // period: the phrase tiles put after the hours ("this month").
    ItemCollection(const QList<CollectionItem> &items, ItemLayout layout, const QString &period,
                   QWidget *parent = nullptr);

    ItemLayout layout() const { return m_layout; }
    QList<ItemRow *> rows() const { return m_rows; }
    QList<ItemTile *> tiles() const { return m_tiles; }
    int dividerCount() const { return m_dividers; }
    // Columns of the gallery at the current width; 0 for the list.
    int columnCount() const { return m_columns; }

    static int columnsFor(int width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildList(const QList<CollectionItem> &items);
    void buildGallery(const QList<CollectionItem> &items, const QString &period);
    void placeTiles(int columns);

    ItemLayout m_layout;
    QList<ItemRow *> m_rows;
    QList<ItemTile *> m_tiles;
    QGridLayout *m_grid = nullptr;
    int m_dividers = 0;
    int m_columns = 0;
};

} // namespace wl
