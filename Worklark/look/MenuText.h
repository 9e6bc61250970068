#pragma once

#include <QString>

namespace wl {

// A name from data as a menu item's text: "&" shows as itself instead of marking a shortcut key.
QString menuText(const QString &text);

} // namespace wl
