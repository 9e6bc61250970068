/*
 * Edits a copy of the list, so the project stays unchanged; removing before adding leaves one
 * entry: Ann and ann plus ANN give ann.
 */
#include "ProjectPeople.h"

#include "Project.h"

#include <algorithm>

namespace wl {

QStringList withPerson(const Project &project, const QString &person, bool add)
{
    QStringList people = project.people.value_or(QStringList());
    people.removeIf([&person](const QString &entry) {
        return entry.compare(person, Qt::CaseInsensitive) == 0;
    });
    if (add) {
        people.append(person.toLower());
    }
    std::sort(people.begin(), people.end());
    return people;
}

} // namespace wl
