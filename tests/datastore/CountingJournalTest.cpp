#include "LogCapture.h"
#include "StoreFixture.h"

#include "datastore/DataCodec.h"
#include "datastore/DayKey.h"
#include "datastore/JournalFile.h"
#include "datastore/RunningJournal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace wl;
using namespace wl::test;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Plain counting on the store's data file, as the tracker does it every five seconds:
// the running session grows and the front application's time adds up.
class CountingJournalTest : public StoreFixture
{
protected:
    void SetUp() override
    {
        m_project = makeProject(QStringLiteral("Atlas"));
        makeSession(m_project.id, at(1, 9), at(1, 11));
        m_running = makeSession(m_project.id, m_clock.now(), m_clock.now());
        store().saveNow();
        store().waitForWrites();
        m_saved = fileBytes(dataFile());
    }

    QString dataFile() const { return m_store->dataFilePath(); }

    // Counts for the given seconds in steps of five, letting due writes happen.
    void count(int seconds)
    {
        for (int passed = 0; passed < seconds; passed += 5) {
            m_clock.advance(5);
            store().extendSession(store().db().sessions.size() - 1, m_clock.now());
            store().recordAppUsage(QStringLiteral("org.example.Editor"), m_clock.now(), 5);
            store().saveIfDue();
            store().writeJournalIfDue();
            store().waitForWrites();
        }
    }

    // The tracker starts a session of another application now.
    void startCounted()
    {
        Session next = m_running;
        next.id = QUuid::createUuid();
        next.bundleID = QStringLiteral("org.example.Viewer");
        next.start = m_clock.now();
        next.end = m_clock.now();
        store().addCountedSession(next);
    }

    // The data as the next start reads it after the program was killed now.
    Database readAfterKill()
    {
        Store next(&m_clock, dataFile());
        return next.db();
    }

    Project m_project;
    Session m_running;
    QByteArray m_saved;
};

} // namespace

TEST_F(CountingJournalTest, PlainCountingLeavesTheDataFileAndLosesAtMostHalfAMinute)
{
    for (int step = 0; step < 24; ++step) { // two minutes
        count(5);
        const Database read = readAfterKill();
        ASSERT_EQ(read.sessions.size(), 2);
        EXPECT_GE(read.sessions.last().end.secsTo(m_clock.now()), 0);
        EXPECT_LE(read.sessions.last().end.secsTo(m_clock.now()), 30) << "after " << (step + 1) * 5 << " s";
        EXPECT_LE(qAbs(read.appUsage.value(DayKey::of(m_clock.now())).value(QStringLiteral("org.example.Editor"))
                       - store().db().appUsage.value(DayKey::of(m_clock.now())).value(QStringLiteral("org.example.Editor"))),
                  30);
    }
    EXPECT_EQ(fileBytes(dataFile()), m_saved);
    // Two copies of the journal, a disk page at most.
    EXPECT_LE(QFile(store().journalPath()).size(), 4096);

    // Once the journal is written, the next start finds exactly what was counted.
    m_clock.advance(30);
    store().writeJournalIfDue();
    store().waitForWrites();
    const Database read = readAfterKill();
    EXPECT_EQ(read.sessions, store().db().sessions);
    EXPECT_EQ(read.appUsage, store().db().appUsage);
    EXPECT_EQ(read.activity, store().db().activity);
}

TEST_F(CountingJournalTest, TheNextStartSavesWhatItFoldedInAndDropsTheJournal)
{
    count(40);
    ASSERT_TRUE(QFile::exists(store().journalPath()));
    const QDateTime counted = store().db().sessions.last().end;

    Store next(&m_clock, dataFile());
    EXPECT_TRUE(next.savePending());
    next.saveNow();
    next.waitForWrites();
    EXPECT_FALSE(QFile::exists(next.journalPath()));
    const std::optional<Database> onDisk = DataCodec::decodeDatabase(fileBytes(dataFile()));
    ASSERT_TRUE(onDisk);
    EXPECT_GE(onDisk->sessions.last().end, counted.addSecs(-30));
    EXPECT_EQ(onDisk->sessions, next.db().sessions);
    EXPECT_EQ(onDisk->activity, next.db().activity);
}

