#pragma once

#include "platform/Windows.h"
#include "platform/Workspace.h"

#include <QHash>

namespace wl {

// A desktop driven from tests: set the front application, launch and quit
// applications, open windows, and send the session's events.
class SimWorkspace final : public Workspace
{
    Q_OBJECT
public:
    using Workspace::Workspace;

    std::optional<RunningApp> frontApp() const override { return m_front; }
    QList<RunningApp> runningApps() const override { return m_running; }

    // Launches the application when it does not run yet, then brings it to the front.
    void activate(const RunningApp &app);
    void clearFront();
    void launch(const RunningApp &app);
    void terminate(const QString &bundleID);

private:
    std::optional<RunningApp> m_front;
    QList<RunningApp> m_running;
};

class SimWindows final : public Windows
{
    Q_OBJECT
public:
    using Windows::Windows;

    bool trusted() const override { return m_trusted; }
    std::optional<WindowInfo> focusedWindow() const override { return m_focused; }
    std::optional<WindowInfo> windowBeforeOwn() const override { return m_beforeOwn; }
    QList<WindowInfo> windowsOf(qint64 pid) const override { return m_windows.value(pid); }

    void setTrusted(bool trusted) { m_trusted = trusted; }
    void setFocusedWindow(const std::optional<WindowInfo> &window);
    void setTitle(const QString &title);
    void setWindowBeforeOwn(const std::optional<WindowInfo> &window) { m_beforeOwn = window; }
    void setWindows(qint64 pid, const QList<WindowInfo> &windows) { m_windows.insert(pid, windows); }

private:
    bool m_trusted = true;
    std::optional<WindowInfo> m_focused;
    std::optional<WindowInfo> m_beforeOwn;
    QHash<qint64, QList<WindowInfo>> m_windows;
};

} // namespace wl
