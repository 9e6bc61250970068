#pragma once

#include "SameText.h"

#include <QDateTime>

namespace wl {

// A span during which an application was in front, counted or not.
struct ActivityBlock
{
    QString bundleID;
    QDateTime start;
    QDateTime end;

    friend bool operator==(const ActivityBlock &a, const ActivityBlock &b)
    {
        return sameText(a.bundleID, b.bundleID) && a.start == b.start && a.end == b.end;
    }
};

// Agrees with operator==.
size_t qHash(const ActivityBlock &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::ActivityBlock, Q_RELOCATABLE_TYPE);
