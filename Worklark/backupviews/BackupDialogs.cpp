/*
 * Builds the modal panels for choosing a backup or a folder, and runs the choose, show and restore
 * actions on top of them. standard() fills a BackupDialogs with three lambdas that open real
 * dialogs; the actions call only those functions, so other answers can be put in their place. A
 * restore passes through pick, findBackup and confirm, and each step can end it before anything is
 * replaced. The dialogs run while other events are handled, so the parent and the panel are held
 * by QPointer and the panel is checked again after exec().
 */
#include "BackupDialogs.h"

#include "backups/BackupService.h"
#include "backups/Relaunch.h"
#include "look/AskModally.h"
#include "platform/Services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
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
    // Qt's own widgets are needed here: showExplanation() rearranges the dialog's layout, which a
    // native panel would not show.
    FileOrFolderDialog(QWidget *parent, const QString &explanation, const QString &button, const QString &folder)
        : QFileDialog(parent, button, folder)
    {
        setObjectName(QStringLiteral("backupPanel"));
        setOption(QFileDialog::DontUseNativeDialog);
        showExplanation(explanation);
    }

    // Stays empty until accept() has settled on a path, so an empty value means nothing was
    // chosen.
    QString picked;

protected:
    // The panel runs in Directory mode, where the base class does not close on a file. A file is
    // therefore taken here and closed through QDialog::accept(), past the base class; everything
    // else goes the usual way.
    void accept() override
    {
        const QStringList selected = selectedFiles();
        if (!selected.isEmpty() && QFileInfo(selected.first()).isFile()) {
            picked = selected.first();
            QDialog::accept();
            return;
        }
        QFileDialog::accept();
        // The base class may refuse and stay open, for instance for a name that does not exist, so
        // the path is taken only once the dialog was really accepted.
        if (result() == QDialog::Accepted && !selectedFiles().isEmpty()) {
            picked = selectedFiles().first();
        }
    }

private:
    // The explanation is a sentence or two: as the window's title it would be cut
    // to its first words, so it leads the panel instead, above Qt's own rows.
    void showExplanation(const QString &text)
    {
        // If the layout is not a grid, the panel simply works without the explanation.
        auto *grid = qobject_cast<QGridLayout *>(layout());
        if (!grid) {
            return;
        }
        struct Placed
        {
            QLayoutItem *item;
            int row, column, rowSpan, columnSpan;
        };
        QList<Placed> placed;
        // Taking an item shifts the others down, so index 0 is the next one each time. Its
        // position has to be read first, as the grid forgets it with the item.
        while (grid->count() > 0) {
            Placed entry {nullptr, 0, 0, 1, 1};
            grid->getItemPosition(0, &entry.row, &entry.column, &entry.rowSpan, &entry.columnSpan);
            entry.item = grid->takeAt(0);
            placed.append(entry);
        }
        int columns = 1;
        for (const Placed &entry : placed) {
            // Everything moves down one row to free row 0. An item at column 1 spanning 2 columns
            // makes the label at least 3 columns wide.
            grid->addItem(entry.item, entry.row + 1, entry.column, entry.rowSpan, entry.columnSpan);
            columns = qMax(columns, entry.column + entry.columnSpan);
        }
        auto *label = new QLabel(text, this);
        label->setObjectName(QStringLiteral("explanation"));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        grid->addWidget(label, 0, 0, 1, columns);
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

// The dialogs live on the heap: a tick or a sync may rebuild the page that owns
// them while they run, and takes them with it.
BackupDialogs BackupDialogs::standard(QWidget *parent)
{
    // The lambdas can outlive the parent. The pointer then turns null and the dialogs open without
    // a parent.
    QPointer<QWidget> owner(parent);
    BackupDialogs dialogs;
    dialogs.pick = [owner](const Panel &panel) -> std::optional<QString> {
        bringToFront(owner ? owner->window() : nullptr);
        // exec() handles events, so the parent may be destroyed meanwhile and delete this child
        // too; the QPointer shows that afterwards.
        const QPointer<FileOrFolderDialog> dialog = new FileOrFolderDialog(owner, panel.message, panel.button, panel.startFolder);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::Directory);
        dialog->setOption(QFileDialog::ShowDirsOnly, !panel.filesToo);
        if (panel.filesToo) {
            dialog->setNameFilter(QObject::tr("Backups (*.json)"));
            dialog->setLabelText(QFileDialog::FileName, QObject::tr("Backup:"));
        }
        dialog->setLabelText(QFileDialog::Accept, panel.button);
        const bool accepted = dialog->exec() == QDialog::Accepted;
        if (!dialog) {
            return std::nullopt;
        }
        // Copied out before the dialog is handed over for deletion.
        const QString picked = dialog->picked;
        dialog->deleteLater();
        if (!accepted || picked.isEmpty()) {
            return std::nullopt;
        }
        return picked;
    };
    dialogs.alert = [owner](const QString &message, const QString &details) {
        // The message serves as both window title and text; the details go below it.
        auto *box = new QMessageBox(QMessageBox::Warning, message, message, QMessageBox::Ok, owner);
        box->setTextFormat(Qt::PlainText);
        box->setInformativeText(details);
        askModally(box);
    };
    dialogs.confirm = [owner](const QString &message, const QString &details) {
        auto *box = new QMessageBox(QMessageBox::Question, message, message, QMessageBox::NoButton, owner);
        box->setTextFormat(Qt::PlainText);
        box->setInformativeText(details);
        QPushButton *restore = box->addButton(QObject::tr("Restore"), QMessageBox::AcceptRole);
        box->addButton(QMessageBox::Cancel);
        box->setDefaultButton(restore);
        // The button is only compared, not used, so Cancel and any other way out count as no.
        return askModally(box) == restore;
    };
    return dialogs;
}

void chooseBackupsFolder(Backups::Service &backups, const BackupDialogs &dialogs)
{
    BackupDialogs::Panel panel;
    panel.message = QObject::tr("Choose where Worklark keeps its backups, like a folder on your NAS or an external drive.");
    panel.button = QObject::tr("Back Up Here");
    // Opens one level up, so the present folder is seen among its neighbours: for /mnt/nas/Backups
    // the panel starts in /mnt/nas.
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
    // An empty newest means there is no backup to select, so the folder itself is opened.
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
    // Holds either a usable backup or the problem to report; a problem ends the restore before the
    // question is asked.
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
    // Copied, as is quit, so that the callback does not depend on the caller's dialogs still
    // existing when it runs. No problem passed to it means success.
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
