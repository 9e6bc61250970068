#pragma once

#include <algorithm>

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace wl {

// A running application as the desktop reports it. The bundle identifier is the
// application's desktop-entry id (or its window class when no entry matches).
struct RunningApp
{
    QString bundleID;
    QString name;
    qint64 pid = 0;
    bool regular = true; // an ordinary application with windows, not a background helper

    bool operator==(const RunningApp &) const = default;
};

// One application: the same identifier in the same process (name and kind may change).
inline bool sameApp(const RunningApp &left, const RunningApp &right)
{
    return left.bundleID == right.bundleID && left.pid == right.pid;
}

inline bool containsApp(const QList<RunningApp> &apps, const RunningApp &app)
{
    return std::any_of(apps.begin(), apps.end(), [&](const RunningApp &other) { return sameApp(other, app); });
}

// The front application, the running applications and the desktop's session events.
class Workspace : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual std::optional<RunningApp> frontApp() const = 0;
    virtual QList<RunningApp> runningApps() const = 0;
    virtual bool isRunning(const QString &bundleID) const;

Q_SIGNALS:
    void frontAppChanged();
    void appLaunched(const wl::RunningApp &app);
    void appTerminated(const wl::RunningApp &app);
    void desktopChanged();
    void willSleep();
    void didWake();
    void screensDidSleep();
    void screensDidWake();
    void sessionDidBecomeActive();
    void sessionDidResignActive();
};

} // namespace wl
