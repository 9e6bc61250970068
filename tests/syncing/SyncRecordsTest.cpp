/*
 * Checks how a data set becomes sync records, how the ledger dates them, how that state is kept on
 * disk and how records are split into batches. Data runs from a Database through localRecords to
 * keyed bytes, which updateLedger compares with its entries, stamping what changed. Sent dates
 * live in the ledger but are saved with the progress, so the ledger must be loaded first and then
 * handed to loadProgress. The quicker paths, such as following only changed records or building
 * one batch at a time, are held against a plain computation over the whole set.
 */
#include "datastore/DataCodec.h"
#include "syncing/SyncLedger.h"
#include "syncing/SyncRecords.h"
#include "syncing/SyncWork.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>

using namespace wl;
using namespace wl::sync;
using wl::test::numberedId;

namespace {

// The base is 2023-11-14T22:13:20Z, so at(0) and at(1) are the dates that the JSON texts further
// down spell out as 22:13:20 and 22:13:21. Changing it here alone would part the two.
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(1'700'000'000 + seconds, Qt::UTC);
}

// One project, one session of 600 seconds in it and one client, with no phases, teams or people.
// The tests index into these lists and repeat the ids 1, 2 and 3, so both the order and the
// numbers are relied on.
Database sample()
{
    Database db;
    Project project;
    project.id = numberedId(1);
    project.name = "Harbour";
    project.rate = 80;
    db.projects = {project};
    Session session;
    session.id = numberedId(2);
    session.projectID = numberedId(1);
    session.bundleID = "org.example.editor";
    session.appName = "Editor";
    session.start = at(0);
    session.end = at(600);
    db.sessions = {session};
    Client client;
    client.id = numberedId(3);
    client.name = "Quay";
    db.clients = {client};
    return db;
}

} // namespace

TEST(SyncRecords, HashIsTheShortHexDigest)
{
    // The expected text is the first 12 bytes of the SHA-256 of "abc", written as 24 lowercase hex
    // digits.
    EXPECT_EQ(recordHash("abc"), "ba7816bf8f01cfea414140de");
}

// Builds the records twice, before and after adding phases, teams and people, and expects the
// second set to differ only by the added phasing record.
TEST(SyncRecords, PhasesTeamsAndPeopleTravelOnlyInPhasingRecords)
{
    Database db = sample();
    const RecordSet plain = localRecords(db);
    // A setting:currency record is there although the sample sets no currency: the default one is
    // sent too. Its data is JSON text, so the quotes belong to the bytes, with the euro sign as
    // UTF-8 between them.
    EXPECT_EQ(plain.keys(), (QStringList{"client:" + idText(numberedId(3)), "project:" + idText(numberedId(1)), "session:" + idText(numberedId(2)), "setting:currency"}));
    EXPECT_EQ(plain.value("setting:currency"), QByteArray("\"\xe2\x82\xac\""));

    db.sessions[0].phaseID = numberedId(9);
    db.projects[0].teamID = "team-1";
    db.projects[0].people = QStringList{"ann"};
    db.clients[0].teamID = "team-1";
    const RecordSet phased = localRecords(db);
    // The phasing record is keyed by the project's id, not by that of the session or the phase.
    const QString phasingKey = "phasing:" + idText(numberedId(1));
    ASSERT_TRUE(phased.contains(phasingKey));
    // The older records must stay the same byte for byte, as their hashes are taken from these
    // bytes and a changed hash would stamp them as edited.
    for (const QString &key : plain.keys()) {
        EXPECT_EQ(phased.value(key), plain.value(key)) << key.toStdString();
    }
    const auto plan = decodePhasing(phased.value(phasingKey));
    ASSERT_TRUE(plan);
    // The sample's project has no current phase. The plan then reads back without one, and the
    // encoded text leaves the member out altogether rather than writing a null.
    EXPECT_FALSE(plan->current);
    // The plan maps a session's id, as text, to the phase it is in: session 2 is in phase 9.
    EXPECT_EQ(plan->sessions, (QMap<QString, QUuid>{{idText(numberedId(2)), numberedId(9)}}));
    EXPECT_FALSE(phased.value(phasingKey).contains("current"));

    // A plan with phases and a current phase reads back whole.
    const Phasing full{{{numberedId(9), 2.5}, {numberedId(10), 0}}, numberedId(10), {{idText(numberedId(2)), numberedId(9)}}};
    // The second phase carries 0, so this also shows that a zero survives encoding and decoding
    // and is not taken for a missing value.
    EXPECT_EQ(decodePhasing(encodePhasing(full)), full);
}

// The project's own record writes an empty list in place of its phases, so adding or changing
// phases leaves its bytes, and with them its hash, as they were.
TEST(SyncRecords, ProjectRecordIsTheSameWithOrWithoutPhases)
{
    Database db = sample();
    db.projects[0].phases = {{numberedId(9), 1}};
    const QByteArray data = localRecords(db).value("project:" + idText(numberedId(1)));
    EXPECT_TRUE(data.contains("\"phases\":[]"));
    EXPECT_EQ(data, localRecords(sample()).value("project:" + idText(numberedId(1))));
}

// A rule's key is made of its project's id and its bundle id alone. Two rules that differ only in
// appName therefore share one record, and the one later in the list supplies its data.
TEST(SyncRecords, LaterRuleWithSameKeyWins)
{
    Database db;
    AppRule first;
    first.projectID = numberedId(1);
    first.bundleID = "org.example.a";
    first.appName = "First";
    AppRule second = first;
    second.appName = "Second";
    db.rules = {first, second};
    EXPECT_TRUE(localRecords(db).value("rule:" + idText(numberedId(1)) + "/org.example.a").contains("Second"));
}

TEST(SyncRecords, ParsesWireRecords)
{
    // One wire object and what parseRecord should make of it. The last two fields are looked at
    // only where parsed is true.
    struct Case
    {
        const char *name;
        QJsonObject object;
        bool parsed;
        bool deleted;
        bool hasData;
    };
    // A key and a numeric date are required, and a date given as text is refused even when it
    // holds digits. A missing "deleted" counts as false, and missing data is allowed whether or
    // not the record is deleted.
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
        // Stops the test on a mismatch and names the case; the fields below exist only when a
        // record was parsed.
        ASSERT_EQ(record.has_value(), c.parsed) << c.name;
        if (record) {
            EXPECT_EQ(record->deleted, c.deleted) << c.name;
            EXPECT_EQ(record->data.has_value(), c.hasData) << c.name;
        }
    }
    // Wire dates are seconds with a fraction, and the fraction is kept: 12.5 becomes 12500
    // milliseconds.
    EXPECT_EQ(parseRecord({{"key", "k"}, {"modified", 12.5}})->modified.toMSecsSinceEpoch(), 12'500);
}

