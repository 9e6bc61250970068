#include "DesktopFileManager.h"

#include "platform/Log.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace wl {

DesktopFileManager::DesktopFileManager(const QDBusConnection &bus)
    : m_bus(bus)
{
}

void DesktopFileManager::showItem(const QString &path)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!m_bus.isConnected()) {
        openFolder(folder);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("/org/freedesktop/FileManager1"),
                                                       QStringLiteral("org.freedesktop.FileManager1"),
                                                       QStringLiteral("ShowItems"));
    call << QStringList {QUrl::fromLocalFile(path).toString()} << QString();
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), &m_context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &m_context, [this, watcher, folder] {
        watcher->deleteLater();
        if (watcher->isError()) {
            // No file manager offers the interface: the folder itself still opens.
            openFolder(folder);
        }
    });
}

void DesktopFileManager::openFolder(const QString &path)
{
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        logLine(QStringLiteral("No program opened a folder"));
    }
}

bool DesktopFileManager::moveToTrash(const QString &path)
{
    // Qt follows the freedesktop trash specification (the home trash or the volume's own).
    return QFile::moveToTrash(path);
}

} // namespace wl
