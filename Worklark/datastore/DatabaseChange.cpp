/*
 * Works out what differs between two saved states, and can name, merge and replay that difference.
 * Record lists are handed to their ListChange members, while preferences are handled here as one
 * before/after pair. A change comes from between, absorb extends it with a later one, and applied
 * plays the result onto a state in either direction.
 */
#include "DatabaseChange.h"

namespace wl {

DatabaseChange DatabaseChange::between(const Database &before, const Database &after)
{
    DatabaseChange change;
    change.projects = ListChange<Project>::between(before.projects, after.projects);
    change.groups = ListChange<ProjectGroup>::between(before.groups, after.groups);
    change.clients = ListChange<Client>::between(before.clients, after.clients);
    change.rules = ListChange<AppRule>::between(before.rules, after.rules);
    change.sessions = ListChange<Session>::between(before.sessions, after.sessions);
    change.phases = ListChange<Phase>::between(before.phases, after.phases);
    // Both halves are set together or not at all, which lets keys and applied dereference
    // preferencesAfter after testing only preferencesBefore.
    if (!(before.preferences == after.preferences)) {
        change.preferencesBefore = before.preferences;
        change.preferencesAfter = after.preferences;
    }
    return change;
}

QSet<QString> DatabaseChange::keys() const
{
    QSet<QString> result;
    projects.addKeys(QStringLiteral("project"), result);
    groups.addKeys(QStringLiteral("group"), result);
    clients.addKeys(QStringLiteral("client"), result);
    rules.addKeys(QStringLiteral("rule"), result);
    sessions.addKeys(QStringLiteral("session"), result);
    phases.addKeys(QStringLiteral("phase"), result);
    // absorb can leave an equal pair: A to B followed by B to A is stored as A to A, which counts
    // as no change.
    if (preferencesBefore && !(*preferencesBefore == *preferencesAfter)) {
        result.insert(QStringLiteral("preferences"));
    }
    return result;
}

void DatabaseChange::absorb(const DatabaseChange &next)
{
    projects.absorb(next.projects);
    groups.absorb(next.groups);
    clients.absorb(next.clients);
    rules.absorb(next.rules);
    sessions.absorb(next.sessions);
    phases.absorb(next.phases);
    if (next.preferencesAfter) {
        // The earliest before is kept and the latest after wins, so A to B then B to C becomes A
        // to C.
        if (!preferencesBefore) {
            preferencesBefore = next.preferencesBefore;
        }
        preferencesAfter = next.preferencesAfter;
    }
}

Database DatabaseChange::applied(const Database &current, ChangeDirection direction) const
{
    // Starting from a copy keeps app usage, activity and unchanged preferences as current has
    // them.
    Database result = current;
    result.projects = projects.applied(current.projects, direction);
    result.groups = groups.applied(current.groups, direction);
    result.clients = clients.applied(current.clients, direction);
    result.rules = rules.applied(current.rules, direction);
    result.sessions = sessions.applied(current.sessions, direction);
    result.phases = phases.applied(current.phases, direction);
    if (preferencesBefore && !(*preferencesBefore == *preferencesAfter)) {
        result.preferences = direction == ChangeDirection::Forward ? *preferencesAfter : *preferencesBefore;
    }
    return result;
}

} // namespace wl
