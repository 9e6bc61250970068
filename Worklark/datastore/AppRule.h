#pragma once

#include "AppRole.h"
#include "SameText.h"

#include <QUuid>

namespace wl {

// Which application belongs to which project, and in which role.
struct AppRule
{
    QString bundleID;
    QString appName;
    QUuid projectID;
    AppRole role = AppRole::Work;
    QStringList sites; // for a browser; empty means every site

    // The rule's identity: the project's identifier, "/", the bundle identifier.
    QString id() const;

    friend bool operator==(const AppRule &a, const AppRule &b)
    {
        return sameText(a.bundleID, b.bundleID) && sameText(a.appName, b.appName) && a.projectID == b.projectID
            && a.role == b.role && sameTexts(a.sites, b.sites);
    }
};

// The upper-case 36-character form used for identifiers in files and keys.
QString uuidText(const QUuid &id);

// Agrees with operator==.
size_t qHash(const AppRule &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::AppRule, Q_RELOCATABLE_TYPE);
