#include "WelcomeGrid.h"

#include <algorithm>

namespace wl {

WelcomeGrid::WelcomeGrid(QWidget *parent)
    : QWidget(parent)
{
    setMaximumWidth(widestGrid);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WelcomeGrid::setTiles(const QList<QWidget *> &tiles)
{
    // A tile's own click may be what replaces the tiles, so the old ones go once it has returned.
    for (QWidget *old : std::as_const(m_tiles)) {
        old->hide();
        old->deleteLater();
    }
    m_tiles = tiles;
    for (QWidget *tile : std::as_const(m_tiles)) {
        tile->setParent(this);
        tile->show();
    }
    placeTiles();
    updateGeometry();
}

int WelcomeGrid::columnCount(int width)
{
    return std::max(1, (width + gap) / (minimumColumnWidth + gap));
}

QRect WelcomeGrid::cellRect(int index, int width, int rowHeight)
{
    const int columns = columnCount(width);
    const int column = index % columns;
    const int row = index / columns;
    const int usable = std::max(0, width - (columns - 1) * gap);
    // Spread the remainder one pixel at a time so the columns fill the width exactly.
    const int left = column * usable / columns + column * gap;
    const int right = (column + 1) * usable / columns + column * gap;
    return QRect(left, row * (rowHeight + gap), right - left, rowHeight);
}

int WelcomeGrid::gridHeight(int count, int width, int rowHeight)
{
    if (count <= 0) {
        return 0;
    }
    const int columns = columnCount(width);
    const int rows = (count + columns - 1) / columns;
    return rows * rowHeight + (rows - 1) * gap;
}

int WelcomeGrid::heightForWidth(int width) const
{
    // Laid out inside a wider column, the grid still stops at its widest.
    return gridHeight(int(m_tiles.size()), std::min(width, widestGrid), rowHeight());
}

QSize WelcomeGrid::sizeHint() const
{
    return QSize(widestGrid, heightForWidth(widestGrid));
}

QSize WelcomeGrid::minimumSizeHint() const
{
    return QSize(minimumColumnWidth, heightForWidth(widestGrid));
}

void WelcomeGrid::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeTiles();
}

int WelcomeGrid::rowHeight() const
{
    int height = 0;
    for (const QWidget *tile : m_tiles) {
        height = std::max(height, tile->sizeHint().height());
    }
    return height;
}

QRect WelcomeGrid::cellRect(int index, int count, int width, int rowHeight)
{
    QRect cell = cellRect(index, width, rowHeight);
    const int columns = columnCount(width);
    const int inLastRow = count % columns;
    // A last row that is not full sits in the middle, under the header, not at the left.
    if (inLastRow != 0 && index >= count - inLastRow) {
        const int step = cellRect(1, width, rowHeight).left() - cellRect(0, width, rowHeight).left();
        cell.translate((columns - inLastRow) * step / 2, 0);
    }
    return cell;
}

void WelcomeGrid::placeTiles()
{
    const int row = rowHeight();
    const int count = int(m_tiles.size());
    for (int index = 0; index < count; ++index) {
        m_tiles.at(index)->setGeometry(cellRect(index, count, width(), row));
    }
}

} // namespace wl

#include "moc_WelcomeGrid.cpp"
