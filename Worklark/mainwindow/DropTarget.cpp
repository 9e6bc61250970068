/*
 * Hashes drop targets by kind and the field it uses, and tracks the hovered one.
 */
#include "DropTarget.h"

#include <QHash>

namespace wl {

size_t qHash(const DropTarget &target, size_t seed)
{
    seed = qHashMulti(seed, static_cast<int>(target.kind));
    switch (target.kind) {
    case DropTarget::Kind::group:
    case DropTarget::Kind::client:
        return qHashMulti(seed, target.id);
    case DropTarget::Kind::team:
        return qHashMulti(seed, target.team);
    default:
        return seed;
    }
}

void trackDropTarget(bool isTargeted, std::optional<DropTarget> &state, const DropTarget &target)
{
    // If B reports entering before A reports leaving, the state is B, and A's report changes
    // nothing.
    if (isTargeted) {
        state = target;
    } else if (state == target) {
        state.reset();
    }
}

} // namespace wl
