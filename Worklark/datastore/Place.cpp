/*
 * Describes where work happens, as a named project, a folder or a new file, and decides whether
 * two such places belong to the same work. Projects compare by name; folders compare by their
 * position in the tree, and neighbours count together only if their shared parent is not a generic
 * folder such as Documents or a disk's top. What is generic is judged from fixed lists, the home
 * folder and the user's own folder settings. Those last two are read once per process and then
 * kept. Paths are handled as text, without looking at the disk.
 */
#include "Place.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <pwd.h>
#include <unistd.h>

namespace wl {

namespace {

// These prefixes mark the kind within key(); a project's key is its bare name.
const QString folderPrefix = QStringLiteral("folder:");
const QString newFileKey = QStringLiteral("newfile:");

QString readHomeFolder()
{
    // The user database names the real home even when the environment points HOME elsewhere.
    if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir && entry->pw_dir[0] != '\0') {
        return QString::fromLocal8Bit(entry->pw_dir);
    }
    // Reached when the user has no entry or the entry names no home.
    return QDir::homePath();
}

// Makes quotes, backslashes and control characters visible, so a description stays on one line
// with clear ends.
QString escapedForDescription(const QString &text)
{
    QString result;
    result.reserve(text.size() + 2);
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'"':
            result += QStringLiteral("\\\"");
            break;
        case u'\\':
            result += QStringLiteral("\\\\");
            break;
        case u'\n':
            result += QStringLiteral("\\n");
            break;
        case u'\r':
            result += QStringLiteral("\\r");
            break;
        case u'\t':
            result += QStringLiteral("\\t");
            break;
        default:
            if (character.unicode() < 0x20 || character.unicode() == 0x7f) {
                result += QStringLiteral("\\u{") % QString::number(character.unicode(), 16).toUpper()
                    % QLatin1Char('}');
            } else {
                result += character;
            }
        }
    }
    return result;
}

