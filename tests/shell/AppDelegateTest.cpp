#include "ShellTestSupport.h"

#include <QApplication>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

const QStringList launchOrder {
    QStringLiteral("selfTest"),   QStringLiteral("move"),        QStringLiteral("updater"),
    QStringLiteral("logos"),      QStringLiteral("catalogue"),   QStringLiteral("promptPanel"),
    QStringLiteral("floatingTimer"), QStringLiteral("noticePanel"), QStringLiteral("budgetAlerts"),
    QStringLiteral("asks"),       QStringLiteral("cornerCard"),  QStringLiteral("calls"),
    QStringLiteral("wellbeing"),  QStringLiteral("reviewAsk"),   QStringLiteral("calendar"),
    QStringLiteral("phone"),      QStringLiteral("work"),        QStringLiteral("sync"),
    QStringLiteral("teamSync"),   QStringLiteral("backups"),     QStringLiteral("widgetFeed"),
    QStringLiteral("weeklyDigest"),
};

// A visible window named like the main window.
std::unique_ptr<QWidget> showWindow(const QString &name)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(name);
    window->show();
    return window;
}

} // namespace

TEST(AppDelegateInit, BuildsTheCoreInOrderAndIsCurrentOnlyAfterwards)
{
    {
        DelegateFixture fixture;
        EXPECT_EQ(fixture.parts->currentDuringInit, nullptr);
        EXPECT_EQ(fixture.parts->take(),
                  (QStringList {QStringLiteral("account"), QStringLiteral("store"), QStringLiteral("tracker"),
                                QStringLiteral("callDuring")}));
        EXPECT_EQ(AppDelegate::current(), fixture.delegate.get());
        EXPECT_FALSE(fixture.delegate->quitConfirmed());
        EXPECT_EQ(fixture.delegate->navigator()->selection(), Destination::page(Destination::Kind::overview));
    }
    EXPECT_EQ(AppDelegate::current(), nullptr);
}

TEST(AppDelegateInit, CallHookMakesTheQueueOnceAndAnswersFalseWhenTheDelegateIsGone)
{
    auto fixture = std::make_unique<DelegateFixture>();
    RecordingParts *parts = fixture->parts;
    parts->take();
    const QDateTime start = fixture->clock->now();
    EXPECT_FALSE(parts->callDuring(start, start.addSecs(60)));
    parts->inCall = true;
    EXPECT_TRUE(parts->callDuring(start, start.addSecs(60)));
    EXPECT_EQ(parts->take(), (QStringList {QStringLiteral("asks"), QStringLiteral("wasInCall"), QStringLiteral("wasInCall")}));

    // A copy of the hook kept past the delegate's life stays harmless.
    const AppParts::CallDuring kept = parts->callDuring;
    fixture.reset();
    EXPECT_FALSE(kept(start, start.addSecs(60)));
}

TEST(AppDelegateInit, FirstUseObjectsAreMadeOnce)
{
    DelegateFixture fixture;
    fixture.parts->take();
    for (int round = 0; round < 2; ++round) {
        fixture.delegate->asks();
        fixture.delegate->sync();
        fixture.delegate->teamSync();
        fixture.delegate->backups();
    }
    EXPECT_EQ(fixture.parts->take(), (QStringList {QStringLiteral("asks"), QStringLiteral("sync"),
                                                   QStringLiteral("teamSync"), QStringLiteral("backups")}));
}

TEST(Launch, RunsEveryStepInOrder)
{
    ScopedEnvironment data("WORKLARK_DATA", std::nullopt);
    ScopedEnvironment remove("WORKLARK_TEST_REMOVE", std::nullopt);
    ScopedEnvironment restore("WORKLARK_TEST_RESTORE", std::nullopt);
    ScopedEnvironment samples("WORKLARK_SAMPLE_ASKS", std::nullopt);
    DelegateFixture fixture;
    fixture.parts->take();
    fixture.delegate->applicationDidFinishLaunching();
    EXPECT_EQ(fixture.parts->take(), launchOrder);
    EXPECT_TRUE(fixture.delegate->accessibilityCheckScheduled());
    EXPECT_TRUE(fixture.settings()->boolValue(QStringLiteral("launchAtLoginConfigured")));
    EXPECT_TRUE(fixture.sim->loginItem.isEnabled());
}

