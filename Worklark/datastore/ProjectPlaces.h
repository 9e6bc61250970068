#pragma once

#include "Place.h"

namespace wl {

struct Project;

// Appends the place's key to the project's learned places (no duplicate check).
void addKnownAs(Project &project, const Place &place);

// Whether one entry of a project's learned places stands for the place: a name
// ignoring case, or a "folder:" entry that is the same work as the open folder.
bool knownEntryMatches(const QString &entry, const Place &place);

// How closely an entry holds the place itself: for a name, 1 when it is the same
// name ignoring case; for a "folder:" entry, its depth plus one when the open folder
// is that folder or lies inside it. 0 when the entry holds the place only loosely
// (a parent or sibling folder) or not at all.
int knownEntryHolds(const QString &entry, const Place &place);

} // namespace wl
