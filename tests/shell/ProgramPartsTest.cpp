/*
 * Tests ProgramParts on its own, without the app around it, using a test clock, a simulated
 * platform and a private data folder. The fixture creates just the store, and a test that needs
 * the tracker, the corner card or the nudges creates them itself. Changes are made through the
 * parts, the store or the settings, and the results are read from the tray label, the card, the
 * saved file or signals. Where an effect may be queued, the events are processed before the check.
 */
#include "ShellTestSupport.h"

#include "datastore/Store.h"
#include "menubar/MenuBarLabel.h"
#include "panels/CornerCard.h"
#include "backupviews/RemoveView.h"
#include "shell/ProgramParts.h"
#include "summaries/Focus.h"
#include "summaries/ReviewAsk.h"
#include "summaries/Wellbeing.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// The program's own parts on a private data folder.
struct PartsFixture
{
    QTemporaryDir folder;
    ScopedEnvironment data {"WORKLARK_DATA", QString()};
    TestClock clock;
    SimPlatform sim {&clock};
    std::unique_ptr<Settings> settings;
    // The parts hold pointers to the clock, the platform and the settings. Declared last, they are
    // destroyed first, while those still exist.
    std::unique_ptr<ProgramParts> parts;

    PartsFixture()
        : data("WORKLARK_DATA", folder.path())
    {
        settings = std::make_unique<Settings>(folder.path() + QStringLiteral("/settings.ini"));
        parts = std::make_unique<ProgramParts>(&clock, sim.platform(), settings.get());
        parts->createStore();
    }

    Store *store() const { return parts->store(); }
};

} // namespace

TEST(ProgramParts, StoreAnswersTheDelegatesQuestions)
{
    PartsFixture fixture;
    // With an empty store there is no recent project, which is reported as nullopt and not as some
    // default id.
    EXPECT_FALSE(fixture.parts->storeHasProjects());
    EXPECT_EQ(fixture.parts->recentProjectID(), std::nullopt);
    const auto project = fixture.parts->addProject();
    ASSERT_TRUE(project.has_value());
    EXPECT_TRUE(fixture.parts->storeHasProjects());
    EXPECT_EQ(fixture.store()->db().projects.first().id, *project);
    EXPECT_EQ(fixture.parts->recogniseProjects(), fixture.store()->db().preferences.recogniseProjects);
}

TEST(ProgramParts, QuietStepsMakeNoUndoStepAndSavingWritesTheFile)
{
    PartsFixture fixture;
    fixture.parts->addProject();
    QCoreApplication::processEvents();
    // The count is taken after the events have run, so the step made by adding the project is
    // already in it and cannot be mistaken for one from the quiet change.
    const auto steps = fixture.store()->history().undoStack().size();
    // Raising and lowering come in pairs around the change, and the depth must be back at zero, or
    // later edits would stay quiet too.
    fixture.parts->raiseQuietDepth();
    fixture.store()->update([](Database &db) { db.projects.first().name = QStringLiteral("Quiet"); });
    fixture.parts->lowerQuietDepth();
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.store()->history().undoStack().size(), steps);
    EXPECT_EQ(fixture.store()->quietDepth(), 0);

    fixture.parts->saveStoreNow();
    // The file is read right after saving with no wait, so the save has to be complete when
    // saveStoreNow returns.
    QFile file(fixture.store()->dataFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Quiet"));
}

TEST(ProgramParts, UndoGoesToATextFieldFirstThenToTheStore)
{
    PartsFixture fixture;
    // The actions get no parent here, so the test owns them and deletes them at the end.
    const QList<QAction *> commands = fixture.parts->undoCommands(nullptr);
    ASSERT_EQ(commands.size(), 2);
    EXPECT_EQ(commands[0]->text(), QStringLiteral("Undo"));
    EXPECT_EQ(commands[1]->text(), QStringLiteral("Redo"));
    EXPECT_EQ(commands[0]->shortcut(), QKeySequence(QKeySequence::Undo));
    // The store's empty history answers with the desktop's bell, so it shows who got the command.
    QSignalSpy storeAnswered(fixture.store(), &Store::beepRequested);
    int rings = 0;
    fixture.parts->setBell([&] { ++rings; });

    QLineEdit field;
    field.show();
    // Only a widget in the active window can be the application's focus widget, and that is where
    // an undo goes first.
    QApplication::setActiveWindow(&field);
    field.setFocus();
    // insert leaves a step in the field's own undo history, whereas setText would clear that
    // history and give the first command nothing to undo.
    field.insert(QStringLiteral("typed"));
    ASSERT_EQ(QApplication::focusWidget(), &field);
    commands[0]->trigger();
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_EQ(storeAnswered.count(), 0);
    commands[1]->trigger();
    EXPECT_EQ(field.text(), QStringLiteral("typed"));
    EXPECT_EQ(storeAnswered.count(), 0);

    // Nothing left to redo in the field: the store's history takes it.
    commands[1]->trigger();
    EXPECT_EQ(storeAnswered.count(), 1);
    // With the field hidden and no active window, undo goes to the store. Its answers come to two,
    // the redo above and this undo, and each rang the bell once.
    field.hide();
    QApplication::setActiveWindow(nullptr);
    commands[0]->trigger();
    EXPECT_EQ(storeAnswered.count(), 2);
    EXPECT_EQ(rings, 2);
    qDeleteAll(commands);
}

