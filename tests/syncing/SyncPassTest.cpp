#include "LogCapture.h"
#include "ServiceProcess.h"
#include "SignedInComputer.h"
#include "TestSupport.h"

#include "accounts/Account.h"
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"
#include "syncing/Sync.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

using sync::idText;

Client client(int n, const QString &name)
{
    Client c;
    c.id = numberedId(n);
    c.name = name;
    return c;
}

// One computer: its own data folder, key, account, store and sync.
struct Computer : SignedInComputer
{
    Computer(ServiceProcess &service, TestClock &clock, const QString &key, const QString &mac, int sliceRecords = 1000)
        : SignedInComputer(service, clock, key)
        , sliceRecords(sliceRecords)
    {
        restart(service, clock, mac);
    }

    // A new Sync over the same folder, as after the program was started again.
    void restart(ServiceProcess &service, TestClock &clock, const QString &mac)
    {
        sync.reset();
        Sync::Setup setup;
        setup.store = store.get();
        setup.account = account.get();
        setup.clock = &clock;
        setup.folder = folder.path();
        setup.macID = mac;
        setup.macName = mac;
        setup.startTimer = false;
        setup.sliceRecords = sliceRecords;
        setup.serviceAddress = [&service] { return service.baseAddress(); };
        sync = std::make_unique<Sync>(setup);
    }

    // A pass of thousands of records took over half a minute on PostgreSQL on a loaded machine;
    // the wait ends as soon as the pass does.
    bool pass()
    {
        sync->syncNow();
        return waitUntil([&] { return !sync->running(); }, 4 * patience);
    }

    void killAndStart(ServiceProcess &service, TestClock &clock, const QString &mac)
    {
        restartFromDisk(clock, [this] { sync.reset(); });
        restart(service, clock, mac);
    }

    int sliceRecords;
    std::unique_ptr<Sync> sync;
};

QStringList clientNames(const Computer &computer)
{
    QStringList names;
    for (const Client &c : computer.store->db().clients) {
        names.append(c.name);
    }
    names.sort();
    return names;
}

// Each time a data file write lands, copies the folder's files into image: the folder as a kill
// at that moment leaves it.
void keepImageOfEveryWrite(Store &store, const QDir &folder, const QDir &image)
{
    QObject::connect(&store, &Store::writeFinished, [folder, image] {
        for (const QString &file : image.entryList(QDir::Files | QDir::Hidden)) {
            QFile::remove(image.filePath(file));
        }
        for (const QString &file : folder.entryList(QDir::Files | QDir::Hidden)) {
            QFile::copy(folder.filePath(file), image.filePath(file));
        }
    });
}

// The folder as the image holds it, and nothing else in it.
bool putBack(const QDir &folder, const QDir &image)
{
    for (const QString &file : folder.entryList(QDir::Files | QDir::Hidden)) {
        QFile::remove(folder.filePath(file));
    }
    for (const QString &file : image.entryList(QDir::Files | QDir::Hidden)) {
        if (!QFile::copy(image.filePath(file), folder.filePath(file))) {
            return false;
        }
    }
    return true;
}

void rename(Database &db, int n, const QString &name)
{
    for (Client &c : db.clients) {
        if (c.id == numberedId(n)) {
            c.name = name;
        }
    }
}

class SyncPassTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(service.start()) << service.problem().toStdString();
        key = service.signIn(QStringLiteral("ann@example.org")).key;
    }

    int syncRequests() const { return service.logCount(QStringLiteral("POST /api/sync ")); }

    // The ledger and progress as a start reads them from the folder.
    static std::pair<sync::Ledger, sync::Progress> savedState(const Computer &computer)
    {
        const sync::StateFiles files(computer.folder.path());
        sync::Ledger ledger = sync::loadLedger(files.ledgerPath);
        std::optional<sync::Progress> progress = sync::loadProgress(files.progressPath, ledger);
        sync::replayJournal(files.journalPath, ledger, progress);
        return {ledger, progress.value_or(sync::Progress {})};
    }

    // Another computer of the account that sent more sessions than the service hands out in one page.
    std::unique_ptr<Computer> studioThatSent(int count)
    {
        auto studio = std::make_unique<Computer>(service, clock, key, "A");
        studio->edit([count](Database &db) {
            Project project;
            project.id = numberedId(9000);
            project.name = "Harbour";
            project.color = 3;
            db.projects = {project};
            const QDateTime first(QDate(2025, 1, 6), QTime(9, 0), Qt::UTC);
            for (int i = 0; i < count; ++i) {
                Session session;
                session.id = numberedId(10000 + i);
                session.projectID = project.id;
                session.bundleID = "org.inkscape.Inkscape";
                session.appName = "Inkscape";
                session.start = first.addSecs(qint64(i) * 3600);
                session.end = session.start.addSecs(1800);
                db.sessions.append(session);
            }
        });
        EXPECT_TRUE(studio->pass());
        return studio;
    }

    ServiceProcess service;
    TestClock clock;
    QString key;
};

