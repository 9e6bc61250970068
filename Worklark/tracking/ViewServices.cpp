/*
 * Each method passes its call to the wl function of the same name; unqualified, the name would
 * find the method itself.
 */
#include "ViewServices.h"

#include "TrackerNow.h"

#include "platform/HapticFeedback.h"

namespace wl {

QDateTime ViewServices::trackerNow() const
{
    return wl::trackerNow(tracker, clock);
}

void ViewServices::alignmentHaptic() const
{
    wl::alignmentHaptic(haptics);
}

void ViewServices::levelChangeHaptic() const
{
    wl::levelChangeHaptic(haptics);
}

} // namespace wl
