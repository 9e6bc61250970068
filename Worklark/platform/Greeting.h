#pragma once

#include <QString>

#include <optional>

namespace wl {

class Settings;

// The first word of the "userName" setting (words are split at spaces), or none
// when it holds none.
std::optional<QString> firstName(const Settings *settings);

// The greeting followed by ", " and the user's first name when one is known; else
// the greeting alone.
QString greetingWithFirstName(const QString &greeting, const Settings *settings);

// Whether the user has given a name in the greeting or the profile ("userName" not empty).
bool hasUserName(const Settings *settings);

} // namespace wl
