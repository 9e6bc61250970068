#pragma once

#include "platform/Services.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace wl {

// Events of iCalendar texts (the VEVENT objects a calendar service hands out),
// with repeating events laid out into the occurrences that overlap a span.
// Repeats by day and by week (with week days), their interval, count, end and
// exceptions are followed; other repeat rules give only their first occurrence.
namespace ICalendarEvents {

// userAddresses: the user's own e-mail addresses, to find the user among the attendees.
QList<CalendarEvent> parse(const QStringList &objects, const QDateTime &from, const QDateTime &to,
                           const QStringList &userAddresses = {});

} // namespace ICalendarEvents

} // namespace wl
