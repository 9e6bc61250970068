#include "GnomeShellWindows.h"

#include "Toplevels.h"
#include "ToplevelsJson.h"
#include "platform/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace wl {

GnomeShellWindows::GnomeShellWindows(const QDBusConnection &bus, Toplevels *windows, QObject *parent)
    : QObject(parent)
    , m_bus(bus)
    , m_windows(windows)
    , m_watcher(new QDBusServiceWatcher(QString::fromLatin1(service), bus, QDBusServiceWatcher::WatchForOwnerChange, this))
{
    // Naming the service makes the bus deliver only the shell's own signals.
    m_bus.connect(QString::fromLatin1(service), QString::fromLatin1(objectPath), QString::fromLatin1(interface),
                  QStringLiteral("Changed"), this, SLOT(changed(QString)));
    connect(m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, [this] {
        m_windows->replaceAll({});
        m_windows->setConnected(false);
        refresh();
    });
    refresh();
}

void GnomeShellWindows::refresh()
{
    if (!m_bus.isConnected()) {
        return;
    }
    const QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QString::fromLatin1(objectPath),
                                                             QString::fromLatin1(interface), QStringLiteral("List"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QString> reply = *finished;
        if (reply.isError()) {
            logLine(QStringLiteral("GNOME Shell does not list its windows (is the Worklark extension enabled?): ")
                    + reply.error().message());
            m_windows->setConnected(false);
            return;
        }
        take(reply.value());
    });
}

void GnomeShellWindows::requestEnabling()
{
    const QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(service), QStringLiteral("/org/gnome/Shell"),
                                                             QStringLiteral("org.gnome.Shell.Extensions"),
                                                             QStringLiteral("EnableExtension"))
                                  << QString::fromLatin1(extensionUuid);
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<bool> reply = *finished;
        if (reply.isError() || !reply.value()) {
            logLine(QStringLiteral("GNOME Shell did not enable the Worklark extension; it is installed by scripts/install-gnome-extension.sh"));
        }
        refresh();
    });
}

void GnomeShellWindows::changed(const QString &json)
{
    take(json);
}

void GnomeShellWindows::take(const QString &json)
{
    const auto windows = toplevelsFromJson(json.toUtf8());
    if (!windows) {
        logLine(QStringLiteral("The GNOME Shell extension sent a window list that cannot be read"));
        return;
    }
    m_windows->replaceAll(*windows);
    m_windows->setConnected(true);
}

} // namespace wl

#include "moc_GnomeShellWindows.cpp"
