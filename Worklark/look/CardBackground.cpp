/*
 * Paints a card's backdrop in layers along one path: the window colour at 94 % opacity, an
 * optional tint, then a thin outline. The free function does all the drawing and can serve any
 * painter; the widget merely stores a shape and tint and hands them over with its own rectangle
 * and palette.
 */
#include "CardBackground.h"

#include <QPainter>
#include <QPainterPath>
#include <QPalette>

namespace wl {

namespace {

QPainterPath shapePath(const QRectF &rect, const CardShape &shape)
{
    QPainterPath path;
    switch (shape.kind) {
    case CardShape::Kind::RoundedRectangle:
        path.addRoundedRect(rect, shape.radius, shape.radius);
        break;
    case CardShape::Kind::Capsule: {
        // Half the shorter side keeps the ends round in either direction: 100 by 40 and 40 by 100
        // both get radius 20.
        const qreal radius = std::min(rect.width(), rect.height()) / 2;
        path.addRoundedRect(rect, radius, radius);
        break;
    }
    case CardShape::Kind::Circle:
        // The ellipse fills the rectangle, so it is a circle just when width and height are equal.
        path.addEllipse(rect);
        break;
    }
    return path;
}

} // namespace

void paintCardBackground(QPainter &painter, const QRectF &rect, const CardShape &shape,
                         const std::optional<QColor> &tint, const QPalette &palette)
{
    // Saved and restored around the drawing, so the caller's pen, hints and other painter settings
    // survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The outline is half a point wide and sits inside the edge.
    const QRectF inner = rect.adjusted(0.25, 0.25, -0.25, -0.25);
    const QPainterPath path = shapePath(inner, shape);

    QColor material = palette.color(QPalette::Window);
    material.setAlphaF(0.94f);
    painter.fillPath(path, material);
    // Laid over the material, so a partly transparent tint lets the window colour show through.
    if (tint) {
        painter.fillPath(path, *tint);
    }
    QColor outline = palette.color(QPalette::WindowText);
    outline.setAlphaF(0.08f);
    QPen pen(outline, 0.5);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.strokePath(path, pen);
    painter.restore();
}

CardBackground::CardBackground(const CardShape &shape, QWidget *parent)
    : QWidget(parent)
    , m_shape(shape)
{
    // The corners outside the shape are left unpainted, and this lets what lies behind the widget
    // show there.
    setAttribute(Qt::WA_TranslucentBackground);
}

void CardBackground::setTint(const std::optional<QColor> &tint)
{
    m_tint = tint;
    update();
}

void CardBackground::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintCardBackground(painter, QRectF(rect()), m_shape, m_tint, palette());
}

} // namespace wl

#include "moc_CardBackground.cpp"
