#include "Workspace.h"

#include <algorithm>

namespace wl {

// Beside the class, in the library that holds it: its table of virtual functions is made
// with its meta-object there, and a program that links the small library alone needs it whole.
bool Workspace::isRunning(const QString &bundleID) const
{
    const auto apps = runningApps();
    return std::any_of(apps.begin(), apps.end(), [&](const RunningApp &app) { return app.bundleID == bundleID; });
}

} // namespace wl

#include "moc_Workspace.cpp"
