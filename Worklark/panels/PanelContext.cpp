#include "PanelContext.h"

#include "platform/Services.h"

#include <QString>

namespace wl {

void PanelContext::answerHaptic() const
{
    if (haptics) {
        haptics->perform(QStringLiteral("levelChange"));
    }
}

void PanelContext::alignmentHaptic() const
{
    if (haptics) {
        haptics->perform(QStringLiteral("alignment"));
    }
}

} // namespace wl
