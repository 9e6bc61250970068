#pragma once

#include <QString>
#include <QStringList>

// The program as its browser extension's native-messaging host: the browser starts it,
// writes the extension's reports of the focused tab to its standard input, and the host
// hands each one to the running program over the single-instance socket.
namespace wl::browserHost {

// The name under which the browsers know the host, and the Firefox extension's id.
const QString &hostName();
const QString &firefoxExtensionId();

// Whether a browser started the program as the host: the Chromium family passes the
// extension's origin, Firefox the host manifest's path and the extension's id.
bool isHostLaunch(const QStringList &arguments);

// How long the host waits before it tries again to hand over a report that found no
// running program.
constexpr int retryMilliseconds = 2000;

// Reads the browser's messages from the input until the browser closes it. The exit
// status is 0 when the browser ended the stream cleanly, 1 when the stream broke.
int run(int inputDescriptor, const QString &serverName);

} // namespace wl::browserHost
