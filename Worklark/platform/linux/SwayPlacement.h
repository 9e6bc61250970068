#pragma once

#include <QObject>
#include <QtGui/qwindowdefs.h>

#include <functional>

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

// Sway gives a managed window the keyboard as it maps it, unless a rule for that window
// told it not to. A window that must leave the keyboard where it is waits here before
// it first maps until Sway has answered the rule for its native window: a busy Sway
// reads the rule late, after the window has mapped, and drops it altogether when the
// program stops waiting for the answer. A click still gives the window the keyboard.
// Elsewhere, and for windows Sway does not manage, every window maps at once.
class NoFocusOnSway : public QObject
{
public:
    // `show` is called to show the window once Sway has answered.
    NoFocusOnSway(QObject *parent, std::function<void()> show);

    // Whether the window may map now; if not, the rule is asked for and `show` follows.
    bool mayMap(QWindow *window);
    // The window was hidden again before Sway answered: it stays hidden.
    void cancel() { m_wanted = false; }

private:
    std::function<void()> m_show;
    WId m_ruled = 0;
    WId m_asking = 0;
    bool m_wanted = false;
    bool m_mapping = false;
};

} // namespace wl
