#pragma once

#include "datastore/Session.h"
#include "datastore/TimeSpan.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QTimeZone>
#include <QUuid>

class QLocale;

namespace wl {

class Store;
struct Project;

// A day's seconds per project.
using DayTotals = QHash<QUuid, double>;

// The day arithmetic of the calendar page, in one time zone and week rule.
struct CalendarDays
{
    QTimeZone zone;
    Qt::DayOfWeek firstWeekday = Qt::Monday;

    // The days the grid shows for the month of `month`: whole weeks from the
    // week that holds its first day, with no row of the next month alone.
    QList<QDate> gridDays(const QDate &month) const;
    // The first moment of a day (23 or 25 hours before the next on the days the
    // clocks change).
    QDateTime startOf(const QDate &day) const { return day.startOfDay(zone); }
    TimeSpan span(const QDate &first, const QDate &last) const { return {startOf(first), startOf(last.addDays(1))}; }
    // The seconds per day and project of the sessions, each cut at every
    // midnight; only the parts inside `within` count, so a session with a
    // broken far-away end costs no more than the days shown.
    QHash<QDate, DayTotals> dayTotals(const QList<Session> &sessions, const TimeSpan &within) const;
    // The locale's short weekday names, starting at the first weekday.
    QStringList weekdaySymbols(const QLocale &locale) const;
};

// The projects of a day with at least a minute, largest first; unknown projects left out.
QList<QPair<Project, double>> dayEntries(const DayTotals &totals, const Store &store);

// The month's headline: "%1 worked on %n days" or "Nothing counted this month yet".
QString monthSummary(double monthSeconds, int workedDays);

} // namespace wl