bool isOrIsInside(const QString &path, const QString &folder)
{
    // The added slash keeps /usr from covering /usrlocal.
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// A volume's own top folder names a disk, not a project.
bool isVolumeTop(const QString &path)
{
    struct Root
    {
        QString prefix;
        // The highest number of path components that still counts as a top, the prefix's own
        // included. /media/user/disk has 3 and is one; /media/user/disk/work has 4 and is not.
        int topComponents;
    };
    static const Root roots[] = {
        {QStringLiteral("/Volumes/"), 2},
        // Linux mounts: /mnt/<disk>, /media/<user>/<disk>, /run/media/<user>/<disk>.
        {QStringLiteral("/mnt/"), 2},
        {QStringLiteral("/media/"), 3},
        {QStringLiteral("/run/media/"), 4},
    };
    for (const Root &root : roots) {
        if (path.startsWith(root.prefix) && FolderPaths::componentCount(path) <= root.topComponents) {
            return true;
        }
    }
    return false;
}

// Compares whole paths only, so a folder inside Documents is not generic by this test. home must
// have no trailing slash, because the names joined to it begin with one.
bool isExactGeneric(const QString &path, const QString &home)
{
    static const QStringList fixed = {
        QStringLiteral("/"),
        QStringLiteral("/Volumes"),
        QStringLiteral("/Users"),
        QStringLiteral("/home"),
        QStringLiteral("/media"),
        QStringLiteral("/mnt"),
        QStringLiteral("/run/media"),
    };
    static const QStringList belowHome = {
        QString(),
        QStringLiteral("/Desktop"),
        QStringLiteral("/Downloads"),
        QStringLiteral("/Documents"),
        QStringLiteral("/Pictures"),
        QStringLiteral("/Movies"),
        QStringLiteral("/Music"),
        QStringLiteral("/Library/CloudStorage"),
        QStringLiteral("/Library/Mobile Documents"),
        // The remaining standard folders of a Linux home.
        QStringLiteral("/Videos"),
        QStringLiteral("/Public"),
        QStringLiteral("/Templates"),
    };
    if (fixed.contains(path)) {
        return true;
    }
    if (!path.startsWith(home)) {
        return false;
    }
    // The prefix test above also lets /home/ab through for the home /home/a, but the remaining "b"
    // is not in the list.
    return belowHome.contains(path.mid(home.size()));
}

bool isSystemPlace(const QString &path, const QString &home)
{
    // Plain prefixes on purpose: "/private", "/var" and "/tmp" also cover their look-alikes.
    static const QStringList plainPrefixes = {
        QStringLiteral("/private"),
        QStringLiteral("/var"),
        QStringLiteral("/tmp"),
    };
    static const QStringList linuxSystemFolders = {
        QStringLiteral("/proc"),
        QStringLiteral("/sys"),
        QStringLiteral("/dev"),
        QStringLiteral("/usr"),
        QStringLiteral("/etc"),
    };
    for (const QString &prefix : plainPrefixes) {
        if (path.startsWith(prefix)) {
            return true;
        }
    }
    for (const QString &folder : linuxSystemFolders) {
        if (isOrIsInside(path, folder)) {
            return true;
        }
    }
    const QString library = home + QStringLiteral("/Library/");
    // Everything below the user's Library is system ground except the contents of its two cloud
    // folders, where real work can lie.
    if (path.startsWith(library) && !path.startsWith(library + QStringLiteral("CloudStorage/"))
        && !path.startsWith(library + QStringLiteral("Mobile Documents/"))) {
        return true;
    }
    // The Linux counterparts of the per-user library.
    static const QStringList hiddenLibraries = {
        QStringLiteral("/.local"),
        QStringLiteral("/.config"),
        QStringLiteral("/.cache"),
    };
    for (const QString &hidden : hiddenLibraries) {
        if (isOrIsInside(path, home + hidden)) {
            return true;
        }
    }
    return false;
}

// The folders that the Linux cloud-storage clients keep in the home folder; their
// top folder holds every client's work, like a provider's folder under CloudStorage.
bool isSyncedFolderTop(const QString &path, const QString &home)
{
    static const QStringList roots = {
        QStringLiteral("Dropbox"),     QStringLiteral("Nextcloud"),    QStringLiteral("ownCloud"),
        QStringLiteral("OneDrive"),    QStringLiteral("pCloudDrive"),  QStringLiteral("pCloud Drive"),
        QStringLiteral("Sync"),        QStringLiteral("Google Drive"), QStringLiteral("GoogleDrive"),
        QStringLiteral("gdrive"),      QStringLiteral("Insync"),       QStringLiteral("MEGA"),
        QStringLiteral("MEGAsync"),    QStringLiteral("Seafile"),      QStringLiteral("Box"),
        QStringLiteral("Box Sync"),    QStringLiteral("Yandex.Disk"),  QStringLiteral("kDrive"),
        QStringLiteral("Proton Drive"), QStringLiteral("SpiderOak Hive"), QStringLiteral("Tresorit Drive"),
        QStringLiteral("Syncthing"),   QStringLiteral("Resilio Sync"), QStringLiteral("Cloud"),
    };
    if (!path.startsWith(home + QLatin1Char('/'))) {
        return false;
    }
    const QString below = path.mid(home.size() + 1);
    // Only a folder directly in the home folder can be a top; Dropbox/Client below it is already
    // somebody's work.
    if (below.contains(QLatin1Char('/'))) {
        return false;
    }
    // Clients with several accounts name each folder "Dropbox (Company)", "OneDrive - Company".
    for (const QString &root : roots) {
        // Requiring the separator after the name keeps a folder such as Boxes from passing for
        // Box.
        if (below == root || below.startsWith(root + QStringLiteral(" (")) || below.startsWith(root + QStringLiteral(" - "))) {
            return true;
        }
    }
    return false;
}

bool isCloudProviderTop(const QString &path, const QString &home)
{
    // The 3 stands for Library, CloudStorage and the provider's folder. With the home /home/a the
    // limit is 5 components, so a folder inside the provider's has 6 and is not a top.
    return path.startsWith(home + QStringLiteral("/Library/CloudStorage/"))
        && FolderPaths::componentCount(path) <= FolderPaths::componentCount(home) + 3;
}

} // namespace

Place Place::project(const QString &name)
{
    return Place{Kind::Project, name};
}

Place Place::folder(const QString &path)
{
    return Place{Kind::Folder, path};
}

Place Place::newFile()
{
    return Place{Kind::NewFile, QString()};
}

// Call it on the earlier place: for folders the direction matters, since sameWork() allows a step
// down of any depth but limits a step up.
bool Place::matches(const Place &newer) const
{
    if (kind != newer.kind) {
        return false;
    }
    switch (kind) {
    case Kind::Project:
        return text.compare(newer.text, Qt::CaseInsensitive) == 0;
    case Kind::Folder:
        return FolderPaths::sameWork(text, newer.text);
    case Kind::NewFile:
        return true;
    }
    return false;
}

// Keeps the letter case of a project's name, so two places can match and still have different
// keys.
QString Place::key() const
{
    switch (kind) {
    case Kind::Project:
        return text;
    case Kind::Folder:
        return folderPrefix + text;
    case Kind::NewFile:
        return newFileKey;
    }
    return QString();
}

