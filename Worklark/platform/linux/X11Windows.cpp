#include "X11Windows.h"

#include "AppResolver.h"
#include "WindowDocuments.h"
#include "X11WindowList.h"
#include "XcbConnection.h"

namespace wl {

X11Windows::X11Windows(XcbConnection *connection, X11WindowList *list, AppResolver *resolver, QObject *parent)
    : Windows(parent)
    , m_connection(connection)
    , m_list(list)
    , m_resolver(resolver)
{
    connect(list, &X11WindowList::propertyChanged, this, &X11Windows::propertyChanged);
    noteActive(m_list->activeWindow());
}

std::optional<WindowInfo> X11Windows::focusedWindow() const
{
    return withDocument(m_list->activeWindow());
}

std::optional<WindowInfo> X11Windows::windowBeforeOwn() const
{
    if (m_lastOtherWindow == XCB_NONE || !isOwn(m_list->activeWindow())) {
        return std::nullopt;
    }
    return withDocument(m_lastOtherWindow);
}

std::optional<WindowInfo> X11Windows::withDocument(xcb_window_t id) const
{
    const auto window = m_list->window(id);
    if (!window) {
        return std::nullopt;
    }
    WindowInfo described = info(*window, m_list->currentDesktop());
    if (m_documents) {
        m_documents->addDocument(described, m_resolver->resolve(*window).name);
    }
    return described;
}

bool X11Windows::isOwn(xcb_window_t id) const
{
    const auto window = m_list->window(id);
    return window && m_resolver->resolve(*window).bundleID == m_resolver->ownBundleID();
}

void X11Windows::noteActive(xcb_window_t active)
{
    m_activeWindow = active;
    // Read now, so that its title is watched from the start.
    m_list->window(active);
    if (active != XCB_NONE && !isOwn(active)) {
        m_lastOtherWindow = active;
    }
}

QList<WindowInfo> X11Windows::windowsOf(qint64 pid) const
{
    const std::optional<quint32> desktop = m_list->currentDesktop();
    QList<WindowInfo> result;
    for (const X11Window &window : m_list->clients()) {
        if (window.pid == pid) {
            result.append(info(window, desktop));
        }
    }
    return result;
}

bool X11Windows::windowListAvailable() const
{
    return !m_connection->broken() && m_list->hasClientList();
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
        const xcb_window_t active = m_list->activeWindow();
        if (active != m_activeWindow) {
            noteActive(active);
            Q_EMIT focusedWindowChanged();
        }
    } else if (window == m_activeWindow && window != XCB_NONE && (atom == ewmh->_NET_WM_NAME || atom == XCB_ATOM_WM_NAME)) {
        Q_EMIT titleChanged();
    }
}

} // namespace wl

#include "moc_X11Windows.cpp"
