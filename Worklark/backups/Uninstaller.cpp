/*
 * Finds what the program left for this user, deletes it and ends the process. Places::standard
 * works out the paths, items narrows them to what exists, and removeEverything hands those to
 * removePath. The backups folder is checked twice: items drops paths inside it, and removePath
 * spares it when it lies within a folder being removed. The order in removeEverything matters,
 * since a running program could write back what was just deleted.
 */
#include "Uninstaller.h"

#include "BackupService.h"
#include "Relaunch.h"
#include "datastore/WritesFrozen.h"
#include "platform/Paths.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/linux/AutostartLoginItem.h"
#include "widgetshared/WidgetSnapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>


namespace wl::Uninstaller {

namespace {

// Desktop entries, icons and browser manifests are looked up by this name, so it must equal the
// one they were installed under.
const QString kOwnID = QStringLiteral("nl.tobrindunhaveld.worklark");

QString xdgFolder(const char *variable, const QString &home, const QString &belowHome)
{
    const QString value = qEnvironmentVariable(variable);
    return QDir::cleanPath(!value.isEmpty() && QDir::isAbsolutePath(value) ? value : home + u'/' + belowHome);
}

// QFileInfo::exists follows links and reports a dangling one as missing; the second test still
// finds it, so it gets removed too.
bool exists(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A folder counts as inside itself. The added slash keeps /home/a/Worklark from passing as inside
// /home/a/Work.
bool inside(const QString &path, const QString &folder)
{
    const QString clean = QDir::cleanPath(path);
    const QString base = QDir::cleanPath(folder);
    return clean == base || clean.startsWith(base + u'/');
}

// A program the user put in their own folders; one a package installed for everyone stays.
bool userInstalled(const QString &file, const QString &home)
{
    const QFileInfo info(file);
    // Moving a file away needs write permission on its folder, not on the file, so the folder is
    // what is tested.
    return info.isFile() && inside(info.absoluteFilePath(), home) && QFileInfo(info.absolutePath()).isWritable();
}

// Takes the worklark:// handler out of a mimeapps.list, leaving every other line as it was.
void forgetLinkHandler(const QString &mimeAppsFile)
{
    QFile file(mimeAppsFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return;
    }
    const QByteArray text = file.readAll();
    file.close();
    QByteArrayList kept;
    // Splitting and joining at the same character keeps a final line break, since the text after
    // it becomes an empty last part. The entry is matched under every section heading.
    for (const QByteArray &line : text.split('\n')) {
        if (!line.trimmed().startsWith("x-scheme-handler/worklark=")) {
            kept.append(line);
        }
    }
    const QByteArray changed = kept.join('\n');
    if (changed != text) {
        // The new text goes to a temporary file that replaces the list on commit, so a failed
        // write leaves the old list whole.
        QSaveFile out(mimeAppsFile);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(changed);
            out.commit();
        }
    }
}

} // namespace

Places Places::standard(const QString &dataFile, const QString &backupsFolder)
{
    Places places;
    // The home the program writes under ($HOME), so a removal finds what this run made.
    const QString home = Paths::homeFolder();
    const QString data = xdgFolder("XDG_DATA_HOME", home, QStringLiteral(".local/share"));
    places.testMode = Backups::testMode();
    // In test mode the separate data folder itself.
    places.dataFolder = places.testMode ? Paths::dataFolder() : QFileInfo(dataFile).absolutePath();
    places.settingsFile = Settings::defaultFile();
    places.backupsFolder = backupsFolder;
    // In a test run these fields stay empty, and items skips empty paths.
    if (!places.testMode) {
        places.widgetFolder = WidgetSnapshot::folder();
        places.oldWidgetFolder = data + u'/' + WidgetSnapshot::groupIdentifier();
        places.cacheFolder = xdgFolder("XDG_CACHE_HOME", home, QStringLiteral(".cache")) + QStringLiteral("/Worklark");
        places.logFolder = Paths::logFolder();
        // Private copies made while the session runs; gone at logout, but not before it.
        const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
        // This variable has no fallback folder; when it is unset, runtimeFolder stays empty.
        if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
            places.runtimeFolder = QDir::cleanPath(runtime) + QStringLiteral("/Worklark");
        }
        places.autostartEntry = AutostartLoginItem::standardEntryFile(kOwnID);
        const QString applications = data + QStringLiteral("/applications/");
        places.menuEntries = {applications + kOwnID + QStringLiteral(".desktop"),
                              applications + kOwnID + QStringLiteral(".widget.desktop")};
        // Icons lie in a subfolder per size and may be .png or .svg, hence the recursive search
        // with an open ending.
        QDirIterator icons(data + QStringLiteral("/icons/hicolor"), {kOwnID + QStringLiteral(".*")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (icons.hasNext()) {
            places.menuEntries.append(icons.next());
        }
        const QString config = xdgFolder("XDG_CONFIG_HOME", home, QStringLiteral(".config"));
        const QString manifest = u'/' + kOwnID + QStringLiteral(".json");
        places.browserLinks = {config + QStringLiteral("/chromium/NativeMessagingHosts") + manifest,
                               config + QStringLiteral("/google-chrome/NativeMessagingHosts") + manifest,
                               home + QStringLiteral("/.mozilla/native-messaging-hosts") + manifest,
                               data + QStringLiteral("/gnome-shell/extensions/worklark@tobrindunhaveld.nl")};
        places.mimeAppsFile = config + QStringLiteral("/mimeapps.list");
    }
    // The program goes to the trash where the user installed it; in test mode the
    // trash is a sim one, so the built program stays.
    const QString program = Backups::programToRelaunch();
    if (places.testMode || userInstalled(program, home)) {
        places.programFiles.append(program);
        const QString widget = QFileInfo(program).absolutePath() + QStringLiteral("/worklark-widget");
        // With APPIMAGE set the program is that single file, so a worklark-widget lying beside it
        // is not taken along.
        if (qEnvironmentVariable("APPIMAGE").isEmpty() && QFileInfo(widget).isFile()) {
            places.programFiles.append(widget);
        }
    }
    return places;
}

QList<Item> items(const Places &places)
{
    const QList<Item> candidates = {
        {{}, QCoreApplication::translate("Uninstaller", "Your projects, clients and hours"), {places.dataFolder}, true},
        {{}, QCoreApplication::translate("Uninstaller", "Settings"), {places.settingsFile}, false},
        {{}, QCoreApplication::translate("Uninstaller", "The widget's data"), {places.widgetFolder, places.oldWidgetFolder}, false},
        {{}, QCoreApplication::translate("Uninstaller", "Caches"), {places.cacheFolder, places.runtimeFolder}, false},
        {{}, QCoreApplication::translate("Uninstaller", "Logs"), {places.logFolder}, false},
        {{}, QCoreApplication::translate("Uninstaller", "Its menu entries and icon"), places.menuEntries, false},
        {{}, QCoreApplication::translate("Uninstaller", "Its links to the browsers and GNOME Shell"), places.browserLinks, false},
    };
    QList<Item> found;
    for (Item item : candidates) {
        // A path inside the backups folder is dropped, but one that contains it stays: with
        // backups in /d/Backups, /d is still listed and removePath spares the inner folder.
        item.paths.removeIf([&](const QString &path) {
            // A test run keeps to its own data folder, whatever the places say.
            return path.isEmpty() || !exists(path) || (places.testMode && !inside(path, places.dataFolder))
                || (!places.backupsFolder.isEmpty() && inside(path, places.backupsFolder));
        });
        if (!item.paths.isEmpty()) {
            // Ids are new at each call, so an id from one list can't be looked up in a later one.
            item.id = QUuid::createUuid();
            found.append(item);
        }
    }
    return found;
}

void log(const QString &step)
{
    if (qEnvironmentVariableIsSet("WORKLARK_TEST_REMOVE")) {
        Backups::sayOnStandardOutput(QStringLiteral("REMOVE ") + step);
    }
}

void removePath(const QString &path, const QString &kept)
{
    const QFileInfo info(path);
    if (!kept.isEmpty() && inside(path, kept)) {
        return;
    }
    // isDir follows links, so the link test is needed here; without it a link to a folder would be
    // entered and its target emptied.
    if (info.isSymLink() || !info.isDir()) {
        QFile::remove(path);
        return;
    }
    // A folder above the kept one must survive as well. With path /d and kept /d/Backups,
    // everything else in /d goes, while both folders stay.
    const bool holdsKept = !kept.isEmpty() && inside(kept, path);
    // Hidden and System bring in dot files and dangling links; one entry left out would make rmdir
    // fail, as it removes only empty folders.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries) {
        removePath(entry.filePath(), kept);
    }
    if (!holdsKept) {
        QDir().rmdir(path);
    }
}

QStringList lateCleanUpArguments(const QString &settingsFile, const QString &emptyFolder)
{
    // The pause gives the program time to exit. An empty $2 skips the folder, and rmdir leaves a
    // folder that still holds something, such as backups.
    const QString script = QStringLiteral(
        "sleep 2; rm -f -- \"$1\" \"$1.lock\"; if [ -n \"$2\" ]; then rmdir -- \"$2\" 2>/dev/null; fi; exit 0");
    return {QStringLiteral("-c"), script, QStringLiteral("worklark-remove"), settingsFile, emptyFolder};
}

void removeEverything(bool keepHours, const Places &places, const Tools &tools)
{
    // Comes before any removal, so that a later save can't bring a deleted file back.
    freezeWrites();
    log(QStringLiteral("start"));

    // The autostart entry is the user's real one: a test run leaves it alone.
    if (!places.testMode) {
        if (tools.loginItem) {
            tools.loginItem->setEnabled(false);
        }
        if (!places.autostartEntry.isEmpty()) {
            QFile::remove(places.autostartEntry);
        }
    }
    log(QStringLiteral("login item off"));

    if (tools.settings) {
        // The keys are copied first because the loop removes them from the same store.
        const QStringList keys = tools.settings->allKeys();
        for (const QString &key : keys) {
            tools.settings->remove(key);
        }
        // Pending changes are written out now, while the file still exists; written after the
        // removal below, they would create it again.
        tools.settings->sync();
    }

    if (tools.stopLogging && !places.testMode) {
        tools.stopLogging();
    }
    // The list is built afresh, so it covers what is on disk now. When the hours are kept, the
    // data folder is skipped as a whole.
    for (const Item &item : items(places)) {
        if (keepHours && item.isHours) {
            continue;
        }
        for (const QString &path : item.paths) {
            removePath(path, places.backupsFolder);
        }
    }
    if (!places.testMode && !places.mimeAppsFile.isEmpty()) {
        forgetLinkHandler(places.mimeAppsFile);
    }
    if (tools.secrets) {
        for (const QString &name : tools.secretNames) {
            tools.secrets->remove(name);
        }
    }
    log(QStringLiteral("files removed, permissions reset"));

    if (tools.trash) {
        // On Linux the file of a running program can be moved, so the process carries on with the
        // steps below.
        for (const QString &file : places.programFiles) {
            tools.trash->moveToTrash(file);
        }
    }
    log(QStringLiteral("app to the Trash, quitting"));

    if (tools.startDetached && !places.settingsFile.isEmpty()) {
        const QString settingsFolder = QFileInfo(places.settingsFile).absolutePath();
        // Only a test run that keeps the hours passes no folder; the shell then deletes just the
        // settings file and its lock.
        const bool folderGoes = !places.testMode || !keepHours;
        tools.startDetached(QStringLiteral("/bin/sh"),
                            lateCleanUpArguments(places.settingsFile, folderGoes ? settingsFolder : QString()));
    }
    // Set up before quit, so the process still ends if an orderly quit gets stuck.
    if (tools.exitLater) {
        tools.exitLater();
    }
    if (tools.quit) {
        tools.quit();
    }
}

} // namespace wl::Uninstaller
