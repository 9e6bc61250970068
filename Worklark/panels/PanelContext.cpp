/*
 * Forwards a card's haptic cues to free functions with the context's performer.
 */
#include "PanelContext.h"

#include "platform/HapticFeedback.h"

namespace wl {

void PanelContext::answerHaptic() const
{
    levelChangeHaptic(haptics);
}

void PanelContext::alignmentHaptic() const
{
    // Unqualified, the name would find this member again.
    wl::alignmentHaptic(haptics);
}

} // namespace wl
