#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

namespace wl {

// The atom of the name on the connection, asked of the server; XCB_NONE when it does not answer.
// Inline: the platform library and the one for our own windows both use it.
inline xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_NONE);
    std::free(reply);
    return atom;
}

} // namespace wl
