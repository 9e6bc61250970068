/*
 * Asks for the running applications only when the folders hold no desktop entry for the
 * identifier, so an entry wins over a running process.
 */
#include "WelcomeLocator.h"

#include "watchers/AppCatalogScan.h"

namespace wl {

std::optional<QUrl> locateApplication(const QString &bundleID, const QStringList &folders, const Workspace *workspace)
{
    const QString entry = AppCatalogScan::desktopEntryPath(bundleID, folders);
    if (!entry.isEmpty()) {
        return QUrl::fromLocalFile(entry);
    }
    // Without a workspace the entry lookup is the only source.
    if (!workspace) {
        return std::nullopt;
    }
    const QList<InstalledApp> running = AppCatalogScan::runningApps(*workspace, folders);
    for (const InstalledApp &app : running) {
        if (app.bundleID == bundleID) {
            return app.url;
        }
    }
    return std::nullopt;
}

} // namespace wl
