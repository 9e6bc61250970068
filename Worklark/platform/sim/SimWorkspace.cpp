#include "SimWorkspace.h"

namespace wl {

void SimWorkspace::activate(const RunningApp &app)
{
    launch(app);
    if (m_front == app) {
        return;
    }
    m_front = app;
    Q_EMIT frontAppChanged();
}

void SimWorkspace::clearFront()
{
    if (!m_front) {
        return;
    }
    m_front.reset();
    Q_EMIT frontAppChanged();
}

void SimWorkspace::launch(const RunningApp &app)
{
    for (const auto &running : std::as_const(m_running)) {
        if (running.bundleID == app.bundleID && running.pid == app.pid) {
            return;
        }
    }
    m_running.append(app);
    Q_EMIT appLaunched(app);
}

void SimWorkspace::terminate(const QString &bundleID)
{
    QList<RunningApp> ended;
    for (qsizetype index = m_running.size() - 1; index >= 0; --index) {
        if (m_running.at(index).bundleID == bundleID) {
            ended.prepend(m_running.takeAt(index));
        }
    }
    if (m_front && m_front->bundleID == bundleID) {
        m_front.reset();
        Q_EMIT frontAppChanged();
    }
    for (const auto &app : std::as_const(ended)) {
        Q_EMIT appTerminated(app);
    }
}

void SimWindows::setFocusedWindow(const std::optional<WindowInfo> &window)
{
    m_focused = window;
    Q_EMIT focusedWindowChanged();
}

void SimWindows::setTitle(const QString &title)
{
    if (!m_focused) {
        return;
    }
    m_focused->title = title;
    Q_EMIT titleChanged();
}

} // namespace wl

#include "moc_SimWorkspace.cpp"