// Takes one ledger through first sight, no change, edit, deletion, return and restore. Each step
// builds on the entries left by the one before, so the calls can't be reordered.
TEST(SyncLedger, FollowsLocalChanges)
{
    Ledger ledger;
    RecordSet local{{"client:A", "1"}, {"setting:currency", "\"$\""}};
    updateLedger(ledger, local, at(0), false);
    // On first sight the client gets the date passed in, while the currency gets one in year 1,
    // far older than any edit. A currency that nobody has changed here thus does not look like a
    // recent choice.
    EXPECT_EQ(ledger.value("client:A").modified, at(0));
    EXPECT_EQ(ledger.value("setting:currency").modified.date().year(), 1);

    // Edited and edited back: untouched.
    updateLedger(ledger, local, at(10), false);
    // The hash still matches the entry's, so the later date at(10) is not taken.
    EXPECT_EQ(ledger.value("client:A").modified, at(0));

    // Changed, then deleted, then back again.
    local["client:A"] = "2";
    local["setting:currency"] = "\"€\"";
    updateLedger(ledger, local, at(20), false);
    EXPECT_EQ(ledger.value("client:A").modified, at(20));
    // A real change gives the currency an ordinary date, which replaces the one from year 1.
    EXPECT_EQ(ledger.value("setting:currency").modified, at(20));
    local.remove("client:A");
    updateLedger(ledger, local, at(30), false);
    // A key that is missing from the local records is not dropped from the ledger. Its entry stays
    // as a tombstone with no hash, dated when the loss was noticed.
    EXPECT_EQ(ledger.value("client:A"), (Entry{std::nullopt, at(30), true}));
    updateLedger(ledger, local, at(35), false);
    // A later pass finds the record still missing and must leave the tombstone's date alone;
    // otherwise the deletion would look new on every pass.
    EXPECT_EQ(ledger.value("client:A").modified, at(30));
    local["client:A"] = "2";
    updateLedger(ledger, local, at(40), false);
    // The data is the same "2" as before the deletion, yet the entry gets a new date, because it
    // is compared with the tombstone and not with the entry that came before it.
    EXPECT_EQ(ledger.value("client:A"), (Entry{RecordHash::of("2"), at(40), false}));

    // A restore stamps every record now.
    updateLedger(ledger, local, at(50), true);
    EXPECT_EQ(ledger.value("client:A").modified, at(50));
    EXPECT_EQ(ledger.value("setting:currency").modified, at(50));
}

// The ledger holds keys of the usual form as a kind and an id: every other text must come back
// as it was, or a record would go up again under a key that no other computer has.
TEST(SyncLedger, KeysComeBackAsTheirTexts)
{
    const QString id = "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D";
    // The same id appears in capitals, in lowercase and in braces, which a UUID parser reads as
    // one value. Storing just the parsed id would fold those three session keys into one. The
    // others have an unknown kind, text after the id, an all-zero id, no id or no text at all.
    const QStringList texts {"session:" + id,
                             "phasing:" + id,
                             "session:" + id.toLower(),
                             "session:{" + id + "}",
                             "unknown:" + id,
                             "rule:" + id + "/org.example.editor",
                             "setting:currency",
                             "session:00000000-0000-0000-0000-000000000000",
                             "session:",
                             ""};
    Ledger ledger;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(RecordKey::of(texts[i]).text(), texts[i]);
        ledger.insert(texts[i], Entry {std::nullopt, at(i), true});
    }
    // An equal count shows that no two of the texts fell together under one key, and the date of
    // its own that each entry has then shows whether a lookup found the right one.
    ASSERT_EQ(ledger.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(ledger.value(texts[i]).modified, at(i)) << texts[i].toStdString();
    }
    // Both lists are sorted first, since the order in which the ledger gives its keys is not what
    // is checked here.
    QStringList keys = ledger.keys();
    keys.sort();
    QStringList sorted = texts;
    sorted.sort();
    EXPECT_EQ(keys, sorted);
}

TEST(SyncLedger, StampsWholeSecondsSoAReloadMatches)
{
    QTemporaryDir dir;
    const StateFiles files(dir.path());
    Ledger ledger;
    // The 640 milliseconds must be dropped when stamping: the file holds whole seconds, so an
    // entry that kept them would differ from its reloaded self. The second key holds a quote, a
    // backslash and a newline to try the escaping in both files.
    updateLedger(ledger, {{"client:A", "1"}, {"odd:\"key\\\n", "2"}}, at(0).addMSecs(640), false);
    saveLedger(files.ledgerPath, ledger);
    EXPECT_EQ(loadLedger(files.ledgerPath), ledger);

    ledger.setSent("client:A", at(3));
    ledger.setSent("odd:\"key\\\n", at(4));
    // The Progress value has no sent dates of its own. saveProgress takes them from the ledger
    // passed beside it, and loadProgress below puts them back into the reloaded one.
    saveProgress(files.progressPath, Progress {"acct", 42, {}}, ledger);
    Ledger reloaded = loadLedger(files.ledgerPath);
    const auto loaded = loadProgress(files.progressPath, reloaded);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->cursor, 42);
    EXPECT_EQ(reloaded.sent("client:A"), at(3));
    // Equality of ledgers covers the sent dates as well as the entries, so this holds only once
    // both files have been read.
    EXPECT_TRUE(reloaded == ledger);
}