TEST(ProgramParts, NudgesReachTheTrayTheCornerCardAndTheRouter)
{
    PartsFixture fixture;
    ProgramParts &parts = *fixture.parts;
    parts.createTracker();
    parts.createCornerCard();
    parts.createBudgetAlerts();
    parts.startWellbeing();
    parts.startReviewAsk();
    QStringList routed;
    parts.createWeeklyDigest([&](const QString &identifier) { routed.append(identifier); });

    // The focus timer drives the tray label's icon.
    MenuBarLabel *label = parts.menuBarLabel();
    // The label's icon is followed through three states: timer while focusing, cup during the
    // break, and mark once the timer is switched off.
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(parts.focusIsIdle());
    parts.startFocus();
    EXPECT_FALSE(parts.focusIsIdle());
    EXPECT_EQ(label->content().icon, MenuBarLabelContent::Icon::timer);
    parts.focus()->startBreak();
    EXPECT_EQ(label->content().icon, MenuBarLabelContent::Icon::cup);
    // Switching the timer off stops it.
    fixture.settings->setValue(QStringLiteral("focusTimer"), false);
    EXPECT_TRUE(parts.focusIsIdle());
    EXPECT_EQ(label->content().icon, MenuBarLabelContent::Icon::mark);

    // The recap and the review request come up in the corner card.
    parts.reviewAsk()->setShowing(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(parts.cornerCard()->shown(), (CornerPick {CornerSlot::Other, 2}));
    // The review request is still showing when the recap arrives, so the card changes from entry 2
    // to entry 1 of the same slot: the recap goes ahead of the request.
    parts.wellbeing()->showSampleRecap();
    QCoreApplication::processEvents();
    EXPECT_EQ(parts.cornerCard()->shown(), (CornerPick {CornerSlot::Other, 1}));
    // Switching the setting off must take back a recap that is already showing, and at once, since
    // no events run before the check.
    fixture.settings->setValue(QStringLiteral("morningRecap"), false);
    EXPECT_FALSE(parts.wellbeing()->recap());

    // Every click on a notification goes to the delegate's router.
    fixture.sim.notifications.answer(QStringLiteral("budget-X-80"), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(routed, QStringList {QStringLiteral("budget-X-80")});
}

TEST(ProgramParts, RemovalSheetListsOnlyTheTestDataAndNamesTheBackupsFolder)
{
    PartsFixture fixture;
    fixture.parts->addProject();
    // The save and the wait make sure that the project's data has been written before the sheet is
    // built.
    fixture.store()->saveNow();
    fixture.store()->waitForWrites();
    // The removal itself ends the process, so it is run through the built program (BackupSwitches).
    std::unique_ptr<QWidget> widget(fixture.parts->makeRemoveView({}, {}));
    auto *sheet = qobject_cast<RemoveView *>(widget.get());
    ASSERT_TRUE(sheet);
    QStringList names;
    for (const auto &row : sheet->rows()) {
        names.append(row.first);
    }
    // The whole list is compared, so a missing row, an extra one or another order fails the test.
    EXPECT_EQ(names, (QStringList {QStringLiteral("Your projects, clients and hours"), QStringLiteral("Settings"),
                                   QStringLiteral("Its start at login and its keyring entries")}));
    const QList<QLabel *> labels = sheet->findChildren<QLabel *>();
    // One label must carry the full sentence, with its curly quotation marks. A label that merely
    // contains it does not count.
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel *label) {
        return label->text() == QStringLiteral("Your backups in “Worklark Backups” stay where they are.");
    }));
}
