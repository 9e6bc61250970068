#include "WindowWatcher.h"

#include "platform/Clock.h"
#include "platform/Windows.h"

namespace wl {

WindowWatcher::WindowWatcher(Workspace *workspace, Windows *windows, const Clock *clock,
                             std::function<void()> onChange, QObject *parent, const QString &ownBundleID)
    : QObject(parent)
    , m_workspace(workspace)
    , m_windows(windows)
    , m_clock(clock)
    , m_onChange(std::move(onChange))
    , m_ownBundleID(ownBundleID)
{
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WindowWatcher::tick);
    connect(m_workspace, &Workspace::frontAppChanged, this, &WindowWatcher::appActivated);
    connect(m_windows, &Windows::focusedWindowChanged, this, &WindowWatcher::focusedWindowChanged);
    connect(m_windows, &Windows::titleChanged, this, &WindowWatcher::titleChanged);
    if (const auto front = m_workspace->frontApp()) {
        attach(*front);
    }
}

void WindowWatcher::appActivated()
{
    const auto app = m_workspace->frontApp();
    // When this program comes to the front the watcher stays with the application before it.
    if (!app || app->bundleID == m_ownBundleID) {
        return;
    }
    attach(*app);
}

void WindowWatcher::attach(const RunningApp &app)
{
    detach();
    if (!m_windows->trusted()) {
        return;
    }
    m_app = app;
    observeWindow();
}

void WindowWatcher::detach()
{
    m_app.reset();
    m_window.reset();
}

bool WindowWatcher::focusedWindowIsAttachedApps() const
{
    const auto window = m_windows->focusedWindow();
    if (!m_app || !window) {
        return false;
    }
    if (window->pid != 0 && m_app->pid != 0) {
        return window->pid == m_app->pid;
    }
    return window->bundleID.isEmpty() || m_app->bundleID.isEmpty() || window->bundleID == m_app->bundleID;
}

void WindowWatcher::observeWindow()
{
    m_window.reset();
    if (focusedWindowIsAttachedApps()) {
        m_window = m_windows->focusedWindow()->id;
    }
}

void WindowWatcher::focusedWindowChanged()
{
    if (!focusedWindowIsAttachedApps()) {
        return;
    }
    observeWindow();
    schedule();
}

void WindowWatcher::titleChanged()
{
    if (!focusedWindowIsAttachedApps()) {
        return;
    }
    if (m_windows->focusedWindow()->id != m_window) {
        observeWindow();
    }
    schedule();
}

void WindowWatcher::schedule()
{
    m_dueAt = m_clock->bootMilliseconds() + settleMilliseconds;
    m_timer.start(int(settleMilliseconds));
}

void WindowWatcher::tick()
{
    if (!m_dueAt) {
        return;
    }
    const qint64 remaining = *m_dueAt - m_clock->bootMilliseconds();
    if (remaining > 0) {
        m_timer.start(int(remaining));
        return;
    }
    m_dueAt.reset();
    m_timer.stop();
    if (m_onChange) {
        m_onChange();
    }
}

} // namespace wl

#include "moc_WindowWatcher.cpp"
