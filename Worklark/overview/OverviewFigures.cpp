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
    std::stable_sort(listed.begin(), listed.end(), [&totals](const Project &a, const Project &b) {
        return totals.value(a.id, 0) > totals.value(b.id, 0);
    });
    return listed;
}

QList<Session> shownSessions(const Store &store, const TimeSpan &period, bool showsEarlierDays, const QTimeZone &zone)
{
    if (showsEarlierDays) {
        return store.sessionsIn(period);
    }
    const std::optional<Session> newest = store.latestSessionIn(period);
    if (!newest) {
        return {};
    }
    // No session of the period starts after the newest one's day, so that day's
    // sessions are those starting at its midnight or later. A millisecond before
    // midnight still finds an empty session lying exactly on it.
    const QDateTime day = newest->start.toTimeZone(zone).date().startOfDay(zone);
    const TimeSpan tail {std::max(period.start, day.addMSecs(-1)), period.end};
    QList<Session> shown;
    for (const Session &session : store.sessionsIn(tail)) {
        if (session.start >= day) {
            shown.append(session);
        }
    }
    return shown;
}

bool showsDaysToggle(qsizetype shown, qsizetype all, bool showsEarlierDays)
{
    return shown < all || showsEarlierDays;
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
    return TimeSpan {day.startOfDay(zone).toUTC(), day.addDays(1).startOfDay(zone).toUTC()};
}

double weekScale(const QList<double> &dayTotals)
{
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
    for (double seconds : totals) {
        sum += seconds;
    }
    return sum;
}

} // namespace wl
