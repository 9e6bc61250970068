#pragma once

#include "mainwindow/MainWindowServices.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QDialog;
class QObject;
class QWidget;

namespace wl {

namespace Backups {
class Service;
}
class AppCatalog;
class CalendarSource;
class PhoneRelay;
class Focus;
class LoginItem;
class Sync;
class Wellbeing;
class Windows;
class Workspace;

// What the settings page works with beyond the main window's services. The page is
// built before the shell, so the shell fills in what lives there (language, the
// Dock mode, updates, restoring and removing); a hook left empty leaves its control
// without effect.
struct SettingsParts
{
    MainWindowServices services;
    Sync *sync = nullptr;
    Backups::Service *backups = nullptr;
    const Windows *windows = nullptr;
    CalendarSource *calendar = nullptr;
    PhoneRelay *phoneRelay = nullptr;
    LoginItem *loginItem = nullptr;
    const Workspace *workspace = nullptr;
    AppCatalog *catalog = nullptr;
    // Made on first use by the shell, so asked for each time.
    std::function<Focus *()> focus;
    std::function<Wellbeing *()> wellbeing;

    // Registers or removes the program as its own login item (a failure is logged).
    std::function<void(bool on)> setLaunchAtLogin;
    // Brings up the desktop's permission prompt for reading windows.
    std::function<void()> requestAccessibility;
    // Asks for permission to show alerts and play sounds; the answer is not used.
    std::function<void()> requestNotifications;
    // The showInDock setting changed: apply the matching policy at once.
    std::function<void()> applyDockPolicy;

    std::function<QString()> languageOverride;
    std::function<void(const QString &code)> setLanguageOverride;
    std::function<void(QWidget *parent)> askToRestartForLanguage;

    struct Updates
    {
        std::function<std::optional<QString>()> available;
        std::function<bool()> upToDate;
        std::function<bool()> hasController;
        // "Update": installs or shows the update window.
        std::function<void()> update;
        std::function<void()> check;
        // Calls changed on the context's thread whenever available or upToDate change.
        std::function<void(QObject *context, std::function<void()> changed)> watch;
    } updates;

    std::function<void(const QUrl &url)> openUrl;
    std::function<void(const QString &subject)> openSupportMail;

    // The backups folder: the open panel to pick another, and the file browser on it.
    std::function<void()> chooseBackupFolder;
    std::function<void()> showBackupFolder;
    // Picks a backup, confirms and restores it (the program restarts after).
    std::function<void()> restoreBackup;
    // The removal sheet; its own buttons close it. None: the removal is not available.
    std::function<QDialog *(QWidget *parent)> removeSheet;
};

} // namespace wl
