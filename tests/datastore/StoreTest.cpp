/*
 * Tests how the store loads its file, when it writes it back, what it does when either fails, and
 * how edits become undo steps. Time comes from a clock the tests move by hand: a change marks a
 * save as pending, saveIfDue writes it once enough time has passed, and waitForWrites has to
 * follow before the file or a write's result is checked. saveNow skips the delay. Running the
 * event loop ends a turn, which turns the edits made in it into one undo step.
 */
#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

using namespace wl;
using wl::test::numberedId;

namespace {

// The id and the name follow from n, so equal arguments give equal projects. A colour of 0 means
// none has been given yet; the store assigns one at load.
Project project(int n, qint64 color = 0, bool archived = false)
{
    Project p;
    p.id = numberedId(n);
    p.name = QStringLiteral("P%1").arg(n);
    p.color = color;
    p.archived = archived;
    return p;
}

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray storedBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fatal assertion leaves only this helper, not the calling test, and needs a function that
// returns void. The file is flushed and closed when it goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Uses the program's own encoder, so a test can compare the stored file byte by byte with the
// database it should hold.
QByteArray encoded(const Database &db)
{
    return QByteArray::fromStdString(DataCodec::encodeDatabase(db));
}

class StoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("data.json"));
        // Collects log lines in m_log, so that tests can count them. The former sink is kept for
        // TearDown.
        m_previousSink = setLogSink([this](const QString &line) {
            m_log.append(line);
        });
    }
    void TearDown() override
    {
        // The sink installed by SetUp refers to this fixture object and must be gone before the
        // object is. Unfreezing is just as necessary, as a freeze outlives the test that set it.
        setLogSink(m_previousSink);
        wl::testing::unfreezeWrites();
    }

    // The index must exist, as it is not checked.
    void rename(Store &store, int index, const QString &name)
    {
        store.update([&](Database &db) {
            db.projects[index].name = name;
        });
    }

    // Lets the clock run through the debounce and writes what is due.
    void passSeconds(Store &store, double seconds)
    {
        m_clock.advance(seconds);
        // saveIfDue does nothing before the delay is over, so a test can step up to the limit and
        // check both sides of it.
        store.saveIfDue();
        store.waitForWrites();
    }

    QTemporaryDir m_dir;
    QString m_path;
    TestClock m_clock;
    QStringList m_log;
    LogSink m_previousSink;
};

} // namespace

TEST_F(StoreTest, FirstLaunchStartsEmptyAndWritesAboutOneSecondAfterTheFirstChange)
{
    const QString folder = m_dir.filePath(QStringLiteral("not/yet"));
    Store store(&m_clock, folder + QStringLiteral("/data.json"));
    // Opening the store creates the missing folders, but no file and no pending save.
    EXPECT_TRUE(QDir(folder).exists());
    EXPECT_TRUE(store.db().projects.isEmpty());
    EXPECT_EQ(store.db().preferences, Preferences());
    EXPECT_FALSE(store.savePending());

    store.update([](Database &db) {
        db.projects.append(project(1, 2));
    });
    EXPECT_TRUE(store.savePending());
    // The steps add up: nothing is written at 0.9 seconds, and the next 0.1 completes the second.
    passSeconds(store, 0.9);
    EXPECT_FALSE(QFile::exists(store.dataFilePath()));
    passSeconds(store, 0.1);
    EXPECT_EQ(storedBytes(store.dataFilePath()), encoded(store.db()));
    EXPECT_TRUE(store.message().isEmpty());
}

