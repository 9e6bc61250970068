#pragma once

#include <QList>
#include <QRect>
#include <QWidget>

namespace wl {

// The welcome page's grid of application tiles: as many columns of at least
// 190 pixels as the width allows, spread over the whole width, 10 pixels apart.
class WelcomeGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int minimumColumnWidth = 190;
    static constexpr int widestGrid = 620;
    static constexpr int gap = 10;

    explicit WelcomeGrid(QWidget *parent = nullptr);

    // Replaces the tiles; the grid owns them.
    void setTiles(const QList<QWidget *> &tiles);
    const QList<QWidget *> &tiles() const { return m_tiles; }

    static int columnCount(int width);
    // The place of the index-th tile in a grid of the width.
    static QRect cellRect(int index, int width, int rowHeight);
    // The same for one of `count` tiles, a last row that is not full centred.
    static QRect cellRect(int index, int count, int width, int rowHeight);
    static int gridHeight(int count, int width, int rowHeight);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int rowHeight() const;
    void placeTiles();

    QList<QWidget *> m_tiles;
};

} // namespace wl
