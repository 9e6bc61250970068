/*
 * Turns durations into short localized texts. Counts of seconds are first cut to whole seconds by
 * wholeSeconds, or handed to formatHoursMinutes, while hours and days stay fractional and are
 * rounded to one digit. The words around the numbers come from the DurationText translation
 * context, and the digits mostly from the default QLocale.
 */
#include "DurationText.h"

#include "HoursMinutes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cmath>
#include <limits>

namespace wl {

namespace {

// Callers pass finite durations; anything else is pinned so the texts stay sane.
qint64 wholeSeconds(double seconds)
{
    if (std::isnan(seconds)) {
        return 0;
    }
    // Just under the qint64 maximum of about 9.22e18: converting a double outside the integer's
    // range is undefined, so the cast must come after these checks.
    constexpr double limit = 9.2e18;
    if (seconds >= limit) {
        return static_cast<qint64>(limit);
    }
    if (seconds <= -limit) {
        return -static_cast<qint64>(limit);
    }
    return static_cast<qint64>(std::trunc(seconds));
}

QString oneFractionDigit(double value)
{
    return QLocale().toString(value, 'f', 1);
}

QString atMostOneFractionDigit(double value)
{
    // Rounding comes before the whole-number test, so 1.96 becomes 2.0 and shows as "2", not
    // "2.0".
    const double rounded = std::round(value * 10.0) / 10.0;
    const bool whole = std::trunc(rounded) == rounded;
    return QLocale().toString(rounded, 'f', whole ? 0 : 1);
}

QString hoursText(const QString &number)
{
    return QCoreApplication::translate("DurationText", "%1 h", "Hours, short: 1.7 h").arg(number);
}

} // namespace

QString formatShortDuration(double seconds)
{
    const qint64 n = wholeSeconds(seconds);
    // Below a minute in either direction the minute count would be 0, so seconds are shown
    // instead.
    if (n >= -59 && n <= 59) {
        return QCoreApplication::translate("DurationText", "%1 s", "Seconds, short").arg(n);
    }
    // 3900 seconds give 65 minutes, shown as "1 h 05 m". Negative durations never get here: -7200
    // shows as "-120 m".
    if (n >= 3600) {
        const qint64 minutes = n / 60;
        return QCoreApplication::translate("DurationText", "%1 h %2 m", "Hours and minutes, short: 1 h 05 m")
            .arg(minutes / 60)
            .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return QCoreApplication::translate("DurationText", "%1 m", "Minutes, short").arg(n / 60);
}

QString formatHours(double seconds)
{
    return hoursText(oneFractionDigit(seconds / 3600.0));
}

QString formatClock(double seconds)
{
    return formatHoursMinutes(seconds);
}

QString formatClockWithSeconds(double seconds)
{
    const qint64 n = wholeSeconds(seconds);
    const qint64 hours = n / 3600;
    // For 3909 seconds: 1 hour, 65 - 60 = 5 minutes and 9 seconds, giving "1:05:09".
    const qint64 minutes = n / 60 - hours * 60;
    return QString::asprintf("%lld:%02lld:%02lld", static_cast<long long>(hours), static_cast<long long>(minutes),
                             static_cast<long long>(n % 60));
}

QString formatDays(double days)
{
    if (days == 1.0) {
        return QCoreApplication::translate("DurationText", "%1 day").arg(oneFractionDigit(1.0));
    }
    return QCoreApplication::translate("DurationText", "%1 days").arg(oneFractionDigit(days));
}

QString formatDayNumber(double days)
{
    // Day counts never get a group separator, and a tiny negative never shows as "-0".
    const double rounded = std::round(days * 10.0) / 10.0;
    const bool whole = std::trunc(rounded) == rounded;
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    // Negative zero also compares equal to 0, so -0.04, rounded to -0.0, is replaced by plain 0.0.
    return locale.toString(rounded == 0 ? 0.0 : rounded, 'f', whole ? 0 : 1);
}

QString formatHoursFromMinutes(qint64 minutes)
{
    return hoursText(atMostOneFractionDigit(static_cast<double>(minutes) / 60.0));
}

QString hoursAndMinutesFormat(const QLocale &locale)
{
    // Takes the separator along with the seconds, so "HH:mm:ss" becomes "HH:mm" without a trailing
    // colon.
    static const QRegularExpression seconds(QStringLiteral("[:.]ss?"));
    return locale.timeFormat(QLocale::ShortFormat).remove(seconds).trimmed();
}

QString formatTimeOfDay(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, hoursAndMinutesFormat(locale));
}

} // namespace wl
