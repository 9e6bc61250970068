#pragma once

#include <QString>

namespace wl {

// The program's own application identifier (its desktop entry). Time away from
// the computer and other pseudo applications use identifiers that extend it.
inline QString ownBundleID()
{
    return QStringLiteral("nl.tobrindunhaveld.worklark");
}

} // namespace wl