// The first change is written after one second; after that, writes keep 30 seconds apart however
// often the data changes, so that steady editing neither floods the disk nor postpones saving
// forever.
TEST_F(StoreTest, ChangesEveryFiveSecondsAreWrittenThirtySecondsApart)
{
    Store store(&m_clock, m_path);
    const QDateTime begin = m_clock.now();
    QList<qint64> writes; // seconds after begin
    QObject::connect(&store, &Store::writeFinished, [&](bool ok) {
        EXPECT_TRUE(ok);
        writes.append(begin.secsTo(m_clock.now()));
    });
    store.setDb([] {
        Database db;
        db.projects = {project(1, 1)};
        return db;
    }());
    for (int second = 1; second <= 120; ++second) {
        passSeconds(store, 1);
        if (second % 5 == 0) {
            rename(store, 0, QString::number(second));
        }
    }
    // The change at second 0 goes out at 1. Those from second 5 on wait until 1 + 30 = 31, and so
    // on to 91; the next write falls due just after the loop.
    EXPECT_EQ(writes, (QList<qint64>{1, 31, 61, 91}));

    // A change long after the last write attempt is written a second later.
    passSeconds(store, 1);
    // 91 + 30 = 121, which saves the rename made at second 120.
    EXPECT_EQ(writes.last(), 121);
    // After 45 idle seconds the 30-second spacing has already passed, so only the one-second delay
    // applies to the next change.
    passSeconds(store, 45);
    writes.clear();
    rename(store, 0, QStringLiteral("late"));
    passSeconds(store, 1);
    EXPECT_EQ(writes, QList<qint64>{begin.secsTo(m_clock.now())});
    EXPECT_EQ(storedBytes(m_path), encoded(store.db()));
}

// A save by hand counts as a write for the spacing: the next change is still pending after 29
// seconds and is written at 30.
TEST_F(StoreTest, SaveNowCancelsThePendingSaveAndTheNextChangeWaitsThirtySeconds)
{
    Store store(&m_clock, m_path);
    store.setDb(Database());
    EXPECT_TRUE(store.savePending());
    store.saveNow();
    store.waitForWrites();
    EXPECT_FALSE(store.savePending());
    EXPECT_TRUE(QFile::exists(m_path));
    EXPECT_EQ(store.lastSave(), m_clock.now());

    store.update([](Database &db) {
        db.preferences.switchDelay = 20;
    });
    passSeconds(store, 29);
    EXPECT_TRUE(store.savePending());
    passSeconds(store, 1);
    EXPECT_FALSE(store.savePending());
    EXPECT_EQ(storedBytes(m_path), encoded(store.db()));
}

TEST_F(StoreTest, FrozenWritesLeaveTheFileAlone)
{
    writeFile(m_path, encoded(Database()));
    Store store(&m_clock, m_path);
    // Frozen after loading, so the store opens normally and only its writes are held back.
    freezeWrites();
    store.update([](Database &db) {
        db.projects.append(project(1, 1));
    });
    store.saveNow();
    store.waitForWrites();
    // A frozen save still moves the time of the last save, although nothing reaches the disk.
    EXPECT_EQ(store.lastSave(), m_clock.now());
    passSeconds(store, 60);
    EXPECT_EQ(storedBytes(m_path), encoded(Database()));
}

// Projects 1, 3 and 5 have no colour. Only active projects block one, so with 1 taken by project 2
// they get 2, 3 and 4; colour 3 of the archived project counts as free.
TEST_F(StoreTest, ProjectsWithoutColourGetFreeColoursAtLoadAsOneUndoableStep)
{
    Database db;
    db.projects = {project(1, 0), project(2, 1), project(3, 0), project(4, 3, true), project(5, 0)};
    writeFile(m_path, encoded(db));
    Store store(&m_clock, m_path);
    QList<qint64> colours;
    for (const Project &p : store.db().projects) {
        colours.append(p.color);
    }
    EXPECT_EQ(colours, (QList<qint64>{2, 1, 3, 3, 4}));
    EXPECT_TRUE(store.savePending());
    // Ends the turn, so that the colours given at load become a step; undoing it brings the zeros
    // back.
    QCoreApplication::processEvents();
    ASSERT_EQ(store.history().undoStack().size(), 1);
    store.undo();
    EXPECT_EQ(store.db().projects, db.projects);
}

