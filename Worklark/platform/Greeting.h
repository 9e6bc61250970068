#pragma once

#include <QString>

namespace wl {

class Settings;

// The greeting followed by ", " and the user's first name (the first word of the
// "userName" setting) when one is known; else the greeting alone.
QString greetingWithFirstName(const QString &greeting, const Settings *settings);

// Whether the user has given a name in the greeting or the profile ("userName" not empty).
bool hasUserName(const Settings *settings);

} // namespace wl
