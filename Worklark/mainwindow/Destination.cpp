/*
 * Hashes a destination by its kind and the one field that kind uses, so equal destinations get
 * equal hashes and can serve as keys.
 */
#include "Destination.h"

#include <QHash>

namespace wl {

size_t qHash(const Destination &destination, size_t seed)
{
    seed = qHashMulti(seed, static_cast<int>(destination.kind));
    switch (destination.kind) {
    case Destination::Kind::project:
    case Destination::Kind::group:
    case Destination::Kind::client:
        return qHashMulti(seed, destination.id);
    case Destination::Kind::team:
        return qHashMulti(seed, destination.team);
    default:
        return seed;
    }
}

} // namespace wl
