/*
 * Turns desktop entry files into application lists, working in two directions. A scan goes from
 * files to ids: scanFolder() builds an id from the path below the folder, and installedApp() reads
 * the entry and settles whether that id is listed. runningApps() goes from ids back to files
 * through desktopEntryPath(), so the suffix, the dash rule and the depth limit must stay the same
 * on both sides. One ScanState serves all folders of a scan, which lets earlier folders override
 * later ones. Both lists pass through includes() and end in name order.
 */
#include "AppCatalogScan.h"

#include "platform/Workspace.h"
#include "platform/linux/AppIdentities.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTextStream>

#include <algorithm>

namespace wl::AppCatalogScan {

namespace {

const QString ownBundleID = QStringLiteral("nl.tobrindunhaveld.worklark");
const QString entrySuffix = QStringLiteral(".desktop");

// A scanned folder is entered down to three levels below it.
constexpr int deepestEnteredDepth = 2;

bool isExcludedFileManager(const QString &bundleID)
{
    return bundleID == QLatin1String("com.apple.finder") || linuxApps::linuxFileManagers().contains(bundleID);
}

// Resolves backslash escapes in one pass, so an escaped backslash followed by "s" stays a
// backslash and an "s" and does not turn into a blank. An unknown escape loses its backslash and
// keeps the character after it.
QString unescapeValue(const QString &value)
{
    QString result;
    result.reserve(value.size());
    for (qsizetype index = 0; index < value.size(); ++index) {
        const QChar character = value.at(index);
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (character != u'\\' || index + 1 == value.size()) {
            result.append(character);
            continue;
        }
        const QChar next = value.at(++index);
        switch (next.unicode()) {
        case 's':
            result.append(u' ');
            break;
        case 'n':
            result.append(u'\n');
            break;
        case 't':
            result.append(u'\t');
            break;
        case 'r':
            result.append(u'\r');
            break;
        default:
            result.append(next);
            break;
        }
    }
    return result;
}

// The locale suffixes a localized key may carry, most specific first.
QStringList localeKeys()
{
    const QString name = QLocale().name(); // e.g. de_DE
    QStringList keys;
    keys.append(name);
    const qsizetype underscore = name.indexOf(u'_');
    // A name without an underscore, such as "C", yields just the one key.
    if (underscore > 0) {
        keys.append(name.left(underscore));
    }
    return keys;
}

// For de_DE and the key Name this tries Name[de_DE], then Name[de], then plain Name. An empty
// translation counts as missing, and a key absent in every form gives an empty text.
QString localizedValue(const QHash<QString, QString> &values, const QString &key)
{
    for (const QString &locale : localeKeys()) {
        const auto found = values.constFind(key + u'[' + locale + u']');
        if (found != values.constEnd() && !found->isEmpty()) {
            return *found;
        }
    }
    return values.value(key);
}

bool isTrue(const QString &value)
{
    return value.trimmed() == QLatin1String("true");
}

// Reverses the id building of scanFolder(). A dash may be part of a file name or stand for a
// folder boundary, so each split is tried. For "a-b-c" that is a-b-c.desktop here, then "b-c"
// below folder a, then "c" below folder a-b. The recursion splits the rest in the same way.
QString findEntryBelow(const QString &folder, const QString &id, int depth)
{
    const QString direct = folder + u'/' + id + entrySuffix;
    if (QFileInfo(direct).isFile()) {
        return direct;
    }
    // Checked after the direct file, so a folder at depth 3 is still searched for the file itself
    // but not entered further.
    if (depth > deepestEnteredDepth) {
        return {};
    }
    // Sub-folder names became dash-separated parts of the id.
    for (qsizetype dash = id.indexOf(u'-'); dash > 0; dash = id.indexOf(u'-', dash + 1)) {
        const QString subFolder = folder + u'/' + id.left(dash);
        if (QFileInfo(subFolder).isDir()) {
            const QString found = findEntryBelow(subFolder, id.mid(dash + 1), depth + 1);
            if (!found.isEmpty()) {
                return found;
            }
        }
    }
    return {};
}

QUrl executableUrl(qint64 pid)
{
    if (pid <= 0) {
        return {};
    }
    // The link gives no target when the process has ended or may not be inspected; the empty URL
    // then makes runningApps() leave the application out.
    const QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    return target.isEmpty() ? QUrl() : QUrl::fromLocalFile(target);
}

} // namespace

QStringList applicationFolders()
{
    QStringList dataFolders;
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // A relative path would depend on the working directory, so it is treated like an unset
    // variable.
    if (dataHome.isEmpty() || QDir::isRelativePath(dataHome)) {
        dataHome = QDir::homePath() + QStringLiteral("/.local/share");
    }
    dataFolders.append(dataHome);
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty()) {
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    }
    for (const QString &folder : dataDirs.split(u':', Qt::SkipEmptyParts)) {
        if (!QDir::isRelativePath(folder)) {
            dataFolders.append(folder);
        }
    }
    QStringList folders;
    for (const QString &folder : std::as_const(dataFolders)) {
        // Paths are cleaned before the comparison, so "/usr/share/" and "/usr/share" give one
        // folder. The first occurrence keeps its place, and with it its priority.
        const QString applications = QDir::cleanPath(folder + QStringLiteral("/applications"));
        if (!folders.contains(applications)) {
            folders.append(applications);
        }
    }
    return folders;
}

