#include "X11Windows.h"

#include "AppResolver.h"
#include "WindowDocuments.h"
#include "XcbConnection.h"

namespace wl {

X11Windows::X11Windows(XcbConnection *connection, AppResolver *resolver, QObject *parent)
    : Windows(parent)
    , m_connection(connection)
    , m_resolver(resolver)
    , m_reader(connection)
{
    connect(connection, &XcbConnection::propertyChanged, this, &X11Windows::propertyChanged);
    m_activeWindow = m_reader.activeWindow();
    m_connection->watchProperties(m_activeWindow);
}

std::optional<WindowInfo> X11Windows::focusedWindow() const
{
    const auto window = m_reader.read(m_reader.activeWindow());
    if (!window) {
        return std::nullopt;
    }
    WindowInfo focused = info(*window, m_reader.currentDesktop());
    if (m_documents) {
        const RunningApp app = m_resolver->resolve(*window);
        if (const auto document = m_documents->document({focused.id, focused.pid, focused.bundleID, app.name, focused.title})) {
            focused.document = document->path;
            focused.documentIsFolder = document->folder;
        }
    }
    return focused;
}

QList<WindowInfo> X11Windows::windowsOf(qint64 pid) const
{
    const std::optional<quint32> desktop = m_reader.currentDesktop();
    QList<WindowInfo> result;
    for (const X11Window &window : m_reader.read(m_reader.clientList())) {
        if (window.pid == pid) {
            result.append(info(window, desktop));
        }
    }
    return result;
}

bool X11Windows::windowListAvailable() const
{
    return !m_connection->broken() && m_reader.hasClientList();
}

WindowInfo X11Windows::info(const X11Window &window, std::optional<quint32> currentDesktop) const
{
    WindowInfo result;
    result.id = window.id;
    result.pid = window.pid;
    result.bundleID = m_resolver->resolve(window).bundleID;
    result.title = window.title;
    result.frame = window.frame;
    result.onCurrentDesktop = X11WindowReader::onDesktop(window, currentDesktop);
    result.minimized = window.hidden;
    result.normal = window.ordinary && X11WindowReader::bigEnough(window.frame);
    return result;
}

void X11Windows::propertyChanged(quint32 window, quint32 atom)
{
    const xcb_ewmh_connection_t *ewmh = m_connection->ewmh();
    if (window == m_connection->root() && atom == ewmh->_NET_ACTIVE_WINDOW) {
        const xcb_window_t active = m_reader.activeWindow();
        if (active != m_activeWindow) {
            m_activeWindow = active;
            m_connection->watchProperties(active);
            Q_EMIT focusedWindowChanged();
        }
    } else if (window == m_activeWindow && window != XCB_NONE && (atom == ewmh->_NET_WM_NAME || atom == XCB_ATOM_WM_NAME)) {
        Q_EMIT titleChanged();
    }
}

} // namespace wl
