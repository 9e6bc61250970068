#pragma once

#include <QTimer>

namespace wl {

// Background checks of a few seconds fire on whole seconds of the event loop's clock, so
// all of them that fall due in the same second share one wake-up with the counting tick
// instead of each waking the program at its own moment. Their intervals stay exact; only
// the first firing may come up to a second sooner.
inline void fireOnWholeSeconds(QTimer &timer)
{
    timer.setTimerType(Qt::VeryCoarseTimer);
}

} // namespace wl
