#pragma once

#include "datastore/PayKind.h"

#include <QAbstractButton>

namespace wl {

// One kind of the pay switcher: its label, drawn on the switcher's sliding highlight
// when selected. Its capsule is what takes clicks.
class PaySwitcherSegment : public QAbstractButton
{
    Q_OBJECT
public:
    explicit PaySwitcherSegment(PayKind kind, QWidget *parent = nullptr);

    PayKind kind() const { return m_kind; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    static constexpr int horizontalPadding = 12;
    static constexpr int verticalPadding = 5;

protected:
    bool hitButton(const QPoint &position) const override;
    void paintEvent(QPaintEvent *event) override;

private:
    QFont labelFont() const;

    PayKind m_kind;
    bool m_selected = false;
};

} // namespace wl
