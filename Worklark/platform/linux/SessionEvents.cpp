/*
 * Subscribes to D-Bus in the constructor and from then on works from the event loop: bus signals
 * enter through the three slots, which emit the matching Qt signal, and the lock and session slots
 * drop repeated values. The sleep delay runs in a cycle: requested at start, given up once the
 * willSleep listeners have returned, and requested again at wake. The session's object path is not
 * known up front, so it is asked for by process id, and its property changes are followed only
 * after that reply.
 */
#include "SessionEvents.h"

#include "platform/Log.h"
#include "platform/Workspace.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace wl {

namespace {

const QString login1Service = QStringLiteral("org.freedesktop.login1");

struct ScreenSaverName
{
    QString path;
    QString interface;
};

// Desktops announce the screen saver under the freedesktop name, some also under an older path or their own name.
const QList<ScreenSaverName> screenSaverNames {
    {QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver")},
    {QStringLiteral("/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver")},
    {QStringLiteral("/org/gnome/ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver")},
};

} // namespace

SessionEvents::SessionEvents(const QDBusConnection &systemBus, const QDBusConnection &sessionBus, qint64 pid, QObject *parent)
    : QObject(parent)
    , m_systemBus(systemBus)
    , m_sessionBus(sessionBus)
{
    if (m_systemBus.isConnected()) {
        m_systemBus.connect(login1Service, QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
                            QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
        QDBusMessage call = QDBusMessage::createMethodCall(login1Service, QStringLiteral("/org/freedesktop/login1"),
                                                           QStringLiteral("org.freedesktop.login1.Manager"),
                                                           QStringLiteral("GetSessionByPID"));
        call << quint32(pid);
        // The call is asynchronous, so start-up does not wait for logind. The watcher is a child
        // of this object and goes with it if the reply has not come; otherwise the handler deletes
        // it.
        auto *watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
            finished->deleteLater();
            const QDBusPendingReply<QDBusObjectPath> reply = *finished;
            if (reply.isError()) {
                logLine(QStringLiteral("No login session found; session switches are not followed"));
                return;
            }
            followSession(reply.value().path());
        });
        takeSleepDelay();
    } else {
        logLine(QStringLiteral("No system bus; sleep and wake are not followed"));
    }
    if (m_sessionBus.isConnected()) {
        // The empty service name below accepts the signal from any sender, so it does not matter
        // which program provides the screen saver or whether it is running yet.
        for (const ScreenSaverName &name : screenSaverNames) {
            m_sessionBus.connect(QString(), name.path, name.interface, QStringLiteral("ActiveChanged"), this,
                                 SLOT(screenSaverActiveChanged(bool)));
        }
    } else {
        logLine(QStringLiteral("No session bus; the screen lock is not followed"));
    }
}

// Between objects of one thread these connections are direct, so the workspace's own listeners
// finish before willSleep returns in prepareForSleep. A queued connection would let the delay lock
// go before they had run.
void SessionEvents::forwardTo(Workspace *workspace)
{
    connect(this, &SessionEvents::willSleep, workspace, &Workspace::willSleep);
    connect(this, &SessionEvents::didWake, workspace, &Workspace::didWake);
    connect(this, &SessionEvents::screensDidSleep, workspace, &Workspace::screensDidSleep);
    connect(this, &SessionEvents::screensDidWake, workspace, &Workspace::screensDidWake);
    connect(this, &SessionEvents::sessionDidBecomeActive, workspace, &Workspace::sessionDidBecomeActive);
    connect(this, &SessionEvents::sessionDidResignActive, workspace, &Workspace::sessionDidResignActive);
}

void SessionEvents::followSession(const QString &path)
{
    m_systemBus.connect(login1Service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                        this, SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
}

void SessionEvents::takeSleepDelay()
{
    // One lock at a time. The flag covers the gap between the call and its reply, when
    // m_sleepDelay is still invalid although a request is under way.
    if (m_askingForDelay || m_sleepDelay.isValid()) {
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(login1Service, QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    // The arguments are what to inhibit, who asks, why, and the mode. The mode "delay" only
    // postpones sleep, for no longer than logind's configured limit, so listeners of willSleep
    // must be quick.
    call << QStringLiteral("sleep") << QStringLiteral("Worklark") << QStringLiteral("Saving the hours counted so far")
         << QStringLiteral("delay");
    m_askingForDelay = true;
    auto *watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        // Cleared before the error check, so that after a refusal the next wake can ask again.
        m_askingForDelay = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
        if (reply.isError() || !reply.value().isValid()) {
            logLine(QStringLiteral("No sleep delay from logind; the data is saved as the machine goes to sleep"));
            return;
        }
        // logind keeps the lock for as long as a copy of this descriptor is open, so it has to be
        // stored here to outlive the reply.
        m_sleepDelay = reply.value();
    });
}

void SessionEvents::prepareForSleep(bool start)
{
    if (start) {
        // Listeners save synchronously; closing the lock afterwards lets the machine go.
        Q_EMIT willSleep();
        m_sleepDelay = QDBusUnixFileDescriptor();
    } else {
        // The request goes out before the listeners hear of the wake, so their work does not put
        // off the next lock.
        takeSleepDelay();
        Q_EMIT didWake();
    }
}

// m_screenSaverActive starts empty, which equals neither value, so the first report passes even
// when it is false. After that, true under one name emits screensDidSleep and the same true under
// a second name is dropped.
void SessionEvents::screenSaverActiveChanged(bool active)
{
    // The same change can arrive under several names.
    if (m_screenSaverActive == active) {
        return;
    }
    m_screenSaverActive = active;
    if (active) {
        Q_EMIT screensDidSleep();
    } else {
        Q_EMIT screensDidWake();
    }
}

void SessionEvents::sessionPropertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &invalidated)
{
    Q_UNUSED(invalidated)
    if (interface != QStringLiteral("org.freedesktop.login1.Session") || !changed.contains(QStringLiteral("Active"))) {
        // PropertiesChanged covers the other interfaces and properties of the session object too;
        // only a new value of Active matters here.
        return;
    }
    const bool active = changed.value(QStringLiteral("Active")).toBool();
    // Empty until the first report, as with the screen saver, so that report is passed on
    // whichever value it has.
    if (m_sessionActive == active) {
        return;
    }
    m_sessionActive = active;
    if (active) {
        Q_EMIT sessionDidBecomeActive();
    } else {
        Q_EMIT sessionDidResignActive();
    }
}

} // namespace wl

#include "moc_SessionEvents.cpp"
