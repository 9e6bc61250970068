/*
 * Writes one backup as a folder and thins out the older automatic ones. write() first resolves the
 * destination, refusing a drive that is not mounted, then skips data equal to the newest backup,
 * picks a free name and fills a hidden staging folder that is renamed into place when complete.
 * Pruning follows only after a successful rename, so a failed write costs no older backup. Nothing
 * here touches the Service, which lets a worker run it with just the request.
 */
#include "BackupWriter.h"

#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cstdio>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace wl::Backups {

namespace {

QString unescapeMount(const QString &field)
{
    // The mount table writes blanks, tabs, new lines and backslashes as octal escapes.
    QByteArray out;
    const QByteArray in = field.toUtf8();
    for (qsizetype i = 0; i < in.size(); ++i) {
        // "My\040Disk" becomes "My Disk": octal 040 is 32, a blank, and the three digits are
        // skipped. A backslash without three octal digits after it is kept as it is. Working on
        // bytes keeps multi-byte UTF-8 names whole.
        if (in[i] == '\\' && i + 3 < in.size()) {
            bool ok = false;
            const int code = in.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(in[i]);
    }
    return QString::fromUtf8(out);
}

QString displayName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // The root has no file name, so its whole path is shown.
    return name.isEmpty() ? path : name;
}

// Moves staging over target in one step; the old target is gone afterwards.
bool replaceFolder(const QString &staging, const QString &target)
{
    const QByteArray from = QFile::encodeName(staging);
    const QByteArray to = QFile::encodeName(target);
#ifdef SYS_renameat2
    // The exchange swaps both folders at once, so there is no moment without a backup under the
    // target's name. If the call fails, the renames below take over.
    if (syscall(SYS_renameat2, AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_EXCHANGE) == 0) {
        QDir(staging).removeRecursively(); // now holds the older backup
        return true;
    }
#endif
    // Without an exchange: move the old one aside, then the new one in.
    const QString aside = staging + QStringLiteral(".old");
    QDir(aside).removeRecursively();
    if (!QDir().rename(target, aside))
        return false;
    // If the new folder can't move in, the old backup gets its name back.
    if (!QDir().rename(staging, target)) {
        QDir().rename(aside, target);
        return false;
    }
    QDir(aside).removeRecursively();
    return true;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // The flush makes a full disk show up here as a failure instead of when the file closes, where
    // nobody would see it.
    QFile file(path);
    return PrivateFiles::openForWriting(file, QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size() && file.flush()
           && file.error() == QFileDevice::NoError;
}

} // namespace

QStringList mountPoints(const QString &mountInfo)
{
    QStringList out;
    for (const QString &line : mountInfo.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char(' '));
        // The mount point is the fifth field: "40 25 8:17 / /mnt/disk rw" gives /mnt/disk. Shorter
        // lines are passed over.
        if (fields.size() > 4)
            out.append(unescapeMount(fields.at(4)));
    }
    return out;
}

