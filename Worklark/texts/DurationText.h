#pragma once

#include <QString>

class QLocale;
class QTime;

namespace wl {

// Short texts for durations, days and hours, in the current locale (QLocale()).

// "59 s", "12 m", "1 h 05 m".
QString formatShortDuration(double seconds);
// "1.7 h": hours with one fraction digit.
QString formatHours(double seconds);
// "1:05": hours and minutes; hours do not wrap at 24.
QString formatClock(double seconds);
// "1:05:09".
QString formatClockWithSeconds(double seconds);
// "1.0 day", "2.5 days".
QString formatDays(double days);
// "3", "2.5": a day count with no or one fraction digit.
QString formatDayNumber(double days);
// "1 h", "1.5 h": hours with at most one fraction digit.
QString formatHoursFromMinutes(qint64 minutes);

// The locale's short time format without seconds, which some locales' short
// format carries (the C locale's is "HH:mm:ss"): "HH:mm", "h:mm AP".
QString hoursAndMinutesFormat(const QLocale &locale);
// A time of day in that format: "14:05", "2:05 PM".
QString formatTimeOfDay(const QTime &time, const QLocale &locale);

} // namespace wl