TEST_F(SyncPassTest, TwoComputersConvergeThroughEditsDeletionsAndARestart)
{
    Computer a(service, clock, key, "A");
    Computer b(service, clock, key, "B");
    a.edit([](Database &db) { db.clients = {client(1, "Quay"), client(2, "Dock")}; });
    b.edit([](Database &db) { db.clients = {client(3, "Pier")}; });
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(b.pass());
    // A currency set after the first pass is dated then and wins; never-changed ones lose.
    b.edit([](Database &db) { db.preferences.currency = "$"; });
    ASSERT_TRUE(b.pass());
    ASSERT_TRUE(a.pass());
    EXPECT_EQ(clientNames(a), (QStringList {"Dock", "Pier", "Quay"}));
    EXPECT_EQ(clientNames(b), clientNames(a));
    EXPECT_EQ(a.store->db().preferences.currency, "$");
    ASSERT_EQ(b.sync->others().size(), 1);
    EXPECT_EQ(b.sync->others().first().name, "A");

    clock.advance(60);
    a.edit([](Database &db) { db.clients.removeIf([](const Client &c) { return c.name == "Dock"; }); });
    b.edit([](Database &db) { db.clients[0].name = "Pier 9"; });
    ASSERT_TRUE(a.pass());
    service.stop();
    ASSERT_TRUE(service.start());
    // Both restart too: the ledgers come back from their files.
    a.restart(service, clock, "A");
    b.restart(service, clock, "B");
    ASSERT_TRUE(b.pass());
    ASSERT_TRUE(a.pass());
    EXPECT_EQ(clientNames(a), (QStringList {"Pier 9", "Quay"}));
    EXPECT_EQ(clientNames(b), clientNames(a));
    EXPECT_FALSE(a.sync->problem());

    // After a restart nothing is sent again: a pass is one empty request.
    const int before = syncRequests();
    ASSERT_TRUE(a.pass());
    EXPECT_EQ(syncRequests(), before + 1);
    // The state files wait for the data file's write.
    EXPECT_TRUE(waitUntil([&] {
        a.store->waitForWrites();
        a.sync->waitForWrites();
        return a.sync->ledger() == savedState(a).first;
    }));
}

TEST_F(SyncPassTest, APassThatChangesLittleAppendsItAndARestartReadsTheSameState)
{
    Computer a(service, clock, key, "A");
    a.edit([](Database &db) { db.clients = {client(1, "Quay"), client(2, "Dock")}; });
    // The state files wait for the data file's write.
    auto written = [&] {
        return waitUntil([&] {
            a.store->waitForWrites();
            a.sync->waitForWrites();
            return savedState(a).first == a.sync->ledger() && savedState(a).second.cursor == a.sync->progress()->cursor;
        });
    };
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(written());
    const sync::StateFiles files(a.folder.path());
    auto bytes = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray ledgerFile = bytes(files.ledgerPath);
    const QByteArray progressFile = bytes(files.progressPath);

    for (const char *name : {"Quay 2", "Quay 3"}) {
        clock.advance(30);
        a.edit([&](Database &db) { db.clients[0].name = name; });
        ASSERT_TRUE(a.pass());
        ASSERT_TRUE(written());
    }
    EXPECT_EQ(bytes(files.ledgerPath), ledgerFile) << "the whole files are not written again";
    EXPECT_EQ(bytes(files.progressPath), progressFile);
    EXPECT_EQ(bytes(files.journalPath).count('\n'), 2);
    EXPECT_EQ(savedState(a).first.sentCount(), a.sync->ledger().sentCount());

    // A line the writer did not finish is left out; the lines before it count.
    QFile journal(files.journalPath);
    ASSERT_TRUE(journal.open(QIODevice::Append));
    journal.write("{\"account\":\"x\",\"cursor\":1");
    journal.close();
    EXPECT_TRUE(savedState(a).first == a.sync->ledger());
    EXPECT_EQ(savedState(a).second.cursor, a.sync->progress()->cursor);

    // After a restart the next pass sends nothing again and receives nothing again: the entries
    // and the sent dates come back as they were.
    const sync::Ledger ledger = a.sync->ledger();
    ASSERT_EQ(ledger.sentCount(), 3);
    a.killAndStart(service, clock, "A");
    EXPECT_TRUE(a.sync->ledger() == ledger);
    EXPECT_EQ(a.sync->ledger().sent("client:" + idText(numberedId(1))), ledger.value("client:" + idText(numberedId(1))).modified);
    ASSERT_TRUE(a.pass());
    EXPECT_EQ(clientNames(a), (QStringList {"Dock", "Quay 3"}));
    EXPECT_TRUE(a.sync->ledger() == ledger);
}

TEST_F(SyncPassTest, EditsOfOneRecordInTheSameSecondConverge)
{
    // Records carry whole seconds: two versions of one second must end as one everywhere,
    // whichever computer goes up first and whether one of them saw the other's first.
    struct Case
    {
        const char *what;
        bool aFirst;
        bool bSeesAFirst;
    };
    const QList<Case> cases {
        {"A goes up first", true, false},
        {"B goes up first", false, false},
        {"B receives A's version, then edits in that second", true, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        ++n;
        Computer a(service, clock, key, QStringLiteral("A%1").arg(n));
        Computer b(service, clock, key, QStringLiteral("B%1").arg(n));
        a.edit([&](Database &db) { db.clients = {client(n, "Quay")}; });
        ASSERT_TRUE(a.pass());
        ASSERT_TRUE(b.pass());
        clock.advance(5);
        a.edit([](Database &db) { db.clients[0].name = "Quay A"; });
        if (c.bSeesAFirst) {
            ASSERT_TRUE(a.pass());
            ASSERT_TRUE(b.pass());
            ASSERT_EQ(clientNames(b), QStringList {"Quay A"}) << c.what;
        }
        b.edit([](Database &db) { db.clients[0].name = "Quay B"; });
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE((c.aFirst ? a : b).pass());
            ASSERT_TRUE((c.aFirst ? b : a).pass());
        }
        EXPECT_EQ(clientNames(a), clientNames(b)) << c.what;
        ASSERT_TRUE(a.pass());
        ASSERT_TRUE(b.pass());
        EXPECT_EQ(clientNames(a), clientNames(b)) << c.what;
        clock.advance(5);
        a.edit([](Database &db) { db.clients.clear(); });
        ASSERT_TRUE(a.pass());
    }
}

