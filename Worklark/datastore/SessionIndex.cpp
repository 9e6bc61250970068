/*
 * Finds the sessions that overlap a time span from millisecond copies of their times, sorted by
 * start, beside a running maximum of their ends. Queries bisect that maximum for the first entry
 * worth looking at and use the sorted starts to bound the other side, so both arrays must keep the
 * same length and order. rebuild() fills them from the list; setEnd(), append() and removeLast()
 * then patch them in place. A position is a place in the caller's list, a slot a place in the
 * sorted entries.
 */
#include "SessionIndex.h"

#include "LargeArrays.h"

#include <algorithm>
#include <limits>

namespace wl {

void SessionIndex::rebuild(const QList<Session> &sessions)
{
    const size_t count = static_cast<size_t>(sessions.size());
    // The first build is the load's.
    if (m_entries.capacity() == 0) {
        reserve(count);
    }
    m_entries.resize(count);
    m_latestEndSoFar.resize(count);
    // Stays empty if the list proves to be in start order, which slotOf() takes to mean that
    // position and slot are equal.
    m_slotOfPosition.clear();
    // One pass for the usual case of sessions stored in start order.
    bool sorted = true;
    qint64 latest = std::numeric_limits<qint64>::min();
    qint64 previousStart = std::numeric_limits<qint64>::min();
    const Session *session = sessions.constData();
    for (size_t i = 0; i < count; ++i, ++session) {
        Entry &entry = m_entries[i];
        entry = Entry{session->start.toMSecsSinceEpoch(), session->end.toMSecsSinceEpoch(), qsizetype(i)};
        sorted = sorted && entry.start >= previousStart;
        previousStart = entry.start;
        latest = std::max(latest, entry.end);
        m_latestEndSoFar[i] = latest;
    }
    if (sorted) {
        return;
    }
    // Stable, so equal starts keep their list order, which the queries rely on.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        return a.start < b.start;
    });
    m_slotOfPosition.resize(count);
    for (size_t i = 0; i < count; ++i) {
        m_slotOfPosition[size_t(m_entries[i].position)] = i;
    }
    // The first pass took the maxima in list order; sorting moved the entries, so they are taken
    // again.
    latest = std::numeric_limits<qint64>::min();
    for (size_t i = 0; i < count; ++i) {
        latest = std::max(latest, m_entries[i].end);
        m_latestEndSoFar[i] = latest;
    }
}

void SessionIndex::reserve(size_t count)
{
    if (m_entries.capacity() >= count) {
        return;
    }
    m_entries.reserve(count);
    m_latestEndSoFar.reserve(count);
    preferHugePages(m_entries.data(), count * sizeof(Entry));
    preferHugePages(m_latestEndSoFar.data(), count * sizeof(qint64));
}

void SessionIndex::clear()
{
    m_entries.clear();
    m_latestEndSoFar.clear();
    m_slotOfPosition.clear();
}

size_t SessionIndex::slotOf(qsizetype position) const
{
    return m_slotOfPosition.empty() ? size_t(position) : m_slotOfPosition[size_t(position)];
}

void SessionIndex::spreadLatestEnds(size_t from)
{
    // Starting from the slot before lets a maximum fall as well as rise: ends 10, 40, 20, 30 give
    // 10, 40, 40, 40, and moving the 40 to 15 gives 10, 15, 20, 30.
    qint64 latest = from > 0 ? m_latestEndSoFar[from - 1] : std::numeric_limits<qint64>::min();
    for (size_t i = from; i < m_entries.size(); ++i) {
        latest = std::max(latest, m_entries[i].end);
        // Past the changed entry, an unchanged value leaves every later one as it was.
        if (i > from && m_latestEndSoFar[i] == latest) {
            return;
        }
        m_latestEndSoFar[i] = latest;
    }
}

void SessionIndex::setEnd(qsizetype position, qint64 endMs)
{
    if (position < 0 || size_t(position) >= m_entries.size()) {
        return;
    }
    const size_t slot = slotOf(position);
    m_entries[slot].end = endMs;
    spreadLatestEnds(slot);
}

