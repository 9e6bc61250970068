/*
 * Runs simulated computers with their own data folders against a real service process and checks
 * that a team's shared projects, clients and hours travel between them as intended. A test edits
 * one computer's store, runs a pass there to send and fetch, runs a pass on another, and then
 * looks at that store, at the saved ledger of records, or at the service's raw reply. Nothing
 * arrives elsewhere until both sides have run a pass, so the order of passes is part of what is
 * tested. The later tests need no service: they call the record, ledger and state file functions
 * directly on databases built in memory.
 */
#include "ServiceProcess.h"
#include "SignedInComputer.h"
#include "TestSupport.h"

#include "accounts/Account.h"
#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"
#include "syncing/Sync.h"
#include "syncing/TeamSync.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

using sync::idText;

// One member's program: its own data folder, key, account, store and team sync.
struct Member : SignedInComputer
{
    // The key must exist before the base class is built, so namedKey is static and runs inside the
    // base's argument list. The team sync comes last, since it needs the store and account the
    // base has set up.
    Member(ServiceProcess &service, TestClock &clock, const QString &email, const QString &name)
        : SignedInComputer(service, clock, namedKey(service, email, name))
    {
        key = *secrets.read(QStringLiteral("account-key"));
        restart(service, clock);
    }

    // Signs in and gives the account a name, as joining a team needs.
    static QString namedKey(ServiceProcess &service, const QString &email, const QString &name)
    {
        const QString key = service.signIn(email).key;
        // EXPECT is used because the ASSERT macros return without a value and so don't compile in
        // a function that returns one. A failed rename marks the test as failed but the key is
        // still returned.
        EXPECT_EQ(service.post("api/account", {{"action", "rename"}, {"name", name}}, key).status, 200);
        return key;
    }

    // A new team sync over the same folder, as after the program was started again.
    void restart(ServiceProcess &service, TestClock &clock)
    {
        // The old team sync goes first. Assigning the new one over it would build the second while
        // the first still lived, with both working on the same folder.
        teamSync.reset();
        TeamSync::Setup setup;
        // Plain pointers are handed over, so the store and account must outlive the team sync. On
        // destruction that holds because a derived struct's own members go before those of its
        // base. Whoever replaces the store or account must reset teamSync first.
        setup.store = store.get();
        setup.account = account.get();
        setup.clock = &clock;
        setup.folder = folder.path();
        // No timer, so that a pass doesn't start by itself between two steps of a test.
        setup.startTimer = false;
        // The address is looked up at the time of the call, through a reference to the service,
        // which therefore has to outlive this member.
        setup.serviceAddress = [&service] { return service.baseAddress(); };
        teamSync = std::make_unique<TeamSync>(setup);
    }

    // True means that the pass came to an end within the limit, not that it succeeded. With the
    // service stopped it still returns true, and problem() tells what went wrong.
    bool pass()
    {
        teamSync->syncNow();
        return waitUntil([&] { return !teamSync->running(); }, 30000);
    }

    // The account as the service has it now.
    bool refresh()
    {
        // The connection goes with this call: a later change must not write to its ended frame.
        bool done = false;
        QObject context;
        QObject::connect(account.get(), &Account::infoChanged, &context, [&] { done = true; });
        // The signal is connected before the refresh starts, so an answer that comes quickly isn't
        // missed.
        account->refresh();
        return waitUntil([&] { return done; });
    }

    std::optional<Project> project(int n) const { return store->project(numberedId(n)); }
    // Needs the account's information to have arrived: the result of info() is dereferenced
    // without a check. SetUp refreshes both accounts for this.
    QString accountID() const { return account->info()->id; }
    // Has to match the name that teamsync::statePath builds, as tests look for this file and also
    // write damaged content into it.
    QString stateFile(const QString &team) const { return folder.filePath("team-" + team + ".json"); }

    QString key;
    std::unique_ptr<TeamSync> teamSync;
};

// Builds a record key as the service and the ledger spell it: the kind, a colon and the identifier
// as idText writes it. Letter case counts, as the service refuses a session key in lower case.
QString key(const char *kind, int n)
{
    return QString::fromLatin1(kind) + u':' + idText(numberedId(n));
}

// Makes a session of the given length in minutes. With the clock at 12:00, session(10, 1, now -
// 7200 s, 60) runs from 10:00 to 11:00 on project 1.
Session session(int n, int project, const QDateTime &start, int minutes)
{
    Session s;
    s.id = numberedId(n);
    s.projectID = numberedId(project);
    s.bundleID = QStringLiteral("com.example.editor");
    s.appName = QStringLiteral("Editor");
    s.start = start;
    s.end = start.addSecs(minutes * 60);
    return s;
}

// Gives each test a fresh service with a team of two: Olga owns it and Max is a plain member.
// Project 1 and its client 2 are already marked as shared on Olga's computer, but no pass has run,
// so the service has none of it yet.
class TeamSyncTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.start()) << service.problem().toStdString();
        // A fixed time in UTC makes the stamps of edits predictable. Tests move it on by hand
        // where one edit has to be later than another.
        clock.set(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
        owner = std::make_unique<Member>(service, clock, "olga@example.org", "Olga");
        member = std::make_unique<Member>(service, clock, "max@example.org", "Max");
        const auto created = service.post("api/team", {{"action", "create"}, {"name", "Studio"}}, owner->key);
        team = created.body->value("team").toString();
        ASSERT_FALSE(team.isEmpty());
        ASSERT_EQ(service.post("api/team", {{"action", "invite"}, {"team", team}, {"email", "max@example.org"}}, owner->key).status, 200);
        // Joining takes the token of the invitation rather than the team's id, so it is fetched
        // from the service between the two requests.
        const auto token = service.latestInvite("max@example.org");
        ASSERT_TRUE(token);
        ASSERT_EQ(service.post("api/team", {{"action", "join"}, {"invite", *token}}, member->key).status, 200);
        // The team was made by direct requests, which the two programs know nothing of. Both have
        // to ask for their account again before they can share or sync with it.
        ASSERT_TRUE(owner->refresh());
        ASSERT_TRUE(member->refresh());

        // The owner's project with a client, money and this computer's own fields.
        owner->edit([&](Database &db) {
            // The notes, the rate and the learned name are set so that tests can check that they
            // don't reach a plain member.
            Client c;
            c.id = numberedId(2);
            c.name = QStringLiteral("Harbour");
            c.notes = QStringLiteral("pays late");
            db.clients.append(c);
            Project p;
            p.id = numberedId(1);
            p.name = QStringLiteral("Quay");
            p.rate = 120;
            p.clientID = numberedId(2);
            p.knownAs = {QStringLiteral("quay.psd")};
            db.projects.append(p);
            // One hour of the owner's own, from 10:00 to 11:00, which goes up together with the
            // project.
            db.sessions.append(session(10, 1, clock.now().addSecs(-7200), 60));
        });
        owner->teamSync->share(numberedId(1), team);
    }

    // Sends a sync request straight to the service, past the program, so a test can read what the
    // service holds or offer records the program would not send. With since 0 and no records it
    // just reads from the beginning. A reply without a readable body becomes an object with the
    // HTTP status, so that the status shows up when a test prints it.
    QJsonObject teamSync(const QString &key, qint64 since, const QJsonArray &records)
    {
        const auto answer = service.post("api/team", {{"action", "sync"}, {"team", team}, {"since", since}, {"records", records}}, key);
        return answer.body.value_or(QJsonObject {{"http", answer.status}});
    }

    // Service and clock are declared before the members, so they are destroyed after them. The
    // members keep references and pointers to both.
    ServiceProcess service;
    TestClock clock;
    std::unique_ptr<Member> owner;
    std::unique_ptr<Member> member;
    QString team;
};

