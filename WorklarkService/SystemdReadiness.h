#pragma once

namespace wls {

// Tells systemd that the service listens, for a unit of Type=notify: one datagram to the
// socket in NOTIFY_SOCKET. Does nothing when the service was not started by systemd.
// Returns whether the message was sent.
bool tellSystemdReady();

} // namespace wls
