#pragma once

#include "SameText.h"

namespace wl {

// An application in which the program always asks which project is meant.
struct AlwaysAskApp
{
    QString bundleID;
    QString name;

    friend bool operator==(const AlwaysAskApp &a, const AlwaysAskApp &b)
    {
        return sameText(a.bundleID, b.bundleID) && sameText(a.name, b.name);
    }
};

// Agrees with operator==.
size_t qHash(const AlwaysAskApp &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::AlwaysAskApp, Q_RELOCATABLE_TYPE);