// The lowest colour not used by an active project is chosen. Once all seven are in use, the number
// of all projects, archived ones included, decides: 1 + 7 % 7 = 1 for seven projects and 1 + 10 %
// 7 = 4 for ten.
TEST_F(StoreTest, NextProjectColour)
{
    struct Case
    {
        QList<Project> projects;
        int colour;
    };
    QList<Project> allUsed;
    for (int i = 1; i <= 7; ++i) {
        allUsed.append(project(i, i));
    }
    QList<Project> tenInAll = allUsed;
    for (int i = 8; i <= 10; ++i) {
        tenInAll.append(project(i, 2, true));
    }
    const Case cases[] = {
        {{}, 1},
        {{project(1, 1), project(2, 2)}, 3},
        {{project(1, 1, true)}, 1},
        {allUsed, 1 + 7 % 7},
        {tenInAll, 4},
    };
    for (const Case &c : cases) {
        Store store(&m_clock, m_path);
        Database db;
        db.projects = c.projects;
        store.setDb(db);
        // Prints the number of projects, to tell which case failed.
        EXPECT_EQ(store.nextProjectColor(), c.colour) << c.projects.size();
    }
}

TEST_F(StoreTest, UnreadableFileIsKeptAsideAndNeverOverwritten)
{
    // In order: an empty file, a project with only an id and a name, a file cut off in the middle,
    // an unknown role, a byte sequence that is not valid UTF-8, and a number too large for a
    // double.
    const QByteArray broken[] = {
        "",
        "{\"projects\":[{\"id\":\"00000000-0000-0000-0000-000000000001\",\"name\":\"P\"}]}",
        "{\"projects\":[{\"id\":\"00000000-0000-",
        "{\"rules\":[{\"bundleID\":\"b\",\"appName\":\"B\",\"projectID\":\"00000000-0000-0000-0000-000000000001\",\"role\":\"boss\"}]}",
        "{\"projects\":[],\"x\":\"\xc3\x28\"}",
        "{\"preferences\":{\"idleMinutes\":1e999}}",
    };
    for (const QByteArray &bytes : broken) {
        // Each case needs its own folder: the clock stands still, so the set-aside files of all
        // cases would get the same name.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("data.json"));
        writeFile(path, bytes);
        m_log.clear();
        Store store(&m_clock, path);
        EXPECT_TRUE(store.db().projects.isEmpty());
        // The suffix is the clock's time in UTC.
        const QString aside = path + QStringLiteral(".unreadable-20260302T090000Z");
        EXPECT_EQ(storedBytes(aside), bytes) << bytes.constData();
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_TRUE(store.message().contains(QStringLiteral("data.json.unreadable-20260302T090000Z"))) << store.message().toStdString();
        EXPECT_EQ(m_log.size(), 1);

        // Saving goes on at the normal path, so later edits are kept while the set-aside file
        // stays as it was.
        store.update([](Database &db) {
            db.projects.append(project(9, 1));
        });
        store.saveNow();
        store.waitForWrites();
        EXPECT_EQ(storedBytes(aside), bytes);
        EXPECT_EQ(storedBytes(path), encoded(store.db()));
    }
}

// The freeze comes before loading here, as moving the unreadable file aside would also change the
// disk.
TEST_F(StoreTest, FrozenRunLeavesAnUnreadableFileInPlace)
{
    writeFile(m_path, "{\"projects\":[{\"id\":\"00000000-0000-");
    freezeWrites();
    Store store(&m_clock, m_path);
    EXPECT_TRUE(store.db().projects.isEmpty());
    EXPECT_EQ(storedBytes(m_path), QByteArray("{\"projects\":[{\"id\":\"00000000-0000-"));
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("*.unreadable-*")}).isEmpty());
}

TEST_F(StoreTest, AFailedWriteIsLoggedAndTheNextChangeTriesAgain)
{
    Store store(&m_clock, m_path);
    // Made only after the store has opened, so that the write fails and not the load.
    ASSERT_TRUE(QDir().mkpath(m_path)); // a folder where the file should go
    QSignalSpy finished(&store, &Store::writeFinished);
    store.setDb(Database());
    store.saveNow();
    store.waitForWrites();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    ASSERT_EQ(m_log.size(), 1);
    EXPECT_TRUE(m_log.at(0).startsWith(QStringLiteral("Data file not written")));

    ASSERT_TRUE(QDir(m_path).removeRecursively());
    store.setDb(Database());
    // The failed attempt counts for the spacing, so the full 30 seconds are passed before the file
    // is checked.
    passSeconds(store, 30);
    EXPECT_EQ(storedBytes(m_path), encoded(Database()));
}

