#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUuid>

#include <optional>

namespace wl {

// Where a project dropped in the sidebar is filed.
struct DropTarget
{
    enum class Kind { loose, group, client, team, archive };

    Kind kind = Kind::loose;
    QUuid id;     // group and client
    QString team; // team

    static DropTarget loose() { return DropTarget {Kind::loose, {}, {}}; }
    static DropTarget archive() { return DropTarget {Kind::archive, {}, {}}; }
    static DropTarget group(const QUuid &id) { return DropTarget {Kind::group, id, {}}; }
    static DropTarget client(const QUuid &id) { return DropTarget {Kind::client, id, {}}; }
    static DropTarget forTeam(const QString &team) { return DropTarget {Kind::team, {}, team}; }

    bool operator==(const DropTarget &) const = default;
};

size_t qHash(const DropTarget &target, size_t seed = 0);

// Keeps the hovered target as drags enter and leave targets. A target that is
// left clears the state only while it still holds that target, because the
// neighbour that was entered may report before the old one reports leaving.
void trackDropTarget(bool isTargeted, std::optional<DropTarget> &state, const DropTarget &target);

} // namespace wl
