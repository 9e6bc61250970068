/*
 * Places items left to right and starts a new row when the next one would not fit. The static
 * rows() does the breaking on plain sizes, and both the height calculation and the final placement
 * go through it, so they agree for the same width. Empty items are filtered out first, which keeps
 * indices in a row aligned with the filtered list, not with m_items. The layout owns its items
 * until takeAt() hands them out.
 */
#include "FlowLayout.h"

#include <QWidget>

#include <algorithm>

namespace wl {

FlowLayout::FlowLayout(int spacing, QWidget *parent, Rows rows)
    : QLayout(parent)
    , m_spacing(std::max(0, spacing))
    , m_rows(rows)
{
    setContentsMargins(0, 0, 0, 0);
}

FlowLayout::~FlowLayout()
{
    qDeleteAll(m_items);
}

QList<FlowLayout::Row> FlowLayout::rows(const QList<QSize> &sizes, std::optional<int> maximumWidth, int spacing)
{
    // Starting with one empty row keeps last() valid and gives an empty list the size 0 by 0.
    QList<Row> result { Row {} };
    for (qsizetype i = 0; i < sizes.size(); ++i) {
        const int width = sizes.at(i).width();
        const int height = sizes.at(i).height();
        Row *current = &result.last();
        // 64 bits: widths near the int limit must not wrap around into "fits".
        const qint64 wanted = qint64(current->width) + spacing + width;
        // An item wider than the maximum still gets a row, since an empty row accepts anything.
        // With widths 40, 50 and 30, spacing 10 and maximum 100, the first two need exactly 100
        // and stay together; the third would need 140 and wraps.
        if (!current->items.isEmpty() && maximumWidth && wanted > *maximumWidth) {
            const int y = current->y + current->height + spacing;
            result.append(Row { {}, y, 0, 0 });
            current = &result.last();
        }
        const int gap = current->items.isEmpty() ? 0 : spacing;
        current->items.append(int(i));
        current->width += gap + width;
        current->height = std::max(current->height, height);
    }
    return result;
}

QSize FlowLayout::sizeThatFits(const QList<QSize> &sizes, std::optional<int> maximumWidth, int spacing)
{
    const QList<Row> built = rows(sizes, maximumWidth, spacing);
    int width = 0;
    for (const Row &row : built) {
        width = std::max(width, row.width);
    }
    return QSize(width, built.last().y + built.last().height);
}

void FlowLayout::setSpacing(int spacing)
{
    m_spacing = std::max(0, spacing);
    invalidate();
}

void FlowLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
    invalidate();
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size()) {
        return nullptr;
    }
    // From here the item belongs to the caller; the destructor deletes just those still in the
    // list.
    QLayoutItem *item = m_items.takeAt(index);
    invalidate();
    return item;
}

QSize FlowLayout::sizeHint() const
{
    // Centred rows ask for no more than the widest item and the tallest one; other layouts ask for
    // everything in a single row.
    if (m_rows == Rows::Centred) {
        return minimumSize();
    }
    return withMargins(sizeThatFits(idealSizes(shownItems()), std::nullopt, m_spacing));
}

QSize FlowLayout::minimumSize() const
{
    QSize widest(0, 0);
    for (const QSize &size : idealSizes(shownItems())) {
        widest = widest.expandedTo(size);
    }
    return withMargins(widest);
}

int FlowLayout::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    // Margins larger than the width leave 0, which puts each item on its own row.
    const int inner = std::max(0, width - margins.left() - margins.right());
    return sizeThatFits(idealSizes(shownItems()), inner, m_spacing).height() + margins.top() + margins.bottom();
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    const QRect bounds = rect.marginsRemoved(contentsMargins());
    const QList<QLayoutItem *> items = shownItems();
    const QList<QSize> sizes = idealSizes(items);
    // Rows for the width actually given, which may differ from the one sized for.
    for (const Row &row : rows(sizes, std::max(0, bounds.width()), m_spacing)) {
        // A 200-wide row in 300 starts 50 in; a row wider than the bounds starts at the left edge.
        int x = bounds.x() + (m_rows == Rows::Centred ? std::max(0, (bounds.width() - row.width) / 2) : 0);
        for (const int i : row.items) {
            const QSize size = sizes.at(i);
            // Shorter items are centred in the row's height: 20 high in a row of 30 sits 5 down.
            const int y = bounds.y() + row.y + (row.height - size.height()) / 2;
            items.at(i)->setGeometry(QRect(QPoint(x, y), size));
            x += size.width() + m_spacing;
        }
    }
}

QList<QLayoutItem *> FlowLayout::shownItems() const
{
    QList<QLayoutItem *> shown;
    shown.reserve(m_items.size());
    for (QLayoutItem *item : m_items) {
        // Items holding a hidden widget count as empty, so they take neither room nor spacing.
        if (!item->isEmpty()) {
            shown.append(item);
        }
    }
    return shown;
}

QList<QSize> FlowLayout::idealSizes(const QList<QLayoutItem *> &items)
{
    QList<QSize> sizes;
    sizes.reserve(items.size());
    for (const QLayoutItem *item : items) {
        // A widget without a hint reports -1 by -1; raising that to 0 keeps negative sizes out of
        // the sums.
        sizes.append(item->sizeHint().expandedTo(QSize(0, 0)));
    }
    return sizes;
}

QSize FlowLayout::withMargins(const QSize &size) const
{
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

} // namespace wl
