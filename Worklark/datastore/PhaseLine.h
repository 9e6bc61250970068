#pragma once

#include "Phase.h"
#include "ProjectPhase.h"

namespace wl {

// One row of a project's phase list, made for the views and never stored.
struct PhaseLine
{
    Phase phase;
    ProjectPhase plan;
    bool isSub = false;
    double seconds = 0;

    friend bool operator==(const PhaseLine &, const PhaseLine &) = default;
};

} // namespace wl
