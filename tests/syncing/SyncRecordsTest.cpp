#include "syncing/SyncLedger.h"
#include "syncing/SyncRecords.h"

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTemporaryDir>

using namespace wl;
using namespace wl::sync;

namespace {

QUuid id(int n)
{
    return QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(n, 12, 10, QLatin1Char('0')));
}

QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(1'700'000'000 + seconds, Qt::UTC);
}

Database sample()
{
    Database db;
    Project project;
    project.id = id(1);
    project.name = "Harbour";
    project.rate = 80;
    db.projects = {project};
    Session session;
    session.id = id(2);
    session.projectID = id(1);
    session.bundleID = "org.example.editor";
    session.appName = "Editor";
    session.start = at(0);
    session.end = at(600);
    db.sessions = {session};
    Client client;
    client.id = id(3);
    client.name = "Quay";
    db.clients = {client};
    return db;
}

} // namespace

TEST(SyncRecords, HashIsTheShortHexDigest)
{
    EXPECT_EQ(recordHash("abc"), "ba7816bf8f01cfea414140de");
}

TEST(SyncRecords, PhasesTeamsAndPeopleTravelOnlyInPhasingRecords)
{
    Database db = sample();
    const RecordSet plain = localRecords(db);
    EXPECT_EQ(plain.keys(), (QStringList{"client:" + idText(id(3)), "project:" + idText(id(1)), "session:" + idText(id(2)), "setting:currency"}));
    EXPECT_EQ(plain.value("setting:currency"), QByteArray("\"\xe2\x82\xac\""));

    db.sessions[0].phaseID = id(9);
    db.projects[0].teamID = "team-1";
    db.projects[0].people = QStringList{"ann"};
    db.clients[0].teamID = "team-1";
    const RecordSet phased = localRecords(db);
    const QString phasingKey = "phasing:" + idText(id(1));
    ASSERT_TRUE(phased.contains(phasingKey));
    for (const QString &key : plain.keys()) {
        EXPECT_EQ(phased.value(key), plain.value(key)) << key.toStdString();
    }
    const auto plan = decodePhasing(phased.value(phasingKey));
    ASSERT_TRUE(plan);
    EXPECT_FALSE(plan->current);
    EXPECT_EQ(plan->sessions, (QMap<QString, QUuid>{{idText(id(2)), id(9)}}));
    EXPECT_FALSE(phased.value(phasingKey).contains("current"));

    // A plan with phases and a current phase reads back whole.
    const Phasing full{{{id(9), 2.5}, {id(10), 0}}, id(10), {{idText(id(2)), id(9)}}};
    EXPECT_EQ(decodePhasing(encodePhasing(full)), full);
}

TEST(SyncRecords, ProjectRecordIsTheSameWithOrWithoutPhases)
{
    Database db = sample();
    db.projects[0].phases = {{id(9), 1}};
    const QByteArray data = localRecords(db).value("project:" + idText(id(1)));
    EXPECT_TRUE(data.contains("\"phases\":[]"));
    EXPECT_EQ(data, localRecords(sample()).value("project:" + idText(id(1))));
}

TEST(SyncRecords, LaterRuleWithSameKeyWins)
{
    Database db;
    AppRule first;
    first.projectID = id(1);
    first.bundleID = "org.example.a";
    first.appName = "First";
    AppRule second = first;
    second.appName = "Second";
    db.rules = {first, second};
    EXPECT_TRUE(localRecords(db).value("rule:" + idText(id(1)) + "/org.example.a").contains("Second"));
}

