/*
 * Checks how a request to quit turns into a question, a closed window or the final steps. The Quit
 * tests build a DelegateFixture, script the answer to the question, and compare the counted quits,
 * the log lines or the calls noted by the recording parts. QuitAnswer holds whether to quit and
 * then whether the box was ticked. Where calls are compared, they are taken once beforehand,
 * because building or launching the delegate can note calls too.
 */
#include "ShellTestSupport.h"

#include "shell/QuitReason.h"

#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <csignal>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// The whole question when nothing is counting; with a running project, its name and "stops
// counting." come before it.
const QString secondSentence = QStringLiteral(
    "Until you open Worklark again, it won't count your time or ask which project you're on. It opens by itself at "
    "your next login.");

// What the recording parts note during the final steps, in order. The sync and backups entries
// come from making those objects on demand, just before they are used; a delegate that went
// through its launch has them already. The tick runs between quiet+ and quiet-.
const QStringList terminateSteps {
    QStringLiteral("stopCounting"), QStringLiteral("quiet+"),        QStringLiteral("tick"),
    QStringLiteral("quiet-"),       QStringLiteral("saveStore"),     QStringLiteral("widgetSnapshot"), QStringLiteral("saveWellbeing"),
    QStringLiteral("sync"),         QStringLiteral("syncNow"),       QStringLiteral("backups"),
    QStringLiteral("backUpAtQuit"),
};

} // namespace

TEST(QuitReason, SystemCodesAndLogLines)
{
    using namespace QuitReason;
    EXPECT_EQ(shutDown, 1936225652u);
    for (const Code code : {logOut, logOutQuietly, showRestartDialog, showShutDownDialog, restart, shutDown}) {
        EXPECT_TRUE(isSystemQuit(code));
    }
    EXPECT_FALSE(isSystemQuit(std::nullopt));
    // A code of the right form is not enough to count as a system quit.
    EXPECT_FALSE(isSystemQuit(fourCharCode("quit")));
    EXPECT_EQ(logLineFor(false, shutDown), QStringLiteral("quit requested (confirmed: false, reason: 1936225652)"));
    EXPECT_EQ(logLineFor(true, std::nullopt), QStringLiteral("quit requested (confirmed: true, reason: none)"));
    EXPECT_EQ(forSignal(SIGTERM), shutDown);
    EXPECT_EQ(forSignal(SIGHUP), logOut);
    EXPECT_EQ(forSignal(SIGUSR1), std::nullopt);
}

TEST(Quit, SystemQuitsNeverAsk)
{
    using namespace QuitReason;
    for (const Code code : {logOut, logOutQuietly, showRestartDialog, showShutDownDialog, restart, shutDown}) {
        // A new fixture for each code, as the final steps run once per delegate.
        DelegateFixture fixture;
        // This answer would keep the program running, so a quit shows that the question was passed
        // over.
        ScriptedQuitQuestion *question = fixture.answerQuitWith(QuitAnswer {false, false});
        LogCapture log;
        fixture.parts->take();
        fixture.delegate->requestQuit(code);
        EXPECT_EQ(question->asked, 0);
        EXPECT_EQ(fixture.quits, 1);
        // value(0) gives an empty string when nothing was logged, so the check fails instead of
        // reading past the end.
        EXPECT_EQ(log.lines.value(0), logLineFor(false, code));
        EXPECT_EQ(fixture.parts->take(), terminateSteps);
    }
}

