/*
 * Checks the dialogs for choosing, showing and restoring backups, in two ways. The fixture tests
 * replace the dialogs with scripted answers and record each question, so the flow through the
 * backup service can be followed without a window. The remaining tests open the real dialogs and
 * answer them from a timer, because a modal dialog doesn't return until it is closed. Backups and
 * restores finish later, through the event loop, so tests wait for their result before they check
 * it.
 */
#include "../backups/BackupFixture.h"
#include "ScopedEnvironment.h"
#include "backups/BackupService.h"
#include "backupviews/BackupDialogs.h"
#include "datastore/WritesFrozen.h"
#include "platform/sim/SimServices.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QFile>

#include <gtest/gtest.h>

using namespace wl;
using wl::Backups::restoreFailureText;

namespace {

// The dialogs answer from a script and note what they were asked.
class BackupDialogsFlow : public test::BackupFixture
{
protected:
    // A successful restore leaves writes frozen for the whole process, which would otherwise carry
    // over into the next test.
    ~BackupDialogsFlow() override { wl::testing::unfreezeWrites(); }

    // The callbacks read pickAnswer and confirmAnswer when they are called, so a test can change
    // an answer between two steps. They capture the fixture, so the dialogs mustn't outlive it.
    // Message and details are joined with "|", which the expected texts below repeat.
    BackupDialogs scripted()
    {
        BackupDialogs dialogs;
        dialogs.pick = [this](const BackupDialogs::Panel &panel) {
            panels.append(panel);
            return pickAnswer;
        };
        dialogs.alert = [this](const QString &message, const QString &details) {
            alerts.append(message + u'|' + details);
        };
        dialogs.confirm = [this](const QString &message, const QString &details) {
            confirmations.append(message + u'|' + details);
            return confirmAnswer;
        };
        return dialogs;
    }

    // Empty stands for a cancelled panel, which is also the answer a test starts with.
    std::optional<QString> pickAnswer;
    bool confirmAnswer = true;
    QList<BackupDialogs::Panel> panels;
    QStringList alerts;
    QStringList confirmations;
};

} // namespace

TEST_F(BackupDialogsFlow, ChangeFolderOpensBesideTheFolderAndUsesThePick)
{
    Backups::Service service(&m_store, &m_settings, &m_settings, &m_clock);
    chooseBackupsFolder(service, scripted());
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels[0].message,
              QStringLiteral("Choose where Worklark keeps its backups, like a folder on your NAS or an external drive."));
    EXPECT_EQ(panels[0].button, QStringLiteral("Back Up Here"));
    EXPECT_EQ(panels[0].startFolder, m_dir.path());
    EXPECT_FALSE(service.hasChosenFolder()); // cancelled

    const QString nas = QDir(m_dir.path()).filePath(QStringLiteral("nas"));
    QDir().mkpath(nas);
    pickAnswer = nas;
    chooseBackupsFolder(service, scripted());
    EXPECT_EQ(service.folderPath(), QDir(nas).filePath(QStringLiteral("Worklark Backups")));
    // Choosing a folder leads to a first backup there without a further request. It is made in the
    // background, hence the wait.
    ASSERT_TRUE(test::waitUntil([&] { return service.lastBackup().has_value(); }));
}

