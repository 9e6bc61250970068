/*
 * Runs the whole program on the sim desktop and checks how floating panels give way to the tray
 * icon, the quit question and a modal save dialog. Each test builds a ProgramFixture, finishes
 * launching, and then works the widgets through simulated keys and clicks. A modal dialog runs its
 * own event loop inside the click that opens it, so the code that inspects and closes it is
 * scheduled before that click. That code writes to local flags captured by reference, which the
 * test checks once the dialog is gone.
 */
#include "ProgramFixture.h"
#include "ShellTestSupport.h"
#include "TestSupport.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/Navigator.h"
#include "panels/FloatingTimer.h"
#include "panels/FloatingWindow.h"
#include "panels/PromptPanel.h"
#include "platform/Settings.h"
#include "shell/MenuBarExtra.h"
#include "shell/ProgramParts.h"
#include "shell/QuitQuestion.h"
#include "tracking/Tracker.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// The settings are reached through the delegate, and the events are processed so that pending work
// is done before the search. The result is null when there is no main window or no combo box of
// that name, so callers assert it first.
QComboBox *floatingTimerPicker(ProgramFixture &program)
{
    program.app->delegate()->openSettings();
    QCoreApplication::processEvents();
    MainWindow *window = program.app->mainWindow();
    return window ? window->findChild<QComboBox *>(QStringLiteral("floatingTimer")) : nullptr;
}

// The menu is found by object name among the top-level windows. The visibility test passes over
// one that exists but is not on screen, and null means that no menu is up.
QWidget *trayMenu()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("menuView") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// Runs `act` inside whatever modal loop is running once `find` finds its window.
void whenUp(QObject *owner, const std::function<QWidget *()> &find, const std::function<void(QWidget *)> &act)
{
    // The owner is both the timer's parent and the connection's context, so destroying it ends the
    // polling. Whatever the two functions capture by reference has to live as long as the owner.
    auto *poll = new QTimer(owner);
    // An interval of zero fires on every turn of the event loop, including the nested loop of a
    // menu or dialog, which is how the code gets to run while the opening click is still blocked.
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, find, act] {
        if (QWidget *found = find()) {
            // Stopping comes before the action, because the action may turn the event loop again
            // and a running timer would then call it a second time.
            poll->stop();
            act(found);
        }
    });
    poll->start();
}

} // namespace

// "When there is no tray" means what it says: with the tray icon showing, the running time
// is there, and the floating timer stays away.
TEST(PanelsAndDialogs, TheFloatingTimerWhenThereIsNoTrayShowsOnlyWithoutATray)
{
    ProgramFixture program;
    program.app->finishLaunching();
    QComboBox *picker = floatingTimerPicker(program);
    ASSERT_NE(picker, nullptr);
    // The keys go one entry down and one back up, so the test depends on "Always" standing
    // directly below "When there is no tray". The stored value "automatic" belongs to the latter.
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down); // "Always"
    ASSERT_EQ(picker->currentText(), QStringLiteral("Always"));
    QTest::keyClick(picker, Qt::Key_Up);
    ASSERT_EQ(picker->currentText(), QStringLiteral("When there is no tray"));
    EXPECT_EQ(program.app->delegate()->settings()->stringValue(QStringLiteral("floatingTimerMode")), QStringLiteral("automatic"));

    // The fixture's one project is tracked, so there is a running time and only the tray decides
    // whether the floating timer shows.
    program.parts->tracker()->start(program.parts->store()->db().projects.first().id);
    FloatingTimer *timer = program.parts->floatingTimer();
    ASSERT_NE(timer, nullptr);
    // The tray icon came on screen.
    program.app->delegate()->setTrayAvailable(true);
    timer->recheck();
    EXPECT_FALSE(timer->shown());
    EXPECT_FALSE(timer->window()->isVisible());
    // It went (the tray's host stopped).
    program.app->delegate()->setTrayAvailable(false);
    timer->recheck();
    EXPECT_TRUE(timer->shown());
    EXPECT_TRUE(timer->window()->isVisible());
}

