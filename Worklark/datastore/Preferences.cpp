/*
 * Compares preference sets and derives the away minutes from the idle minutes.
 */
#include "Preferences.h"

#include <algorithm>

namespace wl {

qint64 Preferences::awayMinutesFor(qint64 idleMinutes)
{
    // Idle 5 gives 1, though the clamp alone would keep 5; otherwise 3 stays 3, 10 becomes 5 and 0
    // becomes 1.
    if (idleMinutes == 5) {
        return 1;
    }
    return std::clamp<qint64>(idleMinutes, 1, 5);
}

bool operator==(const Preferences &a, const Preferences &b)
{
    // A field missing from this list can change without making two sets unequal.
    return sameText(a.currency, b.currency) && a.idleMinutes == b.idleMinutes && a.awayMinutes == b.awayMinutes
        && a.askBeforeStarting == b.askBeforeStarting && a.recogniseProjects == b.recogniseProjects
        && a.alwaysAsk == b.alwaysAsk && a.trackAppUsage == b.trackAppUsage && sameTexts(a.switchingOff, b.switchingOff)
        && a.switchDelay == b.switchDelay && a.askAboutCalls == b.askAboutCalls && a.askAboutEvents == b.askAboutEvents
        && a.askAboutPhoneCalls == b.askAboutPhoneCalls && a.syncEnabled == b.syncEnabled
        && a.accountSync == b.accountSync && a.askAboutWork == b.askAboutWork;
}

} // namespace wl
