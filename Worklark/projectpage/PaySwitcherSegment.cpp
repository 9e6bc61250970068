/*
 * Draws one label of the switcher and limits its clicks to a capsule shape. It paints no
 * background, since the highlight behind it belongs to the parent; selection changes only the
 * weight and colour of the text.
 */
#include "PaySwitcherSegment.h"

#include "datastore/PayTerms.h"
#include "look/Palette.h"
#include "look/CardText.h"

#include <QPainter>
#include <QPainterPath>

namespace wl {

PaySwitcherSegment::PaySwitcherSegment(PayKind kind, QWidget *parent)
    : QAbstractButton(parent)
    , m_kind(kind)
{
    setText(payKindLabel(kind));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PaySwitcherSegment::setSelected(bool selected)
{
    if (m_selected == selected) {
        return;
    }
    m_selected = selected;
    updateGeometry();
    update();
}

QFont PaySwitcherSegment::labelFont() const
{
    return cardFont(TextRole::Callout, m_selected ? QFont::DemiBold : QFont::Normal, font());
}

// A semibold label 50 wide and 16 high gives 74 by 26 with the padding.
QSize PaySwitcherSegment::sizeHint() const
{
    // Sized for the semibold label, so selecting a segment does not shift its neighbours.
    const QFontMetrics metrics(cardFont(TextRole::Callout, QFont::DemiBold, font()));
    return { metrics.horizontalAdvance(text()) + 2 * horizontalPadding, metrics.height() + 2 * verticalPadding };
}

// QAbstractButton asks this before it accepts a press, so the corners outside the rounded ends
// don't count as the button.
bool PaySwitcherSegment::hitButton(const QPoint &position) const
{
    QPainterPath capsule;
    const qreal radius = height() / 2.0;
    capsule.addRoundedRect(QRectF(rect()), radius, radius);
    return capsule.contains(QPointF(position));
}

void PaySwitcherSegment::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(labelFont());
    // The colour changes as soon as the segment is selected, while the highlight may still be
    // sliding towards it.
    painter.setPen(m_selected ? onInkColour(appearanceOf(palette())) : secondaryTextColour(palette()));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace wl

#include "moc_PaySwitcherSegment.cpp"
