#pragma once

#include "Session.h"

#include <QList>

#include <vector>

namespace wl {

// The sessions ordered by start, so a period's sessions are found without
// walking years of them. Built from a sessions list; the owner rebuilds it
// after the list changed.
class SessionIndex
{
public:
    void rebuild(const QList<Session> &sessions);
    void clear();

    // Positions (in the list the index was built from) of the sessions that
    // overlap the half-open span [from, to), in ascending order of start, equal
    // starts in stored order.
    QList<qsizetype> overlapping(const QDateTime &from, const QDateTime &to) const;
    qsizetype countOverlapping(const QDateTime &from, const QDateTime &to) const;
    // The position of the overlapping session that starts last (the first in
    // stored order among equal starts); -1 when none overlaps.
    qsizetype latestOverlapping(const QDateTime &from, const QDateTime &to) const;

private:
    // The first entry that can reach into a period starting at fromMs.
    size_t firstReaching(qint64 fromMs) const;

    struct Entry
    {
        qint64 start;
        qint64 end;
        qsizetype position;
    };

    std::vector<Entry> m_entries;
    // The latest end among the entries up to and including each one: it only
    // grows, so the first entry that can reach into a period is found by bisection.
    std::vector<qint64> m_latestEndSoFar;
};

} // namespace wl
