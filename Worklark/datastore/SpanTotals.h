#pragma once

#include "TimeSpan.h"

#include <QHash>
#include <QUuid>

#include <algorithm>

namespace wl {

// Milliseconds of session time per project within the half-open span [fromMs, toMs), added
// up one session at a time. A project whose sessions add no time has no entry.
class SpanTotals
{
public:
    SpanTotals(qint64 fromMs, qint64 toMs)
        : m_from(fromMs)
        , m_to(toMs)
    {
    }
    // The run's total points into the hash.
    SpanTotals(const SpanTotals &) = delete;
    SpanTotals &operator=(const SpanTotals &) = delete;

    void add(const QUuid &project, qint64 startMs, qint64 endMs)
    {
        const qint64 from = std::max(startMs, m_from);
        const qint64 to = std::min(endMs, m_to);
        // A session that ends before it starts can overlap the span without adding time.
        if (to <= from) {
            return;
        }
        // Neighbouring sessions mostly share a project, so its total is looked up once per run.
        if (!m_runTotal || m_runProject != project) {
            m_runTotal = &m_milliseconds[project];
            m_runProject = project;
        }
        *m_runTotal += to - from;
    }

    void clear()
    {
        m_milliseconds.clear();
        m_runTotal = nullptr;
    }
    const QHash<QUuid, qint64> &milliseconds() const { return m_milliseconds; }
    QHash<QUuid, double> seconds() const
    {
        QHash<QUuid, double> seconds;
        seconds.reserve(m_milliseconds.size());
        for (auto entry = m_milliseconds.cbegin(); entry != m_milliseconds.cend(); ++entry) {
            seconds.insert(entry.key(), double(entry.value()) / 1000.0);
        }
        return seconds;
    }

private:
    qint64 m_from;
    qint64 m_to;
    QHash<QUuid, qint64> m_milliseconds;
    QUuid m_runProject;
    qint64 *m_runTotal = nullptr;
};

// The span the "all time" figures are asked for. The store adds up its totals while it reads
// the data file, so the first of them after a start costs no walk over the whole history.
inline const TimeSpan &wholeHistory()
{
    static const TimeSpan span {QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
                                QDateTime(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC)};
    return span;
}

} // namespace wl