TEST_F(TeamSyncTest, TwoMembersSeeEachOthersHoursOnASharedProject)
{
    ASSERT_EQ(owner->store->client(numberedId(2))->teamID, team) << "sharing a project shares its client";
    // The owner goes first: the project has to be at the service before the member's pass can
    // fetch it.
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());

    const auto arrived = member->project(1);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->name, "Quay");
    EXPECT_EQ(arrived->teamID, team);
    EXPECT_EQ(arrived->rate, 0) << "a plain member's copy carries no money";
    EXPECT_TRUE(arrived->knownAs.isEmpty()) << "the owner's learned names stay with the owner";
    EXPECT_EQ(member->store->client(numberedId(2))->notes, "") << "client notes stay with the owner";
    EXPECT_TRUE(member->teamSync->others(team).isEmpty()) << "without open hours a member sees only their own";

    // The member counts an hour on the shared project.
    member->edit([&](Database &db) { db.sessions.append(session(20, 1, clock.now().addSecs(-3600), 30)); });
    // Member first again, now in the other direction: the member's hour goes up here and comes
    // down in the owner's pass.
    ASSERT_TRUE(member->pass());
    ASSERT_TRUE(owner->pass());
    const auto theirs = owner->teamSync->others(team);
    ASSERT_EQ(theirs.size(), 1);
    EXPECT_EQ(theirs.first().by, member->accountID());
    EXPECT_EQ(theirs.first().projectID, numberedId(1));
    EXPECT_EQ(theirs.first().start.secsTo(theirs.first().end), 30 * 60);
    // The one session left is the owner's own session 10. The member's hour is found through
    // others() alone, so it can't be mistaken for the owner's own time.
    EXPECT_EQ(owner->store->db().sessions.size(), 1) << "another member's hours never enter the data set";

    // With open hours the member sees the owner's hours too, also those read past before.
    ASSERT_EQ(service.post("api/team", {{"action", "open_hours"}, {"team", team}, {"open", true}}, owner->key).status, 200);
    ASSERT_TRUE(member->pass());
    const auto mine = member->teamSync->others(team);
    // Session 10 went up before the member's earlier passes, so its cursor is already beyond it.
    // It has to come anyway once the hours are opened.
    ASSERT_EQ(mine.size(), 1);
    EXPECT_EQ(mine.first().by, owner->accountID());
    EXPECT_EQ(member->store->db().sessions.size(), 1);

    // After a restart the saved hours show before any reply.
    member->restart(service, clock);
    // Stopped before the restarted team sync has run a pass, so that the hours compared below can
    // only come from the state file.
    service.stop();
    EXPECT_TRUE(member->pass());
    EXPECT_EQ(member->teamSync->others(team), mine);
    EXPECT_EQ(member->teamSync->problem(), "Couldn't reach " + service.host() + ". Your team's hours go up as soon as it can.");
}

TEST_F(TeamSyncTest, AMemberKilledRightAfterAPassStillGetsWhatItReceived)
{
    // The state's cursor passes what a reply brought: written before the data file holds the
    // shared project, a kill in between lost it for good, as the service sends it only once.
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());
    ASSERT_TRUE(member->project(1));
    // The callback drops the team sync before the store and account it points to are replaced.
    // Nothing here waits for writes first, so the restart finds on disk just what had been written
    // by then.
    member->restartFromDisk(clock, [&] { member->teamSync.reset(); });
    member->restart(service, clock);
    // If the data file lacks the project, this pass has to fetch it again, which works only if the
    // saved cursor hasn't moved past it.
    ASSERT_TRUE(member->pass());
    const auto arrived = member->project(1);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->teamID, team);
}

TEST_F(TeamSyncTest, AProjectSharedFromOneComputerIsSharedOnTheAccountsOtherComputer)
{
    ASSERT_TRUE(owner->pass());
    // The owner's second computer has the project and its client through the account's sync,
    // which carries no team, and its own hours on it. The first computer stays off from here.
    Member second(service, clock, "olga@example.org", "Olga");
    // Copies the owner's data and takes the team marks off, which gives the state the account's
    // own sync would leave. Session 10 is on both computers, session 20 just on this one.
    second.edit([&](Database &db) {
        db.clients = owner->store->db().clients;
        db.projects = owner->store->db().projects;
        for (Project &p : db.projects) {
            p.teamID.reset();
        }
        db.clients[0].teamID.reset();
        db.sessions = {session(10, 1, clock.now().addSecs(-7200), 60), session(20, 1, clock.now().addSecs(-3600), 30)};
    });
    // This computer hasn't been told that the project is shared. It learns so from the team's
    // records and must then mark its existing project and client instead of adding new ones.
    ASSERT_TRUE(second.pass());
    ASSERT_TRUE(second.project(1));
    EXPECT_EQ(second.project(1)->teamID, team);
    EXPECT_EQ(second.store->client(numberedId(2))->teamID, team);
    EXPECT_EQ(second.project(1)->knownAs, QStringList {"quay.psd"}) << "this computer's own fields stay";
    // The project became the team's during the pass before. By the end of this one, the hours this
    // computer has on it must have gone up.
    ASSERT_TRUE(second.pass());
    QStringList seen;
    // Both computers belong to one account, so their hours carry the same "by". Just the two
    // sessions are expected: session 10 isn't doubled, and the project and client records don't
    // name this account there.
    for (const QJsonValue &value : teamSync(owner->key, 0, {}).value("records").toArray()) {
        if (value.toObject().value("by").toString() == owner->accountID()) {
            seen.append(value.toObject().value("key").toString());
        }
    }
    // Sorted because the order in which the service lists records isn't what is tested.
    seen.sort();
    EXPECT_EQ(seen, (QStringList {key("session", 10), key("session", 20)}));
}

