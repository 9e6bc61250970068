#include "WaveformMark.h"

#include "look/Palette.h"

#include <QPainter>
#include <QWindow>

#include <array>

namespace wl {

WaveformMark::WaveformMark(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
    m_timer.setInterval(180);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // A minimised or covered window would still be painted, several times a second.
        const QWindow *shown = window()->windowHandle();
        if (window()->isMinimized() || (shown && !shown->isExposed())) {
            return;
        }
        m_step = (m_step + 1) % 5;
        update();
    });
}

void WaveformMark::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_timer.start();
}

void WaveformMark::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void WaveformMark::paintEvent(QPaintEvent *)
{
    static constexpr std::array<qreal, 5> heights {0.35, 0.7, 1.0, 0.6, 0.3};
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal gap = width() / 5.0;
    for (int bar = 0; bar < 5; ++bar) {
        QColor colour = inkColour();
        colour.setAlphaF(bar == m_step ? 1.0 : 0.4);
        QPen pen(colour, 1.8);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        const qreal x = gap * (bar + 0.5);
        const qreal half = heights[bar] * (height() - 3) / 2.0;
        painter.drawLine(QPointF(x, height() / 2.0 - half), QPointF(x, height() / 2.0 + half));
    }
}

} // namespace wl
