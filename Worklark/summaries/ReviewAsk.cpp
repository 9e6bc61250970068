/*
 * Decides when to show a one-time request for a review. start takes the store and sets two timers
 * going, a single early one and a repeating one, which both lead to check. check tests the time of
 * day and the recorded sessions, and on success stores the mark, stops both timers and signals the
 * change. Until then a failed check simply waits for the next timeout.
 */
#include "ReviewAsk.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

#include <QSet>

namespace wl {

namespace {

const QString shownKey = QStringLiteral("reviewAskShown");
constexpr int firstWorkingHour = 10;
constexpr int lastWorkingHour = 17;

} // namespace

ReviewAsk::ReviewAsk(Settings *settings, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
{
    m_timer.setInterval(intervalSeconds * 1000);
    m_firstCheck.setSingleShot(true);
    m_firstCheck.setInterval(firstCheckSeconds * 1000);
    for (QTimer *timer : {&m_timer, &m_firstCheck}) {
        connect(timer, &QTimer::timeout, this, [this] { check(m_clock->now()); });
    }
}

// A null store is ignored and leaves a later call free to start; the first store given is kept.
void ReviewAsk::start(Store *store)
{
    if (m_store || !store) {
        return;
    }
    m_store = store;
    // The sample switch shows the card at every start and leaves the once-only mark alone.
    if (qEnvironmentVariableIsSet("WORKLARK_SAMPLE_REVIEW")) {
        setShowing(true);
        return;
    }
    if (m_settings->boolValue(shownKey)) {
        return;
    }
    m_timer.start();
    m_firstCheck.start();
}

void ReviewAsk::setShowing(bool showing)
{
    if (m_showing != showing) {
        m_showing = showing;
        Q_EMIT showingChanged();
    }
}

void ReviewAsk::check(const QDateTime &now)
{
    if (m_showing || m_settings->boolValue(shownKey) || !m_store) {
        return;
    }
    // Both limits are inclusive hours, so the local time may be 10:00 to 17:59. settled comes last
    // because it walks the sessions.
    const int hour = now.toLocalTime().time().hour();
    if (hour < firstWorkingHour || hour > lastWorkingHour || !settled(now)) {
        return;
    }
    // Stored before the card shows, so the request counts as made even if the user never responds
    // to it.
    m_settings->setValue(shownKey, true);
    m_timer.stop();
    m_firstCheck.stop();
    setShowing(true);
}

// Session lengths are summed in milliseconds, and the earliest start is searched for, so the order
// of the sessions doesn't matter. If the first began on 1 March at 09:00, the age condition holds
// from 11 March at 09:00 in UTC terms.
bool ReviewAsk::settled(const QDateTime &now) const
{
    const QList<Session> &sessions = m_store->db().sessions;
    if (sessions.isEmpty()) {
        return false;
    }
    qint64 earliest = sessions.first().start.toMSecsSinceEpoch();
    qint64 milliseconds = 0;
    for (const Session &session : sessions) {
        const qint64 start = session.start.toMSecsSinceEpoch();
        earliest = std::min(earliest, start);
        milliseconds += session.end.toMSecsSinceEpoch() - start;
    }
    if (now.toMSecsSinceEpoch() - earliest < qint64(settledSeconds) * 1000
        || milliseconds < qint64(countedSeconds) * 1000) {
        return false;
    }
    return daysOfUseReached(sessions);
}

bool ReviewAsk::daysOfUseReached(const QList<Session> &sessions)
{
    // Finding the local day of a moment is slow: the sessions of one day come together, so
    // each day is worked out once, and the count stops as soon as it is reached.
    QSet<QDate> days;
    // An empty range at first, so the first session always has its day worked out.
    qint64 dayStart = 0;
    qint64 dayEnd = 0;
    for (const Session &session : sessions) {
        const qint64 start = session.start.toMSecsSinceEpoch();
        if (start >= dayStart && start < dayEnd) {
            continue;
        }
        const QDate day = session.start.toLocalTime().date();
        // The set keeps a day from counting twice when the list returns to it later. A session
        // past midnight counts for the day it started.
        days.insert(day);
        if (days.size() >= daysOfUse) {
            return true;
        }
        dayStart = day.startOfDay().toMSecsSinceEpoch();
        // Taken from the next date rather than by adding 24 hours, since days with a clock change
        // are shorter or longer.
        dayEnd = day.addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    return false;
}

} // namespace wl

#include "moc_ReviewAsk.cpp"
