/*
 * Checks the start, stop and today commands from the typed words to the exit code.
 * CountingCommands decides whether arguments are a command, SingleInstance carries them to the
 * running program and the answer back, ActionsCommandLine::run() carries the command out through
 * ShortcutActions, and CountingCommands::report() prints the result. An empty optional has two
 * meanings along this path: from run() or the command handler it says the arguments are no
 * command, and from ask() it says nobody answered.
 */
#include "SocketTestSupport.h"

#include "datastore/Store.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "shell/ActionsCommandLine.h"
#include "shell/ShortcutActions.h"
#include "launch/CountingCommands.h"
#include "launch/SingleInstance.h"
#include "tracking/Tracker.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::sendRaw;

namespace {

class ActionsCommandLineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
        settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
        tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
    }

    // The copy from store->addProject() predates the update, so the project is read again to
    // return its new name and archived state.
    Project addProject(const QString &name, bool archived = false)
    {
        Project project = store->addProject();
        store->updateProject(project.id, [&](Project &changed) {
            changed.name = name;
            changed.archived = archived;
        });
        return *store->project(project.id);
    }

    // Puts a finished session straight into the database without the tracker, so its start and
    // length can be chosen freely, even with an end after the clock's present time. Seconds become
    // whole milliseconds: 4800 gives 4,800,000.
    void addSession(const QUuid &projectID, const QDateTime &start, double seconds)
    {
        store->update([&](Database &db) {
            Session session;
            session.id = QUuid::createUuid();
            session.projectID = projectID;
            session.start = start;
            session.end = start.addMSecs(qint64(seconds * 1000));
            db.sessions.append(session);
        });
    }

    std::optional<SingleInstance::Reply> run(const QStringList &arguments)
    {
        return ActionsCommandLine::run(actions, arguments);
    }

    QTemporaryDir folder;
    TestClock clock {QDateTime(QDate(2026, 3, 4), QTime(15, 0), Qt::UTC)};
    SimPlatform sim {&clock};
    std::unique_ptr<Store> store;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Tracker> tracker;
    ShortcutActions actions {[this] { return ShortcutActions::Parts {store.get(), tracker.get()}; }, &clock};
};

} // namespace

TEST(ActionsCommandLine, OnlyTheThreeCommandsAreCommands)
{
    EXPECT_TRUE(CountingCommands::isCommand({QStringLiteral("start"), QStringLiteral("Logo")}));
    EXPECT_TRUE(CountingCommands::isCommand({QStringLiteral("stop")}));
    EXPECT_TRUE(CountingCommands::isCommand({QStringLiteral("today")}));
    EXPECT_FALSE(CountingCommands::isCommand({}));
    EXPECT_FALSE(CountingCommands::isCommand({QStringLiteral("worklark://start")}));
    EXPECT_FALSE(CountingCommands::isCommand({QStringLiteral("--today")}));
}

TEST_F(ActionsCommandLineTest, StartFindsTheProjectByNameIgnoringCaseOrById)
{
    const Project logo = addProject(QStringLiteral("Logo Design"));
    const Project old = addProject(QStringLiteral("Old site"), true);

    EXPECT_EQ(run({QStringLiteral("start"), QStringLiteral("logo DESIGN")}),
              (SingleInstance::Reply {true, QStringLiteral("Counting on Logo Design.")}));
    EXPECT_EQ(tracker->activeProjectID(), logo.id);

    // An unquoted name arrives as separate words.
    EXPECT_TRUE(run({QStringLiteral("start"), QStringLiteral("Logo"), QStringLiteral("design")})->succeeded);

    const Project web = addProject(QStringLiteral("Web"));
    EXPECT_EQ(run({QStringLiteral("start"), web.id.toString(QUuid::WithoutBraces).toUpper()})->text,
              QStringLiteral("Counting on Web."));
    EXPECT_EQ(tracker->activeProjectID(), web.id);

    // Archived projects are not offered by name, but their identifier still names them.
    EXPECT_FALSE(run({QStringLiteral("start"), QStringLiteral("Old site")})->succeeded);
    QString problem;
    // The lookup is checked apart from the counting, which the next step shows failing.
    // Identifiers are accepted with braces, as here, and also without them in upper case, as in
    // the calls to run().
    EXPECT_EQ(ActionsCommandLine::findProject(actions, old.id.toString(), &problem),
              (ProjectEntity {old.id, QStringLiteral("Old site")}));
    // The tracker does not count an archived project, so the answer must not claim it does.
    const auto archived = run({QStringLiteral("start"), old.id.toString(QUuid::WithoutBraces).toUpper()});
    EXPECT_FALSE(archived->succeeded);
    EXPECT_EQ(archived->text, QStringLiteral("Worklark couldn't start counting on Old site."));
    EXPECT_EQ(tracker->activeProjectID(), web.id);
}

