#pragma once

#include "datastore/TimeSpan.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace wl {

// A report period; the order is the order of every period picker.
enum class Period { today, thisWeek, lastWeek, thisMonth, lastMonth, thisYear, lastYear, allTime };

QList<Period> allPeriods();

// The stored form ("Today", "This week", …), also the key of its title.
QString periodRawValue(Period period);
// The translated title.
QString periodTitle(Period period);
// The words that finish "No time counted … yet": "this week", "of all time".
QString periodEmptyPhrase(Period period);

// The half-open span of the period around now, in the given week rules and zone.
TimeSpan periodInterval(Period period, const QDateTime &now, const QLocale &locale, const QTimeZone &zone);
// The same in the user's own locale and time zone.
TimeSpan periodInterval(Period period, const QDateTime &now);

// The span of the calendar week around a moment (the sidebar's week figures).
TimeSpan weekAround(const QDateTime &moment, const QLocale &locale, const QTimeZone &zone);

} // namespace wl