TEST(Launch, AcceptedMoveStopsBeforeAnythingElseIsMade)
{
    DelegateFixture fixture;
    fixture.parts->moveAccepted = true;
    fixture.parts->take();
    fixture.delegate->applicationDidFinishLaunching();
    EXPECT_EQ(fixture.parts->take(), (QStringList {QStringLiteral("selfTest"), QStringLiteral("move")}));
    EXPECT_FALSE(fixture.delegate->accessibilityCheckScheduled());
}

TEST(Launch, TestSwitchesActOnlyWhereAllowed)
{
    struct Case
    {
        std::optional<QString> data;
        std::optional<QString> remove;
        std::optional<QString> restore;
        bool samples;
        QStringList expected; // between the widget feed and the weekly digest, and after
    };
    const QString backup = QStringLiteral("/tmp/backup-folder");
    const QList<Case> cases {
        {std::nullopt, QStringLiteral("keep"), backup, false, {}},
        {QStringLiteral("/tmp/wl"), QStringLiteral("keep"), std::nullopt, false, {QStringLiteral("remove keep")}},
        {QStringLiteral("/tmp/wl"), QStringLiteral(""), std::nullopt, false, {QStringLiteral("remove all")}},
        {QStringLiteral("/tmp/wl"), QStringLiteral("Keep"), std::nullopt, false, {QStringLiteral("remove all")}},
        {QStringLiteral("/tmp/wl"), std::nullopt, backup, false, {QStringLiteral("restore ") + backup}},
        {std::nullopt, std::nullopt, std::nullopt, true, {QStringLiteral("sampleAsks")}},
    };
    for (const Case &test : cases) {
        ScopedEnvironment data("WORKLARK_DATA", test.data);
        ScopedEnvironment remove("WORKLARK_TEST_REMOVE", test.remove);
        ScopedEnvironment restore("WORKLARK_TEST_RESTORE", test.restore);
        ScopedEnvironment samples("WORKLARK_SAMPLE_ASKS", test.samples ? std::optional<QString>(QString()) : std::nullopt);
        DelegateFixture fixture;
        fixture.delegate->applicationDidFinishLaunching();
        // The removal runs as its own task, after launching.
        QCoreApplication::processEvents();
        QStringList calls = fixture.parts->take();
        calls = calls.mid(calls.indexOf(QStringLiteral("widgetFeed")) + 1);
        calls.removeAll(QStringLiteral("weeklyDigest"));
        EXPECT_EQ(calls, test.expected) << test.data.value_or(QStringLiteral("no data")).toStdString();
    }
}

TEST(Launch, RestoreCompletionQuitsWithoutAsking)
{
    ScopedEnvironment data("WORKLARK_DATA", QStringLiteral("/tmp/wl"));
    ScopedEnvironment restore("WORKLARK_TEST_RESTORE", QStringLiteral("/tmp/backup"));
    DelegateFixture fixture;
    ScriptedQuitQuestion *question = fixture.answerQuitWith(QuitAnswer {false, false});
    fixture.delegate->applicationDidFinishLaunching();
    ASSERT_TRUE(fixture.parts->restoreCompletion);
    fixture.parts->restoreCompletion();
    EXPECT_TRUE(fixture.delegate->quitConfirmed());
    EXPECT_EQ(question->asked, 0);
    EXPECT_EQ(fixture.quits, 1);
}

TEST(Launch, SampleAsksCarryTheRecentProjectOrNone)
{
    ScopedEnvironment samples("WORKLARK_SAMPLE_ASKS", QStringLiteral("1"));
    for (const std::optional<QUuid> &recent : {std::optional<QUuid>(), std::optional<QUuid>(QUuid::createUuid())}) {
        DelegateFixture fixture;
        fixture.parts->recentProject = recent;
        fixture.delegate->applicationDidFinishLaunching();
        ASSERT_EQ(fixture.parts->sampleAsks.size(), 4);
        for (const SampleAsk &ask : fixture.parts->sampleAsks) {
            EXPECT_EQ(ask.suggestedProject, recent);
        }
    }
}

