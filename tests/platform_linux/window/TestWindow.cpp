// A window for the desktop tests: it opens one top-level window with the class,
// title and type it is given, prints the window's id, and then follows commands
// on standard input, one a line: "title TEXT", "close" (the window goes, the
// process stays) and "quit". It ends when its input ends.

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    return result;
}

void setTitle(xcb_connection_t *connection, xcb_window_t window, const std::string &title)
{
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_NAME"), atom(connection, "UTF8_STRING"), 8,
                        title.size(), title.data());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, title.size(), title.data());
    xcb_flush(connection);
}

} // namespace

int main(int argc, char *argv[])
{
    std::string instance = "wltest";
    std::string windowClass = "WlTest";
    std::string title = "Test window";
    std::string type = "_NET_WM_WINDOW_TYPE_NORMAL";
    bool withPid = true;
    int width = 300;
    int height = 200;
    for (int index = 1; index < argc; ++index) {
        const std::string argument = argv[index];
        const bool hasValue = index + 1 < argc;
        if (argument == "--class" && hasValue) {
            const std::string value = argv[++index];
            const auto comma = value.find(',');
            instance = value.substr(0, comma);
            windowClass = comma == std::string::npos ? std::string() : value.substr(comma + 1);
        } else if (argument == "--title" && hasValue) {
            title = argv[++index];
        } else if (argument == "--type" && hasValue) {
            type = argv[++index];
        } else if (argument == "--size" && hasValue) {
            std::sscanf(argv[++index], "%dx%d", &width, &height);
        } else if (argument == "--no-pid") {
            withPid = false;
        }
    }

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        return 2;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 10, 10, width, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL, values);
    std::string classes = instance + '\0' + windowClass + '\0';
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8, classes.size(), classes.data());
    if (withPid) {
        const uint32_t pid = getpid();
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_PID"), XCB_ATOM_CARDINAL, 32, 1, &pid);
    }
    const xcb_atom_t typeAtom = atom(connection, type.c_str());
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &typeAtom);
    setTitle(connection, window, title);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    std::printf("%u\n", window);
    std::fflush(stdout);

    std::string pending;
    pollfd descriptors[] = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(connection), POLLIN, 0}};
    for (;;) {
        if (poll(descriptors, 2, -1) < 0) {
            continue;
        }
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            std::free(event);
        }
        if (xcb_connection_has_error(connection)) {
            return 3;
        }
        if (!(descriptors[0].revents & (POLLIN | POLLHUP))) {
            continue;
        }
        char buffer[512];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof(buffer));
        if (count <= 0) {
            break;
        }
        pending.append(buffer, count);
        std::string::size_type end;
        while ((end = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.rfind("title ", 0) == 0) {
                setTitle(connection, window, line.substr(6));
            } else if (line == "close") {
                xcb_destroy_window(connection, window);
                xcb_flush(connection);
            } else if (line == "quit") {
                xcb_disconnect(connection);
                return 0;
            }
        }
    }
    xcb_disconnect(connection);
    return 0;
}
