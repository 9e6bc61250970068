#include "BackupDialogs.h"

#include "backups/BackupService.h"
#include "backups/Relaunch.h"
#include "platform/Services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QWidget>

namespace wl {

namespace {

// Qt's own file dialog takes either files or folders; a backup may be either.
class FileOrFolderDialog final : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    QString picked;

protected:
    void accept() override
    {
        const QStringList selected = selectedFiles();
        if (!selected.isEmpty() && QFileInfo(selected.first()).isFile()) {
            picked = selected.first();
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
        if (result() == QDialog::Accepted && !selectedFiles().isEmpty()) {
            picked = selectedFiles().first();
        }
    }
};

void bringToFront(QWidget *window)
{
    if (window) {
        window->raise();
        window->activateWindow();
    }
}

} // namespace

BackupDialogs BackupDialogs::standard(QWidget *parent)
{
    QPointer<QWidget> owner(parent);
    BackupDialogs dialogs;
    dialogs.pick = [owner](const Panel &panel) -> std::optional<QString> {
        bringToFront(owner ? owner->window() : nullptr);
        FileOrFolderDialog dialog(owner, panel.message, panel.startFolder);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, !panel.filesToo);
        if (panel.filesToo) {
            dialog.setNameFilter(QObject::tr("Backups (*.json)"));
            dialog.setLabelText(QFileDialog::FileName, QObject::tr("Backup:"));
        }
        dialog.setLabelText(QFileDialog::Accept, panel.button);
        if (dialog.exec() != QDialog::Accepted || dialog.picked.isEmpty()) {
            return std::nullopt;
        }
        return dialog.picked;
    };
    dialogs.alert = [owner](const QString &message, const QString &details) {
        QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::Ok, owner);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(details);
        box.exec();
    };
    dialogs.confirm = [owner](const QString &message, const QString &details) {
        QMessageBox box(QMessageBox::Question, message, message, QMessageBox::NoButton, owner);
        box.setTextFormat(Qt::PlainText);
        box.setInformativeText(details);
        QPushButton *restore = box.addButton(QObject::tr("Restore"), QMessageBox::AcceptRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(restore);
        box.exec();
        return box.clickedButton() == restore;
    };
    return dialogs;
}

void chooseBackupsFolder(Backups::Service &backups, const BackupDialogs &dialogs)
{
    BackupDialogs::Panel panel;
    panel.message = QObject::tr("Choose where Worklark keeps its backups, like a folder on your NAS or an external drive.");
    panel.button = QObject::tr("Back Up Here");
    panel.startFolder = QFileInfo(backups.folderPath()).absolutePath();
    if (const std::optional<QString> picked = dialogs.pick(panel)) {
        backups.useFolder(*picked);
    }
}

void showBackupsFolder(const Backups::Service &backups, FileManager *files)
{
    if (!files) {
        return;
    }
    const auto [folder, newest] = backups.folderToShow();
    if (newest.isEmpty()) {
        files->openFolder(folder);
    } else {
        files->showItem(newest);
    }
}

void chooseAndRestore(Backups::Service &backups, Tracker *tracker, const std::function<void()> &quit,
                      const BackupDialogs &dialogs)
{
    // A backup being made now would race the pre-restore one.
    if (backups.busy()) {
        return;
    }
    BackupDialogs::Panel panel;
    panel.message = QObject::tr("Choose a backup: a folder starting with “%1”, or the Worklark Backups folder for the newest one.")
                        .arg(QLatin1String(Backups::kNamePrefix));
    panel.button = QObject::tr("Restore");
    panel.startFolder = backups.folderPath();
    panel.filesToo = true;
    const std::optional<QString> picked = dialogs.pick(panel);
    if (!picked) {
        return;
    }
    const std::variant<Backups::Found, Backups::Problem> found =
        Backups::findBackup(*picked, backups.now());
    if (const auto *problem = std::get_if<Backups::Problem>(&found)) {
        dialogs.alert(QObject::tr("Worklark can't restore this"), problem->description);
        return;
    }
    const Backups::Found &backup = std::get<Backups::Found>(found);
    const QString details =
        Backups::restoreDetails(backup.db, backups.hasLocalData(), backups.otherComputersGetRestore());
    if (!dialogs.confirm(Backups::restoreQuestion(backup.created), details)) {
        return;
    }
    const auto alert = dialogs.alert;
    backups.restore(backup, tracker, [alert, quit](const std::optional<Backups::Problem> &problem) {
        if (!problem) {
            Backups::relaunch(quit);
            return;
        }
        alert(QObject::tr("Worklark couldn't restore the backup"), Backups::restoreFailureText(problem->description));
    });
}

} // namespace wl
