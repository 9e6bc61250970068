#pragma once

#include <QString>

namespace wl {

// Whole hours and minutes of a count of seconds, "h:mm" with no upper bound on
// the hours. Seconds are truncated toward zero.
QString formatHoursMinutes(double seconds);

} // namespace wl