TEST(SampleAsks, MatchTheSampleTable)
{
    const QDateTime now(QDate(2026, 3, 2), QTime(12, 0), Qt::UTC);
    const QList<SampleAsk> asks = sampleAsks(now, std::nullopt);
    ASSERT_EQ(asks.size(), 4);
    const QDateTime start = now.addSecs(-2520);
    EXPECT_EQ(asks[0].kind, SampleAsk::Kind::event);
    EXPECT_EQ(asks[0].title, QStringLiteral("Call with Northlight"));
    EXPECT_EQ(asks[0].key, QStringLiteral("sample-event"));
    EXPECT_EQ(asks[0].start, start);
    EXPECT_EQ(asks[0].end, start.addSecs(2400));
    EXPECT_EQ(asks[1].kind, SampleAsk::Kind::work);
    EXPECT_EQ(asks[1].bundleID, QStringLiteral("com.apple.mail"));
    EXPECT_EQ(asks[1].app, QStringLiteral("Mail"));
    EXPECT_EQ(asks[1].title, QStringLiteral("Autumn shoot planning"));
    EXPECT_EQ(asks[1].end, std::nullopt);
    const QDateTime callStart = start.addSecs(-86400);
    EXPECT_EQ(asks[2].key, QStringLiteral("sample-phone-12"));
    EXPECT_EQ(asks[2].end, callStart.addSecs(12 * 60));
    EXPECT_TRUE(asks[2].name.has_value());
    EXPECT_EQ(asks[3].key, QStringLiteral("sample-phone-6"));
    EXPECT_EQ(asks[3].start, callStart);
    EXPECT_EQ(asks[3].name, std::nullopt);
    EXPECT_EQ(asks[3].number, QStringLiteral("+31 6 1234 5678"));
    EXPECT_NE(asks[2].id, asks[3].id);
}

TEST(Launch, AccessibilityCheckAsksOnlyWhenAllConditionsHold)
{
    struct Case
    {
        bool recognise;
        bool trusted;
        std::optional<QString> userName;
        bool asks;
    };
    const QList<Case> cases {
        {true, false, QStringLiteral("Mira"), true},
        {false, false, QStringLiteral("Mira"), false},
        {true, true, QStringLiteral("Mira"), false},
        {true, false, QStringLiteral(""), false},
        {true, false, std::nullopt, false},
    };
    for (const Case &test : cases) {
        DelegateFixture fixture;
        fixture.parts->recognise = test.recognise;
        fixture.parts->trusted = test.trusted;
        if (test.userName) {
            fixture.settings()->setValue(QStringLiteral("userName"), *test.userName);
        }
        fixture.parts->take();
        fixture.delegate->checkAccessibilityLater();
        EXPECT_EQ(fixture.parts->take().contains(QStringLiteral("requestAccessibility")), test.asks);
    }
}

TEST(MainWindowOperations, LaunchWindowDecision)
{
    struct Case
    {
        bool updated;
        bool hasProjects;
        bool required;
        bool session;
        bool opens;
    };
    const QList<Case> cases {
        {true, true, true, true, true},     // first run of a newer build
        {false, false, true, true, true},   // no projects, even with a key stored
        {false, true, false, false, false}, // no account needed
        {false, true, true, false, true},   // account needed, no key
        {false, true, true, true, false},   // account needed, key stored
    };
    for (const Case &test : cases) {
        DelegateFixture fixture;
        int opened = 0;
        fixture.delegate->setOpenMainWindow([&] { ++opened; });
        fixture.parts->updated = test.updated;
        fixture.parts->hasProjects = test.hasProjects;
        fixture.parts->accountRequired = test.required;
        fixture.parts->session = test.session;
        fixture.delegate->decideLaunchWindow();
        EXPECT_EQ(opened, test.opens ? 1 : 0);
    }
}

