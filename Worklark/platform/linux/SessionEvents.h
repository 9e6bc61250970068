#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QVariantMap>

#include <optional>

namespace wl {

class Workspace;

// The session's sleep, screen-lock and active-session changes, heard on D-Bus:
// logind's PrepareForSleep and its session's Active property on the system bus,
// the screen saver's ActiveChanged on the session bus. Missing buses and services
// are tolerated; their events then simply never come. While running it holds a
// logind delay lock on sleep, so the machine waits until everything listening to
// willSleep has returned (the data saved) before it suspends.
class SessionEvents final : public QObject
{
    Q_OBJECT
public:
    SessionEvents(const QDBusConnection &systemBus, const QDBusConnection &sessionBus, qint64 pid, QObject *parent = nullptr);

    // Passes each change on to the workspace the platform hands out.
    void forwardTo(Workspace *workspace);

    // Whether a sleep delay lock is held right now.
    bool holdsSleepDelay() const { return m_sleepDelay.isValid(); }

Q_SIGNALS:
    void willSleep();
    void didWake();
    void screensDidSleep();
    void screensDidWake();
    void sessionDidBecomeActive();
    void sessionDidResignActive();

private Q_SLOTS:
    void prepareForSleep(bool start);
    void screenSaverActiveChanged(bool active);
    void sessionPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated);

private:
    void followSession(const QString &path);
    void takeSleepDelay();

    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    std::optional<bool> m_screenSaverActive;
    std::optional<bool> m_sessionActive;
    QDBusUnixFileDescriptor m_sleepDelay;
    bool m_askingForDelay = false;
};

} // namespace wl
