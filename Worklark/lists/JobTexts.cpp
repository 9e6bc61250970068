/*
 * Formats day counts and relative differences as short texts, rounding first and choosing the form
 * from the rounded value.
 */
#include "JobTexts.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace wl {

QString formatDaysShort(double days)
{
    // Rounding comes before the test for a whole number, so 2.96 becomes "3 d" and not "3.0 d".
    double tenths = std::round(days * 10) / 10;
    if (tenths == 0) {
        tenths = 0; // no "-0 d"
    }
    const QLocale locale;
    const QString number = tenths == std::trunc(tenths) ? locale.toString(tenths, 'f', 0) : locale.toString(tenths, 'f', 1);
    return QCoreApplication::translate("JobsCard", "%1 d", "Days, short: 2.5 d").arg(number);
}

qint64 wholePercent(double fraction)
{
    // std::llround rounds halves away from zero.
    return std::llround(fraction * 100);
}

QString formatPercentChange(double difference)
{
    const qint64 percent = wholePercent(difference);
    const QString number = QString::number(percent) + QLatin1Char('%');
    // The sign follows the rounded percent: 0.004 gives "0%", 0.006 gives "+1%". Negative numbers
    // bring their own minus.
    return percent >= 1 ? QLatin1Char('+') + number : number;
}

} // namespace wl
