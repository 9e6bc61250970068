/*
 * Both methods forward to free functions, handing them members inherited from ViewServices.
 */
#include "MainWindowServices.h"

#include "platform/HapticFeedback.h"
#include "tracking/TrackerNow.h"

namespace wl {

void MainWindowServices::performAlignment() const
{
    alignmentHaptic(haptics);
}

QDateTime MainWindowServices::trackerNow() const
{
    // Without the qualifier the name would find this method and not the free function.
    return wl::trackerNow(tracker, clock);
}

} // namespace wl
