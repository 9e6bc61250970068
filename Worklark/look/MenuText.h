#pragma once

#include <QString>

class QMenu;

namespace wl {

// A name from data as a menu item's text: "&" shows as itself instead of marking a shortcut key.
QString menuText(const QString &text);

// Widens the menu so each section's header shows whole: the widget style sizes
// a menu by its items and draws a header in whatever width they leave.
void fitSectionHeaders(QMenu *menu);

} // namespace wl