QString Place::description() const
{
    switch (kind) {
    case Kind::Project:
        return QStringLiteral("project(\"") % escapedForDescription(text) % QStringLiteral("\")");
    case Kind::Folder:
        return QStringLiteral("folder(\"") % escapedForDescription(text) % QStringLiteral("\")");
    case Kind::NewFile:
        return QStringLiteral("newFile");
    }
    return QString();
}

// Hashes the exact text, which is stricter than matches(): names that differ only in case match
// but usually hash differently.
size_t qHash(const Place &place, size_t seed) noexcept
{
    return qHashMulti(seed, static_cast<int>(place.kind), place.text);
}

QString homeFolder()
{
    // Read on the first call and kept, so a home folder changed later is not noticed while the
    // program runs.
    static const QString home = readHomeFolder();
    return home;
}

bool isGenericFolder(const QString &path)
{
    return isGenericFolder(path, homeFolder());
}

bool isGenericFolder(const QString &path, const QString &home)
{
    return isGenericFolder(path, home, userFolders());
}

// The shorter overloads fill in the real home and user folders and end here. One passing test is
// enough. The user's own folders count only as exact paths, so folders inside them stay specific.
bool isGenericFolder(const QString &path, const QString &home, const QStringList &userFolders)
{
    return isExactGeneric(path, home) || userFolders.contains(path) || isSystemPlace(path, home) || isVolumeTop(path)
        || isCloudProviderTop(path, home) || isSyncedFolderTop(path, home);
}

// Reads lines such as XDG_DOCUMENTS_DIR="$HOME/Papers", which gives /home/a/Papers for the home
// /home/a. Lines in another form are skipped rather than failing the whole file.
QStringList parseUserFolders(const QByteArray &userDirs, const QString &home)
{
    QStringList folders;
    for (const QByteArray &rawLine : userDirs.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.startsWith(QLatin1Char('#')) || !line.startsWith(QStringLiteral("XDG_"))) {
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        // Without an equals sign the position is -1 and this takes the whole line, which the next
        // check then rejects.
        QString value = line.mid(equals + 1).trimmed();
        // The minimum of two characters stops a single quote mark from counting as both the
        // opening and the closing one.
        if (equals < 0 || value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"'))) {
            continue;
        }
        value = value.mid(1, value.size() - 2);
        if (value.startsWith(QStringLiteral("$HOME"))) {
            // 5 is the length of "$HOME".
            value = home + value.mid(5);
        }
        if (!value.startsWith(QLatin1Char('/'))) {
            continue;
        }
        // Removes trailing slashes and dot parts, because these folders are later compared as
        // exact text.
        value = QDir::cleanPath(value);
        if (!folders.contains(value)) {
            folders.append(value);
        }
    }
    return folders;
}

QStringList userFolders()
{
    static const QStringList folders = [] {
        QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (config.isEmpty()) {
            config = QDir::homePath() + QStringLiteral("/.config");
        }
        QFile file(config + QStringLiteral("/user-dirs.dirs"));
        // A file that cannot be opened gives an empty list, and that too is kept for the rest of
        // the run.
        return file.open(QIODevice::ReadOnly) ? parseUserFolders(file.readAll(), homeFolder()) : QStringList();
    }();
    return folders;
}

namespace FolderPaths {

// Empty parts do not count, so "/" has 0 components and "/a/b/" has 2.
int componentCount(const QString &path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts).size();
}

// The parent of "/a/b" is "/a"; that of "/a" and of "/" itself is "/".
QString parent(const QString &path)
{
    QStringList components = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!components.isEmpty()) {
        components.removeLast();
    }
    return QLatin1Char('/') + components.join(QLatin1Char('/'));
}

bool sameWork(const QString &earlier, const QString &later)
{
    if (later == earlier || later.startsWith(earlier + QLatin1Char('/'))) {
        return true;
    }
    if (earlier.startsWith(later + QLatin1Char('/'))) {
        // A step up of one or two levels stays in the project; further up it leaves it.
        return componentCount(earlier) - componentCount(later) < 3;
    }
    // Neither folder contains the other here, so only direct neighbours can still match. Two
    // folders in /srv/shop belong together, while two in the user's Documents do not, because
    // Documents is generic.
    const QString sharedParent = parent(earlier);
    return sharedParent == parent(later) && !isGenericFolder(sharedParent);
}

} // namespace FolderPaths

} // namespace wl