bool SessionIndex::append(qint64 startMs, qint64 endMs)
{
    // An equal start is accepted, since the new position is the highest and so belongs last among
    // equals.
    if (!m_entries.empty() && m_entries.back().start > startMs) {
        return false;
    }
    const auto position = qsizetype(m_entries.size());
    m_entries.push_back(Entry {startMs, endMs, position});
    m_latestEndSoFar.push_back(std::max(endMs, m_latestEndSoFar.empty() ? endMs : m_latestEndSoFar.back()));
    // The new entry's slot equals its position even when earlier entries were moved by sorting.
    if (!m_slotOfPosition.empty()) {
        m_slotOfPosition.push_back(size_t(position));
    }
    return true;
}

bool SessionIndex::removeLast()
{
    // After sorting, the last entry may not be the list's last session: starts 5, 3 leave position
    // 0 at the end, so the removal is refused.
    if (m_entries.empty() || m_entries.back().position != qsizetype(m_entries.size()) - 1) {
        return false;
    }
    m_entries.pop_back();
    m_latestEndSoFar.pop_back();
    if (!m_slotOfPosition.empty()) {
        m_slotOfPosition.pop_back();
    }
    return true;
}

QList<qsizetype> SessionIndex::overlapping(const QDateTime &from, const QDateTime &to) const
{
    const qint64 fromMs = from.toMSecsSinceEpoch();
    const qint64 toMs = to.toMSecsSinceEpoch();
    QList<qsizetype> result;
    for (size_t i = firstReaching(fromMs); i < m_entries.size(); ++i) {
        const Entry &entry = m_entries[i];
        if (entry.start >= toMs) {
            break;
        }
        // The running maximum only shows that some entry up to here ends late enough, so each end
        // is still checked.
        if (entry.end > fromMs) {
            result.append(entry.position);
        }
    }
    return result;
}

// An end equal to fromMs does not reach in: maxima 10, 40, 40 with fromMs 10 give slot 1. The
// result is the entry count when no session ends later.
size_t SessionIndex::firstReaching(qint64 fromMs) const
{
    // Every entry before this one ends at or before the period's start.
    const auto first = std::upper_bound(m_latestEndSoFar.cbegin(), m_latestEndSoFar.cend(), fromMs);
    return static_cast<size_t>(first - m_latestEndSoFar.cbegin());
}

size_t SessionIndex::firstStartingAtOrAfter(qint64 ms) const
{
    const auto found = std::lower_bound(m_entries.cbegin(), m_entries.cend(), ms, [](const Entry &e, qint64 value) {
        return e.start < value;
    });
    return static_cast<size_t>(found - m_entries.cbegin());
}

qsizetype SessionIndex::countOverlapping(const QDateTime &from, const QDateTime &to) const
{
    const qint64 fromMs = from.toMSecsSinceEpoch();
    const qint64 toMs = to.toMSecsSinceEpoch();
    qsizetype count = 0;
    for (size_t i = firstReaching(fromMs); i < m_entries.size() && m_entries[i].start < toMs; ++i) {
        count += m_entries[i].end > fromMs ? 1 : 0;
    }
    return count;
}

qsizetype SessionIndex::latestOverlapping(const QDateTime &from, const QDateTime &to) const
{
    const qint64 fromMs = from.toMSecsSinceEpoch();
    const qint64 toMs = to.toMSecsSinceEpoch();
    const size_t first = firstReaching(fromMs);
    // Walk back from the last entry that starts before the period's end.
    auto entry = m_entries.cbegin() + qsizetype(firstStartingAtOrAfter(toMs));
    // Entries before first all end too early, so arriving there means nothing overlaps.
    while (entry != m_entries.cbegin() && static_cast<size_t>(entry - m_entries.cbegin()) > first) {
        --entry;
        if (entry->end <= fromMs) {
            continue;
        }
        // Among equal starts the stored order counts, as in overlapping().
        auto found = entry;
        // This may step below first, which does no harm because the end is checked again.
        while (entry != m_entries.cbegin() && (entry - 1)->start == found->start) {
            --entry;
            if (entry->end > fromMs) {
                found = entry;
            }
        }
        return found->position;
    }
    return -1;
}

} // namespace wl
