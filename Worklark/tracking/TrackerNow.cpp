/*
 * The clock overload wraps its pointer in a lambda and hands over to the other one, which asks the
 * clock only when the tracker has no valid time.
 */
#include "TrackerNow.h"

#include "Tracker.h"
#include "platform/Clock.h"

namespace wl {

QDateTime trackerNow(const Tracker *tracker, const Clock *clock)
{
    return trackerNow(tracker, [clock] { return clock ? clock->now() : QDateTime::currentDateTimeUtc(); });
}

QDateTime trackerNow(const Tracker *tracker, const std::function<QDateTime()> &clock)
{
    if (tracker && tracker->now().isValid()) {
        return tracker->now();
    }
    return clock ? clock() : QDateTime::currentDateTimeUtc();
}

} // namespace wl
