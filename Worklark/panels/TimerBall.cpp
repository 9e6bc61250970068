/*
 * Paints the floating timer as a small circle that calls back when clicked. The constructor reads
 * the tracker and store once and keeps the running state and colour, which paintEvent() then uses
 * without asking the tracker again.
 */
#include "TimerBall.h"

#include "datastore/Store.h"
#include "look/CardBackground.h"
#include "look/Palette.h"
#include "platform/Clock.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"

#include <QPainter>

namespace wl {

TimerBall::TimerBall(Store *store, Tracker *tracker, Clock *clock, std::function<void()> onExpand, QWidget *parent)
    : QAbstractButton(parent)
    , m_tracker(tracker)
{
    setAccessibleName(tr("Show timer"));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [onExpand = std::move(onExpand)] {
        if (onExpand) {
            onExpand();
        }
    });
    const std::optional<QUuid> active = tracker->activeProjectID();
    const std::optional<Project> project = active ? store->project(*active) : std::nullopt;
    // Without a project m_running stays false, so the ball shows the pause sign and gets no
    // tooltip.
    if (!project) {
        return;
    }
    // An active project without a current session is drawn as paused.
    m_running = tracker->currentSessionID().has_value();
    m_colour = projectColour(project->color);
    setToolTip(tr("%1 · %2 today. Click to show the timer.")
                   .arg(project->name, formatClock(tracker->secondsOnDay(project->id, clock->now()))));
}

void TimerBall::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(6, 6, -6, -6);
    paintCardBackground(painter, circle, CardShape::circle(), std::nullopt, palette());
    const QPointF centre = circle.center();
    if (m_running) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colour);
        painter.drawEllipse(centre, 5, 5);
        return;
    }
    QColor grey = palette().color(QPalette::WindowText);
    grey.setAlphaF(0.55);
    painter.setPen(Qt::NoPen);
    painter.setBrush(grey);
    // The bars cover -3.5 to -1 and 1 to 3.5 around the centre, which leaves a gap of 2 between
    // them.
    painter.drawRect(QRectF(centre.x() - 3.5, centre.y() - 4.5, 2.5, 9));
    painter.drawRect(QRectF(centre.x() + 1, centre.y() - 4.5, 2.5, 9));
}

} // namespace wl

#include "moc_TimerBall.cpp"
