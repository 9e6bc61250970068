#include "WaveformMark.h"

#include "SidebarRow.h"

#include "look/Palette.h"

#include <QPainter>
#include <QWindow>

#include <array>

namespace wl {

WaveformMark::WaveformMark(QWidget *parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
    // Each step repaints only the mark itself: a see-through mark would have the row and the
    // sidebar behind it painted again several times a second.
    setAttribute(Qt::WA_OpaquePaintEvent);
    keepPace();
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // A minimised or covered window, or a mark scrolled out of the list, would still be
        // painted several times a second.
        const QWindow *shown = window()->windowHandle();
        if (window()->isMinimized() || (shown && !shown->isExposed()) || visibleRegion().isEmpty()) {
            return;
        }
        m_step = (m_step + 1) % 5;
        update();
    });
}

int WaveformMark::stepMilliseconds() const
{
    // Each step costs a repaint and a round trip to the display. Behind the application the
    // person works in, the mark goes on at a calmer pace.
    return isActiveWindow() ? 180 : 1000;
}

void WaveformMark::keepPace()
{
    const int step = stepMilliseconds();
    // At a step a second it steps on the whole seconds the running figures change on, in the
    // same wake-up as they do.
    m_timer.setTimerType(step >= 1000 ? Qt::VeryCoarseTimer : Qt::CoarseTimer);
    m_timer.setInterval(step);
}

bool WaveformMark::event(QEvent *event)
{
    // The window hands its activation to its children; the change event stays with the window.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        keepPace();
    }
    return QWidget::event(event);
}

void WaveformMark::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    keepPace();
    m_timer.start();
}

void WaveformMark::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

QColor WaveformMark::ground() const
{
    // The colour the sidebar shows here: the nearest filled background, under the row's own fill.
    QColor ground = palette().color(QPalette::Window);
    for (const QWidget *behind = parentWidget(); behind; behind = behind->parentWidget()) {
        if (behind->autoFillBackground() || behind->isWindow()) {
            ground = behind->palette().color(behind->backgroundRole());
            break;
        }
    }
    if (const auto *row = qobject_cast<const SidebarRow *>(parentWidget())) {
        const QColor fill = row->fill();
        if (fill.isValid()) {
            const qreal alpha = fill.alphaF();
            ground.setRgbF(fill.redF() * alpha + ground.redF() * (1 - alpha),
                           fill.greenF() * alpha + ground.greenF() * (1 - alpha),
                           fill.blueF() * alpha + ground.blueF() * (1 - alpha));
        }
    }
    return ground;
}

void WaveformMark::drawFrames(const QColor &ground, const QColor &ink, qreal ratio)
{
    static constexpr std::array<qreal, 5> heights {0.35, 0.7, 1.0, 0.6, 0.3};
    const qreal gap = width() / 5.0;
    for (int step = 0; step < 5; ++step) {
        QPixmap frame(size() * ratio);
        frame.setDevicePixelRatio(ratio);
        frame.fill(ground);
        QPainter painter(&frame);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int bar = 0; bar < 5; ++bar) {
            QColor colour = ink;
            colour.setAlphaF(bar == step ? 1.0 : 0.4);
            QPen pen(colour, 1.8);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            const qreal x = gap * (bar + 0.5);
            const qreal half = heights[bar] * (height() - 3) / 2.0;
            painter.drawLine(QPointF(x, height() / 2.0 - half), QPointF(x, height() / 2.0 + half));
        }
        m_frames[step] = frame;
    }
    m_framesDrawn = {ground.rgba(), ink.rgba(), ratio};
}

void WaveformMark::paintEvent(QPaintEvent *)
{
    // The five frames are drawn once for the colours around them; a step only copies one.
    const QColor ground = this->ground();
    const QColor ink = inkColour();
    const qreal ratio = devicePixelRatioF();
    if (m_framesDrawn != std::tuple {ground.rgba(), ink.rgba(), ratio} || m_frames[0].isNull()) {
        drawFrames(ground, ink, ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_frames[m_step]);
}

} // namespace wl

#include "moc_WaveformMark.cpp"
