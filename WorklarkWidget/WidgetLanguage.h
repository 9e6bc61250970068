#pragma once

#include <QString>

namespace wl::widget {

// Where the program keeps its settings: $XDG_CONFIG_HOME, or ~/.config.
QString configHome();

// The interface language chosen in the program's settings under configHome, as a translation's
// suffix ("de", "pt_BR"); empty to follow the system.
QString chosenLanguage(const QString &configHome);

} // namespace wl::widget
