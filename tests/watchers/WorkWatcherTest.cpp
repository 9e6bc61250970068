/*
 * Checks the way from the window in front to recorded time. On each tick WorkWatcher reads the
 * simulated workspace and windows, or asks a browser by script, and keeps track of how long one
 * context lasts. A context that lasts long enough becomes a question in Asks, or, if its project
 * is remembered in the settings, goes to the addTime hook when it ends. The hooks read the
 * fixture's fields at each call, so a test changes the rules by changing a field.
 */
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "watchers/Asks.h"
#include "watchers/WorkWatcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

const RunningApp mail {QStringLiteral("com.apple.mail"), QStringLiteral("Mail"), 40, true};
const RunningApp chrome {QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), 41, true};

// Keeps the arguments of one addTime call so that a test can look at them later.
struct WorkAdded
{
    QUuid project;
    QString bundleID;
    QString appName;
    QDateTime start;
    QDateTime end;
};

class WorkWatcherTest : public ::testing::Test
{
protected:
    // The order of the fields matters: settings needs the folder, sim needs the clock, and watcher
    // is made last because it takes pointers to the others. They are destroyed in the reverse
    // order.
    QTemporaryDir folder;
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    TestClock clock;
    SimPlatform sim {&clock};
    Asks asks {&settings, {}};
    bool idle = false;
    QSet<QString> workRules;
    QSet<QUuid> projects;
    QList<WorkAdded> added;
    std::optional<QUuid> recent = QUuid::createUuid();
    WorkWatcher watcher {&asks, &clock, &sim.workspace, &sim.windows, &sim.idle, &sim.scripting, hooks()};

    // Called while the fixture is still being built. The lambdas only capture this, and the fields
    // they use stand above watcher and so exist before any hook can run.
    WorkWatcher::Hooks hooks()
    {
        WorkWatcher::Hooks h;
        h.askAboutWork = [] { return true; };
        h.isIdle = [this] { return idle; };
        h.activeProjectID = [] { return std::optional<QUuid>(); };
        h.mostRecentProject = [this] { return recent; };
        h.isWorkApplication = [this](const QString &id) { return workRules.contains(id); };
        h.projectExists = [this](const QUuid &id) { return projects.contains(id); };
        h.addTime = [this](const QUuid &p, const QString &b, const QString &a, const QDateTime &s, const QDateTime &e) {
            added.append(WorkAdded {p, b, a, s, e});
        };
        return h;
    }

    void showMail(const QString &title)
    {
        // The application in front and the focused window carry the same pid, so that the window
        // counts as belonging to that application.
        sim.workspace.activate(mail);
        WindowInfo window;
        window.pid = mail.pid;
        window.bundleID = mail.bundleID;
        window.title = title;
        sim.windows.setFocusedWindow(window);
    }

    void step(int ticks = 1)
    {
        for (int tick = 0; tick < ticks; ++tick) {
            // The clock moves first, so each tick sees a time five seconds later than the one
            // before.
            clock.advance(5);
            watcher.tick();
        }
    }
};

} // namespace

TEST_F(WorkWatcherTest, AsksAfterTwentySecondsFromTheFirstTick)
{
    showMail(QStringLiteral("Re: Offer draft"));
    step();
    // The context counts from the first tick that saw it, not from the moment the window came up.
    const QDateTime first = clock.now();
    step(3); // 15 s
    EXPECT_TRUE(asks.items().isEmpty());
    // The fifth tick is 20 s after the first, which is when the question appears.
    step();
    ASSERT_EQ(asks.items().size(), 1);
    const auto &ask = asks.items().first();
    EXPECT_EQ(ask.start, first);
    EXPECT_EQ(ask.suggested, recent);
    EXPECT_EQ(std::get<Asks::Work>(ask.kind).key, QStringLiteral("work:offer draft"));

    // A new subject ends the old context, and the end of the question already asked moves to the
    // tick that noticed it.
    showMail(QStringLiteral("Another subject"));
    step();
    EXPECT_EQ(asks.items().first().end, clock.now());
}

TEST_F(WorkWatcherTest, ShortContextAndWorkApplicationsRaiseNothing)
{
    showMail(QStringLiteral("First subject"));
    // Four ticks reach only 15 s past the first, so nothing is asked, and the change of subject
    // does not raise a question either.
    step(4);
    showMail(QStringLiteral("Second subject"));
    step();
    EXPECT_TRUE(asks.items().isEmpty());

    // The rule arrives while a context is running: 50 s more raise no question, and the context
    // itself is dropped.
    workRules.insert(mail.bundleID);
    step(10);
    EXPECT_TRUE(asks.items().isEmpty());
    EXPECT_FALSE(watcher.currentContext().has_value());
}

TEST_F(WorkWatcherTest, RememberedProjectGetsTheTimeDirectly)
{
    const QUuid project = QUuid::createUuid();
    projects.insert(project);
    // The keys are the lower-case ones built from titles. The id is stored in upper case without
    // braces and must still be recognised, and "none" stands for a subject that belongs to no
    // project.
    settings.setValue(QStringLiteral("eventProjects"),
                      QVariantMap {{QStringLiteral("work:offer"), project.toString(QUuid::WithoutBraces).toUpper()},
                                   {QStringLiteral("work:private"), QStringLiteral("none")}});
    showMail(QStringLiteral("Offer"));
    step();
    const QDateTime since = clock.now();
    // A minute without a question, since the project is known. The time is handed over only when
    // the next subject ends this context.
    step(12);
    EXPECT_TRUE(asks.items().isEmpty());
    showMail(QStringLiteral("Private"));
    step();
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().project, project);
    EXPECT_EQ(added.first().appName, QStringLiteral("Offer"));
    EXPECT_EQ(added.first().start, since);

    // The subject marked "none" lasts well over 20 s and is ended by clearing the front, yet it
    // leaves neither time nor a question.
    step(20);
    sim.workspace.clearFront();
    step();
    EXPECT_EQ(added.size(), 1);
    EXPECT_TRUE(asks.items().isEmpty());
}

TEST_F(WorkWatcherTest, GoingIdleEndsTheContextAtTheLastInput)
{
    showMail(QStringLiteral("Offer draft"));
    step(6);
    ASSERT_EQ(asks.items().size(), 1);
    idle = true;
    // The end is the time of the tick less these 300 idle seconds, not the tick itself.
    sim.idle.setSeconds(300);
    step();
    EXPECT_EQ(asks.items().first().end, clock.now().addSecs(-300));
}

TEST_F(WorkWatcherTest, WebMailInABrowser)
{
    sim.workspace.activate(chrome);
    // The reply holds the address on its first line and the page title on the second. No window is
    // set, so the context has to come from these two; its name is that of the web application
    // while the bundle id stays the browser's.
    sim.scripting.setHandler([](const QString &, const QString &, int) {
        return ScriptReply {ScriptReply::Status::Ok, QStringLiteral("https://outlook.office.com/mail\nQuote request"), 0};
    });
    const auto context = watcher.frontContext();
    ASSERT_TRUE(context.has_value());
    EXPECT_EQ(context->app, QStringLiteral("Outlook"));
    EXPECT_EQ(context->bundleID, chrome.bundleID);
    EXPECT_EQ(context->title, QStringLiteral("Quote request"));
}