TEST_F(ActionsCommandLineTest, StartRefusesWhatItCannotMatchAndCountsNothing)
{
    // The first two names differ only in case, so a lookup that ignores case finds both for "logo"
    // and cannot choose.
    addProject(QStringLiteral("Logo"));
    addProject(QStringLiteral("LOGO"));
    addProject(QStringLiteral("Web"));
    // A blank name counts as a missing one, and W* is taken literally instead of matching Web. The
    // unknown identifier is random, so its expected text is left empty and the loop checks only
    // that it failed.
    const struct
    {
        QStringList arguments;
        QString text;
    } cases[] = {
        {{QStringLiteral("start")}, QStringLiteral("Name the project to count: worklark start <project>")},
        {{QStringLiteral("start"), QStringLiteral("  ")}, QStringLiteral("Name the project to count: worklark start <project>")},
        {{QStringLiteral("start"), QStringLiteral("W*")}, QStringLiteral("Worklark has no project called \u201cW*\u201d.")},
        {{QStringLiteral("start"), QUuid::createUuid().toString()}, {}},
        {{QStringLiteral("start"), QStringLiteral("logo")},
         QStringLiteral("More than one project is called \u201clogo\u201d; name it by its identifier.")},
        {{QStringLiteral("stop"), QStringLiteral("now")}, QStringLiteral("\u201cworklark stop\u201d takes no arguments.")},
    };
    for (const auto &example : cases) {
        SCOPED_TRACE(example.arguments.join(QLatin1Char('|')).toStdString());
        const std::optional<SingleInstance::Reply> reply = run(example.arguments);
        ASSERT_TRUE(reply);
        EXPECT_FALSE(reply->succeeded);
        if (!example.text.isEmpty()) {
            EXPECT_EQ(reply->text, example.text);
        }
    }
    EXPECT_FALSE(tracker->activeProjectID());
}

TEST_F(ActionsCommandLineTest, StopAndTodayAnswerWithTheActionsTexts)
{
    // Stopping while nothing counts is a success with its own text, not a failure.
    EXPECT_EQ(run({QStringLiteral("stop")}), (SingleInstance::Reply {true, QStringLiteral("Worklark wasn't counting.")}));
    addProject(QStringLiteral("Web"));
    run({QStringLiteral("start"), QStringLiteral("web")});
    EXPECT_EQ(run({QStringLiteral("stop")}), (SingleInstance::Reply {true, QStringLiteral("Stopped counting on Web.")}));
    EXPECT_FALSE(tracker->activeProjectID());

    const std::optional<SingleInstance::Reply> today = run({QStringLiteral("today")});
    ASSERT_TRUE(today);
    EXPECT_TRUE(today->succeeded);
    EXPECT_EQ(today->text, actions.todaysHours().dialog);

    // This tests for an empty optional, not for a failed reply: a link is no command here.
    EXPECT_FALSE(run({QStringLiteral("worklark://open")}));
}

TEST_F(ActionsCommandLineTest, TodayListsEachProjectsTimeBelowTheTotalAsTheMenuDoes)
{
    const Project logo = addProject(QStringLiteral("Logo"));
    const Project web = addProject(QStringLiteral("Web"));
    const Project brief = addProject(QStringLiteral("Brief"));
    const Project old = addProject(QStringLiteral("Old"));
    addSession(web.id, clock.now().addSecs(-4 * 3600), 3600 + 20 * 60);
    // Starts at 13:00 and runs 10:05, so it ends at 23:05, after the clock's 15:00, and is still
    // listed in full. Web's session runs from 11:00 to 12:20.
    addSession(logo.id, clock.now().addSecs(-2 * 3600), 10 * 3600 + 5 * 60);
    // Under a minute today, or only on another day: not listed.
    addSession(brief.id, clock.now().addSecs(-600), 50);
    addSession(old.id, clock.now().addDays(-1), 3600);

    const std::optional<SingleInstance::Reply> today = run({QStringLiteral("today")});
    ASSERT_TRUE(today);
    EXPECT_TRUE(today->succeeded);
    // Hours are padded to two places, so 1:20 lines up under 10:05. The dialog text comes first,
    // unchanged.
    EXPECT_EQ(today->text, actions.todaysHours().dialog + QStringLiteral("\n  10:05  Logo\n   1:20  Web"));
}

TEST_F(ActionsCommandLineTest, BeforeTheStoreExistsTodayFails)
{
    // Both parts are null, as before the store is built. The command is still recognised, so the
    // result is a failed reply and not an empty optional.
    ShortcutActions early([] { return ShortcutActions::Parts {}; }, &clock);
    EXPECT_EQ(ActionsCommandLine::run(early, {QStringLiteral("today")}),
              (SingleInstance::Reply {false, QStringLiteral("Worklark isn't running.")}));
}

