#pragma once

namespace wl {

class AppDelegate;
class MainWindow;
struct MainWindowServices;

// Installs the settings page, the first-run greeting and the what's-new tour in the
// main window, with the services and shell operations they work with.
void installSettingsAndOnboarding(MainWindow *window, const MainWindowServices &services, AppDelegate *delegate);

} // namespace wl