// Money is taken out of what a plain member receives, so an incoming record says nothing about
// amounts. The member's own amounts must therefore outlast each later version of the record, until
// the member becomes an admin.
TEST_F(TeamSyncTest, MoneyRuleKeepsTheMembersOwnAmounts)
{
    owner->edit([](Database &db) {
        db.clients[0].hasRate = true;
        db.clients[0].rate = 95;
        db.clients[0].dayRate = 700;
    });
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());
    // Neither the project's nor the client's money reaches a plain member.
    for (const QJsonValue &value : teamSync(member->key, 0, {}).value("records").toArray()) {
        const QJsonObject data = value.toObject().value("data").toObject();
        // The reply is read with the member's key but not through the program, so it shows that
        // the service itself takes the money out. A missing rate also reads as 0, so leaving the
        // field out and sending zero both pass.
        EXPECT_EQ(data.value("rate").toDouble(), 0) << value.toObject().value("key").toString().toStdString();
        EXPECT_FALSE(data.contains("dayRate") || data.contains("hasRate")) << value.toObject().value("key").toString().toStdString();
    }
    ASSERT_TRUE(member->store->client(numberedId(2)));
    EXPECT_FALSE(member->store->client(numberedId(2))->hasRate);
    EXPECT_EQ(member->store->client(numberedId(2))->rate, 0);
    member->edit([](Database &db) { db.clients[0].rate = 60; });
    member->edit([](Database &db) {
        db.projects[0].rate = 80;
        db.projects[0].hoursPerDay = 6;
    });
    ASSERT_TRUE(member->pass());
    // Ledger stamps are whole seconds. Moving on ten makes the owner's rename clearly later than
    // the member's edit.
    clock.advance(10);
    owner->edit([](Database &db) { db.projects[0].name = "Quay 2"; });
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());
    EXPECT_EQ(member->project(1)->name, "Quay 2");
    // The rename arrives as a whole record. Were it copied over as it is, the member's 80 would be
    // replaced by the rate of 0 the service sends.
    EXPECT_EQ(member->project(1)->rate, 80);
    EXPECT_EQ(member->project(1)->hoursPerDay, 6);
    clock.advance(10);
    owner->edit([](Database &db) { db.clients[0].name = "Harbour 2"; });
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());
    EXPECT_EQ(member->store->client(numberedId(2))->name, "Harbour 2");
    EXPECT_EQ(member->store->client(numberedId(2))->rate, 60);

    // An admin gets the money as it stands.
    ASSERT_EQ(service.post("api/team", {{"action", "role"}, {"team", team}, {"account", member->accountID()}, {"role", "admin"}}, owner->key).status,
              200);
    clock.advance(10);
    owner->edit([](Database &db) { db.projects[0].name = "Quay 3"; });
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());
    // The role alone doesn't bring the amounts. It takes a newer version of the record, here the
    // rename, to bring the owner's 120 in place of the member's 80.
    EXPECT_EQ(member->project(1)->name, "Quay 3");
    EXPECT_EQ(member->project(1)->rate, 120);
}

// Two admins change the same project at the same clock time, so the times can't decide between the
// versions. Which name wins is left open; both computers just have to end up with the same one.
TEST_F(TeamSyncTest, EditsOfOneProjectInTheSameSecondConverge)
{
    ASSERT_EQ(service.post("api/team", {{"action", "role"}, {"team", team}, {"account", member->accountID()}, {"role", "admin"}}, owner->key).status,
              200);
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());
    ASSERT_TRUE(member->project(1));
    for (bool ownerFirst : {true, false}) {
        // Puts this turn's edits after those of the turn before, so that just the two new ones
        // compete.
        clock.advance(10);
        owner->edit([](Database &db) { db.projects[0].name = "Quay O"; });
        member->edit([](Database &db) { db.projects[0].name = "Quay M"; });
        // One round is not enough. With the owner first, the owner sends "Quay O" before the
        // service has "Quay M", and hears of the outcome only in the second round.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE((ownerFirst ? owner : member)->pass());
            ASSERT_TRUE((ownerFirst ? member : owner)->pass());
        }
        EXPECT_EQ(owner->project(1)->name, member->project(1)->name) << ownerFirst;
    }
}

// Follows one refused change through the ledger: it is marked as refused and no longer pending,
// stays so over further passes and a restart, and is tried again once the record changes.
TEST_F(TeamSyncTest, RefusedKeysAreNotSentAgainUntilTheyChange)
{
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());
    clock.advance(10);
    member->edit([](Database &db) { db.projects[0].name = "Mine now"; });
    ASSERT_TRUE(member->pass());
    const QString projectKey = key("project", 1);
    const auto entry = member->teamSync->states().value(team).ledger.value(projectKey);
    EXPECT_TRUE(entry.refused) << "a plain member does not shape the team's projects";
    EXPECT_FALSE(entry.pending);
    // A refusal is an expected outcome of the member's role, so it isn't reported as a problem.
    EXPECT_EQ(member->teamSync->problem(), std::nullopt);

    ASSERT_TRUE(member->pass());
    // The whole entry is compared, its time included, so a pass that merely stamped it anew would
    // show up too.
    EXPECT_EQ(member->teamSync->states().value(team).ledger.value(projectKey), entry);

    // A restart reads the refusal back from the file.
    member->restart(service, clock);
    ASSERT_TRUE(member->pass());
    EXPECT_TRUE(member->teamSync->states().value(team).ledger.value(projectKey).refused);

    clock.advance(10);
    // A new name makes the record differ from the refused version, which clears the mark and sends
    // it up once more.
    member->edit([](Database &db) { db.projects[0].name = "Mine again"; });
    member->teamSync->syncNow();
    ASSERT_TRUE(waitUntil([&] { return !member->teamSync->running(); }));
    EXPECT_TRUE(member->teamSync->states().value(team).ledger.value(projectKey).refused) << "refused again after the change went up";
    EXPECT_EQ(owner->project(1)->name, "Quay");
}