TEST(ActionsCommandLine, ReportPrintsTheAnswerAndGivesTheExitCode)
{
    // Success goes to the output stream with code 0; a failure or a missing reply goes to the
    // error stream with code 1. In the last row the escape, bell, C1 control and right-to-left
    // override characters each become one U+FFFD, five in all, while the line break and the
    // printable rest stay.
    const struct
    {
        std::optional<SingleInstance::Reply> reply;
        QString out;
        QString error;
        int code;
    } cases[] = {
        {SingleInstance::Reply {true, QStringLiteral("Counting on Web.")}, QStringLiteral("Counting on Web.\n"), {}, 0},
        {SingleInstance::Reply {false, QStringLiteral("No such project.")}, {}, QStringLiteral("No such project.\n"), 1},
        {std::nullopt, {}, QStringLiteral("Worklark isn't running.\n"), 1},
        // A name from the data file cannot drive the terminal.
        {SingleInstance::Reply {true, QStringLiteral("Counting on \u001b]0;owned\u0007\u001b[2J\u009b1m\u202Eweb.\nToday: 1:00")},
         QStringLiteral("Counting on \uFFFD]0;owned\uFFFD\uFFFD[2J\uFFFD1m\uFFFDweb.\nToday: 1:00\n"), {}, 0},
    };
    for (const auto &example : cases) {
        QString out;
        QString error;
        QTextStream outStream(&out);
        QTextStream errorStream(&error);
        EXPECT_EQ(CountingCommands::report(example.reply, outStream, errorStream), example.code);
        EXPECT_EQ(out, example.out);
        EXPECT_EQ(error, example.error);
    }
}

TEST(ActionsCommandLine, RepliesSurviveTheWayBackAndBrokenOnesAreFailures)
{
    // The line break and curly quotes have to survive, although messages on the socket end with a
    // line break themselves.
    const SingleInstance::Reply reply {false, QStringLiteral("Line one\n\u201cquoted\u201d")};
    EXPECT_EQ(SingleInstance::decodeReply(SingleInstance::encodeReply(reply)), reply);
    // In turn: nothing, the plain acknowledgement that links get, a reply without text, a string
    // where a boolean belongs, and JSON cut off in the middle. Each must decode to a failure, so
    // none of them passes for success.
    for (const QByteArray &broken : {QByteArray(), QByteArray("ok\n"), QByteArray("{\"succeeded\":true}\n"),
                                     QByteArray("{\"succeeded\":\"yes\",\"text\":\"x\"}\n"), QByteArray("{\"succeeded\":true,")}) {
        SCOPED_TRACE(broken.toStdString());
        EXPECT_FALSE(SingleInstance::decodeReply(broken).succeeded);
    }
}

TEST(ActionsCommandLine, TheRunningProgramSendsTheCommandsAnswerBackAndKeepsHandingOverLinks)
{
    QTemporaryDir folder;
    SingleInstance running(folder.path() + QStringLiteral("/instance.socket"));
    ASSERT_TRUE(running.listen());
    running.setCommandHandler([](const QStringList &arguments) -> std::optional<SingleInstance::Reply> {
        if (arguments.value(0) == QStringLiteral("today")) {
            return SingleInstance::Reply {true, QStringLiteral("1:00 today")};
        }
        // Returning nothing tells SingleInstance that the words are no command; it then emits
        // argumentsReceived and acknowledges with ok.
        return std::nullopt;
    });
    QSignalSpy received(&running, &SingleInstance::argumentsReceived);

    EXPECT_EQ(SingleInstance::decodeReply(sendRaw(running.serverName(), QByteArray("[\"today\"]\n"))),
              (SingleInstance::Reply {true, QStringLiteral("1:00 today")}));
    EXPECT_EQ(received.count(), 0);

    EXPECT_EQ(sendRaw(running.serverName(), QByteArray("[\"worklark://open\"]\n")), QByteArray("ok\n"));
    // The signal may already have come while sendRaw() ran. wait() sees only later emissions, so
    // the count is checked first to avoid waiting for one that has passed.
    ASSERT_TRUE(received.count() == 1 || received.wait(wl::test::patience));
    EXPECT_EQ(received.first().first().toStringList(), QStringList {QStringLiteral("worklark://open")});
}

TEST(ActionsCommandLine, AskingWithNobodyRunningGivesNothing)
{
    QTemporaryDir folder;
    SingleInstance nobody(folder.path() + QStringLiteral("/instance.socket"));
    // listen() was not called, so no server owns the socket. The empty result is what report()
    // turns into "Worklark isn't running."
    EXPECT_FALSE(nobody.ask({QStringLiteral("stop")}, 500));
}
