#include "ToplevelWorkspace.h"

#include <algorithm>

namespace wl {

ToplevelWorkspace::ToplevelWorkspace(const Toplevels *windows, Identify identify, QObject *parent)
    : Workspace(parent)
    , m_windows(windows)
    , m_identify(std::move(identify))
{
    connect(windows, &Toplevels::changed, this, &ToplevelWorkspace::update);
    update();
}

void ToplevelWorkspace::update()
{
    std::optional<RunningApp> front;
    if (const auto active = m_windows->active()) {
        RunningApp app = m_identify(*active);
        if (!app.bundleID.isEmpty()) {
            front = app;
        }
    }

    QList<RunningApp> running;
    QList<bool> onDesktop;
    for (const Toplevel &window : m_windows->all()) {
        onDesktop.append(window.onCurrentDesktop);
        RunningApp app = m_identify(window);
        if (app.bundleID.isEmpty()) {
            continue;
        }
        app.regular = window.normal;
        auto existing = std::find_if(running.begin(), running.end(), [&](const RunningApp &other) { return sameApp(other, app); });
        if (existing == running.end()) {
            running.append(app);
        } else {
            existing->regular = existing->regular || app.regular;
        }
    }

    QList<RunningApp> launched;
    QList<RunningApp> terminated;
    for (const RunningApp &app : std::as_const(running)) {
        if (!containsApp(m_running, app)) {
            launched.append(app);
        }
    }
    for (const RunningApp &app : std::as_const(m_running)) {
        if (!containsApp(running, app)) {
            terminated.append(app);
        }
    }
    const bool frontChanged = front.has_value() != m_front.has_value() || (front && !sameApp(*front, *m_front));
    const bool desktopSwitched = !m_onDesktop.isEmpty() && onDesktop.size() == m_onDesktop.size() && onDesktop != m_onDesktop;
    m_running = running;
    m_front = front;
    m_onDesktop = onDesktop;

    for (const RunningApp &app : std::as_const(launched)) {
        Q_EMIT appLaunched(app);
    }
    for (const RunningApp &app : std::as_const(terminated)) {
        Q_EMIT appTerminated(app);
    }
    if (frontChanged) {
        Q_EMIT frontAppChanged();
    }
    if (desktopSwitched) {
        Q_EMIT desktopChanged();
    }
}

} // namespace wl

#include "moc_ToplevelWorkspace.cpp"