// Most sent dates are their entry's date and are kept as a mark in it; the others beside the
// entries. Either way a key's sent date is the one last set, whatever happens to its entry.
TEST(SyncLedger, SentDatesStayAsSetWhileEntriesChange)
{
    // isUnsent takes the progress as an optional, hence the type. The same value serves all the
    // checks here, so what changes between them is the ledger alone.
    const std::optional<Progress> progress = Progress {"acct", 1, {}};
    Ledger ledger;
    ledger.insert("client:A", Entry {RecordHash::of("1"), at(10), false});
    EXPECT_EQ(ledger.sent("client:A"), std::nullopt);
    // A key with an entry but no sent date still has to go up.
    EXPECT_TRUE(isUnsent(ledger, progress, RecordKey::of(u"client:A")));
    ledger.setSent("client:A", at(10));
    EXPECT_FALSE(isUnsent(ledger, progress, RecordKey::of(u"client:A")));
    // Edited here since it went up: sent as it was, so it goes up again.
    ledger.insert("client:A", Entry {RecordHash::of("2"), at(20), false});
    EXPECT_EQ(ledger.sent("client:A"), at(10));
    EXPECT_TRUE(isUnsent(ledger, progress, RecordKey::of(u"client:A")));
    ledger.insert("client:A", Entry {std::nullopt, at(30), true});
    // Replacing the entry with a tombstone also leaves the earlier sent date standing, even though
    // at(10) is by now the date of neither the current entry nor the one before it.
    EXPECT_EQ(ledger.sent("client:A"), at(10));
    ledger.setSent("client:A", at(30));
    EXPECT_FALSE(isUnsent(ledger, progress, RecordKey::of(u"client:A")));
    ledger.insert("client:A", Entry {RecordHash::of("3"), at(40), false});
    EXPECT_EQ(ledger.sent("client:A"), at(30));

    // Exchanged without an entry (a record this version does not read), and later an entry.
    ledger.setSent("odd:x", at(5));
    // Setting a sent date must not create an entry: the date is kept for a key that the ledger
    // otherwise does not contain.
    EXPECT_FALSE(ledger.contains("odd:x"));
    EXPECT_EQ(ledger.sent("odd:x"), at(5));
    ledger.insert("odd:x", Entry {std::nullopt, at(5), true});
    // The new entry's date happens to equal the sent date already kept. The next insert moves the
    // entry to at(7), and the sent date has to stay at at(5) rather than move along with it.
    EXPECT_EQ(ledger.sent("odd:x"), at(5));
    ledger.insert("odd:x", Entry {std::nullopt, at(7), true});
    EXPECT_EQ(ledger.sent("odd:x"), at(5));
    // A version judged and not taken: sent after the entry's date.
    ledger.insert("client:B", Entry {RecordHash::of("4"), at(25), false});
    ledger.setSent("client:B", at(26));
    EXPECT_EQ(ledger.sent("client:B"), at(26));
    // What counts is whether the sent date has reached the entry's: 26 against 25 needs no
    // sending, whereas 10 against 20 above did.
    EXPECT_FALSE(isUnsent(ledger, progress, RecordKey::of(u"client:B")));
    // The three are client:A, client:B and odd:x; setting a date again for a key does not count it
    // twice.
    EXPECT_EQ(ledger.sentCount(), 3);

    // The same state reached in another order is the same ledger; a sent date differs, and it is not.
    Ledger other {{"odd:x", Entry {std::nullopt, at(7), true}},
                  {"client:B", Entry {RecordHash::of("4"), at(25), false}},
                  {"client:A", Entry {RecordHash::of("3"), at(40), false}}};
    other.setSent("client:B", at(26));
    other.setSent("odd:x", at(5));
    // This is the entry's own date, while the first ledger has at(30) for the key. The entries are
    // equal throughout, so the sent date alone makes the two ledgers differ until it is set again
    // below.
    other.setSent("client:A", at(40));
    EXPECT_FALSE(other == ledger);
    other.setSent("client:A", at(30));
    EXPECT_TRUE(other == ledger);

    // They are written and read back beside the entries, as the files always held them.
    QTemporaryDir dir;
    const StateFiles files(dir.path());
    ASSERT_TRUE(saveLedger(files.ledgerPath, ledger));
    ASSERT_TRUE(saveProgress(files.progressPath, *progress, ledger));
    Ledger reloaded = loadLedger(files.ledgerPath);
    ASSERT_TRUE(loadProgress(files.progressPath, reloaded));
    EXPECT_TRUE(reloaded == ledger);
    QFile file(files.progressPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject sent = QJsonDocument::fromJson(file.readAll()).object().value("sent").toObject();
    // The keys include client:A and odd:x, whose sent dates differ from their entries' dates. The
    // file holds sent dates under their full key texts, however the ledger stores them in memory.
    EXPECT_EQ(sent.keys(), (QStringList {"client:A", "client:B", "odd:x"}));

    // A progress begun anew has no sent dates; the entries stay.
    ledger.clearSent();
    EXPECT_EQ(ledger.sentCount(), 0);
    EXPECT_EQ(ledger.sent("odd:x"), std::nullopt);
    EXPECT_EQ(ledger.value("client:A"), (Entry {RecordHash::of("3"), at(40), false}));
    // With its sent date gone, a record that had gone up before counts as unsent again.
    EXPECT_TRUE(isUnsent(ledger, progress, RecordKey::of(u"client:A")));
}

// Many keys, so that entries move from the table of new keys into the sorted array while they
// change: every lookup, sent date, copy and walk must give what a plain map of the same changes gives.
TEST(SyncLedger, AnswersAsAPlainMapThroughManyChangesCopiesAndSettling)
{
    // What the plain map holds for a key: the last entry inserted and the last sent date set, if
    // there was one.
    struct Expected
    {
        Entry entry;
        std::optional<QDateTime> sent;
    };
    QMap<QString, Expected> model;
    Ledger ledger;
    // Mixes keys that hold an id with ones that do not. For example 3 gives "setting:x3", as 3 % 7
    // is 3, while 4 gives a session key and 5 a client key. The kind "odd" is paired with an id
    // too, so an unknown kind is also covered.
    auto keyOf = [](int n) {
        const char *kinds[] = {"session", "client", "project", "odd"};
        return n % 7 == 3 ? QStringLiteral("setting:x%1").arg(n)
                          : QString::fromLatin1(kinds[n % 4]) + u':' + idText(numberedId(n));
    };
    // Compares a ledger with the map in both directions: first by walking the ledger, then by
    // looking up each of the map's keys.
    auto check = [&](const Ledger &l, const QMap<QString, Expected> &m) {
        ASSERT_EQ(l.size(), m.size());
        QSet<QString> walked;
        for (auto it = l.cbegin(); it != l.cend(); ++it) {
            ASSERT_TRUE(m.contains(it.key())) << it.key().toStdString();
            EXPECT_EQ(*it, m.value(it.key()).entry) << it.key().toStdString();
            walked.insert(it.key());
        }
        // The walk above met no key foreign to the map, so an equal count of distinct keys means
        // that it reached them all.
        EXPECT_EQ(walked.size(), m.size());
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            EXPECT_EQ(l.value(it.key()), it->entry) << it.key().toStdString();
            EXPECT_EQ(l.sent(it.key()), it->sent) << it.key().toStdString();
            EXPECT_EQ(l.constFind(it.key()).key(), it.key());
        }
        // This number lies beyond both the 12,000 drawn below and the 20,000s used for lone sent
        // dates, so the key is never inserted.
        EXPECT_FALSE(l.contains(keyOf(1'000'000)));
        EXPECT_EQ(l.constFind(keyOf(1'000'000)), l.cend());
    };
    // The seed is constant, so each run makes the same changes and a failure can be repeated.
    QRandomGenerator random(68);
    Ledger copy;
    QMap<QString, Expected> copied;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 6000; ++i) {
            // Four rounds of 6000 draws from 12,000 numbers hit many keys more than once, so the
            // loop replaces entries as well as adding new ones.
            const int n = int(random.bounded(12000));
            const QString key = keyOf(n);
            const qint64 second = 1000 + random.bounded(50);
            const bool deleted = random.bounded(5) == 0;
            // The hash input takes in the round, so a key drawn again in a later round gets
            // another hash. Every third number has a date 250 milliseconds past the second, which
            // matters for the comparison with the files at the end.
            const Entry entry {deleted ? std::nullopt : std::optional(RecordHash::of(QByteArray::number(n * 7 + round))),
                               at(second).addMSecs(n % 3 == 0 ? 250 : 0), deleted};
            ledger.insert(key, entry);
            Expected &expected = model[key];
            expected.entry = entry;
            // Half the draws set a sent date: one case the entry's own date, the other an earlier
            // one. In the remaining half, a sent date from an earlier draw must outlast the entry
            // just inserted, which is why the model's is left as it is.
            switch (random.bounded(4)) {
            case 0:
                ledger.setSent(key, entry.modified);
                expected.sent = entry.modified;
                break;
            case 1:
                ledger.setSent(key, at(second - 1));
                expected.sent = at(second - 1);
                break;
            default:
                break;
            }
        }
        // A sent date without an entry.
        ledger.setSent(keyOf(20'000 + round), at(7));
        if (round == 1) {
            // A copy shares the entries until either changes.
            copy = ledger;
            // Taken at the same moment as the ledger's copy. The two rounds that follow change the
            // ledger and the model but must leave this pair alone.
            copied = model;
        }
        if (round == 2) {
            // Settling comes after the copy was made and before another round of changes, so
            // entries are rearranged while a copy exists and are then changed again.
            ledger.settle();
        }
        // A fatal assertion inside the lambda only leaves the lambda; this wrapper makes it end
        // the test.
        ASSERT_NO_FATAL_FAILURE(check(ledger, model));
    }
    ASSERT_NO_FATAL_FAILURE(check(copy, copied));
    for (int round = 0; round < 4; ++round) {
        // These keys have no entry, so the check against the model never looks at them.
        EXPECT_EQ(ledger.sent(keyOf(20'000 + round)), at(7));
    }

    // The same state through the files, in another order.
    QTemporaryDir dir;
    const StateFiles files(dir.path());
    const std::optional<Progress> progress = Progress {"acct", 1, {}};
    ASSERT_TRUE(saveLedger(files.ledgerPath, ledger));
    ASSERT_TRUE(saveProgress(files.progressPath, *progress, ledger));
    Ledger reloaded = loadLedger(files.ledgerPath);
    ASSERT_TRUE(loadProgress(files.progressPath, reloaded));
    // The files hold whole seconds.
    for (auto it = ledger.cbegin(); it != ledger.cend(); ++it) {
        // Entries dated 250 milliseconds past a second come back without them, so the reloaded
        // ledger is compared entry by entry with the rounded date and not as a whole.
        EXPECT_EQ(reloaded.value(it.key()).modified, wholeSecond(it->modified));
    }
    EXPECT_EQ(reloaded.size(), ledger.size());
    // The count includes the four sent dates that have no entry, so those must come through the
    // progress file as well.
    EXPECT_EQ(reloaded.sentCount(), ledger.sentCount());
}

// A ledger holds its hashes as bytes; its file holds the text that older versions wrote and read.
TEST(SyncLedger, HashesAreWrittenAndReadAsTheTextOlderFilesHold)
{
    QTemporaryDir dir;
    const StateFiles files(dir.path());
    // Worked out here with Qt's own SHA-256, apart from RecordHash, so that a change to the hash's
    // written form shows up: 12 bytes as 24 lowercase hex digits.
    const QByteArray text = QCryptographicHash::hash("1", QCryptographicHash::Sha256).left(12).toHex();
    saveLedger(files.ledgerPath, Ledger {{"client:A", Entry {RecordHash::of("1"), at(0), false}}});
    QFile file(files.ledgerPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    file.close();
    EXPECT_TRUE(written.contains(QByteArray(QByteArray("\"hash\":\"") + text + "\""))) << written.constData();
    EXPECT_EQ(loadLedger(files.ledgerPath).value("client:A").hash, RecordHash::of("1"));

    // A hash of another form still loads, as one that no record has.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(written).replace(text, "ABCDEF"));
    file.close();
    const Ledger odd = loadLedger(files.ledgerPath);
    ASSERT_TRUE(odd.contains("client:A"));
    EXPECT_NE(odd.value("client:A").hash, RecordHash::of("1"));
    // A hash that can't be read must not turn into no hash, since that is how a deleted entry is
    // held. It stays a value that differs from the record's real hash.
    EXPECT_NE(odd.value("client:A").hash, std::nullopt);
}

// The ledger's file is read an entry at a time: it reads every text as the whole document did,
// an entry for each member of a well-formed object of entries and nothing at all otherwise.
TEST(SyncLedger, ReadsTheFileAsTheWholeDocumentReads)
{
    // The yardstick: parses the whole text with QJsonDocument and builds the ledger from its
    // object. Malformed text gives an empty object and so an empty ledger, just as a text without
    // entries does.
    auto asDocument = [](const QByteArray &text) {
        Ledger ledger;
        const QJsonDocument doc = QJsonDocument::fromJson(text);
        const QJsonObject object = doc.object();
        for (auto it = object.begin(); it != object.end(); ++it) {
            const QJsonObject entry = it.value().toObject();
            const auto modified = DataCodec::dateFromText(entry.value("modified").toString());
            // One member that is not an object, has no readable date or no boolean "deleted", or
            // has a hash that is not a string, discards the whole ledger, including the entries
            // already inserted. A missing hash is allowed.
            if (!it.value().isObject() || !modified || !entry.value("deleted").isBool()
                || !(entry.value("hash").isUndefined() || entry.value("hash").isString())) {
                return Ledger {};
            }
            const QJsonValue hash = entry.value("hash");
            ledger.insert(it.key(), Entry {hash.isString() ? std::optional(RecordHash::fromText(hash.toString())) : std::nullopt,
                                           *modified, entry.value("deleted").toBool()});
        }
        return ledger;
    };
    const QByteArray a = R"("client:A":{"deleted":false,"hash":"00112233445566778899aabb","modified":"2023-11-14T22:13:20Z"})";
    // Made to mislead a reader that looks for quotes and braces: the key holds both in escaped
    // form, the members come in another order, and the unknown "more" nests a closing brace inside
    // a string.
    const QByteArray b = R"("odd:\"}{\\\n\u00e9":{"modified":"2023-11-14T22:13:21Z","deleted":true,"more":{"x":["}"]}})";
    // The first five are well formed and differ in spacing and order. Among the rest are texts
    // that end early, carry something extra, lack a comma or colon, or parse as JSON but hold
    // members of the wrong type; the last has a byte that is not valid UTF-8.
    const QList<QByteArray> texts {
        "{}", " {\n} \n", "{" + a + "}", "{" + a + "," + b + "}", "\n{ " + b + " ,\n\t" + a + " }\n",
        // Not an object of entries, or not whole: nothing.
        "", "not json", "[]", "{" + a + "} x", "{" + a + ",}", "{" + a + " " + b + "}", "{" + a, "{" + a + ",",
        "{" + a.left(a.size() - 1) + "}", "{\"client:A\":3}", "{\"k\":{\"modified\":3,\"deleted\":false}}", "{" + a + "," + b + "]}",
        "{\"client:A\" {}}", "{client:A:{}}", "{" + a + ",\"x\":{\"deleted\":false,\"modified\":\"2023\"}}",
        "{\"a\":{\"deleted\":false,\"modified\":\"2023-11-14T22:13:20Z\",\"s\":\"\xff\"}}"};
    QTemporaryDir dir;
    const StateFiles files(dir.path());
    for (const QByteArray &text : texts) {
        QFile file(files.ledgerPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        const Ledger loaded = loadLedger(files.ledgerPath);
        EXPECT_TRUE(loaded == asDocument(text)) << text.constData();
    }
    // The cases that read do read something.
    QFile file(files.ledgerPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("\n{ " + b + " ,\n\t" + a + " }\n");
    file.close();
    const Ledger loaded = loadLedger(files.ledgerPath);
    EXPECT_EQ(loaded.size(), 2);
    // The key arrives unescaped, with a real newline and é, and the unknown member is passed over
    // without spoiling the entry.
    EXPECT_EQ(loaded.value("odd:\"}{\\\n\u00e9"), (Entry {std::nullopt, at(1), true}));
}

// The progress file likewise: its sent dates are read one at a time.
TEST(SyncLedger, ReadsTheProgressAsTheWholeDocumentReads)
{
    // What a load yields, in a form that can be compared. An empty account means that there was no
    // progress, and of the held records only their number is kept.
    struct Read
    {
        std::optional<QString> account;
        qint64 cursor = 0;
        QList<std::pair<QString, QDateTime>> sent;
        qsizetype held = 0;
        bool operator==(const Read &) const = default;
    };
    auto asDocument = [](const QByteArray &text) {
        Read read;
        const QJsonObject object = QJsonDocument::fromJson(text).object();
        // Account, cursor and sent dates must all be present and of the right type, while "held"
        // may be missing and then counts as none.
        if (!object.value("account").isString() || !object.value("cursor").isDouble() || !object.value("sent").isObject()) {
            return read;
        }
        const QJsonObject sent = object.value("sent").toObject();
        for (auto it = sent.begin(); it != sent.end(); ++it) {
            const auto date = DataCodec::dateFromText(it.value().toString());
            if (!it.value().isString() || !date) {
                // A fresh value is returned so that the dates already appended do not remain: one
                // unreadable date voids them all.
                return Read {};
            }
            read.sent.append({it.key(), *date});
        }
        read.account = object.value("account").toString();
        read.cursor = object.value("cursor").toInteger();
        read.held = object.value("held").toArray().size();
        return read;
    };
    QTemporaryDir dir;
    const StateFiles files(dir.path());
    // Writes the text, loads it with loadProgress and gathers the result in the same form as
    // asDocument does.
    auto loaded = [&](const QByteArray &text) {
        QFile file(files.progressPath);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(text);
        file.close();
        // The entry is dated at(0), the same as client:A's sent date in the second text, so one
        // date that equals its entry's is read as well as some for keys without an entry.
        Ledger ledger {{"client:A", Entry {std::nullopt, at(0), true}}};
        Read read;
        if (const auto progress = loadProgress(files.progressPath, ledger)) {
            read.account = progress->account;
            read.cursor = progress->cursor;
            read.held = progress->held.size();
        }
        // Runs even when no progress was loaded. A load that failed but left some dates in the
        // ledger would then differ from the empty result expected.
        ledger.forEachSent([&read](const RecordKey &key, const QDateTime &date) { read.sent.append({key.text(), date}); });
        // The ledger's walk need not follow the order of the JSON object, so both sides are sorted
        // before they are compared.
        std::sort(read.sent.begin(), read.sent.end());
        return read;
    };
    // The record's data is itself JSON text inside a string, with an escaped quote and a closing
    // brace that must not be taken for the end of the record.
    const QByteArray held = R"([{"deleted":false,"key":"client:B","modified":1700000000,"data":"{\"a\":[\"}\"]}"}])";
    const QList<QByteArray> texts {
        R"({"account":"acct","cursor":42,"sent":{}})",
        R"({"sent":{"client:A":"2023-11-14T22:13:20Z","odd:\"}\u00e9":"2023-11-14T22:13:21Z"},"cursor":4.0,"account":"a\"b"})",
        " {\n \"account\" : \"acct\" ,\"cursor\":-1e2, \"held\":" + held + ",\"sent\":{ \"k\" : \"2023-11-14T22:13:20Z\" } ,\"x\":{\"y\":[1,{}]}}\n",
        // Not a progress: nothing, and no sent dates.
        "", "[]", R"({"account":"acct","cursor":42})", R"({"account":3,"cursor":42,"sent":{}})", R"({"account":"a","cursor":"1","sent":{}})",
        R"({"account":"a","cursor":1,"sent":[]})", R"({"account":"a","cursor":1,"sent":{"k":"2023"}})",
        R"({"account":"a","cursor":1,"sent":{"k":"2023-11-14T22:13:20Z"}} x)", R"({"account":"a","cursor":1,"sent":{"k":"2023-11-14T22:13:20Z",}})",
        R"({"account":"a","cursor":1,"sent":{"k":"2023-11-14T22:13:20Z"})", R"({"account":"a","cursor":1 "sent":{}})",
        R"({"account":"a","cursor":1,"sent":{"k":"2023-11-14T22:13:20Z"},"held":[}})"};
    for (const QByteArray &text : texts) {
        Read expected = asDocument(text);
        std::sort(expected.sent.begin(), expected.sent.end());
        EXPECT_TRUE(loaded(text) == expected) << text.constData();
    }
    EXPECT_EQ(loaded(texts[1]).sent.size(), 2);
    EXPECT_EQ(loaded(texts[2]).held, 1);
    // A cursor may be written with an exponent: -1e2 is read as -100. These three checks also make
    // sure that the comparison above was not merely between empty results.
    EXPECT_EQ(loaded(texts[2]).cursor, -100);
}

