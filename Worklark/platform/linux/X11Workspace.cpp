#include "X11Workspace.h"

#include "AppResolver.h"
#include "X11WindowList.h"
#include "XcbConnection.h"
#include "platform/WholeSecondTimer.h"

#include <QFile>

#include <algorithm>

namespace wl {

X11Workspace::X11Workspace(XcbConnection *connection, X11WindowList *list, AppResolver *resolver, QObject *parent)
    : Workspace(parent)
    , m_connection(connection)
    , m_list(list)
    , m_resolver(resolver)
{
    m_processTimer.setInterval(2000);
    connect(&m_processTimer, &WholeSecondTimer::timeout, this, &X11Workspace::checkProcesses);
    connect(list, &X11WindowList::propertyChanged, this, &X11Workspace::propertyChanged);
    updateRunning(false);
    m_activeWindow = m_list->activeWindow();
    if (const auto window = m_list->window(m_activeWindow)) {
        m_front = m_resolver->resolve(*window);
    }
}

QList<RunningApp> X11Workspace::runningApps() const
{
    return m_withWindows + m_lingering;
}

void X11Workspace::refresh()
{
    m_list->forget();
    updateRunning(true);
    updateFront();
}

void X11Workspace::propertyChanged(quint32 window, quint32 atom)
{
    const xcb_ewmh_connection_t *ewmh = m_connection->ewmh();
    if (window == m_connection->root()) {
        if (atom == ewmh->_NET_CLIENT_LIST) {
            updateRunning(true);
        } else if (atom == ewmh->_NET_ACTIVE_WINDOW) {
            updateFront();
        } else if (atom == ewmh->_NET_CURRENT_DESKTOP) {
            Q_EMIT desktopChanged();
        }
    } else if (window == m_activeWindow && (atom == XCB_ATOM_WM_CLASS || atom == ewmh->_NET_WM_PID)) {
        updateFront();
    }
}

void X11Workspace::updateFront()
{
    m_activeWindow = m_list->activeWindow();
    std::optional<RunningApp> front;
    if (const auto window = m_list->window(m_activeWindow)) {
        front = m_resolver->resolve(*window);
    }
    const bool changed = front.has_value() != m_front.has_value() || (front && !sameApp(*front, *m_front));
    m_front = front;
    if (changed) {
        Q_EMIT frontAppChanged();
    }
}

void X11Workspace::updateRunning(bool announce)
{
    QList<RunningApp> now;
    for (const X11Window &window : m_list->clients()) {
        RunningApp app = m_resolver->resolve(window);
        if (app.bundleID.isEmpty()) {
            continue;
        }
        app.regular = window.ordinary;
        auto existing = std::find_if(now.begin(), now.end(), [&](const RunningApp &other) { return sameApp(other, app); });
        if (existing == now.end()) {
            now.append(app);
        } else {
            existing->regular = existing->regular || app.regular;
        }
    }

    QList<RunningApp> launched;
    for (const RunningApp &app : now) {
        if (!containsApp(m_withWindows, app) && !containsApp(m_lingering, app)) {
            launched.append(app);
        }
    }
    m_lingering.erase(std::remove_if(m_lingering.begin(), m_lingering.end(),
                                     [&](const RunningApp &app) { return containsApp(now, app); }),
                      m_lingering.end());
    QList<RunningApp> terminated;
    for (const RunningApp &app : std::as_const(m_withWindows)) {
        if (containsApp(now, app)) {
            continue;
        }
        if (processAlive(app.pid)) {
            m_lingering.append(app);
        } else {
            terminated.append(app);
        }
    }
    m_withWindows = now;
    if (m_lingering.isEmpty()) {
        m_processTimer.stop();
    } else if (!m_processTimer.isActive()) {
        m_processTimer.start();
    }
    if (!announce) {
        return;
    }
    for (const RunningApp &app : std::as_const(launched)) {
        Q_EMIT appLaunched(app);
    }
    for (const RunningApp &app : std::as_const(terminated)) {
        Q_EMIT appTerminated(app);
    }
}

void X11Workspace::checkProcesses()
{
    QList<RunningApp> ended;
    for (qsizetype index = m_lingering.size() - 1; index >= 0; --index) {
        if (!processAlive(m_lingering.at(index).pid)) {
            ended.prepend(m_lingering.takeAt(index));
        }
    }
    if (m_lingering.isEmpty()) {
        m_processTimer.stop();
    }
    for (const RunningApp &app : std::as_const(ended)) {
        Q_EMIT appTerminated(app);
    }
}

bool X11Workspace::processAlive(qint64 pid)
{
    if (pid <= 0) {
        return false;
    }
    QFile status(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/stat"));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    // The state follows the command name, which is in parentheses and may itself hold ")".
    const QByteArray line = status.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close < 0 || line.mid(close + 2, 1) != "Z";
}

} // namespace wl

#include "moc_X11Workspace.cpp"
