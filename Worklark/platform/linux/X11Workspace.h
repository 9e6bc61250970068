#pragma once

#include "X11WindowReader.h"
#include "platform/WholeSecondTimer.h"
#include "platform/Workspace.h"

namespace wl {

class AppResolver;
class X11WindowList;
class XcbConnection;

// The front application, the running applications and desktop switches of an
// X11 desktop, followed through the window manager's root-window properties.
// An application runs while it has a window in the client list, and after its
// last window closed for as long as its process lives.
class X11Workspace final : public Workspace
{
    Q_OBJECT
public:
    X11Workspace(XcbConnection *connection, X11WindowList *list, AppResolver *resolver, QObject *parent = nullptr);

    std::optional<RunningApp> frontApp() const override { return m_front; }
    QList<RunningApp> runningApps() const override;

    // Reads the desktop again; the backend calls it on every change it sees.
    void refresh();
    // Checks whether the processes of applications without windows still live.
    void checkProcesses();

    static bool processAlive(qint64 pid);

private:
    void propertyChanged(quint32 window, quint32 atom);
    void updateFront();
    void updateRunning(bool announce);

    XcbConnection *m_connection;
    X11WindowList *m_list;
    AppResolver *m_resolver;
    xcb_window_t m_activeWindow = XCB_NONE;
    std::optional<RunningApp> m_front;
    QList<RunningApp> m_withWindows;
    QList<RunningApp> m_lingering; // running without a window in the client list
    WholeSecondTimer m_processTimer;
};

} // namespace wl