TEST(MainWindowOperations, ShowBringsAnExistingWindowForwardOnTheNextTurn)
{
    DelegateFixture fixture;
    auto window = showWindow(QStringLiteral("main"));
    window->showMinimized();
    fixture.parts->take();
    // Without the open action a closed window cannot come back, but a shown one comes forward.
    fixture.delegate->showMainWindow();
    EXPECT_TRUE(fixture.parts->take().isEmpty());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isMinimized());
    EXPECT_EQ(fixture.parts->take(), QStringList {QStringLiteral("updateWindowsForward")});

    window->hide();
    fixture.delegate->showMainWindow();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(fixture.parts->take().isEmpty());
}

TEST(MainWindowOperations, OpenSettingsSelectsTheSettingsPage)
{
    DelegateFixture fixture;
    int opened = 0;
    fixture.delegate->setOpenMainWindow([&] { ++opened; });
    fixture.delegate->openSettings();
    EXPECT_EQ(fixture.delegate->navigator()->selection(), Destination::page(Destination::Kind::settings));
    EXPECT_EQ(opened, 1);
}

TEST(MainWindowOperations, ShowInDockChoosesTheActivationPolicy)
{
    struct Case
    {
        std::optional<QVariant> value;
        bool tray;
        DockMode::ActivationPolicy policy;
    };
    using DockMode::ActivationPolicy;
    const QList<Case> cases {
        {std::nullopt, true, ActivationPolicy::regular},
        {QVariant(true), true, ActivationPolicy::regular},
        {QVariant(false), true, ActivationPolicy::accessory},
        {QVariant(QStringLiteral("no")), true, ActivationPolicy::regular}, // not a Bool
        {QVariant(false), false, ActivationPolicy::regular},               // nothing else to reach us by
    };
    for (const Case &test : cases) {
        DelegateFixture fixture;
        if (test.value) {
            fixture.settings()->setValue(QStringLiteral("showInDock"), *test.value);
        }
        fixture.delegate->setTrayAvailable(test.tray);
        EXPECT_EQ(fixture.delegate->activationPolicy(), test.policy);
    }
    // Written and read back through the settings file, a Bool is text.
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/settings.ini");
    Settings(file).setValue(QStringLiteral("showInDock"), false);
    Settings reread(file);
    EXPECT_FALSE(DockMode::showsInDock(&reread));
}

TEST(MainWindowOperations, AccessoryModeKeepsTheWindowOffTheTaskbar)
{
    DelegateFixture fixture;
    auto window = showWindow(QStringLiteral("main"));
    fixture.settings()->setValue(QStringLiteral("showInDock"), false);
    fixture.delegate->setTrayAvailable(true);
    fixture.delegate->applyActivationPolicy();
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(window->isVisible());
    fixture.settings()->setValue(QStringLiteral("showInDock"), true);
    fixture.delegate->applyActivationPolicy();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::Tool));
}

TEST(Links, EachHostActsAsRouted)
{
    const QString token(64, QLatin1Char('a'));
    const QString other(64, QLatin1Char('b'));
    DelegateFixture fixture;
    int opened = 0;
    fixture.delegate->setOpenMainWindow([&] { ++opened; });
    fixture.parts->take();
    fixture.delegate->openUrls({QStringLiteral("worklark://probe"), QStringLiteral("worklark://join?invite=") + token,
                                QStringLiteral("worklark://probe"), QStringLiteral("worklark://join?invite=") + other});
    EXPECT_EQ(fixture.parts->take(),
              (QStringList {QStringLiteral("probe"), QStringLiteral("invite"), QStringLiteral("invite")}));
    EXPECT_EQ(fixture.parts->invites, (QStringList {token, other}));
    EXPECT_EQ(fixture.delegate->navigator()->selection(), Destination::page(Destination::Kind::settings));
    EXPECT_EQ(opened, 2);

    DelegateFixture teams;
    int teamsOpened = 0;
    teams.delegate->setOpenMainWindow([&] { ++teamsOpened; });
    teams.delegate->openUrls({QStringLiteral("worklark://teams"), QStringLiteral("worklark://teams")});
    EXPECT_EQ(teamsOpened, 1);
    EXPECT_EQ(teams.delegate->navigator()->selection(), Destination::page(Destination::Kind::settings));
}

