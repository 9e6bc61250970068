#pragma once

#include "TimeSpan.h"

#include <QHash>
#include <QUuid>

#include <algorithm>
#include <cstring>
#include <vector>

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

    void add(const QUuid &project, qint64 startMs, qint64 endMs)
    {
        const qint64 from = std::max(startMs, m_from);
        const qint64 to = std::min(endMs, m_to);
        // A session that ends before it starts can overlap the span without adding time.
        if (to <= from) {
            return;
        }
        slotOf(project).milliseconds += to - from;
    }

    void clear()
    {
        m_slots.clear();
        m_used = 0;
    }

    QHash<QUuid, qint64> milliseconds() const
    {
        QHash<QUuid, qint64> milliseconds;
        milliseconds.reserve(qsizetype(m_used));
        for (const Slot &slot : m_slots) {
            if (slot.used) {
                milliseconds.insert(slot.project, slot.milliseconds);
            }
        }
        return milliseconds;
    }
    QHash<QUuid, double> seconds() const
    {
        QHash<QUuid, double> seconds;
        seconds.reserve(qsizetype(m_used));
        for (const Slot &slot : m_slots) {
            if (slot.used) {
                seconds.insert(slot.project, double(slot.milliseconds) / 1000.0);
            }
        }
        return seconds;
    }

private:
    // Years of sessions go to a few dozen projects, and neighbouring sessions seldom share
    // one: a small open table, looked up by the identifier's random first bits, costs a
    // fraction of a hash look-up per session.
    struct Slot
    {
        QUuid project;
        qint64 milliseconds = 0;
        bool used = false;
    };

    // QUuid's own comparison goes field by field.
    static bool sameProject(const QUuid &a, const QUuid &b) { return std::memcmp(&a, &b, sizeof(QUuid)) == 0; }

    static size_t spread(const QUuid &project)
    {
        return size_t((quint64(project.data1) << 16 ^ project.data2 ^ quint64(project.data3) << 48) * 0x9E3779B97F4A7C15ULL >> 40);
    }

    Slot &slotOf(const QUuid &project)
    {
        if (m_slots.empty()) {
            m_slots.resize(64);
        }
        for (size_t mask = m_slots.size() - 1, i = spread(project) & mask;; i = (i + 1) & mask) {
            Slot &slot = m_slots[i];
            if (slot.used && sameProject(slot.project, project)) {
                return slot;
            }
            if (!slot.used) {
                // At most half full, so a look-up seldom goes past its first slot.
                if (2 * (m_used + 1) > m_slots.size()) {
                    grow();
                    return slotOf(project);
                }
                slot.project = project;
                slot.used = true;
                ++m_used;
                return slot;
            }
        }
    }

    void grow()
    {
        std::vector<Slot> old(m_slots.size() * 2);
        old.swap(m_slots);
        const size_t mask = m_slots.size() - 1;
        for (const Slot &slot : old) {
            if (!slot.used) {
                continue;
            }
            size_t i = spread(slot.project) & mask;
            while (m_slots[i].used) {
                i = (i + 1) & mask;
            }
            m_slots[i] = slot;
        }
    }

    qint64 m_from;
    qint64 m_to;
    std::vector<Slot> m_slots;
    size_t m_used = 0;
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
