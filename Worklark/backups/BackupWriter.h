#pragma once

#include "BackupFormat.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <variant>

namespace wl::Backups {

// The mount points of the system's mount table, from /proc/self/mountinfo text.
QStringList mountPoints(const QString &mountInfo);
QString readMountInfo();

// The mount point a path needs before anything may be created under it: the
// volume folder of a removable or network place (/media/USER/VOLUME,
// /run/media/USER/VOLUME, /mnt/VOLUME), or empty for a local path.
QString volumeOf(const QString &path);
// True for a local path, or when the volume a path lies on is in the mount table.
bool volumeMounted(const QString &path, const QString &mountInfo);

// The backups folder to write into: the picked folder (when one is stored) or
// the given one, created when missing. Fails when a removable or network
// volume is not mounted, so a missing drive never gets a stray local folder.
// A `mustExist` folder (the home of the default folder) is never made: without it the
// write fails and says that it is missing.
std::variant<QString, Problem> resolveDestination(const QString &folder, const QString &pickedFolder,
                                                  const QString &shownPath, const QString &mountInfo,
                                                  const QString &mustExist = {});

// Folder names: the picked folder itself when it is called "Worklark Backups", else that inside it.
QString backupsFolder(const QString &picked);

struct WriteRequest
{
    Snapshot snapshot;
    QString suffix;
    QString folder;
    QString pickedFolder; // empty: none stored
    QString shownPath;
    QDateTime now; // for retention
    QString mountInfo; // empty: read the system's
    QString mustExist; // a folder the destination lies in that is never made
};

// The new backup folder, none when the data is unchanged, or the problem.
using WriteOutcome = std::variant<std::optional<QString>, Problem>;
WriteOutcome write(const WriteRequest &request);

// Deletes automatic backups outside the retention rule: the seven newest, the
// newest of each of the last 14 days, the newest of each month for a year.
void prune(const QList<Listed> &newestFirst, const QDateTime &now);

} // namespace wl::Backups
