/*
 * Paints a faint rounded shape in the widget's own text colour, read afresh at each paint so that
 * it follows the palette.
 */
#include "ProjectListFill.h"

#include <QPainter>
#include <QPainterPath>

namespace wl {

void paintFaintFill(QWidget *widget, qreal opacity, std::optional<qreal> radius)
{
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = widget->palette().color(QPalette::WindowText);
    fill.setAlphaF(static_cast<float>(opacity));
    const QRectF bounds = QRectF(widget->rect());
    // Without a radius, half the height rounds the ends fully into a capsule: a bar 30 high gets
    // corners of 15.
    const qreal corner = radius.value_or(bounds.height() / 2);
    QPainterPath shape;
    shape.addRoundedRect(bounds, corner, corner);
    painter.fillPath(shape, fill);
}

ProjectListFill::ProjectListFill(qreal opacity, std::optional<qreal> radius, QWidget *parent)
    : QWidget(parent)
    , m_opacity(opacity)
    , m_radius(radius)
{
}

void ProjectListFill::paintEvent(QPaintEvent *)
{
    paintFaintFill(this, m_opacity, m_radius);
}

} // namespace wl

#include "moc_ProjectListFill.cpp"