TEST(SyncLedger, UnreadableFilesGiveEmptyState)
{
    QTemporaryDir dir;
    const StateFiles files(dir.path());
    // In turn: text that is not JSON, a date that is a number, and an array in place of an object.
    for (const QByteArray &bytes : {QByteArray("not json"), QByteArray("{\"k\":{\"modified\":3,\"deleted\":false}}"), QByteArray("[]")}) {
        QFile f(files.ledgerPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        EXPECT_TRUE(loadLedger(files.ledgerPath).isEmpty()) << bytes.constData();
    }
    Ledger ledger {{"client:A", Entry {std::nullopt, at(0), true}}};
    // Nothing has been written to this path yet, so a missing file gives no progress.
    EXPECT_FALSE(loadProgress(files.progressPath, ledger));
    // A sent date that does not read: no progress, and none of its dates.
    QFile f(files.progressPath);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"account":"acct","cursor":3,"sent":{"client:A":"2023-11-14T22:13:20Z","client:B":3}})");
    f.close();
    EXPECT_FALSE(loadProgress(files.progressPath, ledger));
    // The first date is good and equals client:A's entry date, yet it must not remain once the
    // second proves unreadable.
    EXPECT_EQ(ledger.sentCount(), 0);
}

// Of three incoming records only the one that is alive and missing from the restored set gets an
// entry. The one that is still there and the one that was already deleted leave the ledger
// untouched.
TEST(SyncLedger, AfterRestoreTombstonesWhatTheRestoredSetLacks)
{
    Ledger ledger;
    const QList<Record> incoming{{"client:Gone", at(100).addMSecs(300), false, QString("{}")},
                                 {"client:Kept", at(100), false, QString("{}")},
                                 {"client:Dead", at(100), true, std::nullopt}};
    afterRestore(ledger, incoming, {{"client:Kept", "{}"}}, at(0));
    EXPECT_EQ(ledger.keys(), QStringList{"client:Gone"});
    // The incoming record is dated 100.3 seconds while the date passed in is only at(0). The
    // tombstone's at(102) is a whole second later than the record, so the deletion is the newer of
    // the two.
    EXPECT_EQ(ledger.value("client:Gone"), (Entry{std::nullopt, at(102), true}));
}

