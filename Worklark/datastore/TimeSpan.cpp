/*
 * Removes a time range from a list of spans, where each piece can leave up to two remainders.
 */
#include "TimeSpan.h"

namespace wl {

void cutOut(QList<TimeSpan> &pieces, const QDateTime &cutStart, const QDateTime &cutEnd)
{
    QList<TimeSpan> kept;
    kept.reserve(pieces.size() + 1);
    for (const TimeSpan &piece : std::as_const(pieces)) {
        if (!piece.overlaps(cutStart, cutEnd)) {
            kept.append(piece);
            continue;
        }
        const TimeSpan before{piece.start, cutStart};
        const TimeSpan after{cutEnd, piece.end};
        // Cutting 10 to 11 out of 9 to 12 leaves both sides; cutting 8 to 10 leaves only 10 to 12.
        if (before.end > before.start) {
            kept.append(before);
        }
        if (after.end > after.start) {
            kept.append(after);
        }
    }
    pieces = kept;
}

} // namespace wl