TEST_F(BackupDialogsFlow, ShowSelectsTheNewestBackupOrOpensTheFolder)
{
    Backups::Service service(&m_store, &m_settings, &m_settings, &m_clock);
    SimFileManager files;
    // The backups folder is made by the first backup; until then the folder it will be in opens.
    showBackupsFolder(service, &files);
    EXPECT_EQ(files.opened, QStringList {m_dir.path()});
    QDir().mkpath(backups());
    showBackupsFolder(service, &files);
    EXPECT_EQ(files.opened.last(), backups());
    EXPECT_TRUE(files.shown.isEmpty());

    backUpAndWait(service);
    // An hour later and with a changed project, the next backup gets another name and isn't
    // skipped for unchanged data, so there really are two to choose from.
    m_clock.advance(3600);
    m_store.setDb([&] { Database db = m_store.db(); db.projects[0].name = QStringLiteral("Changed"); return db; }());
    const std::optional<QString> newest = backUpAndWait(service);
    ASSERT_TRUE(newest);
    showBackupsFolder(service, &files);
    EXPECT_EQ(files.shown, QStringList {*newest});

    // Just chosen, with no backup in it yet: the chosen folder opens.
    const QString nas = QDir(m_dir.path()).filePath(QStringLiteral("nas"));
    QDir().mkpath(nas);
    service.useFolder(nas);
    showBackupsFolder(service, &files);
    EXPECT_EQ(files.opened.last(), nas);
    // Still the one entry from before: the newest backup of the old folder must not be selected
    // once another folder is chosen.
    EXPECT_EQ(files.shown.size(), 1);
}

TEST_F(BackupDialogsFlow, RestoreRefusesWhatIsNotABackupAndAsksBeforeRestoring)
{
    Backups::Service service(&m_store, &m_settings, &m_settings, &m_clock);
    const std::optional<QString> made = backUpAndWait(service);
    ASSERT_TRUE(made);
    bool quit = false;
    const auto quitAction = [&] { quit = true; };

    // An existing folder without a backup in it has to be refused with an alert, before the
    // question whether to restore is asked.
    const QString empty = QDir(m_dir.path()).filePath(QStringLiteral("empty"));
    QDir().mkpath(empty);
    pickAnswer = empty;
    chooseAndRestore(service, nullptr, quitAction, scripted());
    ASSERT_EQ(panels.size(), 1);
    EXPECT_EQ(panels[0].message, QStringLiteral("Choose a backup: a folder starting with “Worklark-data-”, or the "
                                                 "Worklark Backups folder for the newest one."));
    EXPECT_EQ(panels[0].button, QStringLiteral("Restore"));
    EXPECT_EQ(panels[0].startFolder, backups());
    EXPECT_TRUE(panels[0].filesToo);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts[0], QStringLiteral("Worklark can't restore this|") + Backups::Problem::notABackup().description);
    EXPECT_TRUE(confirmations.isEmpty());

    // Answered "Cancel": nothing happens.
    pickAnswer = *made;
    confirmAnswer = false;
    chooseAndRestore(service, nullptr, quitAction, scripted());
    ASSERT_EQ(confirmations.size(), 1);
    EXPECT_TRUE(confirmations[0].contains(QStringLiteral("It has 1 project, 0 clients and ")));
    EXPECT_TRUE(confirmations[0].contains(QStringLiteral(" It replaces what's in Worklark on this computer now")));
    // Restoring freezes writes, so unfrozen writes show that the cancelled restore never began.
    EXPECT_FALSE(writesFrozen());

    // "Restore": restored, and the program quits (starting again outside test mode).
    test::ScopedEnvironment separate("WORKLARK_DATA", m_dir.path());
    confirmAnswer = true;
    // WORKLARK_DATA is set by now, so the relaunch goes straight to quitAction and no second
    // program is started from the test.
    chooseAndRestore(service, nullptr, quitAction, scripted());
    ASSERT_TRUE(test::waitUntil([&] { return quit; }));
    EXPECT_TRUE(writesFrozen());
    // The one alert is the refusal of the empty folder above; the restore itself must not have
    // added another.
    EXPECT_EQ(alerts.size(), 1);
}

TEST_F(BackupDialogsFlow, NoPanelWhileABackupIsBeingMade)
{
    Backups::Service service(&m_store, &m_settings, &m_settings, &m_clock);
    bool done = false;
    service.backUp(false, {}, {}, [&](std::optional<QString>) { done = true; });
    // The backup is still running here, because its callback needs the event loop and that hasn't
    // run since backUp(). The request must end without a panel, even though quitAction is empty.
    chooseAndRestore(service, nullptr, {}, scripted());
    EXPECT_TRUE(panels.isEmpty());
    // The callback writes to a local variable, so the test has to wait for it before returning.
    ASSERT_TRUE(test::waitUntil([&] { return done; }));
}

