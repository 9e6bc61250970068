#pragma once

#include "Toplevels.h"
#include "platform/Workspace.h"

#include <functional>

namespace wl {

// The front application and the running applications of a Wayland desktop, from
// its window list: an application runs while it has a window. Session events
// (sleep, lock) come from D-Bus as on X11 and are forwarded by the platform.
class ToplevelWorkspace final : public Workspace
{
    Q_OBJECT
public:
    using Identify = std::function<RunningApp(const Toplevel &)>;

    ToplevelWorkspace(const Toplevels *windows, Identify identify, QObject *parent = nullptr);

    std::optional<RunningApp> frontApp() const override { return m_front; }
    QList<RunningApp> runningApps() const override { return m_running; }

private:
    void update();

    const Toplevels *m_windows;
    Identify m_identify;
    std::optional<RunningApp> m_front;
    QList<RunningApp> m_running;
    QList<bool> m_onDesktop;
};

} // namespace wl