TEST(Links, ASignInReturnGoesToTheWaitingSignInAsWritten)
{
    DelegateFixture fixture;
    fixture.parts->take();
    const QString link = QStringLiteral("worklark://signin?code=abc%2Bdef");
    fixture.delegate->openUrls({link, QStringLiteral("worklark://Signin?code=x")});
    EXPECT_EQ(fixture.parts->take(), QStringList {QStringLiteral("signin")});
    EXPECT_EQ(fixture.parts->signIns, QStringList {link});
    EXPECT_EQ(fixture.delegate->navigator()->selection(), Destination::page(Destination::Kind::overview));
}

TEST(Links, RefusedLinksOnlyBringTheProgramForward)
{
    DelegateFixture fixture;
    int opened = 0;
    fixture.delegate->setOpenMainWindow([&] { ++opened; });
    fixture.parts->take();
    fixture.delegate->openUrls({QStringLiteral("Worklark://teams"), QStringLiteral("worklark://Teams"),
                                QStringLiteral("worklark://join?invite=short"), QStringLiteral("worklark://")});
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(fixture.parts->take().isEmpty());
    EXPECT_EQ(fixture.delegate->navigator()->selection(), Destination::page(Destination::Kind::overview));
}

TEST(Notifications, RouteByIdentifier)
{
    struct Case
    {
        QString identifier;
        bool idleFocus;
        bool startsFocus;
        bool opensSummary;
    };
    const QList<Case> cases {
        {QStringLiteral("focus-break-over"), true, true, false},
        {QStringLiteral("focus-break-over"), false, false, false},
        {QStringLiteral("focus-done"), true, false, false},
        {QStringLiteral("digest-2026-10"), true, false, true},
        {QStringLiteral("budget-1234-80"), true, false, true},
    };
    for (const Case &test : cases) {
        DelegateFixture fixture;
        int opened = 0;
        fixture.delegate->setOpenMainWindow([&] { ++opened; });
        fixture.parts->idleFocus = test.idleFocus;
        fixture.parts->take();
        fixture.delegate->routeNotification(test.identifier);
        EXPECT_EQ(fixture.parts->take().contains(QStringLiteral("startFocus")), test.startsFocus);
        EXPECT_EQ(opened, test.opensSummary ? 1 : 0);
        const auto summary = fixture.delegate->navigator()->summary();
        EXPECT_EQ(summary.has_value(), test.opensSummary) << test.identifier.toStdString();
        if (summary) {
            EXPECT_EQ(summary->period, Period::lastWeek);
            EXPECT_EQ(summary->client, std::nullopt);
        }
    }
}

TEST(Notifications, WeeklyDigestActionRoutesToTheDelegate)
{
    DelegateFixture fixture;
    fixture.delegate->applicationDidFinishLaunching();
    ASSERT_TRUE(fixture.parts->digestOpen);
    QSignalSpy summaries(fixture.delegate->navigator(), &Navigator::summaryChanged);
    fixture.parts->digestOpen(QStringLiteral("digest-2026-10"));
    EXPECT_EQ(summaries.count(), 1);
}

TEST(Reopen, OpensTheWindowOnlyWhenNoneIsVisible)
{
    DelegateFixture fixture;
    int opened = 0;
    fixture.delegate->setOpenMainWindow([&] { ++opened; });
    EXPECT_TRUE(fixture.delegate->applicationShouldHandleReopen(true));
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(fixture.delegate->applicationShouldHandleReopen(false));
    EXPECT_EQ(opened, 1);
}

TEST(Reopen, ASecondStartAndTheOpenLinkAlwaysShowTheWindow)
{
    DelegateFixture fixture;
    int opened = 0;
    fixture.delegate->setOpenMainWindow([&] { ++opened; });
    // A floating panel on screen does not count as the program's window.
    auto panel = showWindow(QStringLiteral("floatingTimer"));
    fixture.delegate->handleArguments({});
    EXPECT_EQ(opened, 1);
    fixture.delegate->handleArguments({QStringLiteral("worklark://open")});
    EXPECT_EQ(opened, 2);
}
