#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace wl {

class FileManager;
class Tracker;

namespace Backups {
class Service;
}

// The panels and alerts of choosing the backups folder and of a restore. Tests
// give their own answers in place of the modal dialogs.
struct BackupDialogs
{
    struct Panel
    {
        QString message;
        QString button;
        QString startFolder;
        bool filesToo = false; // JSON files besides folders
    };
    std::function<std::optional<QString>(const Panel &panel)> pick;
    std::function<void(const QString &message, const QString &details)> alert;
    // true: the first button ("Restore")
    std::function<bool(const QString &message, const QString &details)> confirm;

    static BackupDialogs standard(QWidget *parent);
};

// "Change…": picks the folder that backups go to.
void chooseBackupsFolder(Backups::Service &backups, const BackupDialogs &dialogs);
// "Show": the newest backup selected in the file manager, else the folder opened.
void showBackupsFolder(const Backups::Service &backups, FileManager *files);
// "Restore a backup…": pick, confirm, then restore and start again through quit.
void chooseAndRestore(Backups::Service &backups, Tracker *tracker, const std::function<void()> &quit,
                      const BackupDialogs &dialogs);

} // namespace wl
