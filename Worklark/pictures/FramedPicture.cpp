/*
 * Places a picture in a circle by a zoom and a shift, then paints it on white under a thin ring.
 * The placement is a calculation of its own, without a painter, and the static paint uses it for
 * the widget and for callers with their own frame.
 */
#include "FramedPicture.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace wl {

FramedPicture::FramedPicture(const Picture &picture, const Framing &framing, int size, QWidget *parent)
    : QWidget(parent)
    , m_picture(picture)
    , m_framing(framing)
    , m_size(size)
{
    setFixedSize(size, size);
}

void FramedPicture::setFraming(const Framing &framing)
{
    if (m_framing == framing) {
        return;
    }
    m_framing = framing;
    update();
}

// The shift is a fraction of the frame's side, so one framing looks alike at each size. With side
// 40, zoom 1.5 and x 0.1, a 200 by 100 picture is fitted to 40 by 20, grows to 60 by 30, and its
// centre moves from 20 to 24, which puts its left edge at -6.
QRectF FramedPicture::placement(const QRectF &frame, QSizeF pictureSize, const Framing &framing)
{
    const qreal side = frame.width();
    if (pictureSize.isEmpty()) {
        return {frame.center(), QSizeF()};
    }
    const QSizeF fitted = pictureSize.scaled(side, side, Qt::KeepAspectRatio) * framing.zoom;
    const QPointF centre = frame.center() + QPointF(framing.x * side, framing.y * side);
    return {centre - QPointF(fitted.width() / 2, fitted.height() / 2), fitted};
}

void FramedPicture::paint(QPainter &painter, const QRectF &frame, const Picture &picture, const Framing &framing,
                          const QColor &separator)
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath circle;
    circle.addEllipse(frame);
    painter.setClipPath(circle);
    painter.fillRect(frame, Qt::white);
    painter.drawImage(placement(frame, picture.image.deviceIndependentSize(), framing), picture.image);
    // The ring is stroked without the clip, which would otherwise trim its outer edge; drawing it
    // half a pen width inwards keeps it within the frame.
    painter.setClipping(false);
    const qreal ring = 0.5;
    painter.setPen(QPen(separator, ring));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(frame.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2));
    painter.restore();
}

void FramedPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), m_picture, m_framing, separatorColour(palette()));
}

QColor separatorColour(const QPalette &palette)
{
    QColor colour = palette.color(QPalette::WindowText);
    colour.setAlphaF(0.12f);
    return colour;
}

} // namespace wl

#include "moc_FramedPicture.cpp"
