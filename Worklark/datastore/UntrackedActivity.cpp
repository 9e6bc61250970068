/*
 * Finds the activity of a day that no session covers. Each block is limited to the day and the
 * sessions are cut out of it; then neighbouring pieces of one application are joined and short
 * results dropped. Joining has to come before dropping, so that pieces too short by themselves can
 * count together.
 */
#include "UntrackedActivity.h"

#include "TimeSpan.h"

#include <algorithm>

namespace wl {

namespace {

// Pieces of one application this close together read as one stretch of work.
constexpr qint64 joinGapSeconds = 180;
// Shorter leftovers are noise, not work worth asking about.
constexpr qint64 shortestBlockSeconds = 120;

QList<TimeSpan> uncoveredPieces(const ActivityBlock &block, const QList<Session> &daySessions,
                                const QDateTime &dayStart, const QDateTime &dayEnd)
{
    QList<TimeSpan> pieces{TimeSpan{std::max(block.start, dayStart), std::min(block.end, dayEnd)}};
    for (const Session &session : daySessions) {
        // This only saves work, since cutOut leaves pieces that a session does not overlap as they
        // are.
        if (session.end > block.start && session.start < block.end) {
            cutOut(pieces, session.start, session.end);
        }
    }
    return pieces;
}

} // namespace

QList<ActivityBlock> untrackedActivity(const QList<ActivityBlock> &activity, const QList<Session> &daySessions,
                                       const QDateTime &dayStart, const QDateTime &dayEnd,
                                       const QString &ownBundleID)
{
    QList<ActivityBlock> result;
    for (const ActivityBlock &block : activity) {
        if (!(block.end > dayStart && block.start < dayEnd) || block.bundleID == ownBundleID) {
            continue;
        }
        for (const TimeSpan &piece : uncoveredPieces(block, daySessions, dayStart, dayEnd)) {
            // Only the last result is compared, so a piece of another application in between keeps
            // two stretches apart. A gap of 179 seconds joins and one of 180 does not.
            if (!result.isEmpty() && result.last().bundleID == block.bundleID
                && result.last().end.secsTo(piece.start) < joinGapSeconds) {
                result.last().end = piece.end;
            } else {
                result.append(ActivityBlock{block.bundleID, piece.start, piece.end});
            }
        }
    }
    result.removeIf([](const ActivityBlock &block) {
        return block.start.msecsTo(block.end) < shortestBlockSeconds * 1000;
    });
    return result;
}

} // namespace wl
