#pragma once

#include <QByteArray>
#include <QWindow>

#include <xcb/xcb.h>

namespace wl {

// Asks the window manager to make a window of ours the active one (_NET_ACTIVE_WINDOW)
// with a timestamp taken from the X server now. Window managers that prevent focus
// stealing refuse requests that carry an old time, such as the time of our last input
// event while the user typed into another application. Does nothing off X11.
void activateOnDesktop(WId window);

// The same on a connection of the caller's own (tests); the window must be mapped.
void activateOnDesktop(xcb_connection_t *connection, xcb_window_t window);

// A timestamp of the X server's clock now, read from a property change on a window of
// the connection's own; XCB_CURRENT_TIME when the server does not answer.
xcb_timestamp_t serverTimeNow(xcb_connection_t *connection);

} // namespace wl
