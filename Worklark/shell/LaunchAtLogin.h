#pragma once

namespace wl {

class LoginItem;
class Settings;

namespace LaunchAtLogin {

// Turns the login item on or off; a failure is logged and otherwise ignored.
void setLaunchAtLogin(LoginItem *item, bool enabled);

// At the first ordinary launch, turns the login item on once; from then on the
// user's choice in the settings stands. Runs with separate data (tests) change nothing.
void configureLaunchAtLoginOnce(Settings *settings, LoginItem *item);

} // namespace LaunchAtLogin

} // namespace wl