namespace {

// A few of everything, with phases, a repeated session id and rules of one project.
Database richSample()
{
    Database db = sample();
    db.projects[0].phases = {{numberedId(9), 1}};
    db.projects[0].currentPhaseID = numberedId(9);
    Project second;
    second.id = numberedId(4);
    second.name = "Jetty";
    db.projects.append(second);
    // Adds sessions 20 to 25. Odd steps go to project 4 and even ones to project 1; steps 0 and 3
    // are in phase 9, so each project has one session with a phase. The starts lie 1000 seconds
    // apart and each session lasts 300.
    for (int i = 0; i < 6; ++i) {
        Session session = db.sessions[0];
        session.id = numberedId(20 + i);
        session.projectID = i % 2 ? numberedId(4) : numberedId(1);
        session.start = at(1000 * (i + 1));
        session.end = at(1000 * (i + 1) + 300);
        session.phaseID = i % 3 == 0 ? std::optional(numberedId(9)) : std::nullopt;
        db.sessions.append(session);
    }
    // Index 0 is the sample's own session, so index 2 is session 21. Its copy ends up last in the
    // list with another end, and both share one record key.
    Session repeated = db.sessions[2];
    repeated.end = at(9999);
    db.sessions.append(repeated);
    ProjectGroup group;
    group.id = numberedId(5);
    group.name = "Docks";
    db.groups = {group};
    AppRule rule;
    rule.projectID = numberedId(1);
    rule.bundleID = "org.example.a";
    AppRule other = rule;
    other.bundleID = "org.example.b";
    db.rules = {rule, other};
    Phase phase;
    phase.id = numberedId(9);
    phase.name = "Design";
    db.phases = {phase};
    return db;
}

} // namespace

