#include "X11WindowList.h"

#include "XcbConnection.h"

#include <QSet>

namespace wl {

X11WindowList::X11WindowList(XcbConnection *connection, QObject *parent)
    : QObject(parent)
    , m_connection(connection)
    , m_reader(connection)
{
    connect(connection, &XcbConnection::propertyChanged, this, &X11WindowList::onPropertyChanged);
    connect(connection, &XcbConnection::windowChanged, this, &X11WindowList::onWindowChanged);
    connect(connection, &XcbConnection::windowDestroyed, this, &X11WindowList::onWindowDestroyed);
    connect(connection, &XcbConnection::connectionLost, this, &X11WindowList::forget);
}

xcb_window_t X11WindowList::activeWindow()
{
    if (m_connection->broken()) {
        return XCB_NONE;
    }
    if (!m_root.active) {
        m_root.active = m_reader.activeWindow();
    }
    return *m_root.active;
}

QList<xcb_window_t> X11WindowList::clientList()
{
    if (m_connection->broken()) {
        return {};
    }
    if (m_root.clients) {
        return *m_root.clients;
    }
    const XcbConnection::Property list = m_connection->property(m_connection->root(), m_connection->ewmh()->_NET_CLIENT_LIST, 65536);
    const QList<quint32> values = XcbConnection::cardinals(list);
    m_root.hasClients = list.ok;
    m_root.clients = QList<xcb_window_t>(values.begin(), values.end());
    // Windows that left the list are read again should they come back; their ids may be taken anew.
    const QSet<xcb_window_t> listed(m_root.clients->begin(), m_root.clients->end());
    for (auto entry = m_windows.begin(); entry != m_windows.end();) {
        entry = listed.contains(entry.key()) ? std::next(entry) : m_windows.erase(entry);
    }
    return *m_root.clients;
}

bool X11WindowList::hasClientList()
{
    clientList();
    return !m_connection->broken() && m_root.hasClients;
}

std::optional<quint32> X11WindowList::currentDesktop()
{
    if (m_connection->broken()) {
        return std::nullopt;
    }
    if (!m_root.desktop) {
        m_root.desktop = m_reader.currentDesktop();
    }
    return *m_root.desktop;
}

std::optional<X11Window> X11WindowList::window(xcb_window_t id)
{
    if (id == XCB_NONE || m_connection->broken()) {
        return std::nullopt;
    }
    readStale({id});
    const auto entry = m_windows.constFind(id);
    if (entry == m_windows.constEnd()) {
        return std::nullopt;
    }
    return entry->window;
}

QList<X11Window> X11WindowList::clients()
{
    const QList<xcb_window_t> list = clientList();
    readStale(list);
    QList<X11Window> result;
    result.reserve(list.size());
    for (const xcb_window_t id : list) {
        const auto entry = m_windows.constFind(id);
        if (entry != m_windows.constEnd()) {
            result.append(entry->window);
        }
    }
    return result;
}

void X11WindowList::forget()
{
    m_root = Root();
    m_windows.clear();
}

void X11WindowList::readStale(const QList<xcb_window_t> &windows)
{
    QList<xcb_window_t> stale;
    for (const xcb_window_t id : windows) {
        const auto entry = m_windows.constFind(id);
        if (entry == m_windows.constEnd()) {
            // Watched before it is read: a change made after the reading is always told.
            m_connection->watchWindow(id);
        } else if (entry->current) {
            continue;
        }
        stale.append(id);
    }
    if (stale.isEmpty() || m_connection->broken()) {
        return;
    }
    QSet<xcb_window_t> answered;
    for (const X11Window &window : m_reader.read(stale)) {
        m_windows.insert(window.id, Entry {window, true});
        answered.insert(window.id);
    }
    // A window that did not answer is gone, but its id may be given to a new window: it is
    // not remembered, so that the id is watched and read again when asked for.
    for (const xcb_window_t id : stale) {
        if (!answered.contains(id)) {
            m_windows.remove(id);
        }
    }
}

void X11WindowList::onPropertyChanged(quint32 window, quint32 atom)
{
    const xcb_ewmh_connection_t *ewmh = m_connection->ewmh();
    if (window == m_connection->root()) {
        if (atom == ewmh->_NET_ACTIVE_WINDOW) {
            m_root.active.reset();
        } else if (atom == ewmh->_NET_CLIENT_LIST) {
            m_root.clients.reset();
        } else if (atom == ewmh->_NET_CURRENT_DESKTOP) {
            m_root.desktop.reset();
        }
    } else if (m_reader.reads(atom)) {
        // Only what the reader reads: clients change others (user time, opaque region) at every key press.
        onWindowChanged(window);
    }
    Q_EMIT propertyChanged(window, atom);
}

void X11WindowList::onWindowChanged(quint32 window)
{
    const auto entry = m_windows.find(window);
    if (entry != m_windows.end()) {
        entry->current = false;
    }
}

void X11WindowList::onWindowDestroyed(quint32 window)
{
    m_windows.remove(window);
}

} // namespace wl

#include "moc_X11WindowList.cpp"
