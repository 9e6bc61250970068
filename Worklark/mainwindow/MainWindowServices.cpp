#include "MainWindowServices.h"

#include "platform/Clock.h"
#include "platform/Services.h"
#include "tracking/Tracker.h"

namespace wl {

void MainWindowServices::performAlignment() const
{
    if (haptics) {
        haptics->perform(QStringLiteral("alignment"));
    }
}

QDateTime MainWindowServices::trackerNow() const
{
    if (tracker && tracker->now().isValid()) {
        return tracker->now();
    }
    return clock ? clock->now() : QDateTime::currentDateTimeUtc();
}

} // namespace wl
