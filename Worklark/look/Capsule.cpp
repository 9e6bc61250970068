/*
 * Fills a rounded rectangle whose corner radius is half its height: 10 for a height of 20.
 */
#include "Capsule.h"

#include <QPainter>
#include <QPainterPath>

namespace wl {

void fillCapsule(QPainter &painter, const QRectF &rect, const QColor &colour)
{
    QPainterPath capsule;
    const qreal radius = rect.height() / 2;
    capsule.addRoundedRect(rect, radius, radius);
    painter.fillPath(capsule, colour);
}

} // namespace wl