// Looking only at the records of changed entities must give the ledger that a look at every record gives.
TEST(SyncLedger, ChangedRecordsAloneKeepTheLedgerAsAFullLookDoes)
{
    struct Case
    {
        const char *name;
        std::function<void(Database &)> edit;
    };
    // The edits rely on richSample's order: eight sessions, of which indexes 1 and 4 have a phase
    // and the last repeats an id. A change to that sample can quietly alter what a case covers.
    const Case cases[] = {
        {"nothing", [](Database &) {}},
        {"counting moves an end", [](Database &db) { db.sessions.last().end = db.sessions.last().end.addSecs(5); }},
        {"a session in the middle", [](Database &db) {
             Session session = db.sessions[3];
             session.id = numberedId(40);
             session.phaseID = numberedId(9);
             db.sessions.insert(3, session);
         }},
        {"a session deleted", [](Database &db) { db.sessions.removeAt(1); }},
        {"a phase given and taken", [](Database &db) {
             db.sessions[2].phaseID = numberedId(9);
             db.sessions[1].phaseID.reset();
         }},
        {"a session moved to another project", [](Database &db) { db.sessions[1].projectID = numberedId(4); }},
        {"the later of two repeated sessions", [](Database &db) { db.sessions.last().end = at(8888); }},
        {"the earlier of two repeated sessions removed", [](Database &db) { db.sessions.removeAt(3); }},
        {"edits at both ends", [](Database &db) {
             db.sessions.first().end = at(700);
             db.sessions.last().start = at(10);
         }},
        {"sessions reversed", [](Database &db) { std::reverse(db.sessions.begin(), db.sessions.end()); }},
        {"project phases and name", [](Database &db) {
             db.projects[0].phases.clear();
             db.projects[0].currentPhaseID.reset();
             db.projects[1].name = "Jetty 2";
         }},
        {"a project's team only", [](Database &db) { db.projects[1].teamID = "team-1"; }},
        {"a project deleted", [](Database &db) { db.projects.removeAt(0); }},
        {"client renamed and another added", [](Database &db) {
             db.clients[0].name = "Quay 2";
             Client client;
             client.id = numberedId(6);
             db.clients.append(client);
         }},
        {"group, rule and phase", [](Database &db) {
             db.groups[0].name = "Piers";
             db.rules[1].appName = "B";
             db.rules.removeAt(0);
             db.phases[0].name = "Build";
         }},
        {"currency", [](Database &db) { db.preferences.currency = "$"; }},
        {"everything new", [](Database &db) { db = Database {}; }},
    };
    for (const Case &c : cases) {
        const Database before = richSample();
        Database after = before;
        c.edit(after);
        Ledger start;
        // Both routes start from this one ledger dated at(0), so any entry that carries at(10)
        // afterwards was stamped by the update being compared.
        updateLedger(start, localRecords(before), at(0), false);

        Ledger full = start;
        updateLedger(full, localRecords(after), at(10), false);
        Ledger followed = start;
        const RecordFilter changed = changedRecords(before, after);
        // Builds only the records that the filter names and passes the names along. A named key
        // with no record built for it is thus known to be gone, while a key that is not named is
        // left as it was.
        const QSet<QString> keys = updateLedger(followed, localRecords(after, changed), changed.keys(), at(10));
        EXPECT_EQ(followed, full) << c.name;
        QSet<QString> differing;
        for (auto it = full.cbegin(); it != full.cend(); ++it) {
            // Deleted records are still in the full ledger as tombstones, so walking it alone
            // finds additions, edits and deletions.
            if (!(start.value(it.key()) == *it)) {
                differing.insert(it.key());
            }
        }
        // The keys returned are those whose entries changed, which can be fewer than the filter
        // named.
        EXPECT_EQ(keys, differing) << c.name;
    }

    // What counting changes costs one record, and a list nobody touched none.
    Database counted = richSample();
    // Qt's lists share their data until one is written to, so nothing differs yet. The write below
    // gives counted a session list of its own.
    const Database shared = counted;
    EXPECT_TRUE(changedRecords(shared, counted).isEmpty());
    counted.sessions[1].end = at(5000); // its project has a phase plan, which counting leaves alone
    EXPECT_EQ(changedRecords(shared, counted).keys(), QSet<QString> {"session:" + idText(counted.sessions[1].id)});
}

