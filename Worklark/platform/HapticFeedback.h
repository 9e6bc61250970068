#pragma once

#include "platform/Services.h"

#include <QString>

namespace wl {

// The two patterns the program plays. Most desktops have nothing to play them on, so a
// missing player is no fault.
inline void alignmentHaptic(Haptics *haptics)
{
    if (haptics) {
        haptics->perform(QStringLiteral("alignment"));
    }
}

inline void levelChangeHaptic(Haptics *haptics)
{
    if (haptics) {
        haptics->perform(QStringLiteral("levelChange"));
    }
}

} // namespace wl
