#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

namespace wl {

class FileManager;
class LoginItem;
class SecretStore;
class Settings;

// Takes away what the program put on this computer and quits. Backups are never touched.
namespace Uninstaller {

struct Item
{
    QUuid id;
    QString name;
    QStringList paths; // files or folders; the item exists when one of them does
    bool isHours = false;
};

// Every place the program writes, for this user. In test mode (a separate data
// folder) only the test's own data folder and settings, so a test run never
// touches the user's real files.
struct Places
{
    QString dataFolder;
    QString settingsFile;
    QString widgetFolder;
    QString oldWidgetFolder; // where earlier versions kept the widget's snapshot
    QString cacheFolder;
    QString runtimeFolder; // $XDG_RUNTIME_DIR/Worklark
    QString logFolder;
    QString autostartEntry;
    QStringList menuEntries; // desktop entries and icons the install wrote
    QStringList browserLinks; // the browsers' host manifests and the GNOME Shell extension
    QString mimeAppsFile;    // where the desktop keeps Worklark as the handler of worklark:// links
    QString backupsFolder;   // never listed, never removed
    QStringList programFiles; // to the trash
    bool testMode = false;

    // The standard places of this run, under the home folder the program writes to ($HOME).
    static Places standard(const QString &dataFile, const QString &backupsFolder);
};

// The items that exist now, in their order.
QList<Item> items(const Places &places);

// Under WORKLARK_TEST_REMOVE: "REMOVE " + step on standard output, flushed.
void log(const QString &step);

// Removes the file or folder at path, with everything in it, except the kept
// folder and what is inside it. Symbolic links are removed, never followed.
void removePath(const QString &path, const QString &kept);

// The shell that runs once the program has gone: it deletes the settings file
// once more (the program's last settings write may bring it back) and the
// emptied folder. The paths are the shell's arguments, never its command text.
QStringList lateCleanUpArguments(const QString &settingsFile, const QString &emptyFolder);

struct Tools
{
    LoginItem *loginItem = nullptr;
    SecretStore *secrets = nullptr;
    FileManager *trash = nullptr;
    Settings *settings = nullptr;
    QStringList secretNames; // the account key and the staff pass
    std::function<void()> stopLogging; // the log folder goes too: nothing may write it again
    std::function<void(const QString &program, const QStringList &arguments)> startDetached;
    std::function<void()> exitLater; // ends the process in three seconds whatever happens
    std::function<void()> quit;
};

// The removal: freeze writes, login entry off, settings cleared, files and keyring
// items removed, the program to the trash, the late clean-up, the fallback exit, quit.
void removeEverything(bool keepHours, const Places &places, const Tools &tools);

} // namespace Uninstaller
} // namespace wl
