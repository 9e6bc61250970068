/*
 * Hands made-up records straight to applyRecords and compares the store and the ledger with the
 * expected result, with the sync's timer off. A record has a key made of a kind and an id, the
 * date it was modified, and either encoded data or, for a tombstone, none. The ledger keeps the
 * date last taken for a key, and a record counts only if its date is later, so a test that uses
 * the same small dates again needs the empty ledger that restart gives. Phases reach sessions by a
 * separate plan record, which may come before or after them.
 */
#include "TestSupport.h"

#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "syncing/Sync.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

using sync::idText;
using sync::Record;

QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(1'700'000'000 + seconds, Qt::UTC);
}

// The same n gives the same id, so two calls with one n make two versions of one project. Team,
// people and phases stay unset.
Project project(int n, const QString &name)
{
    Project p;
    p.id = numberedId(n);
    p.name = name;
    p.rate = 50;
    return p;
}

Session session(int n, int projectN, qint64 start)
{
    Session s;
    s.id = numberedId(n);
    s.projectID = numberedId(projectN);
    s.bundleID = "org.example.editor";
    s.appName = "Editor";
    s.start = at(start);
    s.end = at(start + 60);
    return s;
}

// Makes a live version of a key: false is the deleted mark. The tests write tombstones out
// themselves, with true and no data.
Record recordOf(const QString &key, qint64 modified, const QByteArray &data)
{
    return {key, at(modified), false, QString::fromUtf8(data)};
}

Record projectRecord(const Project &p, qint64 modified)
{
    return recordOf("project:" + idText(p.id), modified, DataCodec::encode(p));
}

Record sessionRecord(const Session &s, qint64 modified)
{
    return recordOf("session:" + idText(s.id), modified, DataCodec::encode(s));
}

// A plan has its project's id but a kind of its own, so the two are dated separately in the
// ledger.
Record phasingRecord(int projectN, const sync::Phasing &plan, qint64 modified)
{
    return recordOf("phasing:" + idText(numberedId(projectN)), modified, sync::encodePhasing(plan));
}

class ApplyRecordsTest : public ::testing::Test
{
protected:
    ApplyRecordsTest() { restart(); }

    // A new sync with nothing in memory (applying records writes no state file).
    void restart()
    {
        // The old sync goes before the new one is made, so that two never share the store and
        // folder. The store keeps its data; a test that wants it empty calls setDb itself.
        sync.reset();
        Sync::Setup setup;
        setup.store = &store;
        setup.clock = &clock;
        setup.folder = folder.path();
        setup.startTimer = false;
        sync = std::make_unique<Sync>(setup);
    }

    // A missing project throws, which fails the test, since there is nothing to refer to. The
    // result points into the store's list, so read it before the next change.
    const Project &projectIn(int n) const
    {
        for (const Project &p : store.db().projects) {
            if (p.id == numberedId(n)) {
                return p;
            }
        }
        throw std::runtime_error("no such project");
    }
    // Gives nullopt both for a session without a phase and for one that is not there.
    std::optional<QUuid> phaseOf(int sessionN) const
    {
        for (const Session &s : store.db().sessions) {
            if (s.id == numberedId(sessionN)) {
                return s.phaseID;
            }
        }
        return std::nullopt;
    }

    // The order matters: members are destroyed from last to first, so the sync goes before the
    // store and clock it points to, and the folder outlives the store's data file.
    QTemporaryDir folder;
    TestClock clock;
    Store store {&clock, folder.filePath("data.json")};
    std::unique_ptr<Sync> sync;
};

