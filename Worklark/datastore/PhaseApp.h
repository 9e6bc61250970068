#pragma once

#include "AppRole.h"
#include "SameText.h"

namespace wl {

// An application (and for a browser, its sites) in which a phase's work is done.
struct PhaseApp
{
    QString bundleID;
    QString appName;
    AppRole role = AppRole::Work;
    QStringList sites;

    friend bool operator==(const PhaseApp &a, const PhaseApp &b)
    {
        return sameText(a.bundleID, b.bundleID) && sameText(a.appName, b.appName) && a.role == b.role
            && sameTexts(a.sites, b.sites);
    }
};

// Agrees with operator==.
size_t qHash(const PhaseApp &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::PhaseApp, Q_RELOCATABLE_TYPE);
