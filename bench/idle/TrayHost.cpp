// A system tray for the idle measurement on a private X display: it takes the tray selection
// and shows each icon that asks to dock in a strip of its own at the screen's top left, as a
// panel's tray does, so the program counts with its tray icon up and its main window closed.
// Prints "tray" once it owns the selection and "docked" for each icon it embeds.
#include "platform/linux/XcbAtoms.h"

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using wl::internAtom;

void sendClientMessage(xcb_connection_t *connection, xcb_window_t to, xcb_window_t about, xcb_atom_t type,
                       const uint32_t (&data)[5], uint32_t eventMask)
{
    xcb_client_message_event_t event {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = about;
    event.type = type;
    std::memcpy(event.data.data32, data, sizeof data);
    xcb_send_event(connection, 0, to, eventMask, reinterpret_cast<const char *>(&event));
}

} // namespace

int main()
{
    int screenNumber = 0;
    xcb_connection_t *connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    const xcb_screen_t *screen = screens.data;
    const xcb_atom_t selection = internAtom(connection, "_NET_SYSTEM_TRAY_S0");
    const xcb_atom_t opcode = internAtom(connection, "_NET_SYSTEM_TRAY_OPCODE");
    const xcb_atom_t manager = internAtom(connection, "MANAGER");
    const xcb_atom_t xembed = internAtom(connection, "_XEMBED");

    constexpr uint16_t side = 24;
    const xcb_window_t tray = xcb_generate_id(connection);
    const uint32_t values[] = {screen->black_pixel, 1, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, tray, screen->root, 0, 0, side * 4, side, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK, values);
    xcb_map_window(connection, tray);
    xcb_set_selection_owner(connection, tray, selection, XCB_CURRENT_TIME);
    // Clients that started before the tray learn of it from this message on the root window.
    sendClientMessage(connection, screen->root, screen->root, manager, {XCB_CURRENT_TIME, selection, tray, 0, 0},
                      XCB_EVENT_MASK_STRUCTURE_NOTIFY);
    xcb_flush(connection);
    std::printf("tray\n");
    std::fflush(stdout);

    int docked = 0;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
            const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
            // Opcode 0 is the request to dock; its third field names the icon's window.
            if (message->type == opcode && message->data.data32[1] == 0) {
                const xcb_window_t icon = message->data.data32[2];
                xcb_reparent_window(connection, icon, tray, int16_t(side * (docked % 4)), 0);
                const uint32_t size[] = {side, side};
                xcb_configure_window(connection, icon, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
                xcb_map_window(connection, icon);
                // XEMBED_EMBEDDED_NOTIFY, protocol version 0.
                sendClientMessage(connection, icon, icon, xembed, {XCB_CURRENT_TIME, 0, 0, tray, 0},
                                  XCB_EVENT_MASK_NO_EVENT);
                xcb_flush(connection);
                ++docked;
                std::printf("docked\n");
                std::fflush(stdout);
            }
        }
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