TEST_F(CountingJournalTest, TheNextStartsFiguresHoldWhatItFoldedIn)
{
    count(40);
    startCounted();
    count(40);
    ASSERT_TRUE(QFile::exists(store().journalPath()));
    const TimeSpan today{at(2, 0), at(3, 0)};

    Store next(&m_clock, dataFile());
    const QList<Session> &read = next.db().sessions;
    ASSERT_EQ(read.size(), 3);
    EXPECT_DOUBLE_EQ(next.secondsByProject(today).value(m_project.id), read.at(1).start.secsTo(read.last().end));
    EXPECT_EQ(next.sessionsIn(today).size(), 2);
}

TEST_F(CountingJournalTest, AnEditSavesTheWholeFileAndAJournalOfAnOlderFileIsLeftOut)
{
    count(40);
    const QByteArray olderJournal = fileBytes(store().journalPath());
    ASSERT_FALSE(olderJournal.isEmpty());

    // An edit is saved as ever, counting included, and the journal goes with it.
    store().update([](Database &db) { db.projects.first().name = QStringLiteral("Atlas 2"); });
    m_clock.advance(30);
    store().saveIfDue();
    store().waitForWrites();
    EXPECT_FALSE(QFile::exists(store().journalPath()));
    EXPECT_EQ(fileBytes(dataFile()), QByteArray::fromStdString(DataCodec::encodeDatabase(store().db())));

    // The user removes the session; a journal left from before that save must not bring it back.
    store().update([](Database &db) { db.sessions.removeLast(); });
    store().saveNow();
    store().waitForWrites();
    QFile journal(store().journalPath());
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write(olderJournal);
    journal.close();
    const Database read = readAfterKill();
    EXPECT_EQ(read.sessions.size(), 1);
    EXPECT_EQ(read.projects.first().name, QStringLiteral("Atlas 2"));
}

TEST_F(CountingJournalTest, ABrokenJournalIsLeftOutAndTheDataFileStillLoads)
{
    count(40);
    QFile journal(store().journalPath());
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("{\"sessions\": [");
    journal.close();
    const Database read = readAfterKill();
    EXPECT_EQ(read.sessions.size(), 2);
    EXPECT_EQ(read.sessions.last().end, m_running.end);
}

