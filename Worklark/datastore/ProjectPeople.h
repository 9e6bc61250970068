#pragma once

#include <QStringList>

namespace wl {

struct Project;

// The project's people without every spelling of `person`, then with `person` in
// lower case when `add` is set, sorted; always a list, empty when nobody is left.
QStringList withPerson(const Project &project, const QString &person, bool add);

} // namespace wl
