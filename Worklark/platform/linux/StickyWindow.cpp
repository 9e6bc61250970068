/*
 * Sets desktop, taskbar and opacity hints on X11 windows through XCB. Each public function comes
 * in two forms: the WId form fetches Qt's own connection and hands over to the other, which does
 * nothing if the connection is null or broken, the window is none, or an atom is unavailable. The
 * desktop and taskbar hints depend on isMapped, which chooses between a message to the window
 * manager and a direct property write; opacity is written directly either way. Each path that
 * sends requests ends with a flush, as XCB buffers them.
 */
#include "StickyWindow.h"

#include "XcbAtoms.h"

#include <QGuiApplication>
#include <QList>

#include <cstdlib>
#include <cstring>

namespace wl {

namespace {

constexpr quint32 allDesktops = 0xFFFFFFFF;
constexpr quint32 stateAdd = 1;
constexpr quint32 sourceApplication = 1;

// Waits for two replies from the server and also returns the root window, where messages to the
// window manager go. A reply that fails is null, giving false or a root of XCB_NONE. XCB allocates
// the replies and leaves freeing them to the caller.
bool isMapped(xcb_connection_t *connection, xcb_window_t window, xcb_window_t *root)
{
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr);
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const bool mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    *root = tree ? tree->root : xcb_window_t(XCB_NONE);
    free(attributes);
    free(tree);
    return mapped;
}

void askWindowManager(xcb_connection_t *connection, xcb_window_t root, xcb_window_t window, xcb_atom_t type,
                      const quint32 (&data)[5])
{
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    for (int i = 0; i < 5; ++i) {
        message.data.data32[i] = data[i];
    }
    // The window manager selects these two event masks on the root window, so this is how the
    // message reaches it.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
}

// Reads up to 64 states, strikes those already present from the wanted ones and appends the rest,
// so no state is listed twice. With the taskbar state set and both taskbar and pager wanted, only
// pager is appended.
void addStatesDirectly(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t state,
                       const QList<xcb_atom_t> &wanted)
{
    // Other states (above, ...) may already be set; the wanted ones join them.
    QList<xcb_atom_t> missing = wanted;
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 64), nullptr);
    // A property that does not exist yet has another type, so all wanted states count as missing
    // and the append creates it.
    if (reply && reply->type == XCB_ATOM_ATOM && reply->format == 32) {
        const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        // The length is in bytes and an atom takes four: 12 bytes are 3 atoms.
        const int count = xcb_get_property_value_length(reply) / 4;
        for (int i = 0; i < count; ++i) {
            missing.removeAll(atoms[i]);
        }
    }
    free(reply);
    if (!missing.isEmpty()) {
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32, quint32(missing.size()),
                            missing.constData());
    }
}

// Null without an application object or when Qt does not run on X11; the callers pass it on, and
// the connection check there ends the call.
xcb_connection_t *programConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

void makeStickyOnAllDesktops(xcb_connection_t *connection, xcb_window_t window)
{
    if (!connection || window == XCB_NONE || xcb_connection_has_error(connection)) {
        return;
    }
    const xcb_atom_t desktop = internAtom(connection, "_NET_WM_DESKTOP");
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t sticky = internAtom(connection, "_NET_WM_STATE_STICKY");
    if (desktop == XCB_NONE || state == XCB_NONE || sticky == XCB_NONE) {
        return;
    }
    xcb_window_t root = XCB_NONE;
    if (isMapped(connection, window, &root)) {
        if (root != XCB_NONE) {
            // The source field has a different place in each message: second for the desktop,
            // fourth for the state, where the second and third name up to two states.
            askWindowManager(connection, root, window, desktop, {allDesktops, sourceApplication, 0, 0, 0});
            askWindowManager(connection, root, window, state, {stateAdd, sticky, 0, sourceApplication, 0});
        }
    } else {
        // The desktop is a single value and can be replaced, while the state is a list that others
        // may have filled, so it is only added to.
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, desktop, XCB_ATOM_CARDINAL, 32, 1, &allDesktops);
        addStatesDirectly(connection, window, state, {sticky});
    }
    xcb_flush(connection);
}

void makeStickyOnAllDesktops(WId window)
{
    makeStickyOnAllDesktops(programConnection(), xcb_window_t(window));
}

void keepOutOfTaskbar(xcb_connection_t *connection, xcb_window_t window)
{
    if (!connection || window == XCB_NONE || xcb_connection_has_error(connection)) {
        return;
    }
    const xcb_atom_t state = internAtom(connection, "_NET_WM_STATE");
    const xcb_atom_t taskbar = internAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t pager = internAtom(connection, "_NET_WM_STATE_SKIP_PAGER");
    if (state == XCB_NONE || taskbar == XCB_NONE || pager == XCB_NONE) {
        return;
    }
    xcb_window_t root = XCB_NONE;
    if (isMapped(connection, window, &root)) {
        if (root != XCB_NONE) {
            // One message can carry two states, so the taskbar and the pager are asked for
            // together.
            askWindowManager(connection, root, window, state, {stateAdd, taskbar, pager, sourceApplication, 0});
        }
    } else {
        addStatesDirectly(connection, window, state, {taskbar, pager});
    }
    xcb_flush(connection);
}

void keepOutOfTaskbar(WId window)
{
    keepOutOfTaskbar(programConnection(), xcb_window_t(window));
}

void keepOpaqueWithoutFocus(xcb_connection_t *connection, xcb_window_t window)
{
    if (!connection || window == XCB_NONE || xcb_connection_has_error(connection)) {
        return;
    }
    const xcb_atom_t opacity = internAtom(connection, "_NET_WM_WINDOW_OPACITY");
    if (opacity == XCB_NONE) {
        return;
    }
    constexpr quint32 opaque = 0xFFFFFFFF;
    // No mapped check here: this property is written by the window's own program and read by the
    // compositor, so it needs no request to the window manager.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, opacity, XCB_ATOM_CARDINAL, 32, 1, &opaque);
    xcb_flush(connection);
}

void keepOpaqueWithoutFocus(WId window)
{
    keepOpaqueWithoutFocus(programConnection(), xcb_window_t(window));
}

} // namespace wl
