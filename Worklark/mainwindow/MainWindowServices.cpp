#include "MainWindowServices.h"

#include "platform/Services.h"

namespace wl {

void MainWindowServices::performAlignment() const
{
    if (haptics) {
        haptics->perform(QStringLiteral("alignment"));
    }
}

} // namespace wl
