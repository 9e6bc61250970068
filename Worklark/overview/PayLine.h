#pragma once

#include "datastore/Project.h"

#include <QString>

#include <optional>

namespace wl {

class Store;

// The second line of a project line: its pay terms, or how much of its budget
// the project's whole history has used.
struct PayLine
{
    QString text;
    std::optional<double> used; // set only for a budgeted project
    bool over() const { return used && *used > 1; }
};

PayLine payLineFor(const Store &store, const Project &project, double allTimeSeconds);

} // namespace wl
