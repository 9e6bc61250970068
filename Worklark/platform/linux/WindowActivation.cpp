#include "WindowActivation.h"

#include "XcbAtoms.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>

namespace wl {

namespace {

constexpr quint32 fromApplication = 1;

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_NONE);
    free(tree);
    return root;
}

// A connection of its own: the toolkit's connection reads its events on another
// thread, so a property notification could not be waited for on it.
xcb_connection_t *timeConnection()
{
    static xcb_connection_t *connection = [] {
        xcb_connection_t *made = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(made)) {
            xcb_disconnect(made);
            return static_cast<xcb_connection_t *>(nullptr);
        }
        return made;
    }();
    return connection;
}

} // namespace

xcb_timestamp_t serverTimeNow(xcb_connection_t *connection)
{
    if (!connection || xcb_connection_has_error(connection)) {
        return XCB_CURRENT_TIME;
    }
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen) {
        return XCB_CURRENT_TIME;
    }
    const xcb_atom_t atom = internAtom(connection, "_WORKLARK_TIME");
    const xcb_window_t window = xcb_generate_id(connection);
    const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, atom, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool ours = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<xcb_property_notify_event_t *>(event)->window == window;
        if (ours) {
            time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
        }
        free(event);
        if (ours) {
            break;
        }
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return time;
}

void activateOnDesktop(xcb_connection_t *connection, xcb_window_t window)
{
    if (!connection || window == XCB_NONE || xcb_connection_has_error(connection)) {
        return;
    }
    const xcb_window_t root = rootOf(connection, window);
    const xcb_atom_t active = internAtom(connection, "_NET_ACTIVE_WINDOW");
    if (root == XCB_NONE || active == XCB_NONE) {
        return;
    }
    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = active;
    message.data.data32[0] = fromApplication;
    message.data.data32[1] = serverTimeNow(connection);
    message.data.data32[2] = XCB_NONE;
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
}

void activateOnDesktop(WId window)
{
    if (!qGuiApp || !qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        return;
    }
    activateOnDesktop(timeConnection(), xcb_window_t(window));
}

} // namespace wl