// After a failure the store keeps a retry pending and makes it one save interval later, not
// sooner. Success clears both the problem and the pending save.
TEST_F(StoreTest, AFailedSaveIsTriedAgainWithoutAnotherEdit)
{
    Store store(&m_clock, m_path);
    ASSERT_TRUE(QDir().mkpath(m_path));
    store.setDb(Database());
    store.saveNow();
    store.waitForWrites();
    ASSERT_FALSE(store.saveProblem().isEmpty());

    // The folder takes the file again; nothing else changes.
    ASSERT_TRUE(QDir(m_path).removeRecursively());
    passSeconds(store, Store::saveIntervalSeconds - 1);
    EXPECT_FALSE(QFile::exists(m_path));
    passSeconds(store, 1);
    EXPECT_EQ(storedBytes(m_path), encoded(Database()));
    EXPECT_TRUE(store.saveProblem().isEmpty());
    EXPECT_FALSE(store.savePending());
}

// A disk that takes no more: the file-size limit fails the write the same way, without a full disk.
TEST_F(StoreTest, AWriteTheDiskRefusesGivesTheSystemsReason)
{
    Store store(&m_clock, m_path);
    Database db;
    // Enough data to pass the limit of 4096 bytes: the ids alone take more than that.
    for (int i = 0; i < 200; ++i) {
        db.projects.append(project(i + 1, i + 1));
    }
    store.setDb(db);
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process; ignored, the write fails with EFBIG instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. An unprivileged process could not raise the hard limit
    // again, and the old value must be back before other tests write files.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    store.saveNow();
    store.waitForWrites();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_EQ(store.saveProblem(), QString::fromLocal8Bit(::strerror(EFBIG)));
    // The failed write must not leave a partial file at the data path.
    EXPECT_FALSE(QFile::exists(m_path));
}

// JSON has no form for infinity, so one such value could block every save. It is written as 0
// instead, and the rest of the data is kept.
TEST_F(StoreTest, NonFiniteNumberDoesNotStopSaving)
{
    Store store(&m_clock, m_path);
    store.update([](Database &db) {
        Project p = project(1, 1);
        p.rate = std::numeric_limits<double>::infinity();
        db.projects.append(p);
    });
    store.saveNow();
    store.waitForWrites();
    // Saves the same value again, to show that the log line is not repeated.
    store.saveNow();
    store.waitForWrites();
    const auto written = DataCodec::decodeDatabase(storedBytes(m_path));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->projects.at(0).rate, 0);
    EXPECT_EQ(m_log.size(), 1); // logged once
    EXPECT_FALSE(Store::isStorable(std::nan("")));
}

