#include "Platform.h"

#include "Log.h"
#include "sim/SimPlatform.h"

namespace wl {

bool Workspace::isRunning(const QString &bundleID) const
{
    const auto apps = runningApps();
    return std::any_of(apps.begin(), apps.end(), [&](const RunningApp &app) { return app.bundleID == bundleID; });
}

bool Windows::hasWindowOnScreen(qint64 pid) const
{
    const auto list = windowsOf(pid);
    return std::any_of(list.begin(), list.end(), [](const WindowInfo &window) {
        return window.onCurrentDesktop && !window.minimized && window.normal;
    });
}

std::unique_ptr<PlatformBackends> createPlatformBackends(Clock *clock)
{
    // The desktop backends are added per platform; until one matches, the sim
    // keeps a headless run harmless.
    return std::make_unique<SimPlatform>(clock);
}

} // namespace wl
