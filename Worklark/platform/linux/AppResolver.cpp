#include "AppResolver.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>

namespace wl {

AppResolver::AppResolver(const QString &ownBundleID, qint64 ownPid, const QStringList &entryFolders, QObject *parent)
    : QObject(parent)
    , m_ownBundleID(ownBundleID)
    , m_ownPid(ownPid)
    , m_entries(entryFolders)
    , m_watcher(new QFileSystemWatcher(this))
{
    for (const QString &folder : entryFolders) {
        if (QFileInfo(folder).isDir()) {
            m_watcher->addPath(folder);
        }
    }
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &AppResolver::reloadEntries);
}

AppResolver::~AppResolver() = default;

void AppResolver::reloadEntries()
{
    m_entries.reload();
    m_cache.clear();
}

RunningApp AppResolver::resolve(const X11Window &window)
{
    if (window.pid != 0 && window.pid == m_ownPid) {
        return RunningApp {m_ownBundleID, QCoreApplication::applicationName(), m_ownPid, true};
    }
    const QString key = QString::number(window.pid) + u'\n' + window.instanceName + u'\n' + window.className;
    const auto cached = m_cache.constFind(key);
    if (cached != m_cache.constEnd()) {
        return *cached;
    }
    RunningApp app;
    app.pid = window.pid;
    const QStringList programs = window.pid > 0 ? programsOf(window.pid) : QStringList();
    if (const auto entry = m_entries.match(window.instanceName, window.className, programs)) {
        app.bundleID = entry->id;
        app.name = entry->name.isEmpty() ? entry->id : entry->name;
    } else {
        app.bundleID = window.className.isEmpty() ? window.instanceName : window.className;
        app.name = app.bundleID;
    }
    // A window that tells neither its class nor its process stays nameless and is not cached,
    // so a class set after mapping is picked up.
    if (!app.bundleID.isEmpty()) {
        m_cache.insert(key, app);
    }
    return app;
}

QStringList AppResolver::programsOf(qint64 pid)
{
    QStringList programs;
    const QString folder = QStringLiteral("/proc/") + QString::number(pid);
    QFile commandLine(folder + QStringLiteral("/cmdline"));
    if (commandLine.open(QIODevice::ReadOnly)) {
        const QByteArray first = commandLine.read(4096).split('\0').value(0);
        if (!first.isEmpty()) {
            // Some programs rewrite their command line into one space-separated text.
            programs.append(QFileInfo(QString::fromLocal8Bit(first).section(u' ', 0, 0)).fileName());
        }
    }
    QString executable = QFileInfo(folder + QStringLiteral("/exe")).symLinkTarget();
    if (executable.endsWith(QStringLiteral(" (deleted)"))) {
        executable.chop(int(sizeof(" (deleted)") - 1));
    }
    if (!executable.isEmpty()) {
        const QString name = QFileInfo(executable).fileName();
        if (!programs.contains(name)) {
            programs.append(name);
        }
    }
    return programs;
}

} // namespace wl

#include "moc_AppResolver.cpp"