TEST_F(StoreTest, WritesOfOneTurnBecomeOneStepAndQuietWritesNone)
{
    Database start;
    // Both projects have colours, so loading adds no undo step of its own to the count.
    start.projects = {project(1, 1), project(2, 2)};
    start.sessions = {Session{numberedId(50), numberedId(1), QStringLiteral("a"), QStringLiteral("A"), m_clock.now(), m_clock.now(), {}}};
    writeFile(m_path, encoded(start));
    Store store(&m_clock, m_path);

    rename(store, 0, QStringLiteral("one"));
    rename(store, 1, QStringLiteral("two"));
    QCoreApplication::processEvents();
    ASSERT_EQ(store.history().undoStack().size(), 1);

    // The tracker's quiet tick in a later turn makes no step and survives the undo.
    m_clock.advance(5);
    {
        // Updates made while this object lives are kept out of the undo history; the inner scope
        // ends that before the next steps.
        Store::Quiet quiet(store);
        store.update([&](Database &db) {
            db.sessions[0].end = m_clock.now();
        });
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(store.history().undoStack().size(), 1);

    // Undo reverts both names at once but not the whole database: the session's end, set quietly
    // after the step, has to keep its later value.
    store.undo();
    EXPECT_EQ(store.db().projects, start.projects);
    EXPECT_EQ(store.db().sessions.at(0).end, m_clock.now());
    EXPECT_TRUE(store.savePending());

    store.redo();
    EXPECT_EQ(store.db().projects.at(0).name, QStringLiteral("one"));
    EXPECT_EQ(store.db().projects.at(1).name, QStringLiteral("two"));
    EXPECT_EQ(store.history().undoStack().size(), 1);
}

// An edit becomes a step only at the end of its turn. Undo has to commit the open edit first, or
// it would find the history empty and beep instead of reverting it.
TEST_F(StoreTest, UndoCommitsThePendingEditFirstAndBeepsWhenEmpty)
{
    Store store(&m_clock, m_path);
    QSignalSpy beeps(&store, &Store::beepRequested);
    store.undo();
    EXPECT_EQ(beeps.size(), 1);

    store.update([](Database &db) {
        db.projects.append(project(1, 1));
    });
    EXPECT_TRUE(store.hasPendingEdit());
    store.undo();
    EXPECT_TRUE(store.db().projects.isEmpty());
    EXPECT_EQ(beeps.size(), 1);
    store.redo();
    EXPECT_EQ(store.db().projects.size(), 1);
    // The only step has already been redone, so this call has nothing left and asks for the second
    // beep.
    store.redo();
    EXPECT_EQ(beeps.size(), 2);
}

TEST_F(StoreTest, AddThenRenameWithinTwoSecondsAreTwoSteps)
{
    Store store(&m_clock, m_path);
    store.update([](Database &db) {
        db.projects.append(project(1, 1));
    });
    // Each run of the event loop closes a turn. The rename follows half a second later, and that
    // short distance must not merge it into the step that added the project.
    QCoreApplication::processEvents();
    m_clock.advance(0.5);
    rename(store, 0, QStringLiteral("renamed"));
    QCoreApplication::processEvents();
    EXPECT_EQ(store.history().undoStack().size(), 2);
}

// Loading hands the pages already read back to the system: what comes after them, and the
// file itself, must not suffer from it (a file large enough to be released several times).
TEST_F(StoreTest, ALargeFileLoadsWholeAndAFaultAtItsEndIsStillFound)
{
    Database db;
    db.projects.append(project(1, 1));
    const QDateTime first = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    for (int i = 0; i < 60'000; ++i) {
        Session s;
        s.id = numberedId(1000 + i);
        s.projectID = numberedId(1);
        s.bundleID = QStringLiteral("com.example.app%1").arg(i % 7);
        s.appName = QStringLiteral("App %1").arg(i % 7);
        s.start = first.addSecs(qint64(i) * 600);
        // Lengths run from 300 to 499 seconds and starts are 600 apart, so no sessions overlap and
        // the plain sum of their lengths is the project's total.
        s.end = s.start.addSecs(300 + i % 200);
        db.sessions.append(s);
    }
    const QByteArray bytes = encoded(db);
    // At least 10 MiB, or the test would not reach the repeated release it is meant for.
    ASSERT_GT(bytes.size(), 10 << 20);
    writeFile(m_path, bytes);
    qint64 counted = 0;
    for (const Session &s : db.sessions) {
        counted += s.start.secsTo(s.end);
    }
    {
        Store store(&m_clock, m_path);
        EXPECT_EQ(store.db().sessions, db.sessions);
        EXPECT_EQ(store.message(), QString());
        // The figures come from the index the load's sessions are first indexed in.
        const TimeSpan allTime {first.addDays(-1), first.addDays(3000)};
        EXPECT_EQ(store.secondsByProject(allTime).value(numberedId(1)), double(counted));
    }
    // Loading and closing without an edit must leave the file byte for byte as it was.
    EXPECT_EQ(storedBytes(m_path), bytes);

    QByteArray damaged = bytes;
    damaged.chop(2); // the last session's closing brace and the list's
    writeFile(m_path, damaged);
    Store store(&m_clock, m_path);
    // A load takes all or nothing: the sessions read before the fault are not kept either, and the
    // whole damaged file is set aside.
    EXPECT_TRUE(store.db().sessions.isEmpty());
    EXPECT_EQ(storedBytes(m_path + QStringLiteral(".unreadable-20260302T090000Z")), damaged);
}
