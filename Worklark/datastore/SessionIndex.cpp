#include "SessionIndex.h"

#include <algorithm>
#include <limits>

namespace wl {

void SessionIndex::rebuild(const QList<Session> &sessions)
{
    const size_t count = static_cast<size_t>(sessions.size());
    m_entries.resize(count);
    m_latestEndSoFar.resize(count);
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
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const Entry &a, const Entry &b) {
        return a.start < b.start;
    });
    latest = std::numeric_limits<qint64>::min();
    for (size_t i = 0; i < count; ++i) {
        latest = std::max(latest, m_entries[i].end);
        m_latestEndSoFar[i] = latest;
    }
}

void SessionIndex::clear()
{
    m_entries.clear();
    m_latestEndSoFar.clear();
}

QList<qsizetype> SessionIndex::overlapping(const QDateTime &from, const QDateTime &to) const
{
    const qint64 fromMs = from.toMSecsSinceEpoch();
    const qint64 toMs = to.toMSecsSinceEpoch();
    QList<qsizetype> result;
    // Every entry before this one ends at or before the period's start.
    const auto first = std::upper_bound(m_latestEndSoFar.cbegin(), m_latestEndSoFar.cend(), fromMs);
    for (size_t i = static_cast<size_t>(first - m_latestEndSoFar.cbegin()); i < m_entries.size(); ++i) {
        const Entry &entry = m_entries[i];
        if (entry.start >= toMs) {
            break;
        }
        if (entry.end > fromMs) {
            result.append(entry.position);
        }
    }
    return result;
}

} // namespace wl
