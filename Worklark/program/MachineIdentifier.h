#pragma once

#include <QString>

namespace wl {

class MachineIdentity;

// A stable, anonymous identifier of this computer: the SHA-256 digest of a fixed
// prefix and the computer's own identifier, as 64 lower-case hexadecimal digits.
namespace MachineIdentifier {

inline constexpr char prefix[] = "worklark-mac:";

// The digest for a given raw identifier (falling back as the computer does when
// it has none: its host name, then "unknown").
QString digestOf(const QString &platformUUID, const QString &hostName);

// This computer's identifier, worked out on first use and kept for the run.
QString machineIdentifier(const MachineIdentity *identity);

} // namespace MachineIdentifier

} // namespace wl
