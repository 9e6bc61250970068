/*
 * Paints one rounded bar, whose length roundBarWidth works out from the line's seconds, the
 * longest line's seconds and the widget's current width, so a resize changes it at the next paint.
 */
#include "RoundsBar.h"

#include "RoundsText.h"
#include "look/Palette.h"

#include <QPainter>

#include <algorithm>

namespace wl {

RoundsBar::RoundsBar(double seconds, double longest, Kind kind, QWidget *parent)
    : QWidget(parent)
    , m_seconds(seconds)
    , m_longest(longest)
    , m_kind(kind)
{
    setFixedHeight(barHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(barHeight);
}

QColor RoundsBar::fill() const
{
    if (m_kind == Kind::Edit) {
        return inkColour(appearanceOf(palette()));
    }
    QColor orange(255, 149, 0);
    orange.setAlphaF(0.8f);
    return orange;
}

double RoundsBar::capsuleWidth() const
{
    return roundBarWidth(m_seconds, m_longest, width());
}

void RoundsBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill());
    // Half the height, 4 at a height of 8, makes both ends semicircles; capping the length at the
    // widget's width keeps the right end round instead of cut off.
    const qreal radius = height() / 2.0;
    painter.drawRoundedRect(QRectF(0, 0, std::min<double>(capsuleWidth(), width()), height()), radius, radius);
}

} // namespace wl

#include "moc_RoundsBar.cpp"
