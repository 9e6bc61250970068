#pragma once

#include <QUuid>

namespace wl {

// One entry of a project's phase list: which phase, and the days planned for it.
struct ProjectPhase
{
    QUuid phaseID;
    double plannedDays = 0;

    friend bool operator==(const ProjectPhase &, const ProjectPhase &) = default;
};

// Agrees with operator==.
size_t qHash(const ProjectPhase &record, size_t seed = 0);

} // namespace wl

// Lists of records grow by moving their memory, not by copying each record.
Q_DECLARE_TYPEINFO(wl::ProjectPhase, Q_RELOCATABLE_TYPE);
