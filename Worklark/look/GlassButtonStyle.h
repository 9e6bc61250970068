#pragma once

class QWidget;

namespace wl {

// Gives the buttons inside a view the bordered look the program uses for its
// secondary buttons (symbol buttons, pull-down menus, text-and-symbol buttons).
void applyGlassButtonStyle(QWidget *view);

} // namespace wl
