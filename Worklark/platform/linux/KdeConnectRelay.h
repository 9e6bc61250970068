#pragma once

#include "platform/Services.h"

#include <QDBusConnection>
#include <QList>
#include <QString>

class QDBusMessage;
class QDBusServiceWatcher;

namespace wl {

// KDE Connect's daemon on the session bus: the phones paired with it, and the calls its
// telephony plugin reports for each of them (a ring, an answer where the daemon tells
// one, a missed call). Everything is asked without waiting: what it answers is kept and
// told on as it arrives. GSConnect, the other relay, is only noticed: it passes calls to
// no other program.
class KdeConnectRelay final : public PhoneRelay
{
    Q_OBJECT
public:
    struct Names
    {
        QString service = QStringLiteral("org.kde.kdeconnect");
        QString silentService = QStringLiteral("org.gnome.Shell.Extensions.GSConnect");
    };

    explicit KdeConnectRelay(const QDBusConnection &bus);
    KdeConnectRelay(const QDBusConnection &bus, const Names &names);

    bool relayRunning() const override { return m_running; }
    bool silentRelayRunning() const override { return m_silentRunning; }
    QList<PhoneDevice> devices() const override { return m_devices; }

    static constexpr const char *daemonPath = "/modules/kdeconnect";
    static constexpr const char *daemonInterface = "org.kde.kdeconnect.daemon";
    static constexpr const char *deviceInterface = "org.kde.kdeconnect.device";
    static constexpr const char *telephonyInterface = "org.kde.kdeconnect.device.telephony";
    // The device a telephony object belongs to: "/modules/kdeconnect/devices/<id>/telephony".
    static QString deviceOfPath(const QString &path);
    // The plugin's event names: "callReceived" for a ring (older daemons sent "ringing"),
    // "talking", "missedCall".
    static std::optional<CallEvent> eventFromName(const QString &name);

private Q_SLOTS:
    void onCallReceived(const QString &event, const QString &number, const QString &contactName,
                        const QDBusMessage &message);
    void reloadDevices();

private:
    void setRunning(bool running);
    void askWhetherRunning(const QString &service, bool silent);

    QDBusConnection m_bus;
    Names m_names;
    QDBusServiceWatcher *m_watcher;
    bool m_running = false;
    bool m_silentRunning = false;
    QList<PhoneDevice> m_devices;
    int m_reload = 0;
};

} // namespace wl