TEST_F(TeamSyncTest, ServiceRefusesWhatTheRoleDoesNotAllow)
{
    // The project and session 10 have to be at the service, or the cases about someone else's
    // session would have nothing to collide with.
    ASSERT_TRUE(owner->pass());
    const QString ownSession = key("session", 10);
    const QString newSession = key("session", 30);
    // A request carries the record's data as encoded text, while replies hold it as an object.
    auto sessionData = [&](int n, int project) {
        return QString::fromUtf8(DataCodec::encode(session(n, project, clock.now(), 10)));
    };
    struct Case
    {
        const char *what;
        QJsonObject record;
        // Whether the reply has to list the record's key as refused.
        bool refused;
    };
    // 100 seconds past the clock makes these records newer than what the owner sent, so that age
    // can't be why one is turned down. It is a double because JSON numbers are.
    const double now = double(clock.now().toSecsSinceEpoch()) + 100;
    auto lettered = session(32, 1, clock.now(), 10);
    // Putting a key into lower case changes it only if its identifier contains letters, so this
    // one starts with some.
    lettered.id = QUuid(QStringLiteral("abcdef00-0000-0000-0000-000000000032"));
    const QList<Case> cases {
        {"another member's session", {{"key", ownSession}, {"modified", now}, {"data", sessionData(10, 1)}}, true},
        {"deleting another member's session", {{"key", ownSession}, {"modified", now}, {"deleted", true}}, true},
        {"a session on a project the team lacks", {{"key", newSession}, {"modified", now}, {"data", sessionData(30, 7)}}, true},
        {"a client", {{"key", key("client", 2)}, {"modified", now}, {"data", QString("{\"id\":\"" + idText(numberedId(2)) + "\",\"name\":\"X\"}")}}, true},
        {"a group key", {{"key", key("group", 5)}, {"modified", now}, {"data", QString("{\"id\":\"" + idText(numberedId(5)) + "\"}")}}, true},
        {"a key without an identifier", {{"key", "session:nothing"}, {"modified", now}, {"deleted", true}}, true},
        {"data of another record", {{"key", newSession}, {"modified", now}, {"data", sessionData(31, 1)}}, true},
        {"a session key in lower case", {{"key", QString("session:" + idText(lettered.id).toLower())}, {"modified", now}, {"data", QString::fromUtf8(DataCodec::encode(lettered))}}, true},
        {"the member's own session", {{"key", newSession}, {"modified", now}, {"data", sessionData(30, 1)}}, false},
    };
    // Each case goes in a request of its own. Several refused ones use the same key as the
    // accepted one, which comes last, so they are tried while no such session exists yet.
    for (const Case &c : cases) {
        const QJsonObject reply = teamSync(member->key, 0, QJsonArray {c.record});
        // Refusing a record doesn't fail the request: the status stays "ok" and the key is listed
        // instead. The rest of a batch can thus still be taken.
        EXPECT_EQ(reply.value("status").toString(), "ok") << c.what;
        EXPECT_EQ(reply.value("refused").toArray().contains(c.record.value("key")), c.refused) << c.what;
    }
    // A session sent before its project in one batch still finds it.
    Project fresh;
    fresh.id = numberedId(40);
    fresh.name = "Pier";
    // The session comes first in the array and names project 40, which is known only from the
    // second record. Judging records strictly in their order would refuse it.
    const QJsonObject both = teamSync(owner->key, 0,
                                      QJsonArray {QJsonObject {{"key", key("session", 41)}, {"modified", now}, {"data", QString::fromUtf8(DataCodec::encode(session(41, 40, clock.now(), 5)))}},
                                                  QJsonObject {{"key", key("project", 40)}, {"modified", now}, {"data", QString::fromUtf8(DataCodec::encode(fresh))}}});
    // Compared with an empty array, so a reply without the list fails as well.
    EXPECT_EQ(both.value("refused").toArray(), QJsonArray {});

    // Three kinds of bad request, three answers: 403 for a valid account outside the team,
    // "bad_request" for a negative cursor, 401 for a key that belongs to nobody.
    EXPECT_EQ(service.post("api/team", {{"action", "sync"}, {"team", team}, {"since", 0}, {"records", QJsonArray {}}},
                           service.signIn("eve@example.org").key)
                  .status,
              403)
        << "an outsider";
    EXPECT_EQ(teamSync(member->key, -1, {}).value("status").toString(), "bad_request");
    EXPECT_EQ(service.post("api/team", {{"action", "sync"}, {"team", team}, {"since", 0}, {"records", QJsonArray {}}}, "nonsense").status, 401);
}

TEST_F(TeamSyncTest, ReadOnlyTeamKeepsTheBatchPendingButStillSendsRecords)
{
    // The team has two people, so a limit of 1 puts it over and makes it read-only. Setting NULL
    // further down takes the limit away.
    ASSERT_TRUE(service.execSql("UPDATE teams SET people_limit = 1"));
    ASSERT_TRUE(owner->pass());
    EXPECT_EQ(owner->teamSync->problem(),
              "This team is read-only for now. New hours stay on this computer and go up once the team takes them again.");
    const QString projectKey = key("project", 1);
    // Staying pending is what sends the record later without a new edit. Marking it as sent or
    // refused here would keep the project from the team for good.
    EXPECT_TRUE(owner->teamSync->states().value(team).ledger.value(projectKey).pending);
    ASSERT_TRUE(member->pass());
    EXPECT_FALSE(member->project(1)) << "nothing went up";

    ASSERT_TRUE(service.execSql("UPDATE teams SET people_limit = NULL"));
    // Nothing was edited in between, so what goes up now is what the ledger had kept pending.
    ASSERT_TRUE(owner->pass());
    EXPECT_EQ(owner->teamSync->problem(), std::nullopt);
    EXPECT_FALSE(owner->teamSync->states().value(team).ledger.value(projectKey).pending);
    ASSERT_TRUE(member->pass());
    EXPECT_TRUE(member->project(1));
}

