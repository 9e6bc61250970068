/*
 * Shows files in the desktop's file manager and moves them to the trash. showItem asks over D-Bus
 * without waiting and falls back to openFolder when there is no bus or the call fails. moveToTrash
 * works on the spot: trashFor picks a trash on the file's own volume, a record is made there to
 * claim a name, and the file is then renamed into place.
 */
#include "DesktopFileManager.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QFile>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QUrl>

#include <unistd.h>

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
    // The empty second argument is the startup id, of which there is none here.
    call << QStringList {QUrl::fromLocalFile(path).toString()} << QString();
    // m_context is both parent and receiver, so once it is destroyed the callback, which uses this
    // object, no longer runs.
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

namespace {

// The freedesktop trash of the volume a path is on: the home trash when it shares
// the volume with the data folder, else the volume's own ".Trash-UID".
QString trashFor(const QString &path)
{
    const QString home = Paths::dataHome() + QStringLiteral("/Trash");
    // The folder has to exist before its volume can be looked up below.
    QDir().mkpath(Paths::dataHome());
    // The containing folder is examined, not the path itself, because a link may point to another
    // volume while the link is what gets moved.
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    if (volume.rootPath() == QStorageInfo(Paths::dataHome()).rootPath()) {
        return home;
    }
    return volume.rootPath() + QStringLiteral("/.Trash-") + QString::number(::getuid());
}

} // namespace

bool DesktopFileManager::moveToTrash(const QString &path)
{
    const QFileInfo info(path);
    // exists follows links, so a link with a missing target needs the second test to be moved at
    // all.
    if (!info.exists() && !info.isSymLink()) {
        return false;
    }
    const QString trash = trashFor(info.absoluteFilePath());
    if (!QDir().mkpath(trash + QStringLiteral("/files")) || !QDir().mkpath(trash + QStringLiteral("/info"))) {
        return false;
    }
    // The info file is made exclusively first, so the name is ours alone.
    QString name = info.fileName();
    for (int number = 2;; ++number) {
        QFile entry(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
        // NewOnly fails when the record exists, which sends the loop on to the next name.
        if (entry.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // The path is percent-encoded apart from its slashes: "/tmp/a b" is stored as
            // "/tmp/a%20b".
            entry.write("[Trash Info]\nPath=" + QUrl::toPercentEncoding(info.absoluteFilePath(), "/") + "\nDeletionDate="
                        + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + "\n");
            entry.close();
            if (QFile::rename(info.absoluteFilePath(), trash + QStringLiteral("/files/") + name)) {
                return true;
            }
            // Without the file, the record would describe something that is not in the trash.
            entry.remove();
            return false;
        }
        // Opening can fail for reasons other than a taken name, such as a full disk, so the loop
        // needs an end: it gives up after 1000 tries.
        if (number > 1000) {
            return false;
        }
        // The number goes before the last suffix: "report.txt" becomes "report 2.txt", then
        // "report 3.txt". It is built from the original name each time, so numbers do not pile up.
        name = info.completeBaseName() + QStringLiteral(" ") + QString::number(number)
            + (info.suffix().isEmpty() ? QString() : QStringLiteral(".") + info.suffix());
    }
}

} // namespace wl
