#pragma once

#include "Place.h"

namespace wl {

struct Project;

// Appends the place's key to the project's learned places (no duplicate check).
void addKnownAs(Project &project, const Place &place);

// Whether one entry of a project's learned places stands for the place: a name
// ignoring case, or a "folder:" entry that is the same work as the open folder.
bool knownEntryMatches(const QString &entry, const Place &place);

} // namespace wl