TEST_F(ApplyRecordsTest, ProjectRecordKeepsTeamPeopleAndPhasesAndMovesToTheEnd)
{
    Project local = project(1, "Harbour");
    local.teamID = "team-7";
    local.people = QStringList {"ann", "bob"};
    local.phases = {{numberedId(50), 3}};
    local.currentPhaseID = numberedId(50);
    store.update([&](Database &db) { db.projects = {local, project(2, "Other")}; });

    // Has no team, people, phases or current phase. The merge takes the name from here and keeps
    // those four from the project it replaces, which goes from first place to last.
    Project incoming = project(1, "Harbour renamed");
    sync->applyRecords({projectRecord(incoming, 10)});
    ASSERT_EQ(store.db().projects.size(), 2);
    const Project &merged = store.db().projects.last();
    EXPECT_EQ(merged.name, "Harbour renamed");
    EXPECT_EQ(merged.teamID, local.teamID);
    EXPECT_EQ(merged.people, local.people);
    EXPECT_EQ(merged.phases, local.phases);
    EXPECT_EQ(merged.currentPhaseID, local.currentPhaseID);
    // The merged project's record reads as the incoming one: it is not sent back.
    EXPECT_EQ(sync::localRecords(store.db()).value("project:" + idText(numberedId(1))), DataCodec::encode(incoming));

    // A record dated like the ledger's entry, or earlier, changes nothing.
    sync->applyRecords({projectRecord(project(1, "Same date"), 10), projectRecord(project(1, "Older"), 5)});
    EXPECT_EQ(projectIn(1).name, "Harbour renamed");
    // A tombstone removes the project only.
    store.update([](Database &db) { db.sessions = {session(20, 1, 0)}; });
    // 11 is later than the 10 in the ledger, so the deletion is taken.
    sync->applyRecords({{"project:" + idText(numberedId(1)), at(11), true, std::nullopt}});
    EXPECT_EQ(store.db().projects.size(), 1);
    EXPECT_EQ(store.db().sessions.size(), 1);
}

