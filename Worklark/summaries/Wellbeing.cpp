/*
 * Measures in ten-second steps whether the user is at the computer and, after a long stretch,
 * suggests a break. Each tick takes the time since the last one, adds it to the day's total if the
 * user is active, and starts, keeps or ends the stretch; checkBreak then works from that stretch.
 * The totals live in memory and reach the settings in batches through save. Sleep and wake signals
 * stop and resume the counting. Changes to the recap and the nudge are announced by changed, and
 * only when the value really differs.
 */
#include "Wellbeing.h"

#include "Focus.h"

#include "datastore/DayKey.h"
#include "platform/Clock.h"
#include "platform/Greeting.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/WholeSecondTimer.h"
#include "platform/Workspace.h"
#include "texts/DurationText.h"

#include <QCoreApplication>
#include <QTimer>
#include <QVariantMap>

#include <algorithm>

namespace wl {

namespace {

const QString totalsKey = QStringLiteral("activeSecondsPerDay");
const QString reminderKey = QStringLiteral("breakReminder");
const QString breakAfterKey = QStringLiteral("breakAfterMinutes");
const QString lineIndexKey = QStringLiteral("breakLineIndex");
constexpr int defaultBreakAfterMinutes = 120;
// Additions kept in memory before the totals are written: every ten minutes of active use
// (and at sleep and quit). Each write rewrites the settings file and makes its lock file;
// once a minute that alone would write more than a megabyte an hour while the user works,
// and a crash loses at most these minutes of a break statistic, no counted time.
constexpr int additionsPerSave = 60;
// Once this many days are stored, days older than a month go at the next save.
constexpr int daysBeforePruning = 41;
// Pruning starts at 41 stored days but goes back to about a month, so it is not needed again at
// every save.
constexpr int daysKept = 31;

// QVariant would also convert a text such as "12" to a number; here the stored type itself must be
// numeric.
bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

} // namespace

Wellbeing::Wellbeing(Settings *settings, Clock *clock, IdleTime *idle, MicrophoneUsers *microphone,
                     Workspace *workspace, Focus *focus, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_clock(clock)
    , m_idle(idle)
    , m_microphone(microphone)
    , m_workspace(workspace)
    , m_focus(focus)
    , m_lastTick(clock->now())
{
    m_timer.setInterval(intervalSeconds * 1000);
    connect(&m_timer, &WholeSecondTimer::timeout, this, &Wellbeing::tick);
}

QStringList Wellbeing::breakLines()
{
    return {tr("Time for a breather"),
            tr("Stretch your legs for a minute"),
            tr("Look out of the window for a bit"),
            tr("Grab a glass of water"),
            tr("Your eyes could use a rest"),
            tr("Stand up and roll your shoulders"),
            tr("A short walk does wonders"),
            tr("Step away for five minutes"),
            tr("Fresh air, fresh ideas"),
            tr("The work will still be here")};
}

void Wellbeing::start(Store *store, AppName appName)
{
    // m_store doubles as the sign that start has run, so a call without a store leaves the object
    // ready for a later one.
    if (m_store || !store) {
        return;
    }
    m_store = store;
    m_appName = std::move(appName);
    loadTotals();
    if (m_workspace) {
        // Sleep, dark screens and a switched user session share one flag, so the first wake signal
        // of any kind ends the pause.
        for (const auto signal : {&Workspace::willSleep, &Workspace::screensDidSleep, &Workspace::sessionDidResignActive}) {
            connect(m_workspace, signal, this, &Wellbeing::didSleep);
        }
        for (const auto signal : {&Workspace::didWake, &Workspace::screensDidWake, &Workspace::sessionDidBecomeActive}) {
            connect(m_workspace, signal, this, &Wellbeing::didWake);
        }
    }
    m_timer.start();
    if (qEnvironmentVariableIsSet("WORKLARK_SAMPLE_WELLBEING")) {
        showSampleRecap();
        QTimer::singleShot(sampleNudgeDelaySeconds * 1000, this, &Wellbeing::showSampleNudge);
    }
}

void Wellbeing::loadTotals()
{
    const QVariant stored = m_settings->value(totalsKey);
    if (stored.typeId() != QMetaType::QVariantMap) {
        return;
    }
    const QVariantMap map = stored.toMap();
    // Collected apart and taken over after the loop, so an unreadable map leaves m_activeByDay as
    // it was.
    QHash<QString, double> totals;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // One value that is not a number makes the whole map unreadable; the next save replaces it.
        if (!isNumber(it.value())) {
            return;
        }
        totals.insert(it.key(), it.value().toDouble());
    }
    m_activeByDay = totals;
}

void Wellbeing::setRecap(const std::optional<Recap> &recap)
{
    if (m_recap != recap) {
        m_recap = recap;
        Q_EMIT changed();
    }
}

void Wellbeing::setRecapExpanded(bool expanded)
{
    if (m_recapExpanded != expanded) {
        m_recapExpanded = expanded;
        Q_EMIT changed();
    }
}

void Wellbeing::dismissRecap()
{
    // Both fields change before the one signal goes out, so a listener does not see a recap that
    // is half dismissed.
    const bool changing = m_recap || m_recapExpanded;
    m_recap.reset();
    m_recapExpanded = false;
    if (changing) {
        Q_EMIT changed();
    }
}

void Wellbeing::setBreakNudge(const std::optional<BreakNudge> &nudge)
{
    if (m_breakNudge != nudge) {
        m_breakNudge = nudge;
        Q_EMIT changed();
    }
}

void Wellbeing::didSleep()
{
    m_asleep = true;
    m_stretchStart.reset();
    // Written now because the computer may not come back from sleep. m_nextBreakAt can stay: tick
    // clears it when the next stretch begins.
    save();
}

void Wellbeing::didWake()
{
    m_asleep = false;
    // Must come before tick, or the time asleep would count as the length of this step.
    m_lastTick = m_clock->now();
    tick();
}

bool Wellbeing::microphoneInUse() const
{
    return m_microphone && !m_microphone->applications().isEmpty();
}

bool Wellbeing::focusRuns() const
{
    return m_focus && m_focus->phase().has_value();
}

bool Wellbeing::focusOnBreak() const
{
    return m_focus && m_focus->phase() == Focus::Phase::onBreak;
}

void Wellbeing::tick()
{
    const QDateTime now = m_clock->now();
    const double elapsed = m_lastTick.msecsTo(now) / 1000.0;
    // Moved on before any return, so time that a step skips is not counted by the next one.
    m_lastTick = now;
    if (elapsed > gapSeconds) {
        m_stretchStart.reset();
        return;
    }
    if (m_asleep) {
        return;
    }
    const double idle = m_idle ? m_idle->secondsSinceLastInput() : 0;
    // A call or a recording keeps the user at the computer without input.
    const bool active = idle < idleSeconds || microphoneInUse();
    if (active) {
        // A step of 45 seconds adds just 20, and one over 60 was turned away above.
        addActive(now, std::min<double>(largestStepSeconds, elapsed));
        if (!m_stretchStart) {
            m_stretchStart = now;
            m_nextBreakAt.reset();
        }
        checkRecap(now);
    } else if (idle >= pauseSeconds) {
        m_stretchStart.reset();
        m_nextBreakAt.reset();
        setBreakNudge(std::nullopt);
    }
    // Comes after the active branch, which may just have begun a stretch. Input during a focus
    // break still counts for the day, but the stretch begins anew when the break is over.
    if (focusOnBreak()) {
        m_stretchStart.reset();
        m_nextBreakAt.reset();
    }
    checkBreak(now, idle);
}

void Wellbeing::addActive(const QDateTime &moment, double seconds)
{
    // Zero comes from the tick right after waking, a negative step from a clock set back.
    if (!(seconds > 0)) {
        return;
    }
    // A step across midnight goes whole to the day it ends in.
    m_activeByDay[DayKey::of(moment)] += seconds;
    // Counts additions, not time: 60 steps of ten seconds make the ten minutes.
    if (++m_unsaved >= additionsPerSave) {
        save();
    }
}

void Wellbeing::save()
{
    if (m_unsaved == 0) {
        return;
    }
    m_unsaved = 0;
    if (m_activeByDay.size() >= daysBeforePruning) {
        const QString cutoff = DayKey::of(m_clock->now().toLocalTime().addDays(-daysKept));
        // Keys are compared as text, which relies on day keys sorting in the order of their dates.
        // The cutoff day itself stays.
        m_activeByDay.removeIf([&cutoff](const QHash<QString, double>::iterator it) { return it.key() < cutoff; });
    }
    QVariantMap map;
    for (auto it = m_activeByDay.cbegin(); it != m_activeByDay.cend(); ++it) {
        map.insert(it.key(), it.value());
    }
    m_settings->setValue(totalsKey, map);
}

int Wellbeing::breakAfterSeconds() const
{
    const int minutes = m_settings->intValue(breakAfterKey, defaultBreakAfterMinutes);
    // A stored 0 or negative number gives the default, 120 * 60 = 7200 seconds.
    return (minutes < 1 ? defaultBreakAfterMinutes : minutes) * 60;
}

void Wellbeing::checkBreak(const QDateTime &now, double idle)
{
    // The reminder is off until the setting is a clear yes. An open nudge blocks the next one, so
    // its text and length stay as they were.
    if (!m_settings->strictBoolValue(reminderKey).value_or(false) || m_breakNudge || !m_stretchStart) {
        return;
    }
    // Only while the user works at the keyboard or mouse, also when a call keeps the stretch going.
    if (idle >= idleSeconds) {
        return;
    }
    // A stretch from 9:00 with 120 minutes is due at 11:00; remindLater at 11:05 moves that to
    // 11:20.
    const QDateTime due = m_nextBreakAt.value_or(m_stretchStart->addSecs(breakAfterSeconds()));
    if (now < due) {
        return;
    }
    // The nudge waits until a call is over, and keeps quiet during focus rounds.
    if (microphoneInUse() || focusRuns() || !hasUserName(m_settings)) {
        return;
    }
    // The line is drawn only once the nudge is certain, so steps that end earlier do not move the
    // rotation on.
    setBreakNudge(BreakNudge {nextBreakLine(), m_stretchStart->msecsTo(now) / 1000.0});
}

QString Wellbeing::nextBreakLine()
{
    const QStringList lines = breakLines();
    const int count = int(lines.size());
    // A negative index written from outside still names a line.
    const int index = ((m_settings->intValue(lineIndexKey, 0) % count) + count) % count;
    // After the tenth line this stores 10, which the remainder turns into 0 at the next call.
    m_settings->setValue(lineIndexKey, index + 1);
    return lines.at(index);
}

void Wellbeing::takeBreak()
{
    setBreakNudge(std::nullopt);
    // The stretch is not ended here. If the user works on, the next nudge comes a full interval
    // from now and names the whole stretch; a real pause ends it through tick.
    m_nextBreakAt = m_clock->now().addSecs(breakAfterSeconds());
}

void Wellbeing::remindLater()
{
    setBreakNudge(std::nullopt);
    m_nextBreakAt = m_clock->now().addSecs(laterSeconds);
}

void Wellbeing::resetBreakTimer()
{
    setBreakNudge(std::nullopt);
    // Without a set moment, the due time is again worked out from the stretch start and the
    // current setting.
    m_nextBreakAt.reset();
}

void Wellbeing::showSampleNudge()
{
    setBreakNudge(BreakNudge {nextBreakLine(), 7500});
}

QString breakStretchText(const Wellbeing::BreakNudge &nudge)
{
    return QCoreApplication::translate("wl::Wellbeing", "%1 at your computer without a break.")
        .arg(formatShortDuration(nudge.stretch));
}

} // namespace wl

#include "moc_Wellbeing.cpp"