// Another computer counting sends its latest session every pass: the receiver moves that
// end alone, and neither it nor an edit of something else makes the store look at every
// session again.
TEST_F(SyncPassTest, ReceivingAGrowingSessionOrAnEditLeavesTheSessionsAlone)
{
    Computer a(service, clock, key, "A");
    Computer b(service, clock, key, "B");
    const QDateTime nine(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    a.edit([&](Database &db) {
        db.clients = {client(1, "Quay")};
        for (int n = 0; n < 3; ++n) {
            Session s;
            s.id = numberedId(10 + n);
            s.projectID = numberedId(20);
            s.bundleID = "com.example.editor";
            s.start = nine.addSecs(3600 * n);
            s.end = s.start.addSecs(600);
            db.sessions.append(s);
        }
    });
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(b.pass());
    b.edit([](Database &db) { db.sessions[2].phaseID = numberedId(30); });
    const quint64 revision = b.store->sessionsRevision();
    for (int minutes : {11, 12}) {
        clock.advance(30);
        a.edit([&](Database &db) { db.sessions[2].end = db.sessions[2].start.addSecs(60 * minutes); });
        ASSERT_TRUE(a.pass());
        ASSERT_TRUE(b.pass());
        EXPECT_EQ(b.store->db().sessions[2].end, nine.addSecs(7200 + 60 * minutes));
    }
    EXPECT_EQ(b.store->db().sessions[2].phaseID, numberedId(30)) << "this computer's phase stays";
    clock.advance(30);
    a.edit([](Database &db) { db.clients[0].name = "Quay 2"; });
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(b.pass());
    EXPECT_EQ(clientNames(b), QStringList {"Quay 2"});
    EXPECT_EQ(b.store->sessionsRevision(), revision);

    // A session that moves is put in its place among the others.
    clock.advance(30);
    a.edit([&](Database &db) { db.sessions[0].start = nine.addSecs(3 * 3600); db.sessions[0].end = nine.addSecs(4 * 3600); });
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(b.pass());
    QList<QUuid> order;
    for (const Session &s : b.store->db().sessions) {
        order.append(s.id);
    }
    EXPECT_EQ(order, (QList<QUuid> {numberedId(11), numberedId(12), numberedId(10)}));
    EXPECT_NE(b.store->sessionsRevision(), revision);
}

// Between passes the sessions seen are not held whole while counting changes them: what
// counting did (ends moved, sessions started and dropped, with the phase plan of those in a
// phase) still goes up at the next pass, and so does an edit made between two counting ticks.
TEST_F(SyncPassTest, WhatCountingChangedBetweenPassesGoesUp)
{
    Computer a(service, clock, key, "A");
    const QDateTime nine(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    auto session = [&](int n) {
        Session s;
        s.id = numberedId(10 + n);
        s.projectID = numberedId(20);
        s.bundleID = "com.example.editor";
        s.appName = "Editor";
        s.start = nine.addSecs(3600 * n);
        s.end = s.start.addSecs(600);
        return s;
    };
    auto phased = [&](int n) {
        Session s = session(n);
        s.phaseID = numberedId(30);
        return s;
    };
    a.edit([&](Database &db) {
        Project project;
        project.id = numberedId(20);
        project.name = "Harbour";
        project.phases = {ProjectPhase {numberedId(30), 2}};
        db.projects = {project};
        db.sessions = {session(0), session(1)};
    });
    Store::Quiet counting(*a.store);
    a.store->addCountedSession(session(2));
    ASSERT_TRUE(a.pass());

    clock.advance(5);
    a.store->extendSession(0, nine.addSecs(900));
    a.store->addCountedSession(phased(3));
    a.store->removeCountedSession(2);
    clock.advance(5);
    a.store->extendSession(2, session(3).end.addSecs(5));
    ASSERT_TRUE(a.pass());

    clock.advance(5);
    a.store->extendSession(2, session(3).end.addSecs(10));
    a.edit([](Database &db) { db.sessions[1].appName = "Sketch"; });
    clock.advance(5);
    a.store->extendSession(0, nine.addSecs(1000));
    ASSERT_TRUE(a.pass());

    Computer b(service, clock, key, "B");
    ASSERT_TRUE(b.pass());
    EXPECT_EQ(b.store->db().sessions, a.store->db().sessions);
    EXPECT_EQ(a.store->db().sessions.size(), 3);
}

TEST_F(SyncPassTest, AComputerKilledRightAfterAPassDeletesNothingItReceived)
{
    // The sync state names what the pass put into the data set: written before the data file
    // holds it, a kill in between read those records as deleted here and deleted them everywhere.
    Computer a(service, clock, key, "A");
    Computer b(service, clock, key, "B");
    a.edit([](Database &db) { db.clients = {client(1, "Quay"), client(2, "Dock")}; });
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(b.pass());
    EXPECT_EQ(clientNames(b), (QStringList {"Dock", "Quay"}));
    clock.advance(60);
    b.killAndStart(service, clock, "B");
    ASSERT_TRUE(b.pass());
    ASSERT_TRUE(a.pass());
    EXPECT_EQ(clientNames(a), (QStringList {"Dock", "Quay"}));
    EXPECT_EQ(clientNames(b), clientNames(a));

    // Once the data file has the records, the state follows it.
    b.store->waitForWrites();
    b.sync->waitForWrites();
    EXPECT_TRUE(b.sync->ledger() == savedState(b).first);
}

// An unreadable data file is set aside and the program starts empty: that is no deletion.
TEST_F(SyncPassTest, ADataFileSetAsideDeletesNothingAndReceivesFromTheService)
{
    Computer a(service, clock, key, "A");
    Computer b(service, clock, key, "B");
    a.edit([](Database &db) { db.clients = {client(1, "Quay"), client(2, "Dock")}; });
    ASSERT_TRUE(a.pass());
    a.store->waitForWrites();
    a.sync->waitForWrites();
    clock.advance(60);

    a.restartFromDisk(clock, [&a] {
        a.sync.reset();
        QFile file(a.store->dataFilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("{\"projects\": [");
    });
    ASSERT_FALSE(a.store->keptFile().isEmpty());
    ASSERT_TRUE(a.store->db().clients.isEmpty());
    a.restart(service, clock, "A");
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(b.pass());
    EXPECT_EQ(clientNames(b), (QStringList {"Dock", "Quay"}));
    EXPECT_EQ(clientNames(a), clientNames(b));

    // Started again in the same run (signed out and in), it follows what it received.
    a.restart(service, clock, "A");
    a.edit([](Database &db) { db.clients.removeIf([](const Client &c) { return c.name == "Dock"; }); });
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(b.pass());
    EXPECT_EQ(clientNames(b), (QStringList {"Quay"}));
}

// Two computers in step; then B renames two clients and A, later, renames another and deletes
// one without syncing, and A is killed with its ledger file cut short (its progress file reads).
struct BrokenLedger
{
    static QString key(int n) { return "client:" + idText(numberedId(n)); }

    BrokenLedger(ServiceProcess &service, TestClock &clock, const QString &accountKey)
        : a(service, clock, accountKey, "A")
        , b(service, clock, accountKey, "B")
    {
        // A record of a kind this program leaves alone, as a later version may send.
        bool posted = false;
        const QJsonArray other {sync::wireRecord(otherKey, clock.now(), false, QByteArray("\"dark\""))};
        b.account->postSyncForBody("C", "C", 0, other, [&posted](int, const QByteArray &) { posted = true; });
        EXPECT_TRUE(waitUntil([&posted] { return posted; }));
        a.edit([](Database &db) { db.clients = {client(1, "Quay"), client(2, "Dock"), client(3, "Pier"), client(4, "Mole")}; });
        EXPECT_TRUE(a.pass());
        EXPECT_TRUE(b.pass());
        clock.advance(60);
        b.edit([](Database &db) {
            rename(db, 1, "Quay B");
            rename(db, 4, "Mole B");
        });
        EXPECT_TRUE(b.pass());
        clock.advance(60);
        a.edit([](Database &db) {
            rename(db, 3, "Pier A");
            db.clients.removeIf([](const Client &c) { return c.id == numberedId(2); });
        });
        a.store->saveNow();
        a.store->waitForWrites();
        a.restartFromDisk(clock, [this] {
            a.sync.reset();
            QFile ledger(sync::StateFiles(a.folder.path()).ledgerPath);
            ASSERT_TRUE(ledger.open(QIODevice::ReadWrite));
            ASSERT_TRUE(ledger.resize(ledger.size() / 2));
        });
        clock.advance(60);
    }

    void expectMerged(const QStringList &names) const
    {
        EXPECT_EQ(clientNames(a).join(", ").toStdString(), names.join(", ").toStdString());
        EXPECT_EQ(clientNames(b).join(", ").toStdString(), names.join(", ").toStdString());
        // B's rename keeps its date: nothing came back dated anew.
        EXPECT_EQ(a.sync->ledger().value(key(1)).modified, b.sync->ledger().value(key(1)).modified);
        EXPECT_TRUE(b.sync->ledger().value(key(2)).deleted);
        // What A left alone before, it leaves alone now: no deletion of it goes up.
        EXPECT_TRUE(a.sync->ledger().sent(otherKey));
        EXPECT_FALSE(a.sync->ledger().contains(otherKey));
    }

    static constexpr char otherKey[] = "setting:theme";

    Computer a;
    Computer b;
};

TEST_F(SyncPassTest, ABrokenLedgerIsRebuiltFromTheServiceAndLosesNoEditOnEitherSide)
{
    LogCapture log;
    BrokenLedger computers(service, clock, key);
    Computer &a = computers.a;
    a.restart(service, clock, "A");
    EXPECT_EQ(log.lines.filter("the sync ledger").size(), 1) << log.lines.join('\n').toStdString();
    // Made after B's rename of the same client: it wins.
    a.edit([](Database &db) { rename(db, 4, "Mole A"); });
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(computers.b.pass());
    computers.expectMerged({"Mole A", "Pier A", "Quay B"});

    // Once rebuilt, the state is written whole and the next start reads it as it is in memory.
    a.store->waitForWrites();
    a.sync->waitForWrites();
    EXPECT_TRUE(a.sync->ledger() == savedState(a).first);
}

// A pass that fails before the rebuild is done writes no state: a ledger of the few entries it
// had would read whole at the next start, and every other record here would count as new.
TEST_F(SyncPassTest, ALedgerRebuildThatFailsIsDoneAgainAtTheNextStart)
{
    BrokenLedger computers(service, clock, key);
    Computer &a = computers.a;
    service.stop();
    a.restart(service, clock, "A");
    a.edit([](Database &db) { db.clients.append(client(5, "Wharf")); });
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(a.sync->problem());
    a.store->saveNow();
    a.store->waitForWrites();
    ASSERT_TRUE(service.start());
    a.killAndStart(service, clock, "A");
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(computers.b.pass());
    computers.expectMerged({"Mole B", "Pier A", "Quay B", "Wharf"});
}

TEST_F(SyncPassTest, SendsInBatchesAndCarriesTheCursor)
{
    Computer a(service, clock, key, "A");
    a.edit([](Database &db) {
        for (int i = 0; i < 4499; ++i) {
            db.clients.append(client(1000 + i, QString(80, QLatin1Char('c'))));
        }
    });
    // 4,499 clients and the currency: 4,500 records.
    const int before = syncRequests();
    ASSERT_TRUE(a.pass());
    EXPECT_EQ(syncRequests(), before + 3);
    EXPECT_FALSE(a.sync->problem());
    EXPECT_EQ(a.sync->ledger().sentCount(), 4500);

    // The service hands its changes out in pages of 2,000: one pass asks until none are left.
    Computer b(service, clock, key, "B");
    const int beforeB = syncRequests();
    ASSERT_TRUE(b.pass());
    EXPECT_EQ(syncRequests(), beforeB + 3);
    EXPECT_EQ(b.store->db().clients.size(), 4499);
    EXPECT_FALSE(b.sync->problem());
}

// A pass of several batches ended after one of them, by a kill and then by a failure: nothing
// is lost or dated anew, and what was left goes up with the next passes, edits made meanwhile too.
TEST_F(SyncPassTest, APassEndedBetweenBatchesLosesNothing)
{
    // 6,999 clients and the currency: 7,000 records, four batches.
    const int clients = 6999;
    Computer a(service, clock, key, "A");
    a.edit([&](Database &db) {
        for (int i = 0; i < clients; ++i) {
            db.clients.append(client(1000 + i, QString(80, QLatin1Char('c'))));
        }
    });
    // Until the reply to one more batch than sentBefore counts has been taken in; the next batch is on its way.
    auto passUntilABatchWent = [&](qsizetype sentBefore) {
        a.sync->syncNow();
        return waitUntil([&] { return a.sync->ledger().sentCount() >= sentBefore + Sync::maxBatchRecords; }, 4 * patience);
    };

    ASSERT_TRUE(passUntilABatchWent(0));
    const sync::Ledger dated = a.sync->ledger();
    clock.advance(60);
    QSet<QString> renamed;
    a.edit([&](Database &db) {
        for (int i = 0; i < clients; i += 700) {
            db.clients[i].name = "Renamed " + QString::number(i);
            renamed.insert("client:" + idText(db.clients[i].id));
        }
    });
    a.store->saveNow();
    a.store->waitForWrites();
    a.killAndStart(service, clock, "A");

    // The next pass fails after a batch: the one on its way when the service stops, or the one after it.
    clock.advance(60);
    const qsizetype sent = a.sync->ledger().sentCount();
    ASSERT_LT(sent, 7000 - 2 * Sync::maxBatchRecords);
    ASSERT_TRUE(passUntilABatchWent(sent));
    service.stop();
    ASSERT_TRUE(waitUntil([&] { return !a.sync->running(); }, 4 * patience));
    ASSERT_TRUE(a.sync->problem());

    ASSERT_TRUE(service.start());
    clock.advance(60);
    ASSERT_TRUE(a.pass());
    ASSERT_FALSE(a.sync->problem());
    EXPECT_EQ(a.sync->ledger().sentCount(), 7000);
    Computer b(service, clock, key, "B");
    ASSERT_TRUE(b.pass());
    EXPECT_FALSE(b.sync->problem());
    EXPECT_EQ(b.store->db().clients.size(), clients);
    EXPECT_EQ(clientNames(b), clientNames(a));
    EXPECT_EQ(clientNames(b).filter("Renamed").size(), renamed.size());
    // Every record keeps the date it had before the kill, but the renamed ones, dated once after it.
    ASSERT_EQ(a.sync->ledger().size(), dated.size());
    for (auto it = dated.cbegin(); it != dated.cend(); ++it) {
        const QDateTime now = a.sync->ledger().value(it.key()).modified;
        if (renamed.contains(it.key())) {
            EXPECT_GT(now, it->modified) << it.key().toStdString();
        } else {
            EXPECT_EQ(now, it->modified) << it.key().toStdString();
        }
        EXPECT_EQ(b.sync->ledger().value(it.key()).modified, now) << it.key().toStdString();
    }
}

TEST(SyncBatches, SplitByCountAndSize)
{
    auto records = [](int count, qint64 size) {
        QList<QJsonObject> list;
        for (int i = 0; i < count; ++i) {
            list.append({{"key", QString::number(i)}, {"data", QString(size, QLatin1Char('x'))}});
        }
        return list;
    };
    auto sizes = [](const QList<QJsonArray> &batches) {
        QList<qsizetype> result;
        for (const QJsonArray &batch : batches) {
            result.append(batch.size());
        }
        return result;
    };
    EXPECT_EQ(sizes(Sync::batches(records(4500, 100))), (QList<qsizetype> {2000, 2000, 500}));
    EXPECT_EQ(sizes(Sync::batches(records(3, 1'400'000))), (QList<qsizetype> {2, 1}));
    EXPECT_EQ(sizes(Sync::batches({})), (QList<qsizetype> {0}));
    auto mixed = records(1, 2'000'001) + records(2, 10);
    EXPECT_EQ(sizes(Sync::batches(mixed)), (QList<qsizetype> {2}));
    EXPECT_EQ(sizes(Sync::batches(records(1, 2'000'000))), (QList<qsizetype> {1}));
}

TEST_F(SyncPassTest, AStoppedServiceLosesNothingAndTheNextPassCompletes)
{
    Computer a(service, clock, key, "A");
    Computer b(service, clock, key, "B");
    ASSERT_TRUE(a.pass());
    const auto lastSync = a.sync->lastSync();
    ASSERT_TRUE(lastSync);

    a.edit([](Database &db) { db.clients = {client(1, "Quay")}; });
    service.stop();
    clock.advance(30);
    ASSERT_TRUE(a.pass());
    EXPECT_EQ(a.sync->problem().value_or(""), "Couldn't reach " + service.host() + ". Worklark tries again in a moment.");
    EXPECT_EQ(a.sync->lastSync(), lastSync);

    ASSERT_TRUE(service.start());
    a.restart(service, clock, "A");
    ASSERT_TRUE(a.pass());
    EXPECT_FALSE(a.sync->problem());
    ASSERT_TRUE(b.pass());
    EXPECT_EQ(clientNames(b), QStringList {"Quay"});
}

TEST_F(SyncPassTest, AnEditMadeWhileAPassWaitsIsNotReplacedByAnOlderVersion)
{
    Computer a(service, clock, key, "A");
    Computer b(service, clock, key, "B");
    a.edit([](Database &db) { db.clients = {client(1, "Quay")}; });
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(b.pass());

    clock.advance(60);
    b.edit([](Database &db) {
        db.clients[0].name = "Quay (B)";
        db.clients.append(client(2, "Dock"));
    });
    ASSERT_TRUE(b.pass());

    // A's request is under way when the user renames the client there.
    clock.advance(60);
    a.sync->syncNow();
    ASSERT_TRUE(a.sync->running());
    a.edit([](Database &db) { db.clients[0].name = "Quay (A)"; });
    ASSERT_TRUE(waitUntil([&] { return !a.sync->running(); }, 30000));
    EXPECT_EQ(clientNames(a), (QStringList {"Dock", "Quay (A)"}));

    // The later edit wins on both once the next passes have carried it.
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(b.pass());
    EXPECT_EQ(clientNames(a), (QStringList {"Dock", "Quay (A)"}));
    EXPECT_EQ(clientNames(b), clientNames(a));
}

// B's clock runs ahead, so its version is dated later than the edit A makes while its pass waits:
// that pass leaves the edit alone, and the next one, with the edit dated and sent, decides by date.
// The record held back outlives a quit or a crash before that next pass.
TEST_F(SyncPassTest, AnEditMadeDuringAPassIsKeptForThatPassThenJudgedByDate)
{
    enum class Then { Runs, Quits, IsKilled };
    int n = 0;
    for (const Then then : {Then::Runs, Then::Quits, Then::IsKilled}) {
        ++n;
        TestClock ahead {clock.now().addSecs(300)};
        const QString macA = QStringLiteral("A%1").arg(n);
        Computer a(service, clock, key, macA);
        Computer b(service, ahead, key, QStringLiteral("B%1").arg(n));
        a.edit([&](Database &db) { db.clients = {client(n, "Quay")}; });
        ASSERT_TRUE(a.pass());
        ASSERT_TRUE(b.pass());
        b.edit([](Database &db) { db.clients[0].name = "Quay (B)"; });
        ASSERT_TRUE(b.pass());

        clock.advance(60);
        a.sync->syncNow();
        a.edit([](Database &db) { db.clients[0].name = "Quay (A)"; });
        ASSERT_TRUE(waitUntil([&] { return !a.sync->running(); }, 30000));
        EXPECT_EQ(clientNames(a), QStringList {"Quay (A)"});
        if (then == Then::Quits) {
            a.restart(service, clock, macA);
        } else if (then == Then::IsKilled) {
            a.killAndStart(service, clock, macA);
        }

        ASSERT_TRUE(a.pass());
        ASSERT_TRUE(b.pass());
        EXPECT_EQ(clientNames(a), QStringList {"Quay (B)"}) << int(then);
        EXPECT_EQ(clientNames(b), clientNames(a)) << int(then);
        clock.advance(600);
        a.edit([](Database &db) { db.clients.clear(); });
        ASSERT_TRUE(a.pass());
    }
}

TEST_F(SyncPassTest, NoRequestWhenSyncIsOffFrozenOrSignedOut)
{
    Computer a(service, clock, key, "A");
    const int before = syncRequests();
    a.edit([](Database &db) { db.preferences.accountSync = false; });
    a.sync->syncNow();
    EXPECT_FALSE(a.sync->running());
    a.edit([](Database &db) { db.preferences.accountSync = true; });
    freezeWrites();
    a.sync->syncNow();
    EXPECT_FALSE(a.sync->running());
    testing::unfreezeWrites();
    EXPECT_FALSE(a.sync->problem());

    a.account->signOut();
    ASSERT_TRUE(waitUntil([&] { return !a.account->hasSession(); }));
    a.sync->syncNow();
    EXPECT_FALSE(a.sync->running());
    EXPECT_EQ(a.sync->problem().value_or(""), "Sign in to sync.");
    EXPECT_EQ(syncRequests(), before);
}

TEST_F(SyncPassTest, ARestoredDataSetWinsEverywhereInTwoPasses)
{
    Computer a(service, clock, key, "A");
    Computer b(service, clock, key, "B");
    a.edit([](Database &db) { db.clients = {client(1, "Quay")}; });
    ASSERT_TRUE(a.pass());
    const Database backup = a.store->db();

    clock.advance(60);
    a.edit([](Database &db) { db.clients = {client(1, "Quay renamed"), client(2, "Dock")}; });
    ASSERT_TRUE(a.pass());
    ASSERT_TRUE(b.pass());
    EXPECT_EQ(clientNames(b), (QStringList {"Dock", "Quay renamed"}));

    // B restores the older data set.
    clock.advance(60);
    b.store->setDb(backup);
    QFile marker(sync::StateFiles(b.folder.path()).restoreMarkerPath);
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    const int before = syncRequests();
    ASSERT_TRUE(b.pass());
    EXPECT_EQ(syncRequests(), before + 2);
    EXPECT_FALSE(marker.exists());
    EXPECT_EQ(clientNames(b), QStringList {"Quay"});

    ASSERT_TRUE(a.pass());
    EXPECT_EQ(clientNames(a), QStringList {"Quay"});
}

// A new computer takes what the service has a slice at a time: the window answers between
// slices, says how far it is, and what the user changes meanwhile goes up.
TEST_F(SyncPassTest, ANewComputerFillsASliceATurnAndKeepsWhatChangesMeanwhile)
{
    const int count = 2600;
    const std::unique_ptr<Computer> a = studioThatSent(count);

    Computer b(service, clock, key, "B", 100);
    QList<qint64> received;
    qint64 total = 0;
    QObject::connect(b.sync.get(), &Sync::receivingChanged, [&] {
        if (b.sync->receiving()) {
            received.append(b.sync->receiving()->received);
            total = b.sync->receiving()->total;
        }
    });
    b.sync->syncNow();
    ASSERT_TRUE(waitUntil([&] { return b.sync->receiving() && b.sync->receiving()->received >= 500; }));
    ASSERT_TRUE(b.sync->running());
    QUuid edited;
    b.edit([&](Database &db) {
        edited = db.sessions.first().id;
        db.sessions.first().end = db.sessions.first().end.addSecs(600);
        db.clients.append(client(7, "Pier"));
    });
    ASSERT_TRUE(waitUntil([&] { return !b.sync->running(); }));
    EXPECT_FALSE(b.sync->problem());
    EXPECT_FALSE(b.sync->receiving());
    EXPECT_EQ(total, count);
    EXPECT_GT(received.size(), 10);
    EXPECT_TRUE(std::is_sorted(received.cbegin(), received.cend()));
    EXPECT_EQ(received.last(), count);
    EXPECT_EQ(b.store->db().sessions.size(), count);

    ASSERT_TRUE(b.pass());
    ASSERT_TRUE(a->pass());
    EXPECT_EQ(clientNames(*a), QStringList {"Pier"});
    EXPECT_TRUE(a->store->db().sessions == b.store->db().sessions);
    const auto found = std::find_if(a->store->db().sessions.cbegin(), a->store->db().sessions.cend(),
                                    [&](const Session &session) { return session.id == edited; });
    ASSERT_NE(found, a->store->db().sessions.cend());
    EXPECT_EQ(found->end, found->start.addSecs(2400));
}

// A new computer killed the moment its first fill reached the data file, before the sync state
// that names it did. Dated again at the next start, those records went back up as this computer's
// edits: every other computer received the account again, and an edit made elsewhere meanwhile
// was replaced everywhere.
TEST_F(SyncPassTest, ANewComputerKilledBeforeItsFillsStateIsWrittenSendsNothingBack)
{
    const std::unique_ptr<Computer> a = studioThatSent(300);
    a->edit([](Database &db) { db.clients = {client(1, "Quay"), client(2, "Dock")}; });
    ASSERT_TRUE(a->pass());

    // The folder as a kill leaves it the moment a data file write lands, before the sync hears of it.
    Computer b(service, clock, key, "B");
    b.sync.reset();
    QTemporaryDir image;
    const QDir folder(b.folder.path());
    keepImageOfEveryWrite(*b.store, folder, QDir(image.path()));
    b.restart(service, clock, "B");
    ASSERT_TRUE(b.pass());
    b.store->waitForWrites();
    b.sync->waitForWrites();
    ASSERT_EQ(b.store->db().sessions.size(), 300);
    ASSERT_FALSE(QFile::exists(QDir(image.path()).filePath(QFileInfo(sync::StateFiles(b.folder.path()).ledgerPath).fileName())));

    // Meanwhile the studio edits a client and a session.
    clock.advance(60);
    a->edit([](Database &db) {
        db.clients[1].name = "Dock 2";
        db.sessions[7].end = db.sessions[7].end.addSecs(900);
    });
    ASSERT_TRUE(a->pass());
    const sync::Ledger before = a->sync->ledger();

    b.sync.reset();
    b.store.reset();
    ASSERT_TRUE(putBack(folder, QDir(image.path())));
    b.store = std::make_unique<Store>(&clock, folder.filePath("data.json"));
    ASSERT_EQ(b.store->db().sessions.size(), 300);
    // An edit of this computer's own that the data file holds and the state does not still goes up.
    b.edit([](Database &db) { db.clients.append(client(3, "Pier")); });
    clock.advance(60);
    b.restart(service, clock, "B");
    ASSERT_TRUE(b.pass());
    ASSERT_TRUE(a->pass());

    EXPECT_EQ(clientNames(*a), (QStringList {"Dock 2", "Pier", "Quay"}));
    EXPECT_EQ(clientNames(b), clientNames(*a));
    EXPECT_TRUE(a->store->db().sessions == b.store->db().sessions);
    // Every record the studio holds keeps the date it had: none came back dated anew.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        ASSERT_TRUE(a->sync->ledger().contains(it.key())) << it.key().toStdString();
        EXPECT_EQ(a->sync->ledger().value(it.key()).modified, it->modified) << it.key().toStdString();
        EXPECT_EQ(b.sync->ledger().value(it.key()).modified, it->modified) << it.key().toStdString();
    }
    EXPECT_EQ(a->sync->ledger().size(), before.size() + 1);

    // Once the state is written, the next start is an ordinary one.
    b.store->waitForWrites();
    b.sync->waitForWrites();
    EXPECT_FALSE(QFile::exists(sync::StateFiles(b.folder.path()).behindMarkerPath));
}

// The same kill, then a start whose first pass fails before the records come again: the state it
// writes names none of them, so the start after it must still read them again rather than date
// them as this computer's edits.
TEST_F(SyncPassTest, AFailedPassAfterSuchAKillLeavesTheRecoveryToTheNextStart)
{
    const std::unique_ptr<Computer> a = studioThatSent(300);
    Computer b(service, clock, key, "B");
    b.sync.reset();
    QTemporaryDir image;
    const QDir folder(b.folder.path());
    keepImageOfEveryWrite(*b.store, folder, QDir(image.path()));
    b.restart(service, clock, "B");
    ASSERT_TRUE(b.pass());
    b.store->waitForWrites();
    b.sync->waitForWrites();
    b.sync.reset();
    b.store.reset();
    ASSERT_TRUE(putBack(folder, QDir(image.path())));
    b.store = std::make_unique<Store>(&clock, folder.filePath("data.json"));
    ASSERT_EQ(b.store->db().sessions.size(), 300);
    const sync::StateFiles files(b.folder.path());
    ASSERT_TRUE(QFile::exists(files.behindMarkerPath));

    clock.advance(60);
    a->edit([](Database &db) { db.sessions[7].end = db.sessions[7].end.addSecs(900); });
    ASSERT_TRUE(a->pass());
    const sync::Ledger before = a->sync->ledger();

    service.stop();
    clock.advance(60);
    b.restart(service, clock, "B");
    ASSERT_TRUE(b.pass());
    ASSERT_TRUE(b.sync->problem());
    b.store->waitForWrites();
    b.sync->waitForWrites();
    EXPECT_TRUE(QFile::exists(files.behindMarkerPath));

    ASSERT_TRUE(service.start());
    clock.advance(60);
    b.restart(service, clock, "B");
    ASSERT_TRUE(b.pass());
    ASSERT_FALSE(b.sync->problem());
    ASSERT_TRUE(a->pass());
    EXPECT_TRUE(a->store->db().sessions == b.store->db().sessions);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        EXPECT_EQ(a->sync->ledger().value(it.key()).modified, it->modified) << it.key().toStdString();
        EXPECT_EQ(b.sync->ledger().value(it.key()).modified, it->modified) << it.key().toStdString();
    }
    b.store->waitForWrites();
    b.sync->waitForWrites();
    EXPECT_FALSE(QFile::exists(files.behindMarkerPath));
}

// Quit half-way through a new computer's fill, after the data file took part of it: the
// records that came stay, and none of them goes back up as this computer's own change.
TEST_F(SyncPassTest, AQuitHalfWayThroughAFillKeepsWhatCameAndSendsNothingBack)
{
    const int count = 2600;
    const std::unique_ptr<Computer> a = studioThatSent(count);

    Computer b(service, clock, key, "B", 100);
    b.sync->syncNow();
    ASSERT_TRUE(waitUntil([&] { return b.sync->receiving() && b.sync->receiving()->received >= 1000; }));
    b.store->saveNow(); // as the store's own schedule may do at any time
    b.store->waitForWrites();
    b.killAndStart(service, clock, "B");
    EXPECT_GT(b.store->db().sessions.size(), 0);
    clock.advance(60);
    ASSERT_TRUE(b.pass());
    ASSERT_TRUE(b.pass());
    EXPECT_TRUE(a->store->db().sessions == b.store->db().sessions);
    // Every record keeps the date it came with: nothing was dated again here and sent.
    for (auto it = a->sync->ledger().cbegin(); it != a->sync->ledger().cend(); ++it) {
        ASSERT_TRUE(b.sync->ledger().contains(it.key())) << it.key().toStdString();
        EXPECT_EQ(b.sync->ledger().value(it.key()).modified, it->modified) << it.key().toStdString();
    }
}

} // namespace
} // namespace wl::test
