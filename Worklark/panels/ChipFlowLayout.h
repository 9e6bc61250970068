#pragma once

#include <QLayout>
#include <QList>

namespace wl {

// Lays its items out in rows that wrap at the width offered, `spacing` apart both
// within a row and between rows; each row is centred.
class ChipFlowLayout : public QLayout
{
public:
    explicit ChipFlowLayout(int spacing, QWidget *parent = nullptr);
    ~ChipFlowLayout() override;

    void addItem(QLayoutItem *item) override;
    int count() const override { return int(m_items.size()); }
    QLayoutItem *itemAt(int index) const override { return m_items.value(index); }
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect &rect) override;

private:
    int arrange(const QRect &rect, bool place) const;

    QList<QLayoutItem *> m_items;
    int m_gap;
};

} // namespace wl
