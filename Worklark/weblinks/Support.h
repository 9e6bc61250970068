#pragma once

#include <QString>
#include <QUrl>

namespace wl {

class Settings;

// The maker's support address: the "supportEmailAddress" setting, or the built-in one.
QString supportEmailAddress(const Settings &settings);

// A new message to support with the given subject; its body leaves room to write and
// signs off with the program's and the system's versions.
QUrl supportMailURL(const Settings &settings, const QString &subject);

// Where bug reports are posted: the website's "/api/report".
QUrl reportEndpointURL(const Settings &settings);

} // namespace wl
