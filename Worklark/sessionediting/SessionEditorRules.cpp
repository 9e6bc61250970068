/*
 * Holds the editor's decisions about project, phase, day and span as free functions that keep no
 * editing state. editorSetUp() combines several of them into the first values, and the others
 * recalculate one value after a user action. The current time and the time zone come in as
 * arguments, so results do not depend on a hidden clock. Moments are compared as instants and
 * converted to a zone only where a calendar day or clock time matters.
 */
#include "SessionEditorRules.h"

#include "datastore/Store.h"
#include "texts/DurationText.h"

#include <QCoreApplication>

#include <cmath>

namespace wl {

namespace {

// The clock's quarter hours are counted from this instant.
const QDateTime &referenceInstant()
{
    // Midnight UTC, so the quarters match the local clock's in zones whose offset is a multiple of
    // 15 minutes.
    static const QDateTime instant(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return instant;
}

constexpr qint64 quarterHourMilliseconds = 900 * 1000;

// Empty in three cases: no project, an id the store does not find, or a project without a current
// phase.
std::optional<QUuid> currentPhaseOf(const Store &store, const std::optional<QUuid> &project)
{
    if (!project) {
        return std::nullopt;
    }
    const std::optional<Project> found = store.project(*project);
    return found ? found->currentPhaseID : std::nullopt;
}

} // namespace

const QList<QuickLength> &quickLengths()
{
    static const QList<QuickLength> lengths {
        {QStringLiteral("30 m"), 1800},  {QStringLiteral("1 h"), 3600},   {QStringLiteral("2 h"), 7200},
        {QStringLiteral("4 h"), 14400}, {QStringLiteral("8 h"), 28800},
    };
    return lengths;
}

std::optional<QUuid> startingProject(const std::optional<Session> &session, const std::optional<QUuid> &preset,
                                     const std::optional<QUuid> &recent)
{
    if (session) {
        return session->projectID;
    }
    return preset ? preset : recent;
}

QDateTime lastQuarterHour(const QDateTime &moment)
{
    const qint64 elapsed = referenceInstant().msecsTo(moment);
    // Floor division, so moments before the reference instant round down too.
    qint64 quarters = elapsed / quarterHourMilliseconds;
    // Division truncates towards zero. One millisecond before the reference gives quotient 0 and
    // remainder -1, so the step down makes it quarter -1, which is 23:45.
    if (elapsed % quarterHourMilliseconds < 0) {
        --quarters;
    }
    return referenceInstant().addMSecs(quarters * quarterHourMilliseconds);
}

EditorValues editorSetUp(const Store &store, const std::optional<Session> &session,
                         const std::optional<QUuid> &preset, const QDateTime &now)
{
    // An existing session keeps its exact times; only new time is rounded.
    if (session) {
        return EditorValues {session->projectID, session->phaseID, session->start, session->end};
    }
    std::optional<QUuid> recent;
    // The recent project is looked up only when there is no preset, which would win anyway.
    if (!preset) {
        const QList<Project> recentProjects = store.recentProjects(1);
        if (!recentProjects.isEmpty()) {
            recent = recentProjects.first().id;
        }
    }
    EditorValues values;
    values.project = startingProject(session, preset, recent);
    values.phase = currentPhaseOf(store, values.project);
    values.end = lastQuarterHour(now);
    // At 10:07 the end is 10:00 and the start 09:00.
    values.start = values.end.addSecs(-3600);
    return values;
}

std::optional<QUuid> phaseAfterProjectChange(const Store &store, const std::optional<QUuid> &previous,
                                             const std::optional<QUuid> &next, const std::optional<QUuid> &phase)
{
    // Picking the same project again keeps the phase, even if it is not the project's current one.
    if (previous == next) {
        return phase;
    }
    return currentPhaseOf(store, next);
}

double spanLength(const QDateTime &start, const QDateTime &end)
{
    return start.msecsTo(end) / 1000.0;
}

bool canSaveSpan(const std::optional<QUuid> &project, const QDateTime &start, const QDateTime &end)
{
    // Strictly later: a span of zero length cannot be saved.
    return project.has_value() && end > start;
}

QString lengthText(double seconds)
{
    if (seconds > 0) {
        return formatShortDuration(seconds);
    }
    return QCoreApplication::translate("SessionEditor", "Ends before it starts");
}

bool quickLengthMatches(int quickSeconds, double length)
{
    return std::abs(quickSeconds - length) < 1;
}

EditorDay dayOf(const QDateTime &start, const QDateTime &now, const QTimeZone &zone)
{
    // Both moments are read in the same zone before their dates are compared. A start after today
    // counts as Other.
    const QDate day = start.toTimeZone(zone).date();
    const QDate today = now.toTimeZone(zone).date();
    if (day == today) {
        return EditorDay::Today;
    }
    return day == today.addDays(-1) ? EditorDay::Yesterday : EditorDay::Other;
}

qint64 dayShiftSeconds(const QDateTime &start, const QDateTime &day, const QTimeZone &zone)
{
    // If the clock goes forward at 02:00 on the target day, 09:00 the day before to 09:00 is 82800
    // seconds, while midnight to midnight is 86400.
    const QDateTime local = start.toTimeZone(zone);
    const QDate to = day.toTimeZone(zone).date();
    // The same clock time on the other day. Counting from midnight to midnight
    // would be an hour off when the clock changes between a midnight and the start.
    const QDateTime moved(to, local.time(), zone);
    if (moved.isValid()) {
        return local.secsTo(moved);
    }
    // The clock time does not exist on that day (it is skipped when the clock goes forward).
    return local.date().startOfDay(zone).secsTo(to.startOfDay(zone));
}

QDateTime withClockTime(const QDateTime &date, const QTime &time, const QTimeZone &zone)
{
    const QDateTime local = date.toTimeZone(zone);
    const QTime kept = local.time();
    // Typing 10:05 over 09:12:34 gives 10:05:34, so the part the field does not show survives.
    const QTime changed(time.hour(), time.minute(), kept.second(), kept.msec());
    return QDateTime(local.date(), changed, zone).toUTC();
}

QString shortDayTitle(const QDateTime &moment, const QLocale &locale, const QTimeZone &zone)
{
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    // "M/d/yy" has M at 0 and d at 2, so the month comes first; "dd/MM/yyyy" has d at 0 and M at
    // 3, so the day does.
    const bool monthFirst = shortDate.indexOf(QLatin1Char('M')) < shortDate.indexOf(QLatin1Char('d'));
    const QString format = monthFirst ? QStringLiteral("ddd, MMM d") : QStringLiteral("ddd d MMM");
    return locale.toString(moment.toTimeZone(zone).date(), format);
}

} // namespace wl