// Tray › Quit while "What are you working on?" is up: the quit question comes first. The
// panel and its backdrop step aside while the question is open, a panel that comes up
// meanwhile waits, and all of them are back once "Keep running" answers it.
TEST(PanelsAndDialogs, TheQuitQuestionComesBeforeThePromptPanelAndPanelsWaitForIt)
{
    ProgramFixture program;
    program.app->finishLaunching();
    // This replaces the fixture's scripted answer with a question that puts up a real message box,
    // which the callback below finds as the active modal widget.
    program.app->delegate()->setQuitQuestion(std::make_unique<QuitAlert>());
    Settings *settings = program.app->delegate()->settings();
    // With the mode at "never" the timer is hidden at first, so its later appearance can only come
    // from the switch to "always" made while the question is open.
    settings->setValue(QStringLiteral("floatingTimerMode"), QStringLiteral("never"));
    Tracker *tracker = program.parts->tracker();
    tracker->start(program.parts->store()->db().projects.first().id);
    tracker->setPrompt(InstalledApp {QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor"), QUrl()});
    QCoreApplication::processEvents();
    FloatingWindow *panel = program.parts->promptPanel()->panel();
    Backdrop *backdrop = program.parts->promptPanel()->backdrop();
    ASSERT_TRUE(panel->isVisible());
    const bool dimmed = backdrop->isVisible(); // only where a compositor runs
    FloatingTimer *timer = program.parts->floatingTimer();
    timer->recheck();
    ASSERT_FALSE(timer->window()->isVisible());

    bool sawQuestion = false;
    bool panelsAside = false;
    bool timerWaited = false;
    // This is queued before the click on Quit because that click returns only once the question is
    // answered. If no message box is active when it fires, it gives up and the flags stay false,
    // which fails the checks below.
    QTimer::singleShot(0, [&] {
        auto *alert = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!alert) {
            return;
        }
        sawQuestion = alert->isVisible() && alert->text() == QStringLiteral("Quit Worklark?");
        panelsAside = !panel->isVisible() && !backdrop->isVisible();
        // The floating timer, asked for while the question is open, waits for it.
        settings->setValue(QStringLiteral("floatingTimerMode"), QStringLiteral("always"));
        timer->recheck();
        // shown() tells that the timer wants to be up, while the window's visibility tells whether
        // it is. The two differ just while the timer waits for the question.
        timerWaited = timer->shown() && !timer->window()->isVisible();
        // The click ends the message box's loop. If no button had this text, the box would stay
        // open and the click on Quit would not return.
        for (QAbstractButton *button : alert->buttons()) {
            if (button->text() == QStringLiteral("Keep running")) {
                QTest::mouseClick(button, Qt::LeftButton);
            }
        }
    });
    program.app->menuBarExtra()->popUp();
    QWidget *menu = trayMenu();
    ASSERT_NE(menu, nullptr);
    auto *quit = menu->findChild<QAbstractButton *>(QStringLiteral("quit"));
    ASSERT_NE(quit, nullptr);
    QTest::mouseClick(quit, Qt::LeftButton);

    EXPECT_TRUE(sawQuestion);
    EXPECT_TRUE(panelsAside) << "a panel stayed over the quit question";
    EXPECT_TRUE(timerWaited) << "a panel came up over the open question";
    // Keeping the program running must leave the quit count at zero and the prompt unanswered, so
    // the panel returns with the same question.
    EXPECT_EQ(program.quits, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(backdrop->isVisible(), dimmed);
    EXPECT_TRUE(timer->window()->isVisible());
    EXPECT_TRUE(tracker->prompt().has_value());
}

// The spreadsheet export's save dialog is up when the round question comes: the question
// waits until the dialog is cancelled, and then shows.
TEST(PanelsAndDialogs, TheRoundQuestionWaitsForTheExportSaveDialog)
{
    ProgramFixture program;
    program.app->finishLaunching();
    program.app->delegate()->showMainWindow();
    program.app->delegate()->navigator()->setSelection(Destination::page(Destination::Kind::overview));
    QCoreApplication::processEvents();
    MainWindow *window = program.app->mainWindow();
    ASSERT_NE(window, nullptr);
    auto *exportButton = window->findChild<QToolButton *>(QStringLiteral("exportMenu"));
    ASSERT_NE(exportButton, nullptr);
    ASSERT_TRUE(exportButton->isVisible());
    Tracker *tracker = program.parts->tracker();
    // The round question comes up in the same panel as the prompt, so it has to be hidden at the
    // start for its later appearance to mean anything.
    FloatingWindow *panel = program.parts->promptPanel()->panel();
    ASSERT_FALSE(panel->isVisible());

    // This owns both polls. It is declared after the program and so destroyed before it, which
    // means that no poll can fire while the program is being taken down.
    QObject polls;
    bool answered = false;
    bool dialogUp = false;
    bool questionWaited = false;
    // Two polls are nested: the first waits for the export menu, and its action sets up the
    // second, for the save dialog, before clicking the menu item.
    whenUp(&polls, [&]() -> QWidget * { return exportButton->menu()->isVisible() ? exportButton->menu() : nullptr; },
           [&](QWidget *) {
               QMenu *menu = exportButton->menu();
               QAction *spreadsheet = menu->findChild<QAction *>(QStringLiteral("spreadsheet"));
               // A failed ASSERT in a lambda leaves only the lambda. The flag "answered" then
               // stays false, which the wait at the end of the test reports.
               ASSERT_NE(spreadsheet, nullptr);
               whenUp(&polls, [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); },
                      [&](QWidget *dialog) {
                          dialogUp = dialog->isVisible();
                          tracker->setRoundAsk(RoundAsk {program.parts->store()->db().projects.first().id, 3,
                                                         program.testClock->now(), 1});
                          // The question must be held by the tracker while the panel stays hidden,
                          // which tells waiting apart from being dropped.
                          questionWaited = tracker->roundAsk() && !panel->isVisible();
                          auto *buttons = dialog->findChild<QDialogButtonBox *>();
                          ASSERT_NE(buttons, nullptr);
                          QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
                          answered = true;
                      });
               // A menu item has no widget of its own, so the click goes to the menu at the centre
               // of the item's rectangle.
               QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(spreadsheet).center());
           });
    QTest::mouseClick(exportButton, Qt::LeftButton);
    // The dialog opens once the menu is done with its item.
    ASSERT_TRUE(waitUntil([&] { return answered; })) << "no save dialog came up";

    EXPECT_TRUE(dialogUp);
    EXPECT_TRUE(questionWaited) << "the round question came up over the save dialog";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(panel->isVisible()) << "the round question never came";
}
