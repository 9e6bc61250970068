#pragma once

#include <QString>

namespace wl {

// An invitation token to a team: exactly 64 lower-case hexadecimal characters.
// Tokens arrive in links from outside, so nothing else may pass for one.
bool isInviteToken(const QString &token);

} // namespace wl
