#pragma once

#include "PhaseApp.h"

#include <QList>
#include <QUuid>

#include <optional>

namespace wl {

// A named stage of work, shared by every project that lists it. Sub-phases
// name their parent; there are two levels only.
struct Phase
{
    QUuid id;
    QString name;
    qint64 color = 1;
    std::optional<QUuid> parentID;
    QList<PhaseApp> apps;
    std::optional<QString> templateID; // "template" in the data file

    friend bool operator==(const Phase &a, const Phase &b)
    {
        return a.id == b.id && sameText(a.name, b.name) && a.color == b.color && a.parentID == b.parentID
            && a.apps == b.apps && a.templateID.has_value() == b.templateID.has_value()
            && (!a.templateID || sameText(*a.templateID, *b.templateID));
    }
};

// Agrees with operator==.
size_t qHash(const Phase &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::Phase, Q_RELOCATABLE_TYPE);
