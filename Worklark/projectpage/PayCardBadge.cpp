/*
 * Draws a small filled pill with a fixed word. Measuring and painting both use badgeFont() and
 * text(), so the pill fits what is drawn in it.
 */
#include "PayCardBadge.h"

#include "look/Palette.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

namespace wl {

PayCardBadge::PayCardBadge(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString PayCardBadge::text() const
{
    // Looked up in the "PayCard" context; tr() would search under this class's own name and miss
    // that entry.
    return QCoreApplication::translate("PayCard", "AGREED");
}

QFont PayCardBadge::badgeFont() const
{
    QFont small = font();
    small.setPixelSize(10);
    small.setWeight(QFont::DemiBold);
    small.setLetterSpacing(QFont::AbsoluteSpacing, 0.4);
    return small;
}

QSize PayCardBadge::sizeHint() const
{
    const QFontMetrics metrics(badgeFont());
    // Leaves 5 pixels on each side and 1 above and below: a text of 40 by 12 gives 50 by 14.
    return { metrics.horizontalAdvance(text()) + 10, metrics.height() + 2 };
}

void PayCardBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const Appearance appearance = appearanceOf(palette());
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 4, 4);
    painter.fillPath(shape, inkColour(appearance));
    painter.setFont(badgeFont());
    painter.setPen(onInkColour(appearance));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace wl

#include "moc_PayCardBadge.cpp"
