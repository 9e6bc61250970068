#pragma once

#include "ActivityBlock.h"
#include "Session.h"

namespace wl {

// The parts of a day's activity blocks that no session covers, joined per
// application across short gaps; blocks of the program itself and short
// leftovers are left out. `daySessions` are the sessions that overlap the day.
QList<ActivityBlock> untrackedActivity(const QList<ActivityBlock> &activity, const QList<Session> &daySessions,
                                       const QDateTime &dayStart, const QDateTime &dayEnd,
                                       const QString &ownBundleID);

} // namespace wl