TEST(BackupDialogsStandard, PanelAndAlertsAsShown)
{
    const BackupDialogs dialogs = BackupDialogs::standard(nullptr);
    // Each dialog is looked at and answered as soon as it is up.
    const auto answer = [](const QString &picture, const std::function<void(QWidget *)> &reply) {
        // The reply is queued before the dialog opens and runs inside the dialog's own event loop.
        // Picture and reply are captured by value, since the parameters of answer() are gone by
        // then.
        QTimer::singleShot(0, [picture, reply] {
            QWidget *dialog = QApplication::activeModalWidget();
            // A failed ASSERT leaves just this callback, not the whole test.
            ASSERT_TRUE(dialog);
            EXPECT_TRUE(dialog->grab().save(QDir(test::testHome()).filePath(picture)));
            reply(dialog);
        });
    };
    QString pressed;
    answer(QStringLiteral("restore-question.png"), [&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        ASSERT_TRUE(box);
        // The text is noted before the click, so the check after confirm() shows that the default
        // button is the one that restores.
        pressed = box->defaultButton()->text();
        box->defaultButton()->click();
    });
    EXPECT_TRUE(dialogs.confirm(QStringLiteral("Restore the backup from 7 March 2025 09:05?"),
                                QStringLiteral("It has 4 projects, 2 clients and 12:30 h of work. Worklark opens again "
                                               "when it's done.")));
    EXPECT_EQ(pressed, QStringLiteral("Restore"));

    answer(QStringLiteral("restore-failed.png"), [](QWidget *dialog) { dialog->close(); });
    dialogs.alert(QStringLiteral("Worklark couldn't restore the backup"),
                  restoreFailureText(QStringLiteral("Couldn't write Worklark's data on this computer.")));

    const QString explanation = QStringLiteral("Choose a backup: a folder starting with “Worklark Backup”, or the "
                                               "Worklark Backups folder for the newest one.");
    answer(QStringLiteral("restore-picker.png"), [&explanation](QWidget *dialog) {
        // The explanation leads the panel whole, not as its window title.
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("explanation"));
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), explanation);
        EXPECT_TRUE(label->isVisible());
        // mapTo() turns the label's right edge into the dialog's coordinates; beyond the dialog's
        // width the text would be cut off.
        EXPECT_LE(label->mapTo(dialog, QPoint(label->width(), 0)).x(), dialog->width());
        // The label wraps, so the height it needs depends on its width. A smaller height would
        // hide the last lines.
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
        EXPECT_NE(dialog->windowTitle(), explanation);
        dialog->close();
    });
    BackupDialogs::Panel panel;
    panel.message = explanation;
    panel.button = QStringLiteral("Restore");
    panel.startFolder = test::testHome();
    panel.filesToo = true;
    // pick() returns after the reply has closed the panel, so explanation, captured by reference,
    // is still alive then. Closing counts as no choice.
    EXPECT_FALSE(dialogs.pick(panel));
}

TEST(BackupDialogsStandard, AnOwnerClosedWhileADialogRunsTakesItAlong)
{
    // A tick or a sync may rebuild the page that asked while the question is up.
    auto *owner = new QWidget;
    const BackupDialogs dialogs = BackupDialogs::standard(owner);
    // The timer deletes the owner while confirm() is still on the stack, so the dialog disappears
    // under its own event loop. The test has no other delete for owner.
    QTimer::singleShot(0, [owner] {
        ASSERT_TRUE(QApplication::activeModalWidget());
        delete owner;
    });
    // Losing the owner has to count as "no": nothing may be restored without an answer, and
    // confirm() mustn't touch the deleted dialog on its way out.
    EXPECT_FALSE(dialogs.confirm(QStringLiteral("Restore the backup?"), QString()));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
