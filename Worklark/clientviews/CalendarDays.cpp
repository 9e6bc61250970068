/*
 * Works out the calendar's grid, the seconds per day and project, and the texts around them. Days
 * are cut at the midnights of the struct's own zone, and dayEntries() turns one day's totals into
 * the list to show. Nothing is stored between calls.
 */
#include "CalendarDays.h"

#include "datastore/Store.h"
#include "texts/DurationText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace wl {

QList<QDate> CalendarDays::gridDays(const QDate &month) const
{
    const QDate first(month.year(), month.month(), 1);
    const QDate end = first.addMonths(1);
    // Days to step back to the start of the week. For a month starting on Thursday (4) it is 3
    // with Monday first, and 4 with Sunday (7) first. Adding 7 keeps the result from going
    // negative.
    const int back = (first.dayOfWeek() - int(firstWeekday) + 7) % 7;
    QList<QDate> days;
    days.reserve(42);
    // Runs past the month's end only to fill the last week: 3 days before and 31 in the month make
    // 34, so one more is added.
    for (QDate day = first.addDays(-back); day < end || days.size() % 7 != 0; day = day.addDays(1)) {
        days.append(day);
    }
    return days;
}

QHash<QDate, DayTotals> CalendarDays::dayTotals(const QList<Session> &sessions, const TimeSpan &within) const
{
    QHash<QDate, DayTotals> totals;
    for (const Session &session : sessions) {
        const QDateTime start = std::max(session.start, within.start);
        const QDateTime end = std::min(session.end, within.end);
        // Also drops sessions that end before they start.
        if (!(start < end)) {
            continue;
        }
        QDate day = start.toTimeZone(zone).date();
        QDateTime dayStart = startOf(day);
        // A session from 23:30 to 00:45 gives 1800 seconds to the first day and 2700 to the next.
        while (dayStart < end) {
            const QDateTime next = startOf(day.addDays(1));
            const QDateTime pieceStart = std::max(dayStart, start);
            const QDateTime pieceEnd = std::min(next, end);
            const qint64 milliseconds = pieceStart.msecsTo(pieceEnd);
            if (milliseconds > 0) {
                totals[day][session.projectID] += double(milliseconds) / 1000.0;
            }
            day = day.addDays(1);
            dayStart = next;
        }
    }
    return totals;
}

QStringList CalendarDays::weekdaySymbols(const QLocale &locale) const
{
    QStringList symbols;
    for (int i = 0; i < 7; ++i) {
        // Weekdays run from 1 to 7, so the sum is wrapped from zero: starting at Sunday gives 7,
        // then 1, 2 and so on.
        const int weekday = (int(firstWeekday) - 1 + i) % 7 + 1;
        symbols.append(locale.standaloneDayName(weekday, QLocale::ShortFormat));
    }
    return symbols;
}

QList<QPair<Project, double>> dayEntries(const DayTotals &totals, const Store &store)
{
    QList<QPair<Project, double>> entries;
    for (auto it = totals.cbegin(); it != totals.cend(); ++it) {
        if (it.value() < 60) {
            continue;
        }
        if (std::optional<Project> project = store.project(it.key())) {
            entries.append({*project, it.value()});
        }
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return entries;
}

QString monthSummary(double monthSeconds, int workedDays)
{
    if (monthSeconds <= 0) {
        return QCoreApplication::translate("CalendarView", "Nothing counted this month yet");
    }
    // Has its own text because %n picks a singular form only when a translation is loaded.
    if (workedDays == 1) {
        return QCoreApplication::translate("CalendarView", "%1 worked on 1 day").arg(formatClock(monthSeconds));
    }
    return QCoreApplication::translate("CalendarView", "%1 worked on %n days", nullptr, int(workedDays))
        .arg(formatClock(monthSeconds));
}

} // namespace wl
