#include "KdeConnectRelay.h"

#include "platform/Log.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QPointer>

#include <memory>

namespace wl {

namespace {

const QString devicesPrefix = QStringLiteral("/modules/kdeconnect/devices/");

// The phone sends its contact's name when it knows one, else the number again.
std::optional<QString> nameOf(const QString &contactName, const QString &number)
{
    const QString name = contactName.trimmed();
    if (name.isEmpty() || name == number.trimmed()) {
        return std::nullopt;
    }
    return name;
}

} // namespace

KdeConnectRelay::KdeConnectRelay(const QDBusConnection &bus)
    : KdeConnectRelay(bus, Names {})
{
}

KdeConnectRelay::KdeConnectRelay(const QDBusConnection &bus, const Names &names)
    : m_bus(bus)
    , m_names(names)
    , m_watcher(new QDBusServiceWatcher(this))
{
    if (!m_bus.isConnected()) {
        return;
    }
    m_watcher->setConnection(m_bus);
    m_watcher->setWatchMode(QDBusServiceWatcher::WatchForOwnerChange);
    m_watcher->addWatchedService(m_names.service);
    m_watcher->addWatchedService(m_names.silentService);
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString &service, const QString &, const QString &newOwner) {
                if (service == m_names.service) {
                    setRunning(!newOwner.isEmpty());
                } else if (service == m_names.silentService) {
                    m_silentRunning = !newOwner.isEmpty();
                    Q_EMIT changed();
                }
            });
    // Any device's telephony object: the daemon makes one per paired phone that has the plugin.
    m_bus.connect(m_names.service, QString(), QLatin1String(telephonyInterface), QStringLiteral("callReceived"), this,
                  SLOT(onCallReceived(QString, QString, QString, QDBusMessage)));
    for (const char *signal : {"deviceAdded", "deviceRemoved", "deviceVisibilityChanged", "deviceListChanged"}) {
        m_bus.connect(m_names.service, QLatin1String(daemonPath), QLatin1String(daemonInterface),
                      QLatin1String(signal), this, SLOT(reloadDevices()));
    }
    for (const char *signal : {"trustedChanged", "reachableChanged", "nameChanged"}) {
        m_bus.connect(m_names.service, QString(), QLatin1String(deviceInterface), QLatin1String(signal), this,
                      SLOT(reloadDevices()));
    }
    askWhetherRunning(m_names.service, false);
    askWhetherRunning(m_names.silentService, true);
}

void KdeConnectRelay::askWhetherRunning(const QString &service, bool silent)
{
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                                      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    ask << service;
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, silent](QDBusPendingCallWatcher *answer) {
        answer->deleteLater();
        const QDBusPendingReply<bool> reply = *answer;
        const bool owned = !reply.isError() && reply.value();
        if (silent) {
            m_silentRunning = owned;
            Q_EMIT changed();
        } else {
            setRunning(owned);
        }
    });
}

void KdeConnectRelay::setRunning(bool running)
{
    if (running != m_running) {
        logLine(running ? QStringLiteral("KDE Connect runs: phone calls can be heard")
                        : QStringLiteral("KDE Connect does not run: no phone calls are heard"));
    }
    m_running = running;
    if (!running) {
        ++m_reload;
        m_devices.clear();
        Q_EMIT changed();
        return;
    }
    reloadDevices();
}

void KdeConnectRelay::reloadDevices()
{
    if (!m_running) {
        return;
    }
    // Only the newest reload's answers count: an older one may answer after it.
    const int reload = ++m_reload;
    QDBusMessage ask = QDBusMessage::createMethodCall(m_names.service, QLatin1String(daemonPath),
                                                      QLatin1String(daemonInterface), QStringLiteral("devices"));
    ask << false << true; // every paired phone, reachable now or not
    auto *call = new QDBusPendingCallWatcher(m_bus.asyncCall(ask), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, reload](QDBusPendingCallWatcher *answer) {
        answer->deleteLater();
        const QDBusPendingReply<QStringList> reply = *answer;
        if (reload != m_reload) {
            return;
        }
        if (reply.isError()) {
            m_devices.clear();
            Q_EMIT changed();
            return;
        }
        const QStringList ids = reply.value();
        auto found = std::make_shared<QList<PhoneDevice>>();
        auto waiting = std::make_shared<int>(int(ids.size()));
        if (ids.isEmpty()) {
            m_devices.clear();
            Q_EMIT changed();
            return;
        }
        for (const QString &id : ids) {
            PhoneDevice device;
            device.id = id;
            found->append(device);
            QDBusMessage properties = QDBusMessage::createMethodCall(
                m_names.service, devicesPrefix + id, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("GetAll"));
            properties << QLatin1String(deviceInterface);
            auto *read = new QDBusPendingCallWatcher(m_bus.asyncCall(properties), this);
            const qsizetype index = found->size() - 1;
            connect(read, &QDBusPendingCallWatcher::finished, this,
                    [this, reload, found, waiting, index](QDBusPendingCallWatcher *values) {
                        values->deleteLater();
                        const QDBusPendingReply<QVariantMap> map = *values;
                        if (!map.isError()) {
                            (*found)[index].name = map.value().value(QStringLiteral("name")).toString();
                            (*found)[index].reachable = map.value().value(QStringLiteral("isReachable")).toBool();
                        }
                        if (--*waiting == 0 && reload == m_reload) {
                            m_devices = *found;
                            Q_EMIT changed();
                        }
                    });
        }
    });
}

QString KdeConnectRelay::deviceOfPath(const QString &path)
{
    if (!path.startsWith(devicesPrefix)) {
        return {};
    }
    return path.mid(devicesPrefix.size()).section(QLatin1Char('/'), 0, 0);
}

std::optional<PhoneRelay::CallEvent> KdeConnectRelay::eventFromName(const QString &name)
{
    if (name == QLatin1String("callReceived") || name == QLatin1String("ringing")) {
        return CallEvent::ringing;
    }
    if (name == QLatin1String("talking")) {
        return CallEvent::talking;
    }
    if (name == QLatin1String("missedCall")) {
        return CallEvent::missed;
    }
    return std::nullopt;
}

void KdeConnectRelay::onCallReceived(const QString &event, const QString &number, const QString &contactName,
                                     const QDBusMessage &message)
{
    const std::optional<CallEvent> kind = eventFromName(event);
    const QString device = deviceOfPath(message.path());
    if (!kind || device.isEmpty() || number.trimmed().isEmpty()) {
        return;
    }
    Q_EMIT callReported(device, *kind, number.trimmed(), nameOf(contactName, number));
}

} // namespace wl

#include "moc_KdeConnectRelay.cpp"
