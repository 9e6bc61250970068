#pragma once

#include "SameText.h"

#include <QByteArray>
#include <QUuid>

#include <optional>

namespace wl {

// A group of related projects in the sidebar.
struct ProjectGroup
{
    QUuid id;
    QString name;
    QString symbol = QStringLiteral("folder");
    std::optional<QByteArray> image;

    friend bool operator==(const ProjectGroup &a, const ProjectGroup &b)
    {
        return a.id == b.id && sameText(a.name, b.name) && sameText(a.symbol, b.symbol) && a.image == b.image;
    }
};

// Agrees with operator==.
size_t qHash(const ProjectGroup &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::ProjectGroup, Q_RELOCATABLE_TYPE);
