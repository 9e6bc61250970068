/*
 * Draws the two-disc mark in black on a transparent image, and from that alpha makes coloured
 * versions. The icon lookup prefers the application's window icon and falls back to the mark in
 * the widget's text colour.
 */
#include "AppMark.h"

#include <QApplication>
#include <QIcon>
#include <QWidget>

#include <QPainter>
#include <QPainterPath>

namespace wl {

QImage appMarkImage(qreal devicePixelRatio)
{
    const int pixels = int(std::lround(appMarkSize * devicePixelRatio));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in the 18-point square whatever the pixel count: ratio
    // 1.5 gives 27 pixels.
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QPen ring(QColor::fromRgbF(0, 0, 0, 0.45f), 1.2);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(3.1, 3.1, 11.8, 11.8));

    QPainterPath discs;
    discs.setFillRule(Qt::OddEvenFill);
    discs.addEllipse(QRectF(2.5, 2.5, 13, 13));
    discs.addEllipse(QRectF(0.1, 5.1, 13, 13));
    painter.fillPath(discs, Qt::black);
    return image;
}

QImage appMarkImage(const QColor &colour, qreal devicePixelRatio)
{
    QImage image = appMarkImage(devicePixelRatio);
    QPainter painter(&image);
    // SourceIn takes the new colour but weights it by the alpha already there, so the ring stays
    // fainter than the discs.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(image.rect(), colour);
    return image;
}

QPixmap applicationIcon(const QWidget *widget, int edge)
{
    const qreal ratio = widget->devicePixelRatioF();
    const QIcon windowIcon = QApplication::windowIcon();
    if (!windowIcon.isNull()) {
        return windowIcon.pixmap(QSize(edge, edge), ratio);
    }
    const QColor colour = widget->palette().color(QPalette::WindowText);
    // Edge 36 on a ratio 2 screen asks for factor 4, which makes 72 pixels; resetting the ratio to
    // 2 shows them at 36 points.
    QPixmap mark = QPixmap::fromImage(appMarkImage(colour, ratio * edge / appMarkSize));
    mark.setDevicePixelRatio(ratio);
    return mark;
}

} // namespace wl
