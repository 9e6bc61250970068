#pragma once

#include "DesktopEntries.h"
#include "X11WindowReader.h"
#include "platform/Workspace.h"

#include <QHash>
#include <QObject>

class QFileSystemWatcher;

namespace wl {

// Names the application behind a window: its desktop-entry id, found from the
// window's class or its process's program, else the window's class (the second
// part of WM_CLASS, or the instance name when the class is empty). The program's
// own windows always answer with the program's own identifier.
class AppResolver final : public QObject
{
    Q_OBJECT
public:
    AppResolver(const QString &ownBundleID, qint64 ownPid, const QStringList &entryFolders = DesktopEntries::standardFolders(),
                QObject *parent = nullptr);
    ~AppResolver() override;

    RunningApp resolve(const X11Window &window);
    const QString &ownBundleID() const { return m_ownBundleID; }

    // The file names of a process's program: the first command-line argument and the executable.
    static QStringList programsOf(qint64 pid);

private:
    void reloadEntries();

    QString m_ownBundleID;
    qint64 m_ownPid;
    DesktopEntries m_entries;
    QFileSystemWatcher *m_watcher;
    QHash<QString, RunningApp> m_cache;
};

} // namespace wl