TEST(SyncRecords, ParsesWireRecords)
{
    struct Case
    {
        const char *name;
        QJsonObject object;
        bool parsed;
        bool deleted;
        bool hasData;
    };
    const Case cases[] = {
        {"full", {{"key", "client:X"}, {"modified", 12.5}, {"deleted", false}, {"data", "{}"}}, true, false, true},
        {"no deleted", {{"key", "client:X"}, {"modified", 12}}, true, false, false},
        {"tombstone", {{"key", "client:X"}, {"modified", 12}, {"deleted", true}}, true, true, false},
        {"text date", {{"key", "client:X"}, {"modified", "12"}}, false, false, false},
        {"no date", {{"key", "client:X"}}, false, false, false},
        {"no key", {{"modified", 12}}, false, false, false},
    };
    for (const Case &c : cases) {
        const auto record = parseRecord(c.object);
        ASSERT_EQ(record.has_value(), c.parsed) << c.name;
        if (record) {
            EXPECT_EQ(record->deleted, c.deleted) << c.name;
            EXPECT_EQ(record->data.has_value(), c.hasData) << c.name;
        }
    }
    EXPECT_EQ(parseRecord({{"key", "k"}, {"modified", 12.5}})->modified.toMSecsSinceEpoch(), 12'500);
}

TEST(SyncLedger, FollowsLocalChanges)
{
    Ledger ledger;
    RecordSet local{{"client:A", "1"}, {"setting:currency", "\"$\""}};
    updateLedger(ledger, local, at(0), false);
    EXPECT_EQ(ledger.value("client:A").modified, at(0));
    EXPECT_EQ(ledger.value("setting:currency").modified.date().year(), 1);

    // Edited and edited back: untouched.
    updateLedger(ledger, local, at(10), false);
    EXPECT_EQ(ledger.value("client:A").modified, at(0));

    // Changed, then deleted, then back again.
    local["client:A"] = "2";
    local["setting:currency"] = "\"€\"";
    updateLedger(ledger, local, at(20), false);
    EXPECT_EQ(ledger.value("client:A").modified, at(20));
    EXPECT_EQ(ledger.value("setting:currency").modified, at(20));
    local.remove("client:A");
    updateLedger(ledger, local, at(30), false);
    EXPECT_EQ(ledger.value("client:A"), (Entry{std::nullopt, at(30), true}));
    updateLedger(ledger, local, at(35), false);
    EXPECT_EQ(ledger.value("client:A").modified, at(30));
    local["client:A"] = "2";
    updateLedger(ledger, local, at(40), false);
    EXPECT_EQ(ledger.value("client:A"), (Entry{recordHash("2"), at(40), false}));

    // A restore stamps every record now.
    updateLedger(ledger, local, at(50), true);
    EXPECT_EQ(ledger.value("client:A").modified, at(50));
    EXPECT_EQ(ledger.value("setting:currency").modified, at(50));
}

TEST(SyncLedger, StampsWholeSecondsSoAReloadMatches)
{
    QTemporaryDir dir;
    const StateFiles files(dir.path());
    Ledger ledger;
    updateLedger(ledger, {{"client:A", "1"}, {"odd:\"key\\\n", "2"}}, at(0).addMSecs(640), false);
    saveLedger(files.ledgerPath, ledger);
    EXPECT_EQ(loadLedger(files.ledgerPath), ledger);

    Progress progress{"acct", 42, {{"client:A", at(3)}, {"odd:\"key\\\n", at(4)}}};
    saveProgress(files.progressPath, progress);
    const auto loaded = loadProgress(files.progressPath);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->cursor, 42);
    EXPECT_EQ(loaded->sent, progress.sent);
}

TEST(SyncLedger, UnreadableFilesGiveEmptyState)
{
    QTemporaryDir dir;
    const StateFiles files(dir.path());
    for (const QByteArray &bytes : {QByteArray("not json"), QByteArray("{\"k\":{\"modified\":3,\"deleted\":false}}"), QByteArray("[]")}) {
        QFile f(files.ledgerPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        EXPECT_TRUE(loadLedger(files.ledgerPath).isEmpty()) << bytes.constData();
    }
    EXPECT_FALSE(loadProgress(files.progressPath));
}

TEST(SyncLedger, AfterRestoreTombstonesWhatTheRestoredSetLacks)
{
    Ledger ledger;
    const QList<Record> incoming{{"client:Gone", at(100).addMSecs(300), false, QString("{}")},
                                 {"client:Kept", at(100), false, QString("{}")},
                                 {"client:Dead", at(100), true, std::nullopt}};
    afterRestore(ledger, incoming, {{"client:Kept", "{}"}}, at(0));
    EXPECT_EQ(ledger.keys(), QStringList{"client:Gone"});
    EXPECT_EQ(ledger.value("client:Gone"), (Entry{std::nullopt, at(102), true}));
}
