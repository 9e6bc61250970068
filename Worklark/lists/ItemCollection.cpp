/*
 * Builds a page's items once, in the constructor, either as rows inside one card or as tiles in a
 * grid. After that only the grid's column count changes, on a path from resizeEvent through
 * columnsFor to placeTiles. The list layout leaves m_grid null, which is how resizing knows to do
 * nothing there.
 */
#include "ItemCollection.h"

#include "ItemRow.h"
#include "ItemTile.h"

#include "look/Card.h"
#include "look/Divider.h"

#include <QFrame>
#include <QGridLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace wl {

ItemCollection::ItemCollection(const QList<CollectionItem> &items, ItemLayout layout, const QString &period,
                               QWidget *parent)
    : QWidget(parent)
    , m_layout(layout)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    if (layout == ItemLayout::gallery) {
        buildGallery(items, period);
    } else {
        buildList(items);
    }
}

int ItemCollection::columnsFor(int width)
{
    // One gap is added to the width because n columns have only n - 1 gaps between them: 452 gives
    // 464 / 232 = 2 columns, 451 still gives 1. The lower bound of 1 keeps placeTiles from
    // dividing by zero.
    return std::max(1, (width + gallerySpacing) / (minimumColumnWidth + gallerySpacing));
}

void ItemCollection::buildList(const QList<CollectionItem> &items)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new Card(4);
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const QUuid lastID = items.isEmpty() ? QUuid() : items.constLast().id;
    for (const CollectionItem &item : items) {
        auto *row = new ItemRow(item);
        m_rows.append(row);
        column->addWidget(row);
        // The last row gets no rule under it. It is recognised by id, so this relies on the ids in
        // one collection being distinct.
        if (item.id != lastID) {
            auto *indent = new QHBoxLayout;
            indent->setContentsMargins(dividerIndent, 0, 0, 0);
            indent->addWidget(makeDivider());
            column->addLayout(indent);
            ++m_dividers;
        }
    }
    card->setContent(content);
    outer->addWidget(card);
}

void ItemCollection::buildGallery(const QList<CollectionItem> &items, const QString &period)
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(gallerySpacing);
    m_grid->setVerticalSpacing(gallerySpacing);
    for (const CollectionItem &item : items) {
        m_tiles.append(new ItemTile(item, period, this));
    }
    // The width is not settled yet, so the tiles start in one column until the first resize.
    placeTiles(1);
}

void ItemCollection::placeTiles(int columns)
{
    if (columns == m_columns) {
        return;
    }
    // Runs over the old and the new columns: going from 3 to 2 sets column 2 back to stretch 0, or
    // the emptied column would keep its share of the width.
    for (int column = 0; column < std::max(m_columns, columns); ++column) {
        m_grid->setColumnStretch(column, column < columns ? 1 : 0);
    }
    m_columns = columns;
    // Every tile leaves the grid before one is put back, so no cell holds two. With 2 columns,
    // index 3 lands in row 1, column 1.
    for (ItemTile *tile : std::as_const(m_tiles)) {
        m_grid->removeWidget(tile);
    }
    for (int index = 0; index < m_tiles.size(); ++index) {
        m_grid->addWidget(m_tiles.at(index), index / columns, index % columns);
    }
}

void ItemCollection::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_grid) {
        placeTiles(columnsFor(event->size().width()));
    }
}

} // namespace wl

#include "moc_ItemCollection.cpp"
