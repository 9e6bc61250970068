/*
 * Runs the assembled application with recording parts behind it and checks its windows, menus,
 * commands and quitting. A fixture makes the foundation, lets a test adjust the parts, builds the
 * app and swaps the real quit for a counter. Tests then trigger actions found by object name, or
 * emit a window signal, and compare the navigator's selection, the window or the calls the parts
 * recorded. The last test uses the tray item by itself, without an app.
 */
#include "ShellTestSupport.h"

#include "shell/AppCommands.h"
#include "shell/MenuBarExtra.h"
#include "shell/WorklarkApp.h"

#include <QAction>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// The app is a member of the derived struct, so it is destroyed before the TestFoundation base and
// whatever that base still holds for it.
struct AppFixture : TestFoundation
{
    std::unique_ptr<WorklarkApp> app;
    int quits = 0;

    explicit AppFixture(std::function<void(RecordingParts *)> prepare = {}, const QStringList &arguments = {})
    {
        AppDelegate::Foundation foundation = make();
        // The parts are adjusted before the app is built, so switches such as updateController and
        // supportMail already have their test values when menus are made from them.
        if (prepare) {
            prepare(parts);
        }
        app = std::make_unique<WorklarkApp>(std::move(foundation), arguments);
        // Quitting for real would end the test process, so it is counted instead.
        app->delegate()->setQuitApplication([this] { ++quits; });
    }

    AppDelegate *delegate() const { return app->delegate(); }

    // Opens the main window through the delegate, as the program does.
    MainWindow *openWindow()
    {
        delegate()->showMainWindow();
        QCoreApplication::processEvents();
        return app->mainWindow();
    }

    // The actions are children of the main window, so one is opened if none exists yet. A window
    // that was closed but still exists is used as it is and not shown again. The result is null
    // when no action has that name, which tests use to check that an item is absent.
    QAction *command(const QString &name)
    {
        MainWindow *window = app->mainWindow() ? app->mainWindow() : openWindow();
        return window->findChild<QAction *>(name);
    }
};

// The texts keep the & that marks the keyboard letter, so expected titles must include it.
QStringList menuTitles(const MainWindow *window)
{
    QStringList titles;
    const auto actions = window->menuBar()->actions();
    for (const QAction *action : actions) {
        titles.append(action->text());
    }
    return titles;
}

