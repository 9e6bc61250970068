#pragma once

#include <QString>

namespace wl {

// "2.5 d", "3 d": days with no or one fraction digit in the current locale.
QString formatDaysShort(double days);

// "+20%", "0%", "-8%": a difference (0.2 is 20 % more) as whole percent,
// halves away from zero. Not translated.
QString formatPercentChange(double difference);

// Whole percent of a fraction, halves away from zero: 0.125 gives 13.
qint64 wholePercent(double fraction);

} // namespace wl