// Many changed sessions are built a slice at a time: the ledger, the changed keys and the records
// kept must come out as a look at every record makes them.
TEST(SyncLedger, ChangedSessionsFollowedASliceAtATimeGiveWhatALookAtEveryRecordGives)
{
    struct Case
    {
        const char *name;
        std::function<void(Database &)> edit;
    };
    const QList<Case> cases {
        {"every end moved", [](Database &db) {
             for (Session &session : db.sessions) {
                 session.end = session.end.addSecs(60);
             }
         }},
        {"sessions removed and added, a phase plan changed", [](Database &db) {
             db.sessions.removeAt(3);
             db.sessions.removeAt(0);
             Session session = db.sessions[1];
             session.id = numberedId(40);
             session.phaseID = numberedId(9);
             db.sessions.append(session);
             db.projects[0].name = "Harbour 2";
         }},
        {"the repeated session changed", [](Database &db) { db.sessions.last().end = at(20000); }},
        {"a group, a rule and the currency gone or changed", [](Database &db) {
             db.groups.clear();
             db.rules.removeLast();
             db.preferences.currency = "NOK";
         }},
    };
    for (const Case &c : cases) {
        const Database before = richSample();
        Database after = before;
        c.edit(after);
        Ledger start;
        updateLedger(start, localRecords(before), at(0), false);
        Ledger full = start;
        // Filled by the full look with the keys it changed; the sliced route must report the same
        // ones.
        QSet<QString> changed;
        updateLedger(full, localRecords(after), at(10), false, &changed);

        // Against the data set seen, and as the first pass after a start, which has seen none.
        for (const std::optional<Database> &seen : {std::optional(before), std::optional<Database>()}) {
            // Tells the two runs of a case apart in a failure message.
            const std::string name = std::string(c.name) + (seen ? "" : ", nothing seen");
            Ledger sliced = start;
            const Followed followed = followData(sliced, after, seen, false, at(10), {}, 2);
            EXPECT_EQ(sliced, full) << name;
            // The full look gives its keys as texts and followData as RecordKeys, so they are
            // converted before the sets are compared.
            KeySet changedKeys;
            for (const QString &key : std::as_const(changed)) {
                changedKeys.insert(RecordKey::of(key));
            }
            EXPECT_EQ(followed.changed, changedKeys) << name;
            const RecordSet every = localRecords(after);
            for (auto it = followed.built.cbegin(); it != followed.built.cend(); ++it) {
                // The records handed back need not be complete, but each must belong to a changed
                // key and hold the bytes that a full build gives for it. They can then be sent
                // without being built again.
                EXPECT_TRUE(changed.contains(it.key())) << name << " " << it.key().toStdString();
                EXPECT_EQ(*it, every.value(it.key())) << name << " " << it.key().toStdString();
            }
        }
    }
}

// Between passes sync keeps little of the sessions it saw: whatever counting does to them, the
// ledger must come out as a look at every record makes it. Edits counting never makes are named
// too (more than changed, never less).
TEST(SyncLedger, WhatCountingChangedIsFoundFromTheLittleKeptOfTheSessionsSeen)
{
    struct Case
    {
        const char *name;
        std::function<void(Database &)> edit;
    };
    // Makes a session that starts after all those in richSample, with n spreading the times so
    // that two added ones differ: 50 starts at at(20050) and 51 at at(20051).
    auto added = [](int n, int project, bool phased) {
        Session session = richSample().sessions[0];
        session.id = numberedId(n);
        session.projectID = numberedId(project);
        session.start = at(20000 + n);
        session.end = at(20100 + n);
        session.phaseID = phased ? std::optional(numberedId(9)) : std::nullopt;
        return session;
    };
    const Case cases[] = {
        {"nothing", [](Database &) {}},
        {"the last end moves", [](Database &db) { db.sessions.last().end = db.sessions.last().end.addSecs(5); }},
        {"an end in the middle moves", [](Database &db) { db.sessions[3].end = at(4400); }},
        {"a session in a phase added", [&](Database &db) { db.sessions.append(added(50, 1, true)); }},
        {"two added, the first grown", [&](Database &db) {
             db.sessions.append(added(50, 4, false));
             db.sessions.append(added(51, 1, true));
             db.sessions[db.sessions.size() - 2].end = at(30000);
         }},
        {"the last removed", [](Database &db) { db.sessions.removeLast(); }},
        {"a session in a phase removed from the middle", [](Database &db) { db.sessions.removeAt(1); }},
        {"removed, added and grown at once", [&](Database &db) {
             db.sessions.removeAt(4);
             db.sessions.first().end = at(777);
             db.sessions.append(added(52, 1, true));
         }},
        {"not counting: a session moved to a phase and another project", [](Database &db) {
             db.sessions[2].phaseID = numberedId(9);
             db.sessions[4].projectID = numberedId(1);
         }},
        {"not counting: sessions reversed", [](Database &db) { std::reverse(db.sessions.begin(), db.sessions.end()); }},
    };
    for (const Case &c : cases) {
        const Database before = richSample();
        Database after = before;
        c.edit(after);
        Ledger start;
        updateLedger(start, localRecords(before), at(0), false);
        Ledger full = start;
        updateLedger(full, localRecords(after), at(10), false);

        // The rest of what was seen stays whole; its sessions are the store's list again once looked at.
        Database seen = before;
        // With the session lists made equal, changedRecords can no longer report a session.
        // Whatever changed among them has to come from countedChanges, and the two filters are
        // joined below.
        seen.sessions = after.sessions;
        RecordFilter changed = changedRecords(seen, after);
        changed.unite(countedChanges(before.sessions, after.sessions));
        Ledger followed = start;
        updateLedger(followed, localRecords(after, changed), changed.keys(), at(10));
        // Only the ledgers are compared, not the keys: naming an unchanged record costs a look at
        // it but leaves its entry alone.
        EXPECT_EQ(followed, full) << c.name;
    }
}

