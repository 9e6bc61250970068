/*
 * Keeps today's sessions as a cached layout and draws them as one band with the times of its two
 * ends. A refresh reads the time and the day's sessions, and dayStripLayout turns them into
 * segments measured in pixels. Painting, tooltips, captions and size hints all work from that
 * cached layout, so they agree with one another between refreshes. A resize lays the same sessions
 * out again without asking the store for them.
 */
#include "DayStrip.h"

#include "OverviewFigures.h"

#include "datastore/Store.h"
#include "look/CardText.h"
#include "look/Palette.h"
#include "look/RefreshWhenSeen.h"
#include "panels/AskCardText.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"
#include "tracking/TrackerNow.h"

#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include <algorithm>

namespace wl {

namespace {

double secondsBetween(const QDateTime &from, const QDateTime &to)
{
    return from.msecsTo(to) / 1000.0;
}

QDateTime startOfHour(const QDateTime &moment, const QTimeZone &zone)
{
    // The minutes are cut in the zone's own time, so the result is a full hour on the local clock
    // even where the zone's offset is not whole hours.
    const QDateTime local = moment.toTimeZone(zone);
    return QDateTime(local.date(), QTime(local.time().hour(), 0), zone);
}

} // namespace

// Example with a width of 300: one session from 9:20 to 10:20 and now at 11:00 give a strip from
// 9:00 to 11:00, 7200 seconds or 24 to the pixel. The segment then starts at 1200 / 24 = 50 and is
// 3600 / 24 = 150 wide.
StripLayout dayStripLayout(const QList<Session> &todaysSessions, const QDateTime &now, const QTimeZone &zone,
                           double width)
{
    StripLayout layout;
    QList<Session> kept;
    for (const Session &session : todaysSessions) {
        // The whole session is measured here, including any part before midnight that is cut off
        // further down.
        if (secondsBetween(session.start, session.end) >= shortestStripSession) {
            kept.append(session);
        }
    }
    if (kept.isEmpty()) {
        return layout;
    }
    QDateTime first = kept.first().start;
    QDateTime last = kept.first().end;
    for (const Session &session : std::as_const(kept)) {
        first = std::min(first, session.start);
        last = std::max(last, session.end);
    }
    const QDateTime today = now.toTimeZone(zone).date().startOfDay(zone);
    // A session running over from yesterday would pull the start back before today, so midnight is
    // the earliest start.
    layout.start = startOfHour(std::max(today, first), zone);
    layout.end = std::max(last, now);
    // The floor of an hour keeps the division below away from zero and stops a short first session
    // from filling the band: ten minutes take a sixth of it.
    layout.span = std::max(secondsBetween(layout.start, layout.end), 3600.0);
    const double scale = width / layout.span;
    for (const Session &session : std::as_const(kept)) {
        const QDateTime from = std::max(session.start, layout.start);
        StripSegment segment;
        segment.session = session;
        segment.width = std::max(secondsBetween(from, session.end) * scale, narrowestStripSegment);
        segment.x = secondsBetween(layout.start, from) * scale;
        // The smallest segment of the very last moments still fits inside the band.
        if (segment.x + segment.width > width) {
            // In a band 300 wide, a segment of width 2 at 299 moves back to 298. In a band
            // narrower than the segment it stays at 0.
            segment.x = std::max(0.0, width - segment.width);
        }
        layout.segments.append(segment);
    }
    return layout;
}

DayStrip::DayStrip(Store *store, Tracker *tracker, std::function<QDateTime()> now, QWidget *parent)
    : QWidget(parent)
    , m_store(store)
    , m_tracker(tracker)
    , m_now(std::move(now))
{
    // The height is fixed to the size hint, which is why refresh has to report when that hint
    // changes.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *sight = new RefreshWhenSeen(this, [this] { refresh(); });
    // Both signals go through the one helper, which calls refresh, instead of being connected to
    // refresh themselves.
    connect(m_store, &Store::dbChanged, sight, &RefreshWhenSeen::request);
    if (m_tracker) {
        connect(m_tracker, &Tracker::nowChanged, sight, &RefreshWhenSeen::request);
    }
    refresh();
}

QDateTime DayStrip::now() const
{
    return trackerNow(m_tracker, m_now);
}

void DayStrip::refresh()
{
    const QTimeZone zone = QTimeZone::systemTimeZone();
    // Taken before layOut replaces the layout, because the empty text and the band with its
    // captions have different heights.
    const bool wasEmpty = m_layout.isEmpty();
    m_moment = now();
    m_sessions = m_store->sessionsIn(daySpan(m_moment.toTimeZone(zone).date(), zone));
    layOut();
    if (wasEmpty != m_layout.isEmpty()) {
        updateGeometry();
    }
    update();
}

void DayStrip::layOut()
{
    // Uses the moment of the last refresh, not a new one, so that the sessions and the time they
    // are laid out against belong together.
    m_layout = dayStripLayout(m_sessions, m_moment, QTimeZone::systemTimeZone(), width());
}

QString DayStrip::emptyText() const
{
    return m_layout.isEmpty() ? tr("Nothing counted yet today") : QString();
}

QString DayStrip::startText() const
{
    return m_layout.isEmpty() ? QString() : cardTimeOfDay(m_layout.start);
}

QString DayStrip::endText() const
{
    return m_layout.isEmpty() ? QString() : cardTimeOfDay(m_layout.end);
}

QString DayStrip::toolTipAt(const QPoint &position) const
{
    if (position.y() < 0 || position.y() >= bandHeight) {
        return {};
    }
    // Searched backwards because later segments are painted over earlier ones; where two overlap
    // or touch, the tip names the one on top.
    for (auto segment = m_layout.segments.crbegin(); segment != m_layout.segments.crend(); ++segment) {
        if (position.x() >= segment->x && position.x() <= segment->x + segment->width) {
            const Session &session = segment->session;
            const std::optional<Project> project = m_store->project(session.projectID);
            // The duration is that of the whole stored session, even where the strip shows only
            // its part after midnight. A project the store does not find leaves its name blank.
            return tr("%1 · %2 · %3")
                .arg(project ? project->name : QString(), session.appName,
                     formatShortDuration(secondsBetween(session.start, session.end)));
        }
    }
    return {};
}

QFont DayStrip::captionFont() const
{
    return cardFont(TextRole::Caption, QFont::Normal, font());
}

QFont DayStrip::calloutFont() const
{
    return cardFont(TextRole::Callout, QFont::Normal, font());
}

QSize DayStrip::sizeHint() const
{
    if (m_layout.isEmpty()) {
        return {200, QFontMetrics(calloutFont()).height()};
    }
    return {200, bandHeight + labelGap + QFontMetrics(captionFont()).height()};
}

QSize DayStrip::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

bool DayStrip::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty()) {
            // An earlier tip would otherwise stay up after the pointer has moved on to a gap.
            // Ignoring the event lets Qt offer it to the parent widget.
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, this);
        }
        return true;
    }
    return QWidget::event(event);
}

void DayStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void DayStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor secondary = secondaryTextColour(palette());
    if (m_layout.isEmpty()) {
        painter.setFont(calloutFont());
        painter.setPen(secondary);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, emptyText());
        return;
    }

    const QRectF band(0, 0, width(), bandHeight);
    QPainterPath track;
    track.addRoundedRect(band, bandHeight / 2.0, bandHeight / 2.0);
    QColor trackColour = palette().color(QPalette::WindowText);
    trackColour.setAlphaF(0.08f);
    painter.fillPath(track, trackColour);

    // Segments have their own small corners and are clipped to the band's rectangle. The restore
    // lifts the clip again; without it the captions below the band would not appear.
    painter.save();
    painter.setClipRect(band);
    for (const StripSegment &segment : m_layout.segments) {
        // Looked up at each paint, so a changed project colour shows with the next one; a project
        // that is not found is drawn with colour 0.
        const std::optional<Project> project = m_store->project(segment.session.projectID);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(segment.x, 0, segment.width, bandHeight), 3, 3);
        painter.fillPath(shape, projectColour(project ? project->color : 0, appearanceOf(palette())));
    }
    painter.restore();

    painter.setFont(captionFont());
    painter.setPen(secondary);
    const QRect labels(0, bandHeight + labelGap, width(), height() - bandHeight - labelGap);
    painter.drawText(labels, Qt::AlignLeft | Qt::AlignTop, startText());
    painter.drawText(labels, Qt::AlignRight | Qt::AlignTop, endText());
}

} // namespace wl

#include "moc_DayStrip.cpp"
