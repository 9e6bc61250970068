#pragma once

class QWidget;

namespace wl {

class Settings;

// Whether the program shows as an ordinary application (a taskbar entry for its
// window) or only as its tray icon.
namespace DockMode {

enum class ActivationPolicy { regular, accessory };

// The `showInDock` setting; missing, or anything that is not a Bool, means true.
bool showsInDock(const Settings *settings);

// Without a tray the icon-only mode would leave no way to the program.
ActivationPolicy policyFor(bool showsInDock, bool trayAvailable);

// Gives the window a taskbar entry (regular) or keeps it off the taskbar (accessory).
void apply(ActivationPolicy policy, QWidget *window);

} // namespace DockMode

} // namespace wl
