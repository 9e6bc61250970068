#pragma once

#include "Database.h"
#include "ListChange.h"

#include <QSet>

#include <optional>

namespace wl {

// The difference between two database states, record by record. App usage and
// activity are never part of it: undo leaves them as they are.
struct DatabaseChange
{
    ListChange<Project> projects;
    ListChange<ProjectGroup> groups;
    ListChange<Client> clients;
    ListChange<AppRule> rules;
    ListChange<Session> sessions;
    ListChange<Phase> phases;
    std::optional<Preferences> preferencesBefore; // both set when the preferences differ
    std::optional<Preferences> preferencesAfter;

    static DatabaseChange between(const Database &before, const Database &after);

    // The change keys: "project:<ID>", "rule:<project ID>/<bundle ID>", "session:order", "preferences", …
    QSet<QString> keys() const;

    // This change followed by next, as one.
    void absorb(const DatabaseChange &next);

    // current with this change's records taken back (Backward) or redone (Forward).
    Database applied(const Database &current, ChangeDirection direction) const;
};

} // namespace wl
