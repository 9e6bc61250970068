#pragma once

class QColor;
class QPainter;
class QRectF;

namespace wl {

// Fills a rectangle rounded to a capsule (its ends half circles).
void fillCapsule(QPainter &painter, const QRectF &rect, const QColor &colour);

} // namespace wl
