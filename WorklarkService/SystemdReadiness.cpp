/*
 * Sends one datagram to the socket named in the environment. Each failure ends in false, with
 * nothing logged or thrown.
 */
#include "SystemdReadiness.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstddef>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace wls {

bool tellSystemdReady()
{
    // The protocol is small enough to speak here rather than link libsystemd for it.
    const QByteArray path = qgetenv("NOTIFY_SOCKET");
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    // The name must be shorter than sun_path, so that a zero byte is left behind a file path.
    if (path.isEmpty() || (path.front() != '/' && path.front() != '@')
        || std::size_t(path.size()) >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    if (path.front() == '@') {
        address.sun_path[0] = '\0'; // an abstract socket
    }
    const int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    static const char message[] = "READY=1";
    // Counts only the bytes of the name: an abstract name is told by its length, and zeros after
    // it would name another socket.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + std::size_t(path.size()));
    const bool sent = ::sendto(socket, message, sizeof(message) - 1, MSG_NOSIGNAL,
                               reinterpret_cast<const sockaddr *>(&address), length)
        == ssize_t(sizeof(message) - 1);
    ::close(socket);
    return sent;
}

} // namespace wls
