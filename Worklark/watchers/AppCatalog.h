#pragma once

#include "platform/InstalledApp.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QThreadPool>

#include <functional>

namespace wl {

class Workspace;

// The applications installed on this computer and their icons. The scan of the
// application folders runs on a worker thread; the list is published on the
// main thread.
class AppCatalog : public QObject
{
    Q_OBJECT
public:
    using Scan = std::function<QList<InstalledApp>()>;

    // Scans the given application folders, or runs the given scan in their place.
    explicit AppCatalog(const QStringList &folders, Scan scan = {}, QObject *parent = nullptr);
    ~AppCatalog() override;

    // The one catalogue of the run, over the XDG application folders; never released.
    static AppCatalog &shared();

    const QList<InstalledApp> &apps() const { return m_apps; }
    bool loading() const { return m_loading; }
    const QStringList &folders() const { return m_folders; }

    // Starts a scan on a worker unless one runs already.
    void refresh();

    // The application's icon, or the generic application icon; cached for the run.
    QIcon icon(const QString &bundleID);

    static bool includes(const QString &bundleID);
    QList<InstalledApp> runningApps(const Workspace &workspace) const;
    QList<InstalledApp> scanInstalledApps() const;
    static void sortAppsByName(QList<InstalledApp> &apps);

    // The applications running now, then a fresh scan of the application folders,
    // for a run in which no platform bundle exists yet.
    static QList<InstalledApp> runningThenInstalledApps();

Q_SIGNALS:
    void appsChanged();

private:
    void publish(const QList<InstalledApp> &apps);
    QIcon lookUpIcon(const QString &bundleID) const;

    QStringList m_folders;
    Scan m_scan;
    QList<InstalledApp> m_apps;
    bool m_loading = false;
    QHash<QString, QIcon> m_icons;
    QThreadPool m_worker;
};

} // namespace wl
