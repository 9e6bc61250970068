/*
 * Wraps items into centred rows, with one routine, arrange, behind both measuring and placing.
 * heightForWidth runs it over a rect of no height without moving anything, and setGeometry runs it
 * again to place the items, so the height reported and the rows laid out follow the same wrapping
 * rule.
 */
#include "ChipFlowLayout.h"

#include <QWidget>

namespace wl {

ChipFlowLayout::ChipFlowLayout(int spacing, QWidget *parent)
    : QLayout(parent)
    , m_gap(spacing)
{
    setContentsMargins(0, 0, 0, 0);
}

ChipFlowLayout::~ChipFlowLayout()
{
    // The layout owns the items handed to addItem until takeAt gives one back to its caller.
    qDeleteAll(m_items);
}

void ChipFlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *ChipFlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size()) {
        return nullptr;
    }
    return m_items.takeAt(index);
}

QSize ChipFlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : m_items) {
        size = size.expandedTo(item->minimumSize());
    }
    return size;
}

void ChipFlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int ChipFlowLayout::arrange(const QRect &rect, bool place) const
{
    // Rows first, so each can be centred once its width is known.
    QList<QList<QLayoutItem *>> rows;
    QList<int> widths;
    int rowWidth = 0;
    for (QLayoutItem *item : m_items) {
        const int width = item->sizeHint().width();
        // A row breaks only once it holds some width, so an item wider than the rect still gets a
        // row. At width 100 and gap 8, items of 40, 40 and 30 give 88, then 126, so the third
        // wraps.
        if (rows.isEmpty() || (rowWidth > 0 && rowWidth + m_gap + width > rect.width())) {
            rows.append(QList<QLayoutItem *>());
            widths.append(0);
            rowWidth = 0;
        }
        rowWidth += (rowWidth > 0 ? m_gap : 0) + width;
        rows.last().append(item);
        widths.last() = rowWidth;
    }
    int y = rect.y();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        // A row wider than the rect starts at its left edge instead of at a negative offset.
        int x = rect.x() + std::max(0, (rect.width() - widths.at(r)) / 2);
        int height = 0;
        for (QLayoutItem *item : rows.at(r)) {
            const QSize hint = item->sizeHint();
            if (place) {
                item->setGeometry(QRect(QPoint(x, y), hint));
            }
            x += hint.width() + m_gap;
            height = std::max(height, hint.height());
        }
        y += height + (r + 1 < rows.size() ? m_gap : 0);
    }
    return y - rect.y();
}

} // namespace wl