QList<InstalledApp> scanInstalledApps(const QStringList &folders)
{
    ScanState state;
    for (const QString &folder : folders) {
        // The state carries over from folder to folder: an id decided in an earlier one is skipped
        // in those that follow.
        scanFolder(folder, QString(), 0, state);
    }
    QList<InstalledApp> apps = state.apps.values();
    // The hash has no order of its own; start from the ids so equal names sort the same way every run.
    std::sort(apps.begin(), apps.end(),
        [](const InstalledApp &left, const InstalledApp &right) { return left.bundleID < right.bundleID; });
    sortAppsByName(apps);
    return apps;
}

void scanFolder(const QString &folder, const QString &idPrefix, int depth, ScanState &state)
{
    const QDir dir(folder);
    // Hidden entries are left out because the filter does not ask for them.
    const QFileInfoList children = dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &child : children) {
        const QString fileName = child.fileName();
        if (fileName.endsWith(entrySuffix)) {
            // The id is the path below the scanned folder with dashes for slashes and no suffix:
            // tools/edit.desktop becomes "tools-edit". A directory with this suffix also lands
            // here, is rejected by readDesktopEntry() and is not entered.
            installedApp(child.filePath(), idPrefix + fileName.chopped(entrySuffix.size()), state);
            continue;
        }
        // The scanned folder has depth 0, so a child of a depth 2 folder is still entered, as
        // depth 3, and its own sub-folders are not.
        if (depth <= deepestEnteredDepth && child.isDir()) {
            scanFolder(child.filePath(), idPrefix + fileName + u'-', depth + 1, state);
        }
    }
}

void installedApp(const QString &entryPath, const QString &id, ScanState &state)
{
    if (id.isEmpty() || state.decided.contains(id)) {
        return;
    }
    const std::optional<DesktopEntry> entry = readDesktopEntry(entryPath);
    // Returns before the id is decided, so an unreadable, nameless or non-application entry leaves
    // the id open for a later folder.
    if (!entry || !entry->application || entry->name.isEmpty()) {
        return;
    }
    // A hidden entry also hides entries of the same id in folders of lower priority.
    state.decided.insert(id);
    if (entry->hidden || !includes(id)) {
        return;
    }
    QString name = entry->name;
    name.remove(QStringLiteral(".app"));
    state.apps.insert(id, InstalledApp { id, name, QUrl::fromLocalFile(entryPath) });
}

// Collects the keys of the entry group first and interprets them afterwards, because a translated
// key may come before or after the plain one.
std::optional<DesktopEntry> readDesktopEntry(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    QTextStream stream(&file);
    QHash<QString, QString> values;
    bool inEntryGroup = false;
    bool sawEntryGroup = false;
    QString line;
    while (stream.readLineInto(&line)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(u'#')) {
            continue;
        }
        if (trimmed.startsWith(u'[')) {
            // The next group header ends the reading; keys of later groups, such as a Name
            // belonging to an action, must not mix with the application's own.
            if (inEntryGroup) {
                break;
            }
            inEntryGroup = trimmed == QLatin1String("[Desktop Entry]");
            sawEntryGroup = sawEntryGroup || inEntryGroup;
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        // Skips keys before the entry group, lines without "=" and lines with nothing in front of
        // it.
        if (!inEntryGroup || equals <= 0) {
            continue;
        }
        const QString key = trimmed.left(equals).trimmed();
        // The first of several equal keys wins.
        if (!values.contains(key)) {
            values.insert(key, unescapeValue(trimmed.mid(equals + 1).trimmed()));
        }
    }
    if (!sawEntryGroup) {
        return std::nullopt;
    }
    DesktopEntry entry;
    entry.name = localizedValue(values, QStringLiteral("Name"));
    entry.icon = localizedValue(values, QStringLiteral("Icon"));
    // Without a Type the value is empty, so application stays false and installedApp() passes over
    // the entry.
    entry.application = values.value(QStringLiteral("Type")) == QLatin1String("Application");
    entry.hidden = isTrue(values.value(QStringLiteral("Hidden"))) || isTrue(values.value(QStringLiteral("NoDisplay")));
    return entry;
}

QString desktopEntryPath(const QString &id, const QStringList &folders)
{
    // The id becomes part of a path, so a slash in it could lead out of the given folders.
    if (id.isEmpty() || id.contains(u'/')) {
        return {};
    }
    for (const QString &folder : folders) {
        const QString found = findEntryBelow(folder, id, 0);
        if (!found.isEmpty()) {
            return found;
        }
    }
    return {};
}

bool includes(const QString &bundleID)
{
    return bundleID != ownBundleID && !isExcludedFileManager(bundleID);
}

QList<InstalledApp> runningApps(const Workspace &workspace, const QStringList &folders)
{
    QList<InstalledApp> apps;
    const QList<RunningApp> running = workspace.runningApps();
    for (const RunningApp &app : running) {
        if (!app.regular || app.bundleID.isEmpty() || !includes(app.bundleID)) {
            continue;
        }
        const QString entry = desktopEntryPath(app.bundleID, folders);
        // Without a desktop entry the executable's own path stands in. An application with neither
        // is dropped, since it would have no URL.
        const QUrl url = entry.isEmpty() ? executableUrl(app.pid) : QUrl::fromLocalFile(entry);
        if (url.isEmpty()) {
            continue;
        }
        apps.append(InstalledApp { app.bundleID, app.name.isEmpty() ? app.bundleID : app.name, url });
    }
    sortAppsByName(apps);
    return apps;
}

void sortAppsByName(QList<InstalledApp> &apps)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Stability is what keeps the id order scanInstalledApps() sets up beforehand for names that
    // compare equal.
    std::stable_sort(apps.begin(), apps.end(), [&collator](const InstalledApp &left, const InstalledApp &right) {
        return collator.compare(left.name, right.name) < 0;
    });
}

} // namespace wl::AppCatalogScan
