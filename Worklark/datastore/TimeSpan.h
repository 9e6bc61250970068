#pragma once

#include <QDateTime>
#include <QList>

namespace wl {

// A half-open span of time, from start up to (not including) end. Periods
// passed to the store's figures are spans too.
struct TimeSpan
{
    QDateTime start;
    QDateTime end;

    double seconds() const { return static_cast<double>(start.msecsTo(end)) / 1000.0; }
    bool overlaps(const QDateTime &otherStart, const QDateTime &otherEnd) const
    {
        return otherEnd > start && otherStart < end;
    }

    friend bool operator==(const TimeSpan &, const TimeSpan &) = default;
};

// Cuts [cutStart, cutEnd) out of every piece it overlaps, keeping the parts
// before and after it that are not empty.
void cutOut(QList<TimeSpan> &pieces, const QDateTime &cutStart, const QDateTime &cutEnd);

} // namespace wl