TEST_F(TeamSyncTest, UnsharingArchivesTheProjectForTheTeamAndLeavingStopsAtOnce)
{
    ASSERT_TRUE(owner->pass());
    // The hour is entered before project 1 has arrived on this computer. The pass that follows
    // both fetches the project and leaves the session in place.
    member->edit([&](Database &db) { db.sessions.append(session(20, 1, clock.now().addSecs(-3600), 30)); });
    ASSERT_TRUE(member->pass());
    ASSERT_TRUE(member->project(1));
    clock.advance(10);
    // No team means unsharing, which reaches the others as a deletion of the record. The clock was
    // moved on so that the deletion is later than the version they hold.
    owner->teamSync->share(numberedId(1), std::nullopt);
    EXPECT_EQ(owner->store->client(numberedId(2))->teamID, team) << "unsharing leaves the client shared";
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());
    const auto gone = member->project(1);
    ASSERT_TRUE(gone);
    // The deletion doesn't remove the project from the member's data, since the member's session
    // still refers to it. It is archived and loses its team mark instead.
    EXPECT_TRUE(gone->archived);
    EXPECT_FALSE(gone->teamID);
    EXPECT_EQ(member->store->db().sessions.size(), 1) << "the member's sessions stay";
    const auto entry = member->teamSync->states().value(team).ledger.value(key("project", 1));
    // The ledger remembers the deletion, and as it isn't pending, this computer doesn't send it
    // back as a change of its own.
    EXPECT_TRUE(entry.deleted);
    EXPECT_FALSE(entry.pending);

    // Leaving: the client is unshared, without an undo step, and the state file goes, before any pass.
    ASSERT_TRUE(QFile::exists(member->stateFile(team)));
    ASSERT_EQ(member->store->client(numberedId(2))->teamID, team);
    // Counted before leaving and compared afterwards: if the unsharing added an undo step, undoing
    // it would put the team mark back.
    const qsizetype steps = member->store->history().undoStack().size();
    bool left = false;
    // Leaving is removing oneself. The callback passes on its result, so a refused request leaves
    // the flag false and the wait below fails.
    member->account->removeMember(member->accountID(), team, [&](bool ok) { left = ok; });
    ASSERT_TRUE(waitUntil([&] { return left; }));
    EXPECT_FALSE(member->store->client(numberedId(2))->teamID);
    EXPECT_FALSE(QFile::exists(member->stateFile(team)));
    EXPECT_EQ(member->store->history().undoStack().size(), steps);
}

// A damaged state file: read as empty, every record of the team here was dated now and replaced
// what others had changed since. The team's records are read again first; only what is this
// computer's alone goes up.
TEST_F(TeamSyncTest, ADamagedStateFileLosesNoEditMadeElsewhere)
{
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());
    ASSERT_EQ(member->project(1)->name, "Quay");

    // The owner's other computer renames the project, later than this one last sent it.
    QJsonObject renamed = QJsonDocument::fromJson(teamsync::localRecords(owner->store->db(), team).value(key("project", 1))).object();
    // Starts from the record as the owner's computer sends it and changes the name alone, so that
    // nothing else differs between the versions.
    renamed.insert("name", "Quay 2");
    // The rename is dated 60 seconds ahead, at 12:01. The clock then moves on 600 seconds to
    // 12:10, so if the restarted computer stamped its old "Quay" with the current time, 12:10
    // would beat 12:01 and the rename would be lost.
    const QJsonObject sent = teamSync(owner->key, 0,
                                      {QJsonObject {{"key", key("project", 1)},
                                                    {"modified", double(clock.now().toSecsSinceEpoch() + 60)},
                                                    {"data", QString::fromUtf8(QJsonDocument(renamed).toJson(QJsonDocument::Compact))}}});
    ASSERT_EQ(sent.value("refused"), QJsonArray {}) << QJsonDocument(sent).toJson().toStdString();

    // This computer counts an hour the team has not seen, then starts with its state file damaged.
    clock.advance(600);
    owner->edit([&](Database &db) { db.sessions.append(session(11, 1, clock.now().addSecs(-3600), 20)); });
    // The team sync has to be gone before the file is damaged, or it could write its good state
    // over it. The block around the file closes it, and so writes it out, before the restart reads
    // it.
    owner->teamSync.reset();
    {
        QFile file(owner->stateFile(team));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\"cursor\": 3, \"ledg");
    }
    owner->restart(service, clock);
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());

    EXPECT_EQ(owner->project(1)->name, "Quay 2");
    EXPECT_EQ(member->project(1)->name, "Quay 2");
    QStringList keys;
    for (const QJsonValue &value : teamSync(owner->key, 0, {}).value("records").toArray()) {
        keys.append(value.toObject().value("key").toString());
    }
    // Reading the team's records first must not swallow what the service doesn't know. Session 11
    // isn't among those records, so it counts as a change of this computer.
    EXPECT_TRUE(keys.contains(key("session", 11))) << "this computer's own hour still goes up";
    // Once the data file holds what came, the state is written whole again.
    owner->store->waitForWrites();
    // Starts as true, so the wait ends only when a load has reported a whole file. The state is
    // read repeatedly because it is written after the data file and not at a moment the test can
    // see.
    bool damaged = true;
    EXPECT_TRUE(waitUntil([&] {
        teamsync::loadState(owner->stateFile(team), &damaged);
        return !damaged;
    }));
    const teamsync::State saved = teamsync::loadState(owner->stateFile(team));
    EXPECT_FALSE(saved.ledger.value(key("project", 1)).pending);
    // The cursor on disk must have caught up with the one in memory, or the next start would read
    // the same records again.
    EXPECT_EQ(saved.cursor, owner->teamSync->states().value(team).cursor);
}

