#pragma once

#include <QLayout>
#include <QList>
#include <QSize>

#include <optional>

namespace wl {

// Lines its items up like words in a paragraph: left to right, starting a new
// row when the next item would not fit the width. Every item keeps its size
// hint, however wide; a row is as high as its tallest item, and each item is
// centred vertically in its row. `spacing` is both the gap between items of a
// row and the gap between rows.
class FlowLayout : public QLayout
{
public:
    enum class Rows {
        // Rows start at the left edge, and the layout would like all items on one row.
        Left,
        // Each row is centred in the width given, and the layout asks for no more than its
        // widest item: it fills the width of what holds it rather than widening it.
        Centred,
    };
    struct Row
    {
        QList<int> items; // positions in the layout's item list
        int y = 0; // from the top of the layout
        int width = 0; // the items' widths and the gaps between them
        int height = 0; // the tallest item

        friend bool operator==(const Row &, const Row &) = default;
    };

    explicit FlowLayout(int spacing, QWidget *parent = nullptr, Rows rows = Rows::Left);
    ~FlowLayout() override;

    // Rows for items of the given sizes. No maximum width: everything on one row.
    // The first item of a row is always taken, so an item wider than the maximum
    // stands alone on its row.
    static QList<Row> rows(const QList<QSize> &sizes, std::optional<int> maximumWidth, int spacing);
    // The size the content needs (not the width offered): the widest row by the
    // bottom of the last one.
    static QSize sizeThatFits(const QList<QSize> &sizes, std::optional<int> maximumWidth, int spacing);

    int spacing() const override { return m_spacing; }
    void setSpacing(int spacing) override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;

    // Ideal size: all items on one row (centred rows: the widest item).
    QSize sizeHint() const override;
    // Narrow enough for the widest item alone.
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;

private:
    // The shown items (hidden widgets take no place) and their ideal sizes.
    QList<QLayoutItem *> shownItems() const;
    static QList<QSize> idealSizes(const QList<QLayoutItem *> &items);
    QSize withMargins(const QSize &size) const;

    QList<QLayoutItem *> m_items;
    int m_spacing;
    Rows m_rows;
};

} // namespace wl