// A disk that stays full until the quit: the journal's writes fail (the file-size limit fails
// them the same way), and what they leave is no journal to complain about at the next start.
TEST_F(CountingJournalTest, AnEmptyJournalLeftByAFullDiskIsAnEmptyJournal)
{
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    count(95);
    store().saveNow();
    store().waitForWrites();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(store().saveProblem().isEmpty());

    // The failed writes leave an empty file in the journal's place.
    const LogCapture log;
    Store next(&m_clock, dataFile());
    EXPECT_TRUE(next.keptFile().isEmpty());
    EXPECT_EQ(next.db().sessions.size(), 2);
    EXPECT_EQ(next.db().sessions.last().end, m_running.end);
    EXPECT_TRUE(log.lines.filter(QStringLiteral("unreadable")).isEmpty()) << log.lines.join(u'\n').toStdString();
    EXPECT_TRUE(QDir(m_folder.path()).entryList({QStringLiteral("*unreadable*")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(CountingJournalTest, SwitchingApplicationsWhileCountingLeavesTheDataFileToo)
{
    // The tracker closes the running session, drops a too-short one and starts another.
    Store::Quiet quiet(store());
    count(20);
    startCounted();
    m_clock.advance(3);
    store().removeCountedSession(store().db().sessions.size() - 1);
    startCounted();
    count(40);
    EXPECT_FALSE(store().savePending());
    EXPECT_EQ(fileBytes(dataFile()), m_saved);
    m_clock.advance(30);
    store().writeJournalIfDue();
    store().waitForWrites();
    const Database read = readAfterKill();
    EXPECT_EQ(read.sessions, store().db().sessions);
    ASSERT_EQ(read.sessions.size(), 3);

    // A session the data file holds is removed by saving the file.
    store().removeCountedSession(1);
    EXPECT_TRUE(store().savePending());
}

TEST_F(CountingJournalTest, ASessionDroppedAfterItsJournalWasWrittenDoesNotComeBackAfterAKill)
{
    Store::Quiet quiet(store());
    count(20);
    startCounted();
    // The journal written now holds the new session...
    count(30);
    ASSERT_EQ(readAfterKill().sessions.size(), 3);
    // ...which the tracker then drops; a kill a moment later must not bring it back.
    m_clock.advance(1);
    store().removeCountedSession(store().db().sessions.size() - 1);
    store().waitForWrites();
    EXPECT_FALSE(store().savePending());
    EXPECT_EQ(readAfterKill().sessions, store().db().sessions);
    EXPECT_EQ(fileBytes(dataFile()), m_saved);
}

TEST_F(CountingJournalTest, ActivityOlderThanAMonthIsLeftOutWithoutRewritingTheDataFile)
{
    // A block from long ago and one of a minute ago, saved in the data file.
    store().update([this](Database &db) {
        db.activity = {ActivityBlock {QStringLiteral("org.example.Old"), m_clock.now().addDays(-40), m_clock.now().addDays(-40).addSecs(600)},
                       ActivityBlock {QStringLiteral("org.example.Editor"), m_clock.now().addSecs(-60), m_clock.now()}};
    });
    store().saveNow();
    store().waitForWrites();
    const QByteArray saved = fileBytes(dataFile());

    // Counting in another application starts a new block, and the old one goes.
    Store::Quiet quiet(store());
    for (int passed = 0; passed < 60; passed += 5) {
        m_clock.advance(5);
        store().recordAppUsage(QStringLiteral("org.example.Viewer"), m_clock.now(), 5);
        store().saveIfDue();
        store().writeJournalIfDue();
        store().waitForWrites();
    }
    ASSERT_EQ(store().db().activity.size(), 2);
    EXPECT_EQ(store().db().activity.first().bundleID, QStringLiteral("org.example.Editor"));
    EXPECT_FALSE(store().savePending());
    EXPECT_EQ(fileBytes(dataFile()), saved);
    m_clock.advance(30);
    store().writeJournalIfDue();
    store().waitForWrites();
    EXPECT_EQ(readAfterKill().activity, store().db().activity);
}

TEST_F(CountingJournalTest, AJournalWriteCutShortLeavesTheCopyBeforeIt)
{
    count(40);
    const QString path = store().journalPath();
    const QDateTime before = readAfterKill().sessions.last().end;
    count(30);
    ASSERT_GT(readAfterKill().sessions.last().end, before);

    // The newest copy is written over in place, so cut the file's newest bytes short:
    // the copy before it is read instead, and nothing is lost beyond its half minute.
    QByteArray bytes = fileBytes(path);
    const QByteArray older = bytes;
    for (qsizetype half : {qsizetype(0), bytes.size() / 2}) {
        bytes = older;
        bytes[half + 40] = char(bytes[half + 40] ^ 0x20);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        const QDateTime end = readAfterKill().sessions.last().end;
        EXPECT_TRUE(end == before || end > before) << "copy at " << half;
        EXPECT_LE(end.secsTo(m_clock.now()), 60);
    }
    // Both copies broken: the data file alone.
    bytes[40] = char(bytes[40] ^ 0x20);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    EXPECT_EQ(readAfterKill().sessions.last().end, m_running.end);
}

// A journal is only ever read back by this program, but a damaged or hand-made one
// must never bring a date into the data that its file can't hold: the next save would
// make the whole data file unreadable.
TEST_F(CountingJournalTest, AJournalWithMomentsTheDataFileCantHoldIsLeftOutAndKept)
{
    count(40);
    const std::optional<QByteArray> payload = JournalFile::read(fileBytes(store().journalPath()));
    ASSERT_TRUE(payload);
    const QJsonObject written = QJsonDocument::fromJson(*payload).object();
    ASSERT_FALSE(written.value(QStringLiteral("sessions")).toArray().isEmpty());
    ASSERT_FALSE(written.value(QStringLiteral("activity")).toArray().isEmpty());

    const double year10000 = 253402300800000.0;
    const struct
    {
        const char *name;
        QString list;
        QString key;
        QJsonValue value;
    } cases[] = {
        {"a session ending past qint64", QStringLiteral("sessions"), QStringLiteral("end"), 1.7e19},
        {"a session ending in year 10000", QStringLiteral("sessions"), QStringLiteral("end"), year10000},
        {"a session starting before year 0", QStringLiteral("sessions"), QStringLiteral("start"), -1e17},
        {"activity ending in year 10000", QStringLiteral("activity"), QStringLiteral("end"), year10000},
        {"activity from a huge index", QString(), QStringLiteral("activityFrom"), 1e30},
        {"a fractional activity index", QString(), QStringLiteral("activityDropped"), 0.5},
    };
    for (const auto &one : cases) {
        SCOPED_TRACE(one.name);
        QJsonObject changed = written;
        if (one.list.isEmpty()) {
            changed[one.key] = one.value;
        } else {
            QJsonArray list = changed.value(one.list).toArray();
            QJsonObject last = list.last().toObject();
            last[one.key] = one.value;
            list.replace(list.size() - 1, last);
            changed[one.list] = list;
        }
        QFile journal(store().journalPath());
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly | QIODevice::Truncate));
        journal.write(QJsonDocument(changed).toJson(QJsonDocument::Compact));
        journal.close();

        Store next(&m_clock, dataFile());
        EXPECT_EQ(next.db().sessions.last().end, m_running.end);
        EXPECT_EQ(next.db().activity, DataCodec::decodeDatabase(m_saved)->activity);
        EXPECT_FALSE(QFile::exists(next.journalPath()));
        const QStringList kept = QDir(m_folder.path()).entryList({QStringLiteral("*.running.unreadable-*")});
        ASSERT_EQ(kept.size(), 1);
        EXPECT_EQ(fileBytes(m_folder.filePath(kept.first())), QJsonDocument(changed).toJson(QJsonDocument::Compact));
        QFile::remove(m_folder.filePath(kept.first()));
        next.update([](Database &db) { db.projects.first().name = QStringLiteral("Atlas 2"); });
        next.saveNow();
        next.waitForWrites();

        Store after(&m_clock, dataFile());
        EXPECT_TRUE(after.keptFile().isEmpty());
        EXPECT_EQ(after.db().projects.first().name, QStringLiteral("Atlas 2"));
    }
}

TEST_F(CountingJournalTest, ADateTheFileCantHoldIsSavedAsTheNearestItCan)
{
    const QDateTime lastWritable(QDate(9999, 12, 31), QTime(23, 59, 59), Qt::UTC);
    store().update([&](Database &db) {
        db.sessions.last().end = lastWritable.addSecs(86400 * 400);
        db.sessions.first().start = QDateTime(QDate(-3, 6, 1), QTime(0, 0), Qt::UTC);
    });
    store().saveNow();
    store().waitForWrites();

    Store next(&m_clock, dataFile());
    EXPECT_TRUE(next.keptFile().isEmpty());
    ASSERT_EQ(next.db().sessions.size(), 2);
    EXPECT_EQ(next.db().sessions.last().end, lastWritable);
    // 0000-01-01, the year Qt calls 1 BC.
    EXPECT_EQ(next.db().sessions.first().start, QDateTime(QDate(-1, 1, 1), QTime(0, 0), Qt::UTC));
}

// A FIFO in the journal's place would block the start for good, lock held.
TEST_F(CountingJournalTest, AJournalThatIsNoRegularFileIsLeftOutWithoutWaitingOnIt)
{
    count(40);
    QFile::remove(store().journalPath());
    ASSERT_EQ(::mkfifo(QFile::encodeName(store().journalPath()).constData(), 0600), 0);

    Store next(&m_clock, dataFile());
    EXPECT_EQ(next.db().sessions.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(next.journalPath()));
    next.saveNow();
    next.waitForWrites();
    EXPECT_TRUE(Store(&m_clock, dataFile()).keptFile().isEmpty());
}
TEST(RunningJournalReading, CountsNoJournalIsWrittenWithLeaveItOut)
{
    RunningJournal written;
    written.activityDropped = 3;
    written.activityFrom = 5;
    const std::optional<RunningJournal> read = RunningJournal::decoded(written.encoded());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->activityDropped, 3);
    EXPECT_EQ(read->activityFrom, 5);
    for (const char *key : {"activityDropped", "activityFrom"}) {
        for (const char *count : {"4.2e59", "-4.2e59", "-2", "9007199254740994"}) {
            const QByteArray journal = QByteArray("{\"") + key + "\":" + count + "}";
            EXPECT_FALSE(RunningJournal::decoded(journal)) << journal.constData();
        }
    }
}
