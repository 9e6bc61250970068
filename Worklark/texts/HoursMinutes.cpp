#include "HoursMinutes.h"

#include <cmath>
#include <limits>

namespace wl {

namespace {

// No count of seconds is NaN, infinite or beyond the minute range, but a broken
// file could say so; such values are held to something drawable.
qint64 wholeMinutes(double seconds)
{
    if (std::isnan(seconds)) {
        return 0;
    }
    const double minutes = std::trunc(seconds / 60.0);
    constexpr double limit = 9.2e18;
    if (minutes >= limit) {
        return std::numeric_limits<qint64>::max();
    }
    if (minutes <= -limit) {
        return -std::numeric_limits<qint64>::max();
    }
    return static_cast<qint64>(minutes);
}

} // namespace

QString formatHoursMinutes(double seconds)
{
    const qint64 minutes = wholeMinutes(seconds);
    const qint64 magnitude = minutes < 0 ? -minutes : minutes;
    const QString sign = minutes < 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(magnitude / 60) + QLatin1Char(':')
        + QStringLiteral("%1").arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

} // namespace wl