TEST(Quit, KeepRunningClosesOnlyTheMainWindowsAndAsksAgainNextTime)
{
    DelegateFixture fixture;
    fixture.delegate->setTrayAvailable(true);
    ScriptedQuitQuestion *question = fixture.answerQuitWith(QuitAnswer {false, true});
    QWidget main;
    main.setObjectName(QStringLiteral("main"));
    main.show();
    QWidget other;
    other.setObjectName(QStringLiteral("notice"));
    other.show();
    LogCapture log;
    fixture.parts->take();

    fixture.delegate->requestQuit();
    // The second request finds the main window already closed and must still ask.
    fixture.delegate->requestQuit();
    EXPECT_EQ(question->asked, 2);
    EXPECT_EQ(fixture.quits, 0);
    EXPECT_FALSE(fixture.delegate->quitConfirmed());
    EXPECT_FALSE(main.isVisible());
    EXPECT_TRUE(other.isVisible());
    // Keeping the program running must not start the final steps, which would stop the counting.
    EXPECT_TRUE(fixture.parts->take().isEmpty());
    // A ticked box with "Keep running" is not remembered.
    EXPECT_FALSE(fixture.settings()->boolValue(QStringLiteral("quitWithoutAsking")));
    EXPECT_EQ(log.lines, QStringList(2, QStringLiteral("quit requested (confirmed: false, reason: none)")));
}

TEST(Quit, KeepRunningWithoutATrayMinimisesTheMainWindow)
{
    DelegateFixture fixture;
    fixture.answerQuitWith(QuitAnswer {false, false});
    QWidget main;
    main.setObjectName(QStringLiteral("main"));
    main.show();
    fixture.delegate->requestQuit();
    // Qt counts a minimised window as visible, so the two checks together tell minimised from
    // closed.
    EXPECT_TRUE(main.isVisible()) << "no tray icon would bring it back";
    EXPECT_TRUE(main.isMinimized());
}

TEST(Quit, QuitWithDontAskAgainIsRememberedAcrossLaunches)
{
    QTemporaryDir folder;
    {
        DelegateFixture fixture;
        fixture.answerQuitWith(QuitAnswer {true, true});
        fixture.delegate->requestQuit();
        EXPECT_TRUE(fixture.delegate->quitConfirmed());
        EXPECT_EQ(fixture.quits, 1);
        // The next launch reads the same settings file.
        Settings next(fixture.settings()->fileName());
        EXPECT_TRUE(next.boolValue(QStringLiteral("quitWithoutAsking")));
    }
    DelegateFixture next;
    ScriptedQuitQuestion *question = next.answerQuitWith(QuitAnswer {false, false});
    // Each fixture has its own settings file, so the remembered answer is written by hand here.
    next.settings()->setValue(QStringLiteral("quitWithoutAsking"), true);
    next.delegate->requestQuit();
    EXPECT_EQ(question->asked, 0);
    EXPECT_TRUE(next.delegate->quitConfirmed());
    EXPECT_EQ(next.quits, 1);
}

TEST(Quit, QuitWithoutTheBoxAsksAgainNextLaunch)
{
    DelegateFixture fixture;
    fixture.answerQuitWith(QuitAnswer {true, false});
    fixture.delegate->requestQuit();
    EXPECT_EQ(fixture.quits, 1);
    EXPECT_FALSE(fixture.settings()->boolValue(QStringLiteral("quitWithoutAsking")));
}

TEST(Quit, MenuQuitAsksOnceAndLogsTheConfirmedRequest)
{
    DelegateFixture fixture;
    ScriptedQuitQuestion *question = fixture.answerQuitWith(QuitAnswer {true, false});
    LogCapture log;
    // The menu's quit: ask first, then request the quit.
    if (fixture.delegate->confirmQuit()) {
        fixture.delegate->requestQuit();
    }
    // confirmQuit marks the quit as confirmed, so requestQuit neither asks again nor logs
    // "confirmed: false".
    EXPECT_EQ(question->asked, 1);
    EXPECT_EQ(fixture.quits, 1);
    EXPECT_EQ(log.lines, QStringList {QStringLiteral("quit requested (confirmed: true, reason: none)")});
}

