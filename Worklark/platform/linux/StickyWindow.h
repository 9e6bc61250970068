#pragma once

#include <QWindow>

#include <xcb/xcb.h>

namespace wl {

// Puts a top-level window of ours on every virtual desktop. Call it once the native
// window exists, best before it is shown: the window manager may drop the state when
// a window is hidden. Does nothing when the program does not run on X11.
void makeStickyOnAllDesktops(WId window);

// The same on a given connection, for any window of the display. An unmapped window
// gets the properties set directly; a mapped one is asked for through the window
// manager, as only it may change them then.
void makeStickyOnAllDesktops(xcb_connection_t *connection, xcb_window_t window);

// Leaves a window of ours out of the taskbar and the pager: floating panels and cards
// are no windows to switch to. Unmapped or mapped, as above.
void keepOutOfTaskbar(WId window);
void keepOutOfTaskbar(xcb_connection_t *connection, xcb_window_t window);

// Tells a compositing manager that a window of ours is fully opaque, whether or not it has
// the keyboard: a compositor set to fade windows without focus (picom's inactive opacity)
// would otherwise show what lies behind through a card that never takes the keyboard.
// What the window paints clear stays clear.
void keepOpaqueWithoutFocus(WId window);
void keepOpaqueWithoutFocus(xcb_connection_t *connection, xcb_window_t window);

} // namespace wl