TEST_F(ApplyRecordsTest, PhasePlansWaitForTheirProjectAndSessionsInAnyOrder)
{
    // The plan makes 51 the current phase and puts session 20 in phase 50 and session 21 in 51. If
    // it comes before its project or sessions, the sync has to hold it until they arrive.
    const sync::Phasing plan {{{numberedId(50), 2}, {numberedId(51), 1}}, numberedId(51), {{idText(numberedId(20)), numberedId(50)}, {idText(numberedId(21)), numberedId(51)}}};
    const QList<Record> records {phasingRecord(1, plan, 10), projectRecord(project(1, "Harbour"), 10),
                                 sessionRecord(session(20, 1, 100), 10), sessionRecord(session(21, 1, 0), 10)};
    // Every order of the four records gives the same result.
    QList<int> order {0, 1, 2, 3};
    // The indices start sorted, so next_permutation goes through all 24 orders before it returns
    // false. The records have the same dates in each round, and a ledger left from the last one
    // would turn them away.
    do {
        store.setDb({});
        restart();
        QList<Record> shuffled;
        for (int i : order) {
            shuffled.append(records[i]);
        }
        sync->applyRecords(shuffled);
        const Project &p = projectIn(1);
        EXPECT_EQ(p.phases, plan.phases);
        EXPECT_EQ(p.currentPhaseID, plan.current);
        EXPECT_EQ(phaseOf(20), numberedId(50));
        EXPECT_EQ(phaseOf(21), numberedId(51));
        // Sessions come ordered by start.
        EXPECT_EQ(store.db().sessions.first().id, numberedId(21));
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ApplyRecordsTest, PlansSetAndClearPhasesButKeepNewerLocalChanges)
{
    Session named = session(20, 1, 0);
    Session unnamed = session(21, 1, 100);
    unnamed.phaseID = numberedId(50);
    Session changedHere = session(22, 1, 200);
    changedHere.phaseID = numberedId(50);
    store.update([&](Database &db) {
        db.projects = {project(1, "Harbour")};
        db.sessions = {named, unnamed, changedHere};
    });
    // The session changed here at 30, later than the plan below.
    sync->applyRecords({sessionRecord(changedHere, 30)});
    EXPECT_EQ(phaseOf(22), numberedId(50));

    // Session 20 has no phase and gets 51. Session 21 is not named, so its 50 is cleared. Session
    // 22 is named, but its ledger date of 30 is later than the plan's 20, so it keeps 50. Session
    // 99 does not exist yet, and its entry waits.
    const sync::Phasing plan {{{numberedId(51), 1}}, std::nullopt, {{idText(numberedId(20)), numberedId(51)}, {idText(numberedId(22)), numberedId(51)}, {idText(numberedId(99)), numberedId(51)}}};
    sync->applyRecords({phasingRecord(1, plan, 20)});
    EXPECT_EQ(phaseOf(20), numberedId(51));
    EXPECT_EQ(phaseOf(21), std::nullopt);
    EXPECT_EQ(phaseOf(22), numberedId(50));

    // A session with a phase here keeps it whatever a waiting entry says; a new one takes it.
    sync->applyRecords({sessionRecord(session(20, 1, 0), 40), sessionRecord(session(99, 1, 300), 40)});
    EXPECT_EQ(phaseOf(20), numberedId(51));
    EXPECT_EQ(phaseOf(99), numberedId(51));
}

TEST_F(ApplyRecordsTest, ClientsKeepTheirTeamAndOtherKindsAreReplacedOrIgnored)
{
    Client local;
    local.id = numberedId(3);
    local.name = "Quay";
    local.teamID = "team-7";
    store.update([&](Database &db) { db.clients = {local}; });
    // Closes the edit made above, so that its undo step is in the count taken next and is not
    // mistaken for one of the sync's.
    store.commitPendingEdit();
    const qsizetype steps = store.history().undoStack().size();
    Client incoming = local;
    incoming.teamID.reset();
    incoming.name = "Quay Ltd";
    // Two of the six records take effect: client 3 and the currency. The theme setting, the key
    // without a colon and the unknown kind are passed over. Client 4 is of a known kind, but its
    // data is not JSON, so it too leaves no ledger entry.
    sync->applyRecords({recordOf("client:" + idText(numberedId(3)), 10, DataCodec::encode(incoming)),
                        recordOf("setting:currency", 10, "\"\xe2\x82\xac\""),
                        recordOf("setting:theme", 10, "\"dark\""),
                        recordOf("client:" + idText(numberedId(4)), 10, "not json"),
                        recordOf("nokind", 10, "{}"),
                        recordOf("widget:1", 10, "{}")});
    ASSERT_EQ(store.db().clients.size(), 1);
    EXPECT_EQ(store.db().clients[0].name, "Quay Ltd");
    EXPECT_EQ(store.db().clients[0].teamID, local.teamID);
    EXPECT_EQ(store.db().preferences.currency, QString::fromUtf8("\xe2\x82\xac"));
    for (const char *ignored : {"setting:theme", "nokind", "widget:1"}) {
        EXPECT_FALSE(sync->ledger().contains(ignored)) << ignored;
    }
    EXPECT_FALSE(sync->ledger().contains("client:" + idText(numberedId(4))));
    // The sync's changes make no undo step.
    store.commitPendingEdit();
    EXPECT_EQ(store.history().undoStack().size(), steps);
}

// Sessions end in order of start, equal starts in the order they were there or came,
// whatever the list held before: as sorting the whole list after the reply would leave it.
TEST_F(ApplyRecordsTest, SessionsEndInOrderOfStart)
{
    struct Case
    {
        const char *what;
        QList<int> starts;                   // of sessions 1, 2, ... already here
        QList<std::pair<int, int>> incoming; // session, start; start -1: a tombstone
    };
    // In the first case the result is 5, 1, 2, 6, 4, 3, 7: session 6 starts at 20 like session 2
    // and follows it because it came later. In the third the stored list is unsorted and must
    // still end as 2, 4, 3, 1, so the sync cannot count on finding it in order.
    const QList<Case> cases {
        {"new ones among the old", {10, 20, 30}, {{4, 25}, {5, 5}, {6, 20}, {7, 40}}},
        {"one moves, one goes", {10, 20, 30}, {{1, 35}, {2, -1}, {4, 20}}},
        {"a list out of order", {30, 10, 20}, {{4, 15}}},
        {"a new one that goes again", {10}, {{4, 5}, {4, -1}, {5, 10}}},
    };
    for (const Case &c : cases) {
        // The dates start again at 11 in each case, so the ledger has to be empty.
        restart();
        QList<Session> here;
        for (int i = 0; i < c.starts.size(); ++i) {
            here.append(session(i + 1, 1, c.starts[i]));
        }
        store.update([&](Database &db) { db.sessions = here; });
        QList<Session> expected = here;
        QList<Record> records;
        qint64 modified = 10;
        for (const auto &[n, start] : c.incoming) {
            const QUuid id = numberedId(n);
            // A session that comes again is taken out and appended, so among equal starts it ranks
            // as the last to come.
            expected.removeIf([&](const Session &s) { return s.id == id; });
            if (start < 0) {
                // Each record is dated later than the one before it, so in the last case the
                // tombstone of session 4 (12) beats its creation (11).
                records.append({"session:" + idText(numberedId(n)), at(++modified), true, std::nullopt});
            } else {
                expected.append(session(n, 1, start));
                records.append(sessionRecord(session(n, 1, start), ++modified));
            }
        }
        // Has to be stable: a plain sort could swap sessions with equal starts.
        std::stable_sort(expected.begin(), expected.end(), [](const Session &a, const Session &b) { return a.start < b.start; });
        sync->applyRecords(records);
        EXPECT_EQ(store.db().sessions, expected) << c.what;
    }
}

// Whatever order a reply holds a key's versions in, the newest is what stays, a tombstone
// included; a version no newer than the one taken changes nothing.
TEST_F(ApplyRecordsTest, TheNewestVersionOfAKeyStaysWhateverTheOrder)
{
    struct Case
    {
        const char *what;
        QList<std::pair<qint64, const char *>> versions; // modified, name; none: a tombstone
        std::optional<QString> expected;                 // the project's name; none: gone
    };
    // In the second case A at 10 must not undo B at 12. In the last the tombstone at 11 must not
    // bar C at 12.
    const QList<Case> cases {
        {"newer after older", {{10, "A"}, {12, "B"}}, "B"},
        {"older after newer", {{12, "B"}, {10, "A"}}, "B"},
        {"a newer tombstone", {{10, "A"}, {12, nullptr}}, std::nullopt},
        {"an older tombstone", {{12, "B"}, {10, nullptr}}, "B"},
        {"made again after its tombstone", {{10, "A"}, {11, nullptr}, {12, "C"}}, "C"},
    };
    const QString key = "project:" + idText(numberedId(1));
    for (const Case &c : cases) {
        store.setDb({});
        restart();
        QList<Record> records;
        for (const auto &[modified, name] : c.versions) {
            records.append(name ? projectRecord(project(1, name), modified) : Record {key, at(modified), true, std::nullopt});
        }
        sync->applyRecords(records);
        const QList<Project> &projects = store.db().projects;
        // Ends the test on a wrong count, as reading projects[0] from an empty list would be out
        // of range.
        ASSERT_EQ(projects.size(), c.expected ? 1 : 0) << c.what;
        if (c.expected) {
            EXPECT_EQ(projects[0].name, *c.expected) << c.what;
        }
    }
}

// Groups, phases and rules are replaced whole by a newer version and removed by a tombstone,
// each found by its name in the key (a rule's: its project and application); the others stay.
TEST_F(ApplyRecordsTest, GroupsPhasesAndRulesAreReplacedOrRemovedByTheirKey)
{
    auto group = [](int n, const QString &name) {
        ProjectGroup g;
        g.id = numberedId(n);
        g.name = name;
        return g;
    };
    auto phase = [](int n, const QString &name) {
        Phase p;
        p.id = numberedId(n);
        p.name = name;
        return p;
    };
    auto rule = [](const QString &bundleID, const QString &appName) {
        AppRule r;
        r.projectID = numberedId(1);
        r.bundleID = bundleID;
        r.appName = appName;
        return r;
    };
    store.update([&](Database &db) {
        db.groups = {group(5, "Films"), group(6, "Stills")};
        db.phases = {phase(7, "Shoot"), phase(8, "Edit")};
        db.rules = {rule("org.example.editor", "Editor"), rule("org.example.mail", "Mail")};
    });
    // The key holds the project and bundleID but not appName, so a rule with a changed name is
    // still the same rule.
    const QString ruleKey = "rule:" + idText(numberedId(1)) + "/org.example.editor";
    sync->applyRecords({recordOf("group:" + idText(numberedId(5)), 10, DataCodec::encode(group(5, "Features"))),
                        recordOf("phase:" + idText(numberedId(7)), 10, DataCodec::encode(phase(7, "Shooting"))),
                        recordOf(ruleKey, 10, DataCodec::encode(rule("org.example.editor", "Editor Pro")))});
    // The old version is taken out and the new one appended, so the untouched entry moves to the
    // front. The comparison covers the order as well as the contents.
    EXPECT_EQ(store.db().groups, (QList<ProjectGroup> {group(6, "Stills"), group(5, "Features")}));
    EXPECT_EQ(store.db().phases, (QList<Phase> {phase(8, "Edit"), phase(7, "Shooting")}));
    EXPECT_EQ(store.db().rules, (QList<AppRule> {rule("org.example.mail", "Mail"), rule("org.example.editor", "Editor Pro")}));

    // The rule's tombstone has to be later than its ledger date of 10; group 6 and phase 8 have no
    // entry yet.
    sync->applyRecords({{"group:" + idText(numberedId(6)), at(11), true, std::nullopt},
                        {"phase:" + idText(numberedId(8)), at(11), true, std::nullopt},
                        {ruleKey, at(11), true, std::nullopt}});
    EXPECT_EQ(store.db().groups, (QList<ProjectGroup> {group(5, "Features")}));
    EXPECT_EQ(store.db().phases, (QList<Phase> {phase(7, "Shooting")}));
    EXPECT_EQ(store.db().rules, (QList<AppRule> {rule("org.example.mail", "Mail")}));
}

// A session still growing on another computer comes again with a later end: the end moves in
// place and the phase given here stays; a version changed in more than its end replaces the
// session, and the phase given here stays too.
TEST_F(ApplyRecordsTest, AGrowingSessionMovesItsEndAndKeepsItsPhase)
{
    Session growing = session(20, 1, 100);
    growing.phaseID = numberedId(50);
    const Session other = session(21, 1, 0);
    store.update([&](Database &db) {
        db.projects = {project(1, "Harbour")};
        db.sessions = {other, growing};
    });
    const QString key = "session:" + idText(growing.id);

    // Has no phase, and otherwise differs from the stored session only in its end, which goes from
    // 160 to 400.
    Session grown = session(20, 1, 100);
    grown.end = at(400);
    sync->applyRecords({sessionRecord(grown, 10)});
    Session expected = growing;
    expected.end = at(400);
    EXPECT_EQ(store.db().sessions, (QList<Session> {other, expected}));
    ASSERT_TRUE(sync->ledger().contains(key));
    // Moving only the end must date the ledger too, or an older version could still be taken
    // afterwards.
    EXPECT_EQ(sync->ledger().value(key).modified, at(10));

    Session moved = grown;
    moved.appName = "Other editor";
    moved.end = at(500);
    sync->applyRecords({sessionRecord(moved, 11)});
    // The phase in expected is still 50 from the first session, so the comparison below shows that
    // the replacement kept it.
    expected.appName = "Other editor";
    expected.end = at(500);
    EXPECT_EQ(store.db().sessions, (QList<Session> {other, expected}));
    EXPECT_EQ(sync->ledger().value(key).modified, at(11));
}

} // namespace
} // namespace wl::test