TEST(Quit, QuestionNamesTheRunningProject)
{
    DelegateFixture fixture;
    ScriptedQuitQuestion *question = fixture.answerQuitWith(QuitAnswer {false, false});
    fixture.delegate->confirmQuit();
    EXPECT_EQ(question->lastText, secondSentence);
    fixture.parts->runningProject = QStringLiteral("Harbour & Co <b>");
    fixture.delegate->confirmQuit();
    // The name is passed on as it stands, with its special characters unescaped; the alert shows
    // it as plain text.
    EXPECT_EQ(question->lastText, QStringLiteral("Harbour & Co <b> stops counting. ") + secondSentence);
}

TEST(Quit, TheSystemEndingWhileTheQuestionIsOpenStillQuits)
{
    DelegateFixture fixture;
    AppDelegate *delegate = fixture.delegate.get();
    // The scripted ask runs the shutdown request while the first request still waits for its
    // answer. That answer is to keep running, so the single quit comes from the shutdown.
    ScriptedQuitQuestion *question = fixture.answerQuitWith(
        QuitAnswer {false, false}, [delegate] { delegate->requestQuit(QuitReason::shutDown); });
    LogCapture log;
    fixture.delegate->requestQuit();
    EXPECT_EQ(question->asked, 1);
    EXPECT_EQ(fixture.quits, 1);
    // The first request logs before it asks, so its line precedes that of the nested one.
    EXPECT_EQ(log.lines, (QStringList {QStringLiteral("quit requested (confirmed: false, reason: none)"),
                                       QStringLiteral("quit requested (confirmed: false, reason: 1936225652)")}));
}

TEST(Quit, QuitWithoutAskingAndTheFinalStepsRunOnce)
{
    DelegateFixture fixture;
    ScriptedQuitQuestion *question = fixture.answerQuitWith(QuitAnswer {false, false});
    fixture.parts->take();
    fixture.delegate->quitWithoutAsking();
    EXPECT_EQ(question->asked, 0);
    EXPECT_EQ(fixture.parts->take(), terminateSteps);
    // The application's own end (about to quit) and later requests change nothing more.
    fixture.delegate->applicationWillTerminate();
    fixture.delegate->requestQuit(QuitReason::shutDown);
    EXPECT_TRUE(fixture.parts->take().isEmpty());
    EXPECT_EQ(fixture.quits, 1);
}

TEST(Quit, FinalStepsKeepSyncAndBackupsMadeAtLaunch)
{
    DelegateFixture fixture;
    fixture.delegate->applicationDidFinishLaunching();
    fixture.parts->take();
    fixture.delegate->applicationWillTerminate();
    QStringList expected = terminateSteps;
    // removeAll compares whole entries, so syncNow and backUpAtQuit stay in the list.
    expected.removeAll(QStringLiteral("sync"));
    expected.removeAll(QStringLiteral("backups"));
    EXPECT_EQ(fixture.parts->take(), expected);
}

TEST(QuitAlert, ShowsTheQuestionWithItsButtonsAndBox)
{
    const QString text = QuitQuestion::informativeText(QStringLiteral("<i>Harbour</i> & Co"));
    const auto box = QuitAlert::build(text);
    EXPECT_EQ(box->text(), QStringLiteral("Quit Worklark?"));
    EXPECT_EQ(box->informativeText(), text);
    const auto buttons = box->buttons();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Quit"));
    EXPECT_EQ(box->buttonRole(box->defaultButton()), QMessageBox::AcceptRole);
    ASSERT_NE(box->checkBox(), nullptr);
    EXPECT_EQ(box->checkBox()->text(), QStringLiteral("Don't ask again"));
    // A label left at Qt's automatic format would take the tags in this project name for rich text
    // and show an italic Harbour.
    for (const QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text().contains(QStringLiteral("Harbour"))) {
            EXPECT_EQ(label->textFormat(), Qt::PlainText);
        }
    }
    box->show();
    box->grab().save(wl::test::place("WORKLARK_TEST_OUTPUT") + QStringLiteral("/quit-alert.png"));
}