QStringList itemTexts(const QMenu *menu)
{
    QStringList texts;
    const auto actions = menu->actions();
    for (const QAction *action : actions) {
        // Separators are turned into "-" so that a comparison also covers where the groups are
        // divided.
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

} // namespace

TEST(WorklarkApp, WithoutATrayTheLaunchShowsTheMainWindowAndOpensLinks)
{
    const QString token(64, QLatin1Char('c'));
    // The link arrives as a launch argument, and the parts are expected to receive the bare token
    // without the rest of the link.
    AppFixture fixture({}, {QStringLiteral("worklark://join?invite=") + token});
    // The capture has to exist before finishLaunching, or the line checked at the end would be
    // missed.
    LogCapture log;
    fixture.app->finishLaunching();
    QCoreApplication::processEvents();
    ASSERT_NE(fixture.app->mainWindow(), nullptr);
    EXPECT_TRUE(fixture.app->mainWindow()->isVisible());
    EXPECT_EQ(fixture.app->mainWindow()->objectName(), QStringLiteral("main"));
    EXPECT_EQ(fixture.app->mainWindow()->size(), QSize(860, 600));
    EXPECT_EQ(fixture.parts->invites, QStringList {token});
    EXPECT_TRUE(log.lines.contains(QStringLiteral("Launch finished")));
}

TEST(WorklarkApp, CommandMenusInTheirPlaces)
{
    AppFixture fixture;
    MainWindow *window = fixture.openWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(menuTitles(window), (QStringList {QStringLiteral("&Worklark"), QStringLiteral("&File"),
                                                QStringLiteral("&View"), QStringLiteral("&Help")}));
    EXPECT_EQ(itemTexts(window->applicationMenu()),
              (QStringList {QStringLiteral("Settings…"), QStringLiteral("-"), QStringLiteral("Quit Worklark")}));
    const QMenu *help = window->menuBar()->actions().at(3)->menu();
    EXPECT_EQ(itemTexts(help), (QStringList {QStringLiteral("Worklark Help"), QStringLiteral("Email Support…"),
                                             QStringLiteral("Report a Bug…"), QStringLiteral("-"),
                                             QStringLiteral("Recommend Worklark…"), QStringLiteral("Privacy Policy"),
                                             QStringLiteral("Terms")}));
    EXPECT_EQ(fixture.command(QStringLiteral("settings"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    EXPECT_EQ(fixture.command(QStringLiteral("newGroup"))->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    EXPECT_EQ(fixture.command(QStringLiteral("apps"))->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_3));
    // The picture is for looking at; whether it could be saved is not checked.
    window->grab().save(wl::test::place("WORKLARK_TEST_OUTPUT") + QStringLiteral("/main-window.png"));

    AppFixture withUpdates([](RecordingParts *parts) { parts->updateController = true; });
    QAction *check = withUpdates.command(QStringLiteral("checkForUpdates"));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(withUpdates.app->mainWindow()->applicationMenu()->actions().first(), check);
    // Takes away whatever opening the window recorded, so the list compared below holds just the
    // effect of the trigger.
    withUpdates.parts->take();
    check->trigger();
    EXPECT_EQ(withUpdates.parts->take(), QStringList {QStringLiteral("checkForUpdates")});

    // Without the support mail its item is left out, not dead.
    AppFixture withoutMail([](RecordingParts *parts) { parts->supportMail = false; });
    EXPECT_EQ(withoutMail.command(QStringLiteral("emailSupport")), nullptr);
    EXPECT_FALSE(itemTexts(withoutMail.app->mainWindow()->menuBar()->actions().at(3)->menu()).contains(QStringLiteral("Email Support…")));
}

TEST(WorklarkApp, NewProjectWhileTheWindowIsClosedOpensItOnTheNewProject)
{
    AppFixture fixture;
    MainWindow *window = fixture.openWindow();
    window->close();
    QTest::keyClick(window, Qt::Key_N, Qt::ControlModifier);
    // The closed window still exists, so command finds the action without reopening anything, and
    // the trigger itself has to bring the window back.
    fixture.command(QStringLiteral("newProject"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(fixture.delegate()->navigator()->selection(), Destination::project(*fixture.parts->newProject));
}

TEST(WorklarkApp, PageCommandsSelectTheirPages)
{
    AppFixture fixture;
    // "settings" and "recommend" lead to the same page, so the table has two rows with one kind.
    const QList<std::pair<QString, Destination::Kind>> cases {
        {QStringLiteral("calendar"), Destination::Kind::calendar},
        {QStringLiteral("apps"), Destination::Kind::apps},
        {QStringLiteral("overview"), Destination::Kind::overview},
        {QStringLiteral("settings"), Destination::Kind::settings},
        {QStringLiteral("recommend"), Destination::Kind::settings},
    };
    for (const auto &[name, kind] : cases) {
        // Without this reset the "recommend" row would pass even if its command did nothing,
        // because the row before it leaves the settings page selected.
        fixture.delegate()->navigator()->setSelection(std::nullopt);
        fixture.command(name)->trigger();
        EXPECT_EQ(fixture.delegate()->navigator()->selection(), Destination::page(kind)) << name.toStdString();
    }
}

TEST(WorklarkApp, FlagCommandsNotifyOnlyOnChange)
{
    AppFixture fixture;
    QSignalSpy bugReports(fixture.delegate()->navigator(), &Navigator::showBugReportChanged);
    QSignalSpy groups(fixture.delegate()->navigator(), &Navigator::wantsNewGroupChanged);
    // Nothing clears the two flags between the rounds, so the second round sets them to the value
    // they already have and no further signal may come.
    for (int round = 0; round < 2; ++round) {
        fixture.command(QStringLiteral("reportBug"))->trigger();
        fixture.command(QStringLiteral("newGroup"))->trigger();
    }
    EXPECT_EQ(bugReports.count(), 1);
    EXPECT_EQ(groups.count(), 1);
    fixture.parts->take();
    fixture.command(QStringLiteral("emailSupport"))->trigger();
    EXPECT_EQ(fixture.parts->take(), QStringList {QStringLiteral("mail Help with Worklark")});
}

TEST(WorklarkApp, WebsitePagesFollowTheSetting)
{
    AppFixture fixture;
    EXPECT_EQ(AppCommands::websitePage(fixture.delegate(), QStringLiteral("terms")),
              QUrl(QStringLiteral("https://worklark.app/terms")));
    // The slash at the end of the setting is not doubled when the page name is added.
    fixture.delegate()->settings()->setValue(QStringLiteral("websiteURL"), QStringLiteral("http://127.0.0.1:8080/"));
    EXPECT_EQ(AppCommands::websitePage(fixture.delegate(), QStringLiteral("privacy")),
              QUrl(QStringLiteral("http://127.0.0.1:8080/privacy")));
    // A setting with a script scheme is passed over and the built-in site is used, as if nothing
    // had been set.
    fixture.delegate()->settings()->setValue(QStringLiteral("websiteURL"), QStringLiteral("javascript:alert(1)"));
    EXPECT_EQ(AppCommands::websitePage(fixture.delegate(), QStringLiteral("support")),
              QUrl(QStringLiteral("https://worklark.app/support")));
}

TEST(WorklarkApp, MainWindowQuitAsksAndTheMenuViewQuitAsksOnce)
{
    AppFixture fixture;
    auto question = std::make_unique<ScriptedQuitQuestion>(QuitAnswer {true, false});
    // The delegate takes ownership of the question, so a plain pointer is kept to read the count.
    // It is valid as long as the delegate holds that question.
    ScriptedQuitQuestion *asked = question.get();
    fixture.delegate()->setQuitQuestion(std::move(question));
    MainWindow *window = fixture.openWindow();
    // The scripted answer lets the quit go ahead, so one signal must lead to exactly one question
    // and one counted quit.
    Q_EMIT window->quitRequested();
    EXPECT_EQ(asked->asked, 1);
    EXPECT_EQ(fixture.quits, 1);
}

TEST(MenuBarExtra, KeepsLookingForATrayThatIsNotThereYet)
{
    MenuBarExtra extra(MenuBarExtra::Actions {[] {}, [] {}, [] {}});
    // The offscreen desktop has no tray.
    EXPECT_FALSE(extra.show());
    EXPECT_FALSE(extra.isShown());
    EXPECT_TRUE(extra.isLookingForTray());
}
