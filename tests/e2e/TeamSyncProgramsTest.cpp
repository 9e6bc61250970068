/*
 * Runs the built program twice against one service and checks that an hour counted by one team
 * member reaches the other. Each member has a folder of their own, filled with key, settings and
 * data before the program starts. The test never talks to the programs: it polls the team state
 * file each one writes into its folder. The order of starts matters, because each program must
 * find the other's hour already on the service at its first pass.
 */
#include "DesktopTestSupport.h"
#include "ServiceProcess.h"
#include "X11TestDisplay.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "syncing/SyncRecords.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace wl;
using wl::test::ServiceProcess;
using wl::test::waitUntil;
using wl::test::X11TestDisplay;

namespace {

// Passes run at start and once a minute; the first one waits for the account.
constexpr int passMilliseconds = 45000;

// One member's program: the built program on the test display, with its own data
// folder and the member's key in it, talking to the one running service.
struct MemberProgram
{
    // Lays down the files and the environment but starts nothing, so writeData() can still add the
    // data. EXPECT is used because gtest's ASSERT macros cannot return from a constructor.
    MemberProgram(const X11TestDisplay &display, const ServiceProcess &service, const QString &key)
    {
        QFile keyFile(folder.filePath(QStringLiteral("account-key")));
        EXPECT_TRUE(keyFile.open(QIODevice::WriteOnly));
        keyFile.write(key.toUtf8());
        keyFile.close();
        Settings settings(folder.filePath(QStringLiteral("settings.ini")));
        settings.setValue(QStringLiteral("greetingCompleted"), true);
        settings.setValue(QStringLiteral("floatingTimerMode"), QStringLiteral("never"));
        settings.sync();
        environment = display.environment();
        environment.insert(QStringLiteral("WORKLARK_DATA"), folder.path());
        environment.insert(QStringLiteral("WORKLARK_API"), service.baseAddress().toString());
        // A runtime directory for each member, so the two programs on one display share nothing
        // through it.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder.filePath(QStringLiteral("run")));
        // No keyring here: the key stays in the file beside the data.
        environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        QDir().mkpath(folder.filePath(QStringLiteral("run")));
        // The XDG rules want this directory open to its owner alone.
        QFile::setPermissions(folder.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Runs before the fields are destroyed, so the program has ended when its folder is removed.
    ~MemberProgram() { stop(); }

    // Call this only while the program is stopped, as both write the same data file. Waiting for
    // the writes means the file is there for a start() that follows.
    void writeData(const std::function<void(Database &)> &change)
    {
        TestClock clock;
        Store store(&clock, folder.filePath(QStringLiteral("data.json")));
        store.update(change);
        store.saveNow();
        store.waitForWrites();
    }

    // A failed ASSERT here leaves only this method, not the test that called it; the test then
    // fails at its next wait. May be called again after stop().
    void start()
    {
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        wl::test::endWithTestProgram(program);
        program.start(wl::test::place("WL_PROGRAM"), {});
        ASSERT_TRUE(program.waitForStarted(20000));
    }

    void stop()
    {
        // Does nothing when the program is not running, so the destructor may follow an explicit
        // stop(). The program gets ten seconds to end by itself before it is killed.
        if (program.state() != QProcess::NotRunning) {
            program.terminate();
            if (!program.waitForFinished(10000)) {
                program.kill();
                program.waitForFinished(3000);
            }
        }
    }

    // The team's state file as the program last wrote it.
    QJsonObject state(const QString &team) const
    {
        // Read afresh on each call. A file that is missing or not valid JSON gives an empty
        // object, which the callers below take as "not yet".
        QFile file(folder.filePath(QStringLiteral("team-") + team + QStringLiteral(".json")));
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object() : QJsonObject();
    }
    bool sent(const QString &team, const QString &key) const
    {
        // The check for an empty entry is needed: a key the ledger does not hold has no "pending"
        // either and would otherwise count as sent.
        const QJsonObject entry = state(team).value(QStringLiteral("ledger")).toObject().value(key).toObject();
        return !entry.isEmpty() && !entry.value(QStringLiteral("pending")).toBool();
    }
    QString othersBy(const QString &team, const QString &key) const
    {
        return state(team).value(QStringLiteral("others")).toObject().value(key).toObject().value(QStringLiteral("by")).toString();
    }

    QTemporaryDir folder;
    QProcessEnvironment environment;
    QProcess program;
};

// An hour from the given start, with a new id on each call, so that no two sessions share a ledger
// key.
Session hourOn(const QUuid &project, const QDateTime &start)
{
    Session s;
    s.id = QUuid::createUuid();
    s.projectID = project;
    s.bundleID = QStringLiteral("org.example.editor");
    s.start = start;
    s.end = start.addSecs(3600);
    return s;
}

TEST(TeamSyncPrograms, TwoMembersProgramsSeeEachOthersHoursThroughOneService)
{
    X11TestDisplay display;
    if (!display.running()) {
        GTEST_SKIP() << display.failure().toStdString();
    }
    ServiceProcess service;
    ASSERT_TRUE(service.start()) << service.problem().toStdString();
    // The lambda returns a value, so it can use EXPECT but not ASSERT.
    auto named = [&](const QString &email, const QString &name) {
        const auto signedIn = service.signIn(email);
        EXPECT_EQ(service.post("api/account", {{"action", "rename"}, {"name", name}}, signedIn.key).status, 200);
        return signedIn;
    };
    const auto olga = named(QStringLiteral("olga@example.org"), QStringLiteral("Olga"));
    const auto max = named(QStringLiteral("max@example.org"), QStringLiteral("Max"));
    const QString team = service.post("api/team", {{"action", "create"}, {"name", "Studio"}}, olga.key).body->value("team").toString();
    ASSERT_EQ(service.post("api/team", {{"action", "invite"}, {"team", team}, {"email", "max@example.org"}}, olga.key).status, 200);
    // Max joins with his own key and the invite the service holds for his address, so this must
    // follow Olga's invitation.
    ASSERT_EQ(service.post("api/team", {{"action", "join"}, {"invite", *service.latestInvite("max@example.org")}}, max.key).status, 200);
    ASSERT_EQ(service.post("api/team", {{"action", "open_hours"}, {"team", team}, {"open", true}}, olga.key).status, 200);

    // Olga has shared her project and counted an hour on it; Max has the project
    // from the team and counted an hour of his own.
    Project quay;
    // Both members' data get this same project, id and team included, so the two hours belong to
    // one project.
    quay.id = QUuid::createUuid();
    quay.name = QStringLiteral("Quay");
    quay.teamID = team;
    // Both hours lie in the past: at 15:00 now, Olga's runs from 15:00 to 16:00 yesterday and
    // Max's from 17:00 to 18:00.
    const QDateTime morning = QDateTime::currentDateTimeUtc().addDays(-1);
    const Session olgasHour = hourOn(quay.id, morning);
    const Session maxsHour = hourOn(quay.id, morning.addSecs(7200));
    const QString olgasKey = QStringLiteral("session:") + sync::idText(olgasHour.id);
    const QString maxsKey = QStringLiteral("session:") + sync::idText(maxsHour.id);

    // Declared after the display and the service, so the programs are stopped before either goes
    // away, even when an ASSERT ends the test early.
    MemberProgram olgasProgram(display, service, olga.key);
    olgasProgram.writeData([&](Database &db) {
        db.projects.append(quay);
        db.sessions.append(olgasHour);
    });
    // Max's data hold only his own hour; Olga's can reach him only through the service.
    MemberProgram maxsProgram(display, service, max.key);
    maxsProgram.writeData([&](Database &db) {
        db.projects.append(quay);
        db.sessions.append(maxsHour);
    });

    olgasProgram.start();
    // Max's program must not start before this. If its first pass missed Olga's hour, the next
    // would come a minute later, beyond the 45 seconds each wait allows.
    ASSERT_TRUE(waitUntil([&] { return olgasProgram.sent(team, olgasKey); }, passMilliseconds)) << "Olga's hour went up";
    desktopPicture(display, QStringLiteral("signed-in-sidebar"));
    maxsProgram.start();
    // The state names the member by account id, not by the name set above.
    ASSERT_TRUE(waitUntil([&] { return maxsProgram.othersBy(team, olgasKey) == olga.account.value("id").toString(); }, passMilliseconds))
        << "Max's program sees Olga's hour";
    // Needed before Olga's program starts again, for the same reason: her first pass has to find
    // this hour.
    ASSERT_TRUE(waitUntil([&] { return maxsProgram.sent(team, maxsKey); }, passMilliseconds)) << "Max's hour went up";

    // Olga's program, started again, takes Max's hour in at its first pass.
    olgasProgram.stop();
    olgasProgram.start();
    EXPECT_TRUE(waitUntil([&] { return olgasProgram.othersBy(team, maxsKey) == max.account.value("id").toString(); }, passMilliseconds))
        << "Olga's program sees Max's hour";
}

} // namespace
