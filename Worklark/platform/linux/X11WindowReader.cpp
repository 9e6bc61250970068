#include "X11WindowReader.h"

#include "XcbConnection.h"

#include <cstdlib>

namespace wl {

namespace {

struct Pending
{
    xcb_window_t window;
    xcb_get_property_cookie_t pid;
    xcb_get_property_cookie_t windowClass;
    xcb_get_property_cookie_t netName;
    xcb_get_property_cookie_t name;
    xcb_get_property_cookie_t desktop;
    xcb_get_property_cookie_t type;
    xcb_get_property_cookie_t state;
    xcb_get_geometry_cookie_t geometry;
    xcb_translate_coordinates_cookie_t position;
};

} // namespace

X11WindowReader::X11WindowReader(XcbConnection *connection)
    : m_connection(connection)
{
}

xcb_window_t X11WindowReader::activeWindow() const
{
    const auto value = XcbConnection::cardinal(m_connection->property(m_connection->root(), m_connection->ewmh()->_NET_ACTIVE_WINDOW, 1));
    return value.value_or(XCB_NONE);
}

QList<xcb_window_t> X11WindowReader::clientList() const
{
    const auto values = XcbConnection::cardinals(m_connection->property(m_connection->root(), m_connection->ewmh()->_NET_CLIENT_LIST, 65536));
    return QList<xcb_window_t>(values.begin(), values.end());
}

bool X11WindowReader::hasClientList() const
{
    return m_connection->property(m_connection->root(), m_connection->ewmh()->_NET_CLIENT_LIST, 0).ok;
}

std::optional<quint32> X11WindowReader::currentDesktop() const
{
    return XcbConnection::cardinal(m_connection->property(m_connection->root(), m_connection->ewmh()->_NET_CURRENT_DESKTOP, 1));
}

std::optional<X11Window> X11WindowReader::read(xcb_window_t window) const
{
    const QList<X11Window> windows = read(QList<xcb_window_t> {window});
    if (windows.isEmpty()) {
        return std::nullopt;
    }
    return windows.first();
}

QList<X11Window> X11WindowReader::read(const QList<xcb_window_t> &windows) const
{
    xcb_connection_t *connection = m_connection->connection();
    xcb_ewmh_connection_t *ewmh = m_connection->ewmh();
    QList<Pending> pending;
    pending.reserve(windows.size());
    for (const xcb_window_t window : windows) {
        pending.append(Pending {window,
                                m_connection->requestProperty(window, ewmh->_NET_WM_PID, 1),
                                m_connection->requestProperty(window, XCB_ATOM_WM_CLASS, 256),
                                m_connection->requestProperty(window, ewmh->_NET_WM_NAME, 1024),
                                m_connection->requestProperty(window, XCB_ATOM_WM_NAME, 1024),
                                m_connection->requestProperty(window, ewmh->_NET_WM_DESKTOP, 1),
                                m_connection->requestProperty(window, ewmh->_NET_WM_WINDOW_TYPE, 32),
                                m_connection->requestProperty(window, ewmh->_NET_WM_STATE, 32),
                                xcb_get_geometry(connection, window),
                                xcb_translate_coordinates(connection, window, m_connection->root(), 0, 0)});
    }

    QList<X11Window> result;
    result.reserve(pending.size());
    for (const Pending &request : pending) {
        X11Window window;
        window.id = request.window;
        window.pid = XcbConnection::cardinal(m_connection->takeProperty(request.pid)).value_or(0);
        const QList<QByteArray> classes = XcbConnection::strings(m_connection->takeProperty(request.windowClass));
        window.instanceName = classes.value(0).isNull() ? QString() : QString::fromLocal8Bit(classes.value(0));
        window.className = classes.value(1).isNull() ? QString() : QString::fromLocal8Bit(classes.value(1));
        const XcbConnection::Property netName = m_connection->takeProperty(request.netName);
        const XcbConnection::Property name = m_connection->takeProperty(request.name);
        if (netName.ok) {
            window.title = decodeTitle(netName.data, true);
        } else if (name.ok) {
            window.title = decodeTitle(name.data, name.type != XCB_ATOM_STRING);
        }
        window.desktop = XcbConnection::cardinal(m_connection->takeProperty(request.desktop));
        window.ordinary = ordinaryType(XcbConnection::cardinals(m_connection->takeProperty(request.type)));
        const QList<quint32> states = XcbConnection::cardinals(m_connection->takeProperty(request.state));
        window.hidden = states.contains(ewmh->_NET_WM_STATE_HIDDEN);

        xcb_get_geometry_reply_t *geometry = xcb_get_geometry_reply(connection, request.geometry, nullptr);
        xcb_translate_coordinates_reply_t *position = xcb_translate_coordinates_reply(connection, request.position, nullptr);
        const bool exists = geometry != nullptr;
        if (geometry && position) {
            window.frame = QRect(position->dst_x, position->dst_y, geometry->width, geometry->height);
        }
        std::free(geometry);
        std::free(position);
        if (exists) {
            result.append(window);
        }
    }
    m_connection->dispatchSoon();
    return result;
}

bool X11WindowReader::reads(xcb_atom_t atom) const
{
    const xcb_ewmh_connection_t *ewmh = m_connection->ewmh();
    return atom == ewmh->_NET_WM_PID || atom == XCB_ATOM_WM_CLASS || atom == ewmh->_NET_WM_NAME || atom == XCB_ATOM_WM_NAME
        || atom == ewmh->_NET_WM_DESKTOP || atom == ewmh->_NET_WM_WINDOW_TYPE || atom == ewmh->_NET_WM_STATE;
}

bool X11WindowReader::onDesktop(const X11Window &window, std::optional<quint32> current)
{
    if (!window.desktop || !current) {
        return true;
    }
    return *window.desktop == allDesktops || *window.desktop == *current;
}

bool X11WindowReader::ordinaryType(const QList<quint32> &types) const
{
    const xcb_ewmh_connection_t *ewmh = m_connection->ewmh();
    const QList<xcb_atom_t> ordinary {ewmh->_NET_WM_WINDOW_TYPE_NORMAL, ewmh->_NET_WM_WINDOW_TYPE_DIALOG};
    const QList<xcb_atom_t> special {
        ewmh->_NET_WM_WINDOW_TYPE_DESKTOP,       ewmh->_NET_WM_WINDOW_TYPE_DOCK,   ewmh->_NET_WM_WINDOW_TYPE_TOOLBAR,
        ewmh->_NET_WM_WINDOW_TYPE_MENU,          ewmh->_NET_WM_WINDOW_TYPE_UTILITY, ewmh->_NET_WM_WINDOW_TYPE_SPLASH,
        ewmh->_NET_WM_WINDOW_TYPE_DROPDOWN_MENU, ewmh->_NET_WM_WINDOW_TYPE_POPUP_MENU, ewmh->_NET_WM_WINDOW_TYPE_TOOLTIP,
        ewmh->_NET_WM_WINDOW_TYPE_NOTIFICATION,  ewmh->_NET_WM_WINDOW_TYPE_COMBO,  ewmh->_NET_WM_WINDOW_TYPE_DND};
    // The list is in the client's order of preference; the first type we know decides.
    for (const quint32 type : types) {
        if (ordinary.contains(type)) {
            return true;
        }
        if (special.contains(type)) {
            return false;
        }
    }
    return true;
}

QString X11WindowReader::decodeTitle(const QByteArray &value, bool utf8)
{
    return utf8 ? QString::fromUtf8(value) : QString::fromLatin1(value);
}

} // namespace wl
