#pragma once

#include "Session.h"

#include <QList>

#include <vector>

namespace wl {

// The sessions ordered by start, so a period's sessions are found without
// walking years of them. Built from a sessions list; the owner rebuilds it
// after the list changed, or follows the changes counting makes (an end that
// moves, a session added after the others).
class SessionIndex
{
public:
    void rebuild(const QList<Session> &sessions);
    void clear();
    // Room for this many sessions, asked for at once so the pages can be huge ones.
    void reserve(size_t count);

    // The session at this position (in the list) now ends at endMs.
    void setEnd(qsizetype position, qint64 endMs);
    // A session appended to the list; false (and nothing changed) when it starts before
    // another one, where only a rebuild keeps the order.
    bool append(qint64 startMs, qint64 endMs);
    // Drops the session appended last; false (and nothing changed) when it is not the
    // entry at the end, where only a rebuild keeps the positions right.
    bool removeLast();
    qsizetype size() const { return qsizetype(m_entries.size()); }

    // Positions (in the list the index was built from) of the sessions that
    // overlap the half-open span [from, to), in ascending order of start, equal
    // starts in stored order.
    QList<qsizetype> overlapping(const QDateTime &from, const QDateTime &to) const;
    qsizetype countOverlapping(const QDateTime &from, const QDateTime &to) const;
    // Calls visit(position, startMs, endMs) for each overlapping session in the
    // same order, with the times already in milliseconds.
    template<typename Visit>
    void visitOverlapping(qint64 fromMs, qint64 toMs, Visit visit) const
    {
        for (size_t i = firstReaching(fromMs); i < m_entries.size() && m_entries[i].start < toMs; ++i) {
            const Entry &entry = m_entries[i];
            if (entry.end > fromMs) {
                visit(entry.position, entry.start, entry.end);
            }
        }
    }
    // The position of the overlapping session that starts last (the first in
    // stored order among equal starts); -1 when none overlaps.
    qsizetype latestOverlapping(const QDateTime &from, const QDateTime &to) const;

    // Calls visit(position, startMs) for the sessions that overlap [fromMs, toMs), latest
    // start first (equal starts in reverse stored order), while visit returns true.
    template<typename Visit>
    void visitLatestFirst(qint64 fromMs, qint64 toMs, Visit visit) const
    {
        const size_t first = firstReaching(fromMs);
        for (size_t i = firstStartingAtOrAfter(toMs); i > first; --i) {
            const Entry &entry = m_entries[i - 1];
            if (entry.end > fromMs && !visit(entry.position, entry.start)) {
                return;
            }
        }
    }

    // Walks the sessions from the latest start back while keepGoing(latestEndSoFar)
    // says so, where latestEndSoFar is the latest end among the sessions not yet
    // visited; visit(position, endMs) is called for each one walked.
    template<typename Visit, typename KeepGoing>
    void visitBackwards(Visit visit, KeepGoing keepGoing) const
    {
        for (size_t i = m_entries.size(); i > 0 && keepGoing(m_latestEndSoFar[i - 1]); --i) {
            visit(m_entries[i - 1].position, m_entries[i - 1].end);
        }
    }

private:
    // The first entry that can reach into a period starting at fromMs.
    size_t firstReaching(qint64 fromMs) const;
    size_t firstStartingAtOrAfter(qint64 ms) const;

    struct Entry
    {
        qint64 start;
        qint64 end;
        qsizetype position;
    };

    // From entry `from` on, the latest ends so far after an entry's end changed.
    void spreadLatestEnds(size_t from);
    size_t slotOf(qsizetype position) const;

    std::vector<Entry> m_entries;
    // Where each position's entry is, when sorting moved entries; empty while the
    // list was in start order (each position its own slot).
    std::vector<size_t> m_slotOfPosition;
    // The latest end among the entries up to and including each one: it only
    // grows, so the first entry that can reach into a period is found by bisection.
    std::vector<qint64> m_latestEndSoFar;
};

} // namespace wl
