/*
 * Keeps the list of installed applications and a cache of their icons, leaving the reading of
 * folders and desktop entries to AppCatalogScan. A refresh() hands the scan to the worker, whose
 * result comes back through the event loop to publish(), which replaces the list and signals a
 * change. m_loading spans that whole trip, so a second refresh() meanwhile does nothing. Icon
 * lookups run in the caller's thread and do not wait for a scan.
 */
#include "AppCatalog.h"

#include "AppCatalogScan.h"

#include "platform/Clock.h"
#include "platform/Platform.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>

namespace wl {

namespace {

// Drawn when the icon theme has no generic application icon (a bare desktop, offscreen runs).
QIcon drawnApplicationIcon()
{
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x8e, 0x8e, 0x93));
    // Both squares are centred on the 64-pixel canvas: 6 + 52 leaves 6 at the far side, 18 + 28
    // leaves 18.
    painter.drawRoundedRect(QRectF(6, 6, 52, 52), 12, 12);
    painter.setBrush(QColor(0xf2, 0xf2, 0xf7));
    painter.drawRoundedRect(QRectF(18, 18, 28, 28), 4, 4);
    painter.end();
    return QIcon(pixmap);
}

QIcon genericApplicationIcon()
{
    const QIcon themed = QIcon::fromTheme(QStringLiteral("application-x-executable"));
    return themed.isNull() ? drawnApplicationIcon() : themed;
}

} // namespace

AppCatalog::AppCatalog(const QStringList &folders, Scan scan, QObject *parent)
    : QObject(parent)
    , m_folders(folders)
    , m_scan(std::move(scan))
{
    m_worker.setMaxThreadCount(1);
    if (!m_scan) {
        // The folders are captured by value, so the worker does not read m_folders.
        m_scan = [folders] { return AppCatalogScan::scanInstalledApps(folders); };
    }
}

AppCatalog::~AppCatalog()
{
    // The worker calls back into this object; let it finish first.
    m_worker.waitForDone();
}

AppCatalog &AppCatalog::shared()
{
    // A static pointer, not a static object: no destructor runs at exit, so nothing waits there
    // for the worker.
    static AppCatalog *catalog = new AppCatalog(AppCatalogScan::applicationFolders());
    return *catalog;
}

void AppCatalog::refresh()
{
    if (m_loading) {
        return;
    }
    m_loading = true;
    m_worker.start([this, scan = m_scan] {
        const QList<InstalledApp> apps = scan();
        // Queued to this object's thread, so the worker itself does not touch m_apps or m_loading.
        QMetaObject::invokeMethod(
            this, [this, apps] { publish(apps); }, Qt::QueuedConnection);
    });
}

void AppCatalog::publish(const QList<InstalledApp> &apps)
{
    const bool changed = apps != m_apps;
    m_apps = apps;
    if (changed) {
        Q_EMIT appsChanged();
    }
    m_loading = false;
}

QIcon AppCatalog::icon(const QString &bundleID)
{
    const auto cached = m_icons.constFind(bundleID);
    if (cached != m_icons.constEnd()) {
        return *cached;
    }
    const QIcon found = lookUpIcon(bundleID);
    // The generic icon is cached too, so an application whose entry appears after its first lookup
    // keeps the generic one.
    m_icons.insert(bundleID, found);
    return found;
}

QIcon AppCatalog::lookUpIcon(const QString &bundleID) const
{
    const QString entryPath = AppCatalogScan::desktopEntryPath(bundleID, m_folders);
    const auto entry = entryPath.isEmpty() ? std::nullopt : AppCatalogScan::readDesktopEntry(entryPath);
    if (entry && !entry->icon.isEmpty()) {
        // An absolute Icon value is a file path, any other a theme name; a missing file or unknown
        // name falls through to the generic icon.
        if (QFileInfo(entry->icon).isAbsolute()) {
            if (QFileInfo(entry->icon).isFile()) {
                return QIcon(entry->icon);
            }
        } else if (const QIcon themed = QIcon::fromTheme(entry->icon); !themed.isNull()) {
            return themed;
        }
    }
    return genericApplicationIcon();
}

bool AppCatalog::includes(const QString &bundleID)
{
    return AppCatalogScan::includes(bundleID);
}

QList<InstalledApp> AppCatalog::runningApps(const Workspace &workspace) const
{
    return AppCatalogScan::runningApps(workspace, m_folders);
}

QList<InstalledApp> AppCatalog::scanInstalledApps() const
{
    // Runs in the caller's thread and leaves m_apps alone. A scan passed to the constructor may
    // therefore run here and on the worker at once.
    return m_scan();
}

void AppCatalog::sortAppsByName(QList<InstalledApp> &apps)
{
    AppCatalogScan::sortAppsByName(apps);
}

QList<InstalledApp> AppCatalog::runningThenInstalledApps()
{
    // Declared before the backends, which hold its address, so it is destroyed after them.
    SystemClock clock;
    const std::unique_ptr<PlatformBackends> backends = createPlatformBackends(&clock);
    const QStringList folders = AppCatalogScan::applicationFolders();
    QList<InstalledApp> apps;
    if (Workspace *workspace = backends->platform().workspace) {
        apps = AppCatalogScan::runningApps(*workspace, folders);
    }
    // The lists are joined without merging: an application both running and installed appears
    // twice, the running one first.
    return apps + AppCatalogScan::scanInstalledApps(folders);
}

} // namespace wl

#include "moc_AppCatalog.cpp"
