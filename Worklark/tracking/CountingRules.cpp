/*
 * Pure functions of their arguments: the caller supplies every time, so no clock is read here.
 */
#include "CountingRules.h"

#include <algorithm>
#include <cmath>

namespace wl::counting {

bool isGap(double secondsSinceLastTick)
{
    return secondsSinceLastTick > gapSeconds;
}

double switchWait(int switchDelay)
{
    // Shorter waits would switch on a file that flashes past while the user browses.
    return switchDelay >= 2 ? double(switchDelay) : 1.5;
}

QDateTime closingEnd(const QDateTime &start, const QDateTime &end, const QDateTime &now, bool slept, bool idle,
                     double idleSeconds)
{
    QDateTime closing = now;
    // A gap outranks idleness, because now lies after the uncounted span. When only idle, 90 idle
    // seconds at 12:00:00 give 11:58:30.
    if (slept) {
        closing = end;
    } else if (idle) {
        closing = now.addMSecs(-qint64(std::llround(idleSeconds * 1000)));
    }
    return std::max(closing, start);
}

double usageCredit(const QDateTime &since, const QDateTime &now)
{
    return std::min(since.msecsTo(now) / 1000.0, usageCreditCap);
}

int checkInMinutes(double countedSeconds)
{
    // 150 seconds give 2; 20 seconds give 0, raised to 1.
    return std::max(1, int(std::trunc(countedSeconds / 60)));
}

double checkInInterval(bool remindLater, bool helperClosed, int openHelpers)
{
    // Asking for a later reminder wins over the state of the helpers.
    if (remindLater) {
        return 600;
    }
    if (helperClosed) {
        return 120;
    }
    return openHelpers >= 2 ? 900 : 120;
}

double secondsAfter(const QDateTime &start, const QDateTime &end, const QDateTime &from)
{
    if (end <= from) {
        return 0;
    }
    // A span from 10:00 to 10:30 with from at 10:20 gives 600.
    return std::max(start, from).msecsTo(end) / 1000.0;
}

} // namespace wl::counting
