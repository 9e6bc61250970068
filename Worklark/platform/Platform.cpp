#include "Platform.h"

#include "Log.h"
#include "linux/LinuxPlatform.h"
#include "sim/SimPlatform.h"

namespace wl {

bool Workspace::isRunning(const QString &bundleID) const
{
    const auto apps = runningApps();
    return std::any_of(apps.begin(), apps.end(), [&](const RunningApp &app) { return app.bundleID == bundleID; });
}

bool Windows::hasWindowOnScreen(qint64 pid) const
{
    if (!windowListAvailable()) {
        return true;
    }
    const auto list = windowsOf(pid);
    return std::any_of(list.begin(), list.end(), [](const WindowInfo &window) {
        return window.onCurrentDesktop && !window.minimized && window.normal;
    });
}

std::unique_ptr<PlatformBackends> createPlatformBackends(Clock *clock)
{
    // Decided by whether the X display answers, not by Qt's own platform plugin:
    // the program may draw offscreen and still follow a real desktop.
    const QByteArray display = qgetenv("DISPLAY");
    if (!display.isEmpty()) {
        if (auto desktop = LinuxPlatform::create(clock)) {
            return desktop;
        }
        logLine(QStringLiteral("The X display ") + QString::fromLocal8Bit(display)
                + QStringLiteral(" cannot be reached; the desktop is not followed"));
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        logLine(QStringLiteral("A Wayland session without X access; the desktop is not followed"));
    } else {
        logLine(QStringLiteral("No display; the desktop is not followed"));
    }
    return std::make_unique<SimPlatform>(clock);
}

} // namespace wl
