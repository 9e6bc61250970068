#pragma once

class QWindow;

namespace wl {

// Sway centres every floating X11 window when it maps it, whatever position the
// window asked for, so our floating panels and cards drawn through XWayland would
// all stand in the middle of the screen. This puts such a window back where it
// asked to be, each time it is shown, through Sway's command socket. Elsewhere
// (no Sway, or not drawn through X11) it does nothing. Calling it again for the
// same window changes nothing.
void keepPlaceOnSway(QWindow *window);

// Whether the program's windows are drawn through XWayland in a Sway session. Sway
// centres a managed floating X11 window again on each move or resize the program asks
// for, and gives it the keyboard when it maps, so windows that must never take the
// keyboard are left unmanaged there: Sway then keeps them where they ask to be and
// gives the keyboard neither when they show nor when they are clicked.
bool drawnThroughXWaylandOnSway();

// Sway gives a managed window the keyboard as it maps it. This tells Sway, before the
// window is first shown, to leave the keyboard where it is; a click still gives it the
// keyboard. Elsewhere it does nothing; calling it again for the same window changes nothing.
void showWithoutKeyboardOnSway(QWindow *window);

} // namespace wl
