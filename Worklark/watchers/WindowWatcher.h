#pragma once

#include "platform/Workspace.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

namespace wl {

class Clock;
class Windows;

// Tells when the front application's front window changes: another of its
// windows comes to the front, or the title changes. A burst of changes gives
// one onChange call, once the burst has been quiet for a moment. It follows
// whichever application becomes active, except this program itself.
class WindowWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 settleMilliseconds = 300;

    WindowWatcher(Workspace *workspace, Windows *windows, const Clock *clock, std::function<void()> onChange,
                  QObject *parent = nullptr,
                  const QString &ownBundleID = QStringLiteral("nl.tobrindunhaveld.worklark"));

    // The application whose windows are observed, if any.
    std::optional<RunningApp> attachedApp() const { return m_app; }
    bool isPending() const { return m_dueAt.has_value(); }

    // Runs onChange when the last change is settleMilliseconds old. The timer
    // calls it; tests call it after moving their clock.
    void tick();

private:
    void appActivated();
    void attach(const RunningApp &app);
    void detach();
    void observeWindow();
    void focusedWindowChanged();
    void titleChanged();
    void schedule();
    bool focusedWindowIsAttachedApps() const;

    Workspace *m_workspace;
    Windows *m_windows;
    const Clock *m_clock;
    std::function<void()> m_onChange;
    QString m_ownBundleID;
    std::optional<RunningApp> m_app;
    std::optional<quint64> m_window; // the focused window whose title is followed
    std::optional<qint64> m_dueAt;   // on the clock's boot time
    QTimer m_timer;
};

} // namespace wl
