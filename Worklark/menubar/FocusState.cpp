/*
 * Holds the focus phase and the break flag, and emits changed only when a setter brings a
 * different value.
 */
#include "FocusState.h"

namespace wl {

void FocusState::setPhase(FocusPhase phase)
{
    if (m_phase != phase) {
        m_phase = phase;
        Q_EMIT changed();
    }
}

void FocusState::setBreakOver(bool breakOver)
{
    if (m_breakOver != breakOver) {
        m_breakOver = breakOver;
        Q_EMIT changed();
    }
}

} // namespace wl

#include "moc_FocusState.cpp"
