#pragma once

#include "SameText.h"

#include <QDateTime>
#include <QUuid>

#include <optional>

namespace wl {

// A span of counted time for one project in one application.
struct Session
{
    QUuid id;
    QUuid projectID;
    QString bundleID;
    QString appName;
    QDateTime start;
    QDateTime end;
    std::optional<QUuid> phaseID;

    friend bool operator==(const Session &a, const Session &b)
    {
        return a.id == b.id && a.projectID == b.projectID && a.start == b.start && a.end == b.end
            && a.phaseID == b.phaseID && sameText(a.bundleID, b.bundleID) && sameText(a.appName, b.appName);
    }
};

// Agrees with operator==.
size_t qHash(const Session &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::Session, Q_RELOCATABLE_TYPE);