// After its data file is lost, a computer has an empty store next to a ledger full of team
// records. That must not be taken for the user having deleted them all, neither for the team nor
// for the owner's other computer.
TEST_F(TeamSyncTest, ADataFileSetAsideDeletesNothingForTheTeam)
{
    // The owner's two computers run the account's sync too, as the program does.
    auto accountSync = [&](Member &computer, const QString &mac) {
        Sync::Setup setup;
        setup.store = computer.store.get();
        setup.account = computer.account.get();
        setup.clock = &clock;
        setup.folder = computer.folder.path();
        setup.macID = mac;
        setup.macName = mac;
        setup.startTimer = false;
        setup.serviceAddress = [this] { return service.baseAddress(); };
        return std::make_unique<Sync>(setup);
    };
    // Does for the account's sync what Member::pass does for the team's.
    auto pass = [](Sync &sync) {
        sync.syncNow();
        return waitUntil([&] { return !sync.running(); }, 30000);
    };
    auto sessionCount = [](const Member &computer) {
        return std::count_if(computer.store->db().sessions.cbegin(), computer.store->db().sessions.cend(),
                             [](const Session &s) { return s.projectID == numberedId(1); });
    };
    owner->edit([&](Database &db) {
        // Adds sessions 11 to 15, starting from 10:10 to 10:50 in steps of ten minutes. With
        // session 10 that makes the six counted below.
        for (int n = 11; n < 16; ++n) {
            db.sessions.append(session(n, 1, clock.now().addSecs(-7200 + (n - 10) * 600), 5));
        }
    });
    Member second(service, clock, "olga@example.org", "Olga");
    auto firstSync = accountSync(*owner, "first");
    auto secondSync = accountSync(second, "second");
    ASSERT_TRUE(pass(*firstSync));
    ASSERT_TRUE(owner->pass());
    member->edit([&](Database &db) { db.sessions.append(session(20, 1, clock.now().addSecs(-600), 10)); });
    ASSERT_TRUE(member->pass());
    // Session 20 was entered before the project had arrived. The second pass gives it another
    // chance to go up now that the project is here.
    ASSERT_TRUE(member->pass());
    // The account's sync brings the project and hours without a team mark; the team's pass after
    // it adds the mark.
    ASSERT_TRUE(pass(*secondSync));
    ASSERT_TRUE(second.pass());
    ASSERT_TRUE(second.project(1));
    ASSERT_EQ(second.project(1)->teamID, team);
    ASSERT_EQ(sessionCount(second), 6);
    ASSERT_EQ(sessionCount(*member), 1);

    // The owner's first computer quits, its data file is damaged, and it starts again.
    clock.advance(60);
    // Both calls are needed: a write still under way could otherwise land after the damage and
    // replace it with good data.
    owner->store->saveNow();
    owner->store->waitForWrites();
    // Both syncs let go of the store before it is replaced. The file is closed when the lambda
    // ends, and the store is then loaded from it. An ASSERT failing in here leaves just the
    // lambda, not the test.
    owner->restartFromDisk(clock, [&] {
        owner->teamSync.reset();
        firstSync.reset();
        QFile file(owner->store->dataFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("this is {not json");
    });
    ASSERT_FALSE(owner->store->keptFile().isEmpty());
    // This is the dangerous moment: the store is empty while the saved ledger still lists a
    // project, a client and six sessions. By the usual rule, a listed record that isn't in the
    // store becomes a pending deletion.
    ASSERT_TRUE(owner->store->db().projects.isEmpty());
    owner->restart(service, clock);
    firstSync = accountSync(*owner, "first");
    // Team sync first: its pass came before the account's at the start where the fault showed.
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(pass(*firstSync));
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(member->pass());
    ASSERT_TRUE(second.pass());
    ASSERT_TRUE(pass(*secondSync));

    // Asks the service itself, since a deletion that went up would show here even if some computer
    // had not yet acted on it.
    for (const QJsonValue &value : teamSync(owner->key, 0, {}).value("records").toArray()) {
        EXPECT_FALSE(value.toObject().value("deleted").toBool()) << value.toObject().value("key").toString().toStdString();
    }
    for (const Member *computer : {owner.get(), &second, member.get()}) {
        const auto project = computer->project(1);
        ASSERT_TRUE(project);
        EXPECT_EQ(project->teamID, team);
        EXPECT_FALSE(project->archived);
        EXPECT_EQ(computer->store->client(numberedId(2))->teamID, team);
    }
    EXPECT_EQ(sessionCount(*owner), 6) << "the owner's hours came back";
    EXPECT_EQ(sessionCount(second), 6);
    EXPECT_EQ(sessionCount(*member), 1);

    // Started again in the same run (signed out and in), it follows what it received.
    owner->restart(service, clock);
    clock.advance(60);
    // The other side of the protection: once the data is back, a session the user really removes
    // has to count as deleted again. Session 15 goes here and the second computer drops from six
    // to five.
    owner->edit([](Database &db) { db.sessions.removeIf([](const Session &s) { return s.id == numberedId(15); }); });
    ASSERT_TRUE(owner->pass());
    ASSERT_TRUE(second.pass());
    EXPECT_EQ(sessionCount(second), 5);
}

// Checks which records a team gets and what is taken out of them. Projects and clients are chosen
// by their team mark, and a session by the mark of its project, as it has none of its own.
TEST(TeamRecords, TeamFormsLeaveThisComputersOwnFieldsOut)
{
    Database db;
    Project p;
    p.id = numberedId(1);
    p.name = "Quay";
    p.teamID = "T";
    p.groupID = numberedId(9);
    p.knownAs = {"quay.psd"};
    p.declinedApps = {"com.example.mail"};
    p.archived = true;
    Project other = p;
    other.id = numberedId(3);
    other.teamID = "t"; // another team: letter case counts
    Client c;
    c.id = numberedId(2);
    c.teamID = "T";
    c.notes = "pays late";
    Session s = session(10, 1, QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC), 30);
    s.phaseID = numberedId(8);
    db.projects = {p, other};
    db.clients = {c};
    // Session 11 lies on project 3, which belongs to team "t", so it must be missing from the
    // records of "T".
    db.sessions = {s, session(11, 3, s.start, 5)};

    const sync::RecordSet records = teamsync::localRecords(db, "T");
    // The keys come in alphabetical order, so the list can be compared as it stands.
    EXPECT_EQ(records.keys(), (QStringList {key("client", 2), key("project", 1), key("session", 10)}));
    Project project;
    ASSERT_TRUE(DataCodec::decode(records.value(key("project", 1)), project));
    EXPECT_TRUE(project.archived);
    EXPECT_FALSE(project.groupID || project.teamID);
    EXPECT_TRUE(project.knownAs.isEmpty() && project.declinedApps.isEmpty());
    Session sent;
    ASSERT_TRUE(DataCodec::decode(records.value(key("session", 10)), sent));
    // A fixed word stands in for the real application, and the name is empty, so teammates don't
    // learn which program the time was spent in.
    EXPECT_EQ(sent.bundleID, "team");
    EXPECT_EQ(sent.appName, "");
    EXPECT_FALSE(sent.phaseID);
    EXPECT_FALSE(records.value(key("client", 2)).contains("pays late"));
}

