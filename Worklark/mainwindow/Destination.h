#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUuid>

namespace wl {

// A page of the main window; also the tag of the sidebar's rows.
struct Destination
{
    // The order is part of the hash.
    enum class Kind { overview, calendar, project, group, settings, apps, clients, client, team, admin, projects, groups, archived };

    Kind kind = Kind::overview;
    QUuid id;     // project, group and client pages
    QString team; // team pages, as the service names the team

    static Destination page(Kind kind) { return Destination {kind, {}, {}}; }
    static Destination project(const QUuid &id) { return Destination {Kind::project, id, {}}; }
    static Destination group(const QUuid &id) { return Destination {Kind::group, id, {}}; }
    static Destination client(const QUuid &id) { return Destination {Kind::client, id, {}}; }
    static Destination forTeam(const QString &team) { return Destination {Kind::team, {}, team}; }

    bool operator==(const Destination &) const = default;
};

size_t qHash(const Destination &destination, size_t seed = 0);

} // namespace wl
