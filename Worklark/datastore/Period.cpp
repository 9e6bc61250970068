/*
 * Turns a report period into texts and into a span of time. The moment is first converted to a
 * calendar day in the wanted zone; the week, month or year is worked out on dates alone, and only
 * its two boundary days become UTC moments. The stored text of a period doubles as the lookup key
 * of its translated title, so the two depend on each other.
 */
#include "datastore/Period.h"

#include <QCoreApplication>

namespace wl {

namespace {

// Each boundary is the start of its own day in the zone, not a fixed number of seconds after the
// other. A day on which the clocks change thus gets its real length, such as 23 or 25 hours.
TimeSpan daysFrom(const QDate &first, const QDate &next, const QTimeZone &zone)
{
    return TimeSpan {first.startOfDay(zone).toUTC(), next.startOfDay(zone).toUTC()};
}

TimeSpan weekOf(const QDate &day, const QLocale &locale, const QTimeZone &zone)
{
    // Days are numbered from Monday 1 to Sunday 7, and adding 7 keeps the remainder from going
    // negative. For a Wednesday, a week from Monday gives (3 - 1 + 7) % 7 = 2 days back, one from
    // Sunday (3 - 7 + 7) % 7 = 3.
    const int back = (day.dayOfWeek() - static_cast<int>(locale.firstDayOfWeek()) + 7) % 7;
    const QDate first = day.addDays(-back);
    return daysFrom(first, first.addDays(7), zone);
}

TimeSpan monthOf(const QDate &day, const QTimeZone &zone)
{
    const QDate first(day.year(), day.month(), 1);
    return daysFrom(first, first.addMonths(1), zone);
}

TimeSpan yearOf(int year, const QTimeZone &zone)
{
    return daysFrom(QDate(year, 1, 1), QDate(year + 1, 1, 1), zone);
}

} // namespace

QList<Period> allPeriods()
{
    return {Period::today, Period::thisWeek, Period::lastWeek, Period::thisMonth,
            Period::lastMonth, Period::thisYear, Period::lastYear, Period::allTime};
}

// QT_TRANSLATE_NOOP only marks the text for the translation tools; the returned text is the
// English one in every language.
QString periodRawValue(Period period)
{
    switch (period) {
    case Period::today:
        return QStringLiteral(QT_TRANSLATE_NOOP("Period", "Today"));
    case Period::thisWeek:
        return QStringLiteral(QT_TRANSLATE_NOOP("Period", "This week"));
    case Period::lastWeek:
        return QStringLiteral(QT_TRANSLATE_NOOP("Period", "Last week"));
    case Period::thisMonth:
        return QStringLiteral(QT_TRANSLATE_NOOP("Period", "This month"));
    case Period::lastMonth:
        return QStringLiteral(QT_TRANSLATE_NOOP("Period", "Last month"));
    case Period::thisYear:
        return QStringLiteral(QT_TRANSLATE_NOOP("Period", "This year"));
    case Period::lastYear:
        return QStringLiteral(QT_TRANSLATE_NOOP("Period", "Last year"));
    case Period::allTime:
        break;
    }
    return QStringLiteral(QT_TRANSLATE_NOOP("Period", "All time"));
}

QString periodTitle(Period period)
{
    // Looks up the stored text at run time, in the same context it was marked with. Changing a
    // stored text changes its translation key too.
    return QCoreApplication::translate("Period", periodRawValue(period).toUtf8().constData());
}

QString periodEmptyPhrase(Period period)
{
    switch (period) {
    case Period::today:
        //: Inside a sentence: No time counted today yet
        return QCoreApplication::translate("Period", "today");
    case Period::thisWeek:
        //: Inside a sentence: No time counted this week yet
        return QCoreApplication::translate("Period", "this week");
    case Period::lastWeek:
        //: Inside a sentence: No time counted last week yet
        return QCoreApplication::translate("Period", "last week");
    case Period::thisMonth:
        //: Inside a sentence: No time counted this month yet
        return QCoreApplication::translate("Period", "this month");
    case Period::lastMonth:
        //: Inside a sentence: No time counted last month yet
        return QCoreApplication::translate("Period", "last month");
    case Period::thisYear:
        //: Inside a sentence: No time counted this year yet
        return QCoreApplication::translate("Period", "this year");
    case Period::lastYear:
        //: Inside a sentence: No time counted last year yet
        return QCoreApplication::translate("Period", "last year");
    case Period::allTime:
        break;
    }
    //: Inside a sentence: No time counted of all time yet
    return QCoreApplication::translate("Period", "of all time");
}

TimeSpan periodInterval(Period period, const QDateTime &now, const QLocale &locale, const QTimeZone &zone)
{
    // The day depends on the zone: 23:30 UTC is already the next day one hour further east.
    const QDate day = now.toTimeZone(zone).date();
    switch (period) {
    case Period::today:
        return daysFrom(day, day.addDays(1), zone);
    case Period::thisWeek:
        return weekOf(day, locale, zone);
    case Period::lastWeek:
        // Seven days back falls in the previous week whatever the weekday is.
        return weekOf(day.addDays(-7), locale, zone);
    case Period::thisMonth:
        return monthOf(day, zone);
    case Period::lastMonth:
        // addMonths shortens a day that the month lacks, so 31 March gives the last day of
        // February, never a day in March.
        return monthOf(day.addMonths(-1), zone);
    case Period::thisYear:
        return yearOf(day.year(), zone);
    case Period::lastYear:
        return yearOf(day.addYears(-1).year(), zone);
    case Period::allTime:
        break;
    }
    // All time is a fixed span that depends on neither now nor the zone.
    return TimeSpan {QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(4001, 1, 1), QTime(0, 0), Qt::UTC)};
}

TimeSpan periodInterval(Period period, const QDateTime &now)
{
    return periodInterval(period, now, QLocale(), QTimeZone::systemTimeZone());
}

TimeSpan weekAround(const QDateTime &moment, const QLocale &locale, const QTimeZone &zone)
{
    // Any moment can stand in for now, so this gives the week of past and future moments alike.
    return periodInterval(Period::thisWeek, moment, locale, zone);
}

} // namespace wl