// Feeds single records to applyIncoming and looks at the database and state afterwards. Each group
// of checks builds on what the one before left behind, so their order matters.
TEST(TeamRecords, IncomingRecordsActOnlyOnWhatBelongsToTheTeam)
{
    Database db;
    Project mine;
    mine.id = numberedId(1);
    mine.name = "Private";
    Project shared;
    shared.id = numberedId(3);
    shared.name = "Shared";
    shared.teamID = "T";
    db.projects = {mine, shared};
    db.sessions = {session(10, 1, QDateTime(QDate(2026, 1, 1), QTime(9, 0), Qt::UTC), 30)};
    const Database before = db;
    teamsync::State state;
    // Applies one record dated 1.8e9 seconds to the shared database and state, as account "me".
    // The result tells whether the database changed.
    auto incoming = [&](const QString &key, const QJsonValue &data, bool deleted = false) {
        QJsonObject record {{"key", key}, {"modified", 1.8e9}, {"deleted", deleted}};
        if (!data.isUndefined()) {
            record.insert("data", data);
        }
        return teamsync::applyIncoming(db, record, state, "T", QStringLiteral("me"));
    };
    const QJsonObject takeover = QJsonDocument::fromJson(DataCodec::encode(mine)).object();
    QJsonObject moved = QJsonDocument::fromJson(DataCodec::encode(db.sessions[0])).object();

    EXPECT_FALSE(incoming(key("project", 1), {}, true)) << "a deletion of a private project";
    EXPECT_FALSE(incoming(key("session", 10), {}, true)) << "a deletion of a private session";
    EXPECT_FALSE(incoming(key("session", 10), moved)) << "an update of a private session";
    // The same session under a new identifier, so that it counts as new. It still names private
    // project 1 and is turned away for that.
    moved.insert("id", idText(numberedId(11)));
    EXPECT_FALSE(incoming(key("session", 11), moved)) << "a new session on a private project";
    EXPECT_FALSE(incoming(key("group", 4), QJsonObject {{"id", idText(numberedId(4))}}));
    EXPECT_EQ(db.projects, before.projects);
    EXPECT_EQ(db.sessions, before.sessions);
    // Records that were turned away leave no entry. An entry for something private would make the
    // ledger treat it as the team's.
    EXPECT_TRUE(state.ledger.isEmpty());

    // A session of the team's project lands, at its place by start, marked as from the team.
    moved.insert("projectID", idText(numberedId(3)));
    moved.insert("start", "2025-12-31T08:00:00.250Z"); // dates may carry fractions
    EXPECT_TRUE(incoming(key("session", 11), moved));
    ASSERT_EQ(db.sessions.size(), 2);
    // The list is kept in order of start: 31 December comes before the session of 1 January, so
    // the new one goes in front and not at the end.
    EXPECT_EQ(db.sessions[0].id, numberedId(11));
    // The quarter of a second is dropped, so 08:00:00.250 is stored as 08:00:00.
    EXPECT_EQ(db.sessions[0].start, QDateTime(QDate(2025, 12, 31), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(db.sessions[0].bundleID, "team");
    EXPECT_FALSE(state.ledger.value(key("session", 11)).pending);

    // The team's project takes over a project of the same identifier here and joins it to the team.
    Project taken = mine;
    taken.name = "Taken";
    mine.knownAs = {"private.txt"};
    db.projects[0].knownAs = mine.knownAs;
    EXPECT_TRUE(incoming(key("project", 1), QJsonDocument::fromJson(DataCodec::encode(taken)).object()));
    EXPECT_EQ(db.projects[0].name, "Taken");
    EXPECT_EQ(db.projects[0].teamID, "T");
    // Taking over replaces what the team decides, such as the name, and leaves this computer's
    // learned names alone.
    EXPECT_EQ(db.projects[0].knownAs, mine.knownAs);
    // Puts the private project and the ledger back as they were, so that the steps below deal with
    // the shared project only.
    db.projects[0] = before.projects[0];
    state.ledger.remove(key("project", 1));

    // Equal times keep this computer's version while it waits to go up; once it went up,
    // the service has chosen between them and its version wins. A millisecond later wins.
    QJsonObject renamed = QJsonDocument::fromJson(DataCodec::encode(shared)).object();
    renamed.insert("name", "Renamed");
    // The three flags are deleted, pending and refused. The time equals that of the incoming
    // record, which makes a tie, and pending is set, so the local version holds.
    state.ledger.insert(key("project", 3), {std::nullopt, QDateTime::fromSecsSinceEpoch(qint64(1.8e9), Qt::UTC), false, true, false});
    EXPECT_FALSE(incoming(key("project", 3), renamed));
    // The tie is the same, but now nothing waits to go up. The incoming version is therefore the
    // one the service settled on and has to be taken.
    state.ledger[key("project", 3)].pending = false;
    renamed.insert("name", "Chosen");
    EXPECT_TRUE(incoming(key("project", 3), renamed));
    EXPECT_EQ(db.projects[1].name, "Chosen");
    EXPECT_FALSE(incoming(key("project", 3), renamed)) << "the same version again changes nothing";
    renamed.insert("name", "Renamed");
    // One thousandth of a second later than the ledger's time, which is enough to win. Times from
    // the service must therefore not be cut to whole seconds before they are compared.
    QJsonObject later {{"key", key("project", 3)}, {"modified", 1.8e9 + 0.001}, {"data", renamed}};
    EXPECT_TRUE(teamsync::applyIncoming(db, later, state, "T", QStringLiteral("me")));
    EXPECT_EQ(db.projects[1].name, "Renamed");

    // Someone else's session goes to others whatever its age; one with our identifier in other case is ours.
    QJsonObject theirs {{"key", key("session", 12)}, {"modified", 1.0}, {"by", "SOMEONE"}, {"data", moved}};
    EXPECT_FALSE(teamsync::applyIncoming(db, theirs, state, "T", QStringLiteral("me")));
    EXPECT_EQ(state.others.value(key("session", 12)).by, "SOMEONE");
    EXPECT_FALSE(state.ledger.contains(key("session", 12)));
}

TEST(TeamRecords, StateFilesRoundTripAndDamageGivesTheEmptyState)
{
    QTemporaryDir folder;
    // The team's id becomes part of a file name, so one with dots or slashes could lead out of the
    // folder. The empty path means that there is no file for it.
    EXPECT_EQ(teamsync::statePath(folder.path(), "../../evil"), "") << "only letters, digits and hyphens name a file";
    EXPECT_EQ(teamsync::statePath(folder.path(), "a/b"), "");
    const QString path = teamsync::statePath(folder.path(), "Team-1");
    EXPECT_EQ(path, QDir(folder.path()).filePath("team-Team-1.json"));

    teamsync::State state;
    state.cursor = 42;
    // The entries differ in their flags and in whether they hold content, so that a swapped or
    // dropped field shows up. The second has a time with 250 milliseconds, which must survive
    // being written and read.
    state.ledger.insert("project:X", {QStringLiteral("abc"), QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC), false, true, false});
    state.ledger.insert("session:Y", {std::nullopt, QDateTime::fromMSecsSinceEpoch(1'700'000'000'250, Qt::UTC), true, false, true});
    state.others.insert("session:Z", {"them", numberedId(1), QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC),
                                      QDateTime::fromSecsSinceEpoch(1'700'003'600, Qt::UTC)});
    teamsync::saveState(path, state);
    EXPECT_EQ(teamsync::loadState(path), state);

    // In turn: the "others" part is missing, an entry lacks its pending and refused flags, a time
    // has no clock part, and the text isn't JSON. Each gives the wholly empty state. Keeping the
    // cursor of 1 while losing the ledger would skip records that are no longer known here.
    for (const QByteArray &damaged : {QByteArray("{\"cursor\":1,\"ledger\":{}}"),
                                      QByteArray("{\"cursor\":1,\"ledger\":{\"k\":{\"deleted\":false,\"modified\":\"2026-01-01T00:00:00Z\"}},\"others\":{}}"),
                                      QByteArray("{\"cursor\":1,\"ledger\":{\"k\":{\"deleted\":false,\"modified\":\"2026-01-01\",\"pending\":true,\"refused\":false}},\"others\":{}}"),
                                      QByteArray("not json")}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        // Closed before loading, so that the written bytes are in the file and not still in a
        // buffer.
        file.close();
        EXPECT_EQ(teamsync::loadState(path), teamsync::State {}) << damaged.toStdString();
    }
}

// Walks updateLedger through three looks at the same data. It compares the given records with the
// entries: new or different content becomes pending, equal content is left alone, and an entry
// without a record becomes a deletion.
TEST(TeamRecords, LedgerUpdateMarksWhatChanged)
{
    teamsync::State state;
    const QDateTime t0 = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    teamsync::updateLedger(state, {{"a", "1"}, {"b", "2"}}, t0.addMSecs(400));
    EXPECT_EQ(state.ledger.value("a").modified, t0) << "stamped to the whole second";
    // Sets by hand what a pass would leave behind: "a" was accepted, "b" was refused, and the
    // deletion of "gone" was refused.
    state.ledger["a"].pending = false;
    state.ledger["b"].pending = false;
    state.ledger["b"].refused = true;
    state.ledger.insert("gone", {std::nullopt, t0, true, false, true});
    teamsync::updateLedger(state, {{"a", "1"}, {"b", "2"}}, t0.addSecs(5));
    EXPECT_FALSE(state.ledger.value("a").pending) << "unchanged";
    EXPECT_TRUE(state.ledger.value("b").refused) << "a refused version stays refused";
    EXPECT_TRUE(state.ledger.value("gone").refused) << "a refused deletion stays out";
    // Now "a" is missing and turns into a deletion to send, "b" goes from 2 to 3 and loses its
    // refusal, and "gone" has content again and so is no longer deleted.
    teamsync::updateLedger(state, {{"b", "3"}, {"gone", "4"}}, t0.addSecs(9));
    EXPECT_TRUE(state.ledger.value("a").deleted && state.ledger.value("a").pending);
    EXPECT_FALSE(state.ledger.value("b").refused);
    EXPECT_TRUE(state.ledger.value("gone").pending && !state.ledger.value("gone").deleted) << "reappeared";
}

// Keeps two ledgers over the same changes, one updated from all records and one from the changed
// records alone, and demands that they stay equal. A difference means that changedKeys left out a
// record affected by the change.
TEST(TeamRecords, ChangedRecordsAloneKeepTheLedgerAsAFullLookDoes)
{
    const QDateTime nine(QDate(2026, 1, 5), QTime(9, 0), Qt::UTC);
    Database db;
    Project shared;
    shared.id = numberedId(1);
    shared.name = "Shared";
    shared.teamID = "T";
    Project mine;
    mine.id = numberedId(2);
    mine.name = "Mine";
    Client c;
    c.id = numberedId(3);
    c.name = "Harbour";
    c.teamID = "T";
    db.projects = {shared, mine};
    db.clients = {c};
    db.sessions = {session(10, 1, nine, 30), session(11, 2, nine.addSecs(3600), 30), session(12, 1, nine.addSecs(7200), 30)};
    // The changes add up on one database, so each starts from the result of the one before.
    // Reordering them changes what they test.
    const QList<std::pair<const char *, std::function<void(Database &)>>> changes {
        {"a session grows", [](Database &d) { d.sessions[2].end = d.sessions[2].end.addSecs(60); }},
        {"a project joins the team", [](Database &d) { d.projects[1].teamID = "T"; }},
        {"a project leaves it", [](Database &d) { d.projects[0].teamID.reset(); }},
        {"a session moves to another project", [](Database &d) { d.sessions[0].projectID = numberedId(1); d.sessions[1].projectID = numberedId(1); }},
        {"a session goes", [](Database &d) { d.sessions.removeLast(); }},
        {"the client changes and leaves", [](Database &d) { d.clients[0].name = "Dock"; d.clients[0].teamID.reset(); }},
        {"nothing", [](Database &) {}},
    };
    teamsync::State full;
    teamsync::updateLedger(full, teamsync::localRecords(db, "T"), nine);
    teamsync::State partial = full;
    QDateTime now = nine;
    for (const auto &[what, change] : changes) {
        const Database before = db;
        change(db);
        // A new time each turn, so that an entry stamped in one ledger but not in the other makes
        // them differ.
        now = now.addSecs(60);
        teamsync::updateLedger(full, teamsync::localRecords(db, "T"), now);
        const QSet<QString> keys = teamsync::changedKeys(before, db);
        // The keys are passed along with the filtered records. A key in the set without a record
        // is gone; an entry outside the set was simply not looked at. Without the set, each entry
        // left out by the filter would be taken for a deletion.
        teamsync::updateLedger(partial, teamsync::localRecords(db, "T", sync::RecordFilter::fromKeys(keys)), keys, now);
        EXPECT_TRUE(partial.ledger == full.ledger) << what;
    }
}

} // namespace
} // namespace wl::test
