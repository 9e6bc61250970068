/*
 * Works out which projects, sessions and days the overview shows, and the totals and scale behind
 * its bars. The functions keep no state: they take the store or ready-made totals as arguments.
 * The session functions build on each other, with shownSessions asking latestDays for the newest
 * day and hasEarlierDays judging the list that either returned. Days are cut at local midnight in
 * the zone passed in, so one list needs the same zone throughout.
 */
#include "OverviewFigures.h"

#include "datastore/Store.h"

#include <algorithm>

namespace wl {

QList<Project> listedProjects(const QList<Project> &projects, const QHash<QUuid, double> &totals)
{
    QList<Project> listed;
    for (const Project &project : projects) {
        if (totals.value(project.id, 0) > 0) {
            listed.append(project);
        }
    }
    // The sort must be stable for equal totals to keep their stored order.
    std::stable_sort(listed.begin(), listed.end(), [&totals](const Project &a, const Project &b) {
        return totals.value(a.id, 0) > totals.value(b.id, 0);
    });
    return listed;
}

namespace {

QDateTime startOfLocalDay(const QDateTime &moment, const QTimeZone &zone)
{
    return moment.toTimeZone(zone).date().startOfDay(zone);
}

} // namespace

QList<Session> latestDays(const Store &store, const TimeSpan &period, qsizetype rows, const QTimeZone &zone)
{
    const QList<Session> latest = store.latestSessionsIn(period, rows);
    // Fewer sessions than asked for means the period has no more, so no day can be cut short. The
    // empty check also covers a request for 0 rows, where last() would have nothing to return.
    if (latest.isEmpty() || latest.size() < rows) {
        return latest;
    }
    // No session of the period starts after the newest ones, so the days from that of the
    // last one taken are the sessions starting at its midnight or later. A millisecond
    // before midnight still finds an empty session lying exactly on it.
    const QDateTime day = startOfLocalDay(latest.last().start, zone);
    const TimeSpan tail {std::max(period.start, day.addMSecs(-1)), period.end};
    QList<Session> shown;
    shown.reserve(latest.size());
    for (const Session &session : store.sessionsIn(tail)) {
        // The tail also catches sessions that began before midnight and ran into the day; those
        // belong to the day before.
        if (session.start >= day) {
            shown.append(session);
        }
    }
    return shown;
}

QList<Session> shownSessions(const Store &store, const TimeSpan &period, bool showsEarlierDays, const QTimeZone &zone)
{
    // One row is enough: latestDays widens it to every session started on that newest day.
    return showsEarlierDays ? store.sessionsIn(period) : latestDays(store, period, 1, zone);
}

bool hasEarlierDays(const Store &store, const TimeSpan &period, const QList<Session> &shown, const QTimeZone &zone)
{
    if (shown.isEmpty()) {
        return false;
    }
    // The period's sessions that are not shown are those overlapping it that start before that day.
    const QDateTime day = startOfLocalDay(shown.last().start, zone);
    // When the first shown day is also the period's first, as in a period of one day, nothing can
    // lie before it and the store is not asked.
    return day > period.start && store.latestSessionIn(TimeSpan {period.start, day}).has_value();
}

bool showsDaysToggle(bool someHidden, bool showsEarlierDays)
{
    return someHidden || showsEarlierDays;
}

bool isLongPeriod(Period period)
{
    return period == Period::thisYear || period == Period::lastYear || period == Period::allTime;
}

QList<QDate> daysOfWeek(const TimeSpan &week, const QTimeZone &zone)
{
    const QDate first = week.start.toTimeZone(zone).date();
    QList<QDate> days;
    for (int offset = 0; offset < 7; ++offset) {
        const QDate day = first.addDays(offset);
        if (day.isValid()) {
            days.append(day);
        }
    }
    return days;
}

TimeSpan daySpan(const QDate &day, const QTimeZone &zone)
{
    // The end is the next day's own start, not 24 hours later, so a day on which the clocks change
    // comes out as 23 or 25 hours.
    return TimeSpan {day.startOfDay(zone).toUTC(), day.addDays(1).startOfDay(zone).toUTC()};
}

double weekScale(const QList<double> &dayTotals)
{
    // Totals of 1200 and 1800 give 3600, so the larger reaches half the height; a day of 7200
    // raises the scale to 7200.
    double scale = 3600;
    for (double total : dayTotals) {
        scale = std::max(scale, total);
    }
    return scale;
}

QList<Project> barProjects(const QList<Project> &projects, const QHash<QUuid, double> &dayTotals)
{
    QList<Project> drawn;
    for (const Project &project : projects) {
        if (dayTotals.value(project.id, 0) > 0) {
            drawn.append(project);
        }
    }
    return drawn;
}

double sumOf(const QHash<QUuid, double> &totals)
{
    double sum = 0;
    // Iterating a QHash this way yields its values, not its keys.
    for (double seconds : totals) {
        sum += seconds;
    }
    return sum;
}

} // namespace wl
