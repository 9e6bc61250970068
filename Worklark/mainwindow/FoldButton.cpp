/*
 * Paints a small chevron around the widget's centre, turned according to a state fixed at
 * construction.
 */
#include "FoldButton.h"

#include <QPainter>
#include <QPainterPath>

namespace wl {

FoldButton::FoldButton(bool open, QWidget *parent)
    : QAbstractButton(parent)
    , m_open(open)
{
    setFixedWidth(12);
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::NoFocus);
    setToolTip(open ? tr("Fold") : tr("Unfold"));
    setAccessibleName(toolTip());
}

void FoldButton::setInert(bool inert)
{
    // Disabling also stops clicks, so the invisible button cannot fold anything.
    m_inert = inert;
    setEnabled(!inert);
    update();
}

void FoldButton::paintEvent(QPaintEvent *)
{
    if (m_inert) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(width() / 2.0, height() / 2.0);
    // The turn is clockwise, as y grows downwards: the tip at (2, 0) lands on (0, 2) and points
    // down.
    if (m_open) {
        painter.rotate(90);
    }
    QPainterPath chevron;
    chevron.moveTo(-2, -4);
    chevron.lineTo(2, 0);
    chevron.lineTo(-2, 4);
    QPen pen(palette().color(QPalette::PlaceholderText), 1.8);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    painter.drawPath(chevron);
}

} // namespace wl

#include "moc_FoldButton.cpp"
