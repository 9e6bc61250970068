#pragma once

#include <QDateTime>

#include <functional>

namespace wl {

class Clock;
class Tracker;

// The moment views measure around: the tracker's last tick, so a running session shows as it
// grows and every view agrees with what was counted; before the first tick, or without a
// tracker, the clock's time (the wall clock when there is none).
QDateTime trackerNow(const Tracker *tracker, const Clock *clock);
QDateTime trackerNow(const Tracker *tracker, const std::function<QDateTime()> &clock);

} // namespace wl