// Batches built one at a time as a pass asks for them must be the batches the whole list of
// chosen records splits into: the same records, with the same dates and data, in the same order.
TEST(SyncBatches, BuiltOneAtATimeTheyAreTheBatchesTheWholeListSplitsInto)
{
    // Clients whose records' data is about the size asked for.
    auto clients = [](const QList<qint64> &sizes) {
        Database db;
        for (qsizetype i = 0; i < sizes.size(); ++i) {
            Client client;
            client.id = numberedId(int(1000 + i));
            client.name = QString(sizes.at(i), QLatin1Char('c'));
            db.clients.append(client);
        }
        return db;
    };
    // Must number clients as the builder above does, from 1000 up, or the chosen keys would match
    // no record.
    auto keyOf = [](qsizetype i) { return RecordKey::of(QString(QStringLiteral("client:") + idText(numberedId(int(1000 + i))))); };
    auto allOf = [&](qsizetype count) {
        QList<Chosen> chosen;
        for (qsizetype i = 0; i < count; ++i) {
            // Each record has its own date, so a swapped pair shows in the comparison even where
            // both are without data.
            chosen.append(Chosen {keyOf(i), false, at(i)});
        }
        return chosen;
    };
    struct Case
    {
        const char *name;
        Database db;
        QList<Chosen> chosen;
        QList<qsizetype> sizes; // of the batches
    };
    QList<Case> cases;
    // A batch takes at most 2000 records, so 4500 small ones give 2000, 2000 and 500.
    cases.append({"by count", clients(QList<qint64>(4500, 20)), allOf(4500), {2000, 2000, 500}});
    // With nothing to send there is still one batch, and it is empty.
    cases.append({"nothing chosen", clients({20}), {}, {0}});
    // Two records of 1.4 million fit together at 2.8 million, but a third would make 4.2 million,
    // so five split into 2, 2 and 1.
    cases.append({"by size", clients(QList<qint64>(5, 1'400'000)), allOf(5), {2, 2, 1}});
    // A record too large for any batch after a full one: no empty batch follows.
    QList<qint64> fullThenLarge(2000, 20);
    // There is also a limit on a single record, below that of a batch: 2.1 million is left out,
    // although two records adding up to 2.8 million share a batch above.
    fullThenLarge.append(2'100'000);
    cases.append({"a full batch, then one too large", clients(fullThenLarge), allOf(2001), {2000}});
    cases.append({"only one too large", clients({2'100'000}), allOf(1), {0}});
    // Deleted records, one the data set no longer has, and one too large in the middle.
    QList<qint64> mixedSizes(2600, 30);
    mixedSizes[5] = 2'100'000;
    // The ninth does not fit beside the eighth.
    mixedSizes[7] = 1'500'000;
    mixedSizes[8] = 1'499'800;
    Case mixed {"deleted, missing and large records", clients(mixedSizes), allOf(2600), {}};
    // The client itself stays in the data set, so its record could be built; being marked as
    // deleted, it must still go without data.
    mixed.chosen[3].deleted = true;
    mixed.chosen[2100].deleted = true;
    // The client at index 1500 is still chosen but has no record any more. It is sent without data
    // and counts towards its batch.
    mixed.db.clients.removeAt(1500);
    mixed.chosen.append(Chosen {RecordKey::of(u"setting:currency"), false, at(9)});
    // Of 2601 chosen records the large one at index 5 is left out, which leaves 2600. Indexes 0 to
    // 7 without it make 7; the next 2000 run from index 8 to 2007; the last 592 clients and the
    // currency make 593.
    mixed.sizes = {7, 2000, 593};
    cases.append(mixed);

    for (const Case &c : cases) {
        // The whole list split at once, from every record built.
        const RecordSet every = localRecords(c.db);
        BatchBuilder<Batch> whole;
        for (const Chosen &record : c.chosen) {
            std::optional<QByteArray> data;
            if (!record.deleted && every.contains(record.key.text())) {
                data = every.value(record.key.text());
            }
            // The size given is that of the data alone, so a record without data counts as 0
            // towards the size but still as one record.
            whole.add(Outgoing {record.key, record.modified, record.deleted, data}, data ? data->size() : 0);
        }
        const QList<Batch> expected = whole.take();

        // Some records come already built, as a pass that changed them has them.
        RecordSet built;
        // Every third record is handed over ready made. In the mixed case these include indexes 3
        // and 2100, which are marked as deleted, so the outbox must not attach data just because
        // it was given some.
        for (qsizetype i = 0; i < c.chosen.size(); i += 3) {
            if (const QString key = c.chosen.at(i).key.text(); every.contains(key)) {
                built.insert(key, every.value(key));
            }
        }
        for (const bool withBuilt : {false, true}) {
            const std::string name = std::string(c.name) + (withBuilt ? ", some built" : "");
            Outbox outbox(c.db, c.chosen, withBuilt ? built : RecordSet {});
            QList<Batch> batches;
            while (const std::optional<Batch> batch = outbox.next()) {
                batches.append(*batch);
                // Ends the loop if the outbox keeps giving batches, so a fault shows up as a
                // failure and not as a test that never finishes.
                ASSERT_LE(batches.size(), expected.size() + 1) << name;
            }
            EXPECT_TRUE(outbox.finished()) << name;
            QList<qsizetype> sizes;
            for (const Batch &batch : std::as_const(batches)) {
                sizes.append(batch.size());
            }
            // These sizes were worked out by hand. Comparing only with the whole list's split
            // would miss a mistake that both routes share.
            EXPECT_EQ(sizes, c.sizes) << name;
            ASSERT_EQ(batches.size(), expected.size()) << name;
            for (qsizetype b = 0; b < batches.size(); ++b) {
                ASSERT_EQ(batches[b].size(), expected[b].size()) << name;
                for (qsizetype r = 0; r < batches[b].size(); ++r) {
                    const Outgoing &got = batches[b][r];
                    const Outgoing &want = expected[b][r];
                    EXPECT_TRUE(got.key == want.key && got.modified == want.modified && got.deleted == want.deleted && got.data == want.data)
                        << name << ": batch " << b << ", record " << r << " " << got.key.text().toStdString();
                }
            }
        }
    }
}

// The state files are written a piece at a time: ones of many pieces read back whole.
TEST(SyncLedger, StateFilesOfManyPiecesReadBackWhole)
{
    Ledger ledger;
    for (int i = 0; i < 30'000; ++i) {
        const QString key = "session:" + idText(numberedId(i));
        // Sent dates go to every third key and lie one second before the entry's, so none of them
        // equals its entry's date. From 30,000 entries that makes the 10,000 counted below.
        ledger.insert(key, Entry {RecordHash::of(QByteArray::number(i)), at(i), i % 7 == 0});
        if (i % 3 == 0) {
            ledger.setSent(key, at(i - 1));
        }
    }
    const Progress progress {"account-1", 42, {}};
    QTemporaryDir dir;
    const StateFiles files(dir.path());
    ASSERT_TRUE(saveLedger(files.ledgerPath, ledger));
    ASSERT_TRUE(saveProgress(files.progressPath, progress, ledger));
    // Makes sure that the file is over 2 MiB; with a small one the test would pass without trying
    // what it is for.
    ASSERT_GT(QFileInfo(files.ledgerPath).size(), 2 << 20);
    bool read = false;
    Ledger loaded = loadLedger(files.ledgerPath, &read);
    // An empty ledger alone would not tell a failed load from an empty file, so the load reports
    // separately whether it read the file.
    ASSERT_TRUE(read);
    const std::optional<Progress> loadedProgress = loadProgress(files.progressPath, loaded);
    ASSERT_TRUE(loadedProgress);
    EXPECT_EQ(loadedProgress->cursor, 42);
    EXPECT_TRUE(loaded == ledger);
    EXPECT_EQ(loaded.sentCount(), 10'000);
    // The very text the whole document is.
    QFile file(files.ledgerPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reading back whole is not enough: the pieces must join into exactly the text that ledgerJson
    // makes in one go.
    EXPECT_TRUE(file.readAll() == ledgerJson(ledger));
}
