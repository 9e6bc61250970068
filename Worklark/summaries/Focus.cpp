/*
 * Runs the focus timer as a small state machine: focusing, on break, or no phase, with a flag for
 * a break that has just ended. startFocus and startBreak both go through begin, which sets the
 * times and starts the timer; tick then compares the clock with the end time and moves on. The
 * count of finished rounds decides how long a break is, and the time of the last end decides
 * whether the count carries on.
 */
#include "Focus.h"

#include "platform/Clock.h"
#include "platform/HapticFeedback.h"
#include "platform/Services.h"
#include "platform/Settings.h"

#include <QCoreApplication>

#include <algorithm>

namespace wl {

namespace {

const QString doneID = QStringLiteral("focus-done");
const QString breakOverID = QStringLiteral("focus-break-over");

// Missing settings and stored values below 1 give the fallback, so a phase lasts at least a
// minute.
int minutesSetting(const Settings *settings, const QString &key, int fallback)
{
    const int minutes = settings ? settings->intValue(key, fallback) : fallback;
    return minutes < 1 ? fallback : minutes;
}

} // namespace

// The clock is read here and must not be null. m_endsAt is declared before m_startedAt, so it is
// already set when it is copied.
Focus::Focus(Settings *settings, Clock *clock, Notifications *notifications, Haptics *haptics, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_notifications(notifications)
    , m_haptics(haptics)
    , m_endsAt(clock->now())
    , m_startedAt(m_endsAt)
    , m_lastEnd(QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC))
{
    m_timer.setInterval(1000);
    connect(&m_timer, &WholeSecondTimer::timeout, this, &Focus::tick);
}

int Focus::focusMinutes() const
{
    return minutesSetting(m_settings, QStringLiteral("focusMinutes"), 25);
}

// With 5 minutes set, the break after rounds 4 and 8 is 15. The check for 0 rounds matters because
// 0 is divisible by 4 too.
int Focus::breakMinutes() const
{
    const int minutes = minutesSetting(m_settings, QStringLiteral("focusBreakMinutes"), 5);
    const bool longBreak = m_rounds > 0 && m_rounds % roundsPerLongBreak == 0;
    return longBreak ? minutes * longBreakFactor : minutes;
}

void Focus::startFocus()
{
    if (m_rounds != 0 && m_lastEnd.secsTo(m_clock->now()) > newSeriesSeconds) {
        m_rounds = 0;
    }
    begin(Phase::focusing, focusMinutes());
}

void Focus::startBreak()
{
    begin(Phase::onBreak, breakMinutes());
}

void Focus::begin(Phase phase, int minutes)
{
    m_phase = phase;
    m_breakOver = false;
    m_startedAt = m_clock->now();
    m_endsAt = m_startedAt.addSecs(qint64(minutes) * 60);
    m_timer.start();
    Q_EMIT changed();
}

// The count of rounds stays, so a round started within half an hour continues the series.
void Focus::stop()
{
    const bool changing = m_phase || m_breakOver;
    m_phase.reset();
    m_breakOver = false;
    m_timer.stop();
    m_lastEnd = m_clock->now();
    withdrawNotifications();
    if (changing) {
        Q_EMIT changed();
    }
}

void Focus::tick()
{
    const QDateTime now = m_clock->now();
    if (!m_phase || now < m_endsAt) {
        return;
    }
    // An end at 10:25:00 is still handled at 10:27:00, but not a second later. A round that ends
    // this way is not counted.
    if (m_endsAt.msecsTo(now) > qint64(overdueSeconds) * 1000) {
        stop();
        return;
    }
    m_lastEnd = now;
    if (*m_phase == Phase::focusing) {
        // Counted before startBreak, because breakMinutes reads the count to choose the length.
        ++m_rounds;
        startBreak();
        const bool longBreak = m_rounds % roundsPerLongBreak == 0;
        announce(doneID, longBreak ? tr("Time for a longer break") : tr("Time for a break"),
                 tr("%n minutes. Stand up, look away from the screen.", nullptr, int(breakMinutes())));
    } else {
        // The state is settled and announced through changed before the notification goes out.
        m_phase.reset();
        m_breakOver = true;
        m_timer.stop();
        Q_EMIT changed();
        announce(breakOverID, tr("Break's over"), tr("Click to start the next %n minutes.", nullptr, int(focusMinutes())));
    }
    alignmentHaptic(m_haptics);
}

// The fallback sound plays when there is no notification service or no permission for it.
void Focus::announce(const QString &identifier, const QString &title, const QString &body)
{
    // At most one focus notification stays on screen.
    withdrawNotifications();
    if (m_notifications && m_notifications->allowed()) {
        m_notifications->postWithSound(identifier, title, body);
    } else if (m_fallbackSound) {
        m_fallbackSound();
    }
}

void Focus::withdrawNotifications()
{
    if (m_notifications) {
        m_notifications->withdraw(doneID);
        m_notifications->withdraw(breakOverID);
    }
}

// Start and end are equal until the first begin, hence the check for an empty span. Ten minutes
// into a 25-minute round give 0.4; moments outside the round are clamped.
double Focus::progress(const QDateTime &moment) const
{
    const qint64 total = m_startedAt.msecsTo(m_endsAt);
    if (total <= 0) {
        return 0;
    }
    return std::clamp(double(m_startedAt.msecsTo(moment)) / double(total), 0.0, 1.0);
}

} // namespace wl

#include "moc_Focus.cpp"
