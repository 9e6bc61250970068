#pragma once

#include "platform/InstalledApp.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace wl {

class Workspace;

// The installed applications are the desktop entries of the XDG application
// folders. These functions only touch the file system, so the scan can run on
// any thread.
namespace AppCatalogScan {

// What one desktop entry says about its application.
struct DesktopEntry
{
    QString name;
    QString icon;
    bool application = false;
    bool hidden = false; // Hidden=true or NoDisplay=true
};

// The ids already decided during one scan (listed or hidden) and the applications listed.
struct ScanState
{
    QHash<QString, InstalledApp> apps;
    QSet<QString> decided;
};

// $XDG_DATA_HOME/applications, then each $XDG_DATA_DIRS/applications, in priority order.
QStringList applicationFolders();

QList<InstalledApp> scanInstalledApps(const QStringList &folders);
void scanFolder(const QString &folder, const QString &idPrefix, int depth, ScanState &state);
void installedApp(const QString &entryPath, const QString &id, ScanState &state);

// Reads the [Desktop Entry] group; nothing when the file can't be read or has no such group.
std::optional<DesktopEntry> readDesktopEntry(const QString &path);

// The file of the first desktop entry with that id in the folders, or an empty text.
QString desktopEntryPath(const QString &id, const QStringList &folders);

// False for this program and for file managers; they are never offered as work applications.
bool includes(const QString &bundleID);

// The regular running applications except this program and file managers, in name order.
QList<InstalledApp> runningApps(const Workspace &workspace, const QStringList &folders);

// Ascending by name, the locale's case-insensitive order; equal names keep their order.
void sortAppsByName(QList<InstalledApp> &apps);

} // namespace AppCatalogScan

} // namespace wl
