#pragma once

#include "PayKind.h"

#include <QString>

namespace wl {

struct Project;

// The project's effective money per hour from its own terms: the hourly rate,
// the day rate spread over the working day, or the fixed total spread over the
// planned hours. Missing divisors give 0, never an infinite rate.
double hourlyRate(const Project &project);

// Money for a number of seconds at the project's own terms.
double amountFor(const Project &project, double seconds);

// The picker label of a pay kind: "Per hour", "Per day", "Fixed total".
QString payKindLabel(PayKind kind);

} // namespace wl