// An unreadable table gives an empty text. volumeMounted() then takes drives as not connected,
// while paths outside the drive folders still pass.
QString readMountInfo()
{
    QFile file(QStringLiteral("/proc/self/mountinfo"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Goes by the path alone: /media/user/Stick/Work gives /media/user/Stick,
// /run/media/user/Stick/Work gives /run/media/user/Stick and /mnt/disk/Work gives /mnt/disk. Any
// other place, such as a home folder, gives an empty text and needs no mount check.
QString volumeOf(const QString &path)
{
    const QStringList parts = QDir::cleanPath(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const auto take = [&](int count) -> QString { return QLatin1Char('/') + parts.mid(0, count).join(QLatin1Char('/')); };
    if (parts.size() >= 3 && parts[0] == QLatin1String("media"))
        return take(3);
    if (parts.size() >= 2 && parts[0] == QLatin1String("media"))
        return take(2); // volumes mounted straight under /media
    if (parts.size() >= 4 && parts[0] == QLatin1String("run") && parts[1] == QLatin1String("media"))
        return take(4);
    if (parts.size() >= 2 && parts[0] == QLatin1String("mnt"))
        return take(2);
    return {};
}

// Climbs from the volume towards /media, /run/media or /mnt and stops before reaching it. For
// /media/Stick/Work the volume is first taken as /media/Stick/Work, which isn't in the table; one
// step up, /media/Stick is.
bool volumeMounted(const QString &path, const QString &mountInfo)
{
    const QString volume = volumeOf(path);
    if (volume.isEmpty())
        return true;
    const QStringList mounts = mountPoints(mountInfo);
    // A drive may also be mounted one level up, straight under /media.
    for (QString candidate = volume; candidate != QLatin1String("/media") && candidate != QLatin1String("/mnt")
                                     && candidate != QLatin1String("/run/media") && candidate.size() > 1;
         candidate = QFileInfo(candidate).path())
        if (mounts.contains(candidate))
            return true;
    return false;
}

// Applying it twice changes nothing, since a path that already ends in the backups folder's name,
// in whatever case, is returned without nesting another.
QString backupsFolder(const QString &picked)
{
    const QString clean = QDir::cleanPath(picked);
    if (QFileInfo(clean).fileName().compare(QLatin1String("Worklark Backups"), Qt::CaseInsensitive) == 0)
        return clean;
    return QDir(clean).filePath(QStringLiteral("Worklark Backups"));
}

std::variant<QString, Problem> resolveDestination(const QString &folder, const QString &pickedFolder,
                                                  const QString &shownPath, const QString &mountInfo,
                                                  const QString &mustExist)
{
    const Problem unreachable = Problem::unreachable(displayName(shownPath));
    if (!mustExist.isEmpty() && !QFileInfo(mustExist).isDir())
        return Problem::missingFolder(displayName(shownPath), mustExist);
    QString destination = folder;
    if (!pickedFolder.isEmpty()) {
        // A missing picked folder is refused at once unless its path lies on a drive; there the
        // mount check below decides.
        if (!QFileInfo(pickedFolder).isDir() && volumeOf(pickedFolder).isEmpty())
            return unreachable;
        destination = backupsFolder(pickedFolder);
    }
    // Has to come before makeFolder(): on a drive that is not connected, the folder would be made
    // on the system disk under the empty mount point.
    if (!volumeMounted(destination, mountInfo))
        return unreachable;
    if (!PrivateFiles::makeFolder(destination))
        return unreachable;
    return destination;
}

WriteOutcome write(const WriteRequest &request)
{
    const std::variant<QString, Problem> resolved =
        resolveDestination(request.folder, request.pickedFolder, request.shownPath,
                           request.mountInfo.isEmpty() ? readMountInfo() : request.mountInfo, request.mustExist);
    if (const Problem *problem = std::get_if<Problem>(&resolved))
        return *problem;
    const QDir destination(std::get<QString>(resolved));

    const QList<Listed> listed = list(destination.path());
    // Only the newest backup is compared. A suffix turns the check off, so a backup before a
    // restore gets its own folder even when the data is unchanged.
    if (request.suffix.isEmpty() && !listed.isEmpty() && listed.first().manifest
        && listed.first().manifest->dataHash == request.snapshot.manifest.dataHash)
        return std::optional<QString>();

    const QString base = folderName(request.snapshot.manifest.created, request.suffix);
    QString name = base;
    bool replace = false;
    if (request.suffix.isEmpty() && QFileInfo::exists(destination.filePath(base))) {
        // A newer backup of the same minute replaces an automatic one, never a
        // manual one: that then keeps its folder and this one takes a number.
        const std::optional<Listed> existing = readBackup(base, destination.path());
        replace = existing && existing->manifest && existing->manifest->automatic;
    }
    // Counts up from 2 until the name is free: with base and base-2 taken, it gives base-3. The
    // link test catches a dangling link, for which exists() says no.
    if (!replace)
        for (int n = 2; QFileInfo::exists(destination.filePath(name)) || QFileInfo(destination.filePath(name)).isSymLink(); ++n)
            name = base + QLatin1Char('-') + QString::number(n);

    // Staging sits beside the target, so the final rename stays on one file system and a
    // half-written backup never bears a real name.
    const QString staging = destination.filePath(QLatin1Char('.') + name + QStringLiteral(".partial"));
    const QString target = destination.filePath(name);
    const auto fail = [&] {
        QDir(staging).removeRecursively();
        QFile::remove(staging);
        return Problem::failed(QCoreApplication::translate("Backups", "Couldn't write the backup to “%1”. Is there room on it?")
                                   .arg(displayName(request.shownPath)));
    };
    // An interrupted run may have left something under this name; the two calls cover a folder and
    // a plain file.
    QDir(staging).removeRecursively();
    QFile::remove(staging);
    if (!PrivateFiles::makeFolder(staging))
        return fail();
    for (auto file = request.snapshot.files.cbegin(); file != request.snapshot.files.cend(); ++file)
        if (!writeFile(QDir(staging).filePath(file.key()), file.value()))
            return fail();
    if (!writeFile(QDir(staging).filePath(QLatin1String(kManifestFile)), encodeManifest(request.snapshot.manifest)))
        return fail();
    if (replace ? !replaceFolder(staging, target) : !QDir().rename(staging, target))
        return fail();
    // Listed again, so that the new backup counts among the newest.
    prune(list(destination.path()), request.now);
    return std::optional<QString>(target);
}

// Deletes only automatic backups with a readable manifest. Of those it keeps the seven newest, the
// newest of each local day within 14 days (1,209,600 seconds) and the newest of each month within
// 366 days (31,622,400 seconds). With ten made today and none before, seven stay and three go.
void prune(const QList<Listed> &newestFirst, const QDateTime &now)
{
    QList<const Listed *> candidates;
    for (const Listed &one : newestFirst)
        if (one.manifest && one.manifest->automatic)
            candidates.append(&one);
    QSet<QString> keep;
    for (qsizetype i = 0; i < candidates.size() && i < 7; ++i)
        keep.insert(candidates[i]->folder);
    QSet<QDate> days;
    QSet<QPair<int, int>> months;
    // Relies on the newest-first order: the first backup met for a day or month is its newest. A
    // creation time in the future gives a negative age, which passes both limits.
    for (const Listed *one : candidates) {
        const qint64 age = one->created.secsTo(now);
        const QDate day = one->created.toLocalTime().date();
        if (age < 1'209'600 && !days.contains(day)) {
            days.insert(day);
            keep.insert(one->folder);
        }
        const QPair<int, int> month(day.year(), day.month());
        if (age < 31'622'400 && !months.contains(month)) {
            months.insert(month);
            keep.insert(one->folder);
        }
    }
    for (const Listed *one : candidates)
        if (!keep.contains(one->folder))
            QDir(one->folder).removeRecursively();
}

} // namespace wl::Backups
