/*
 * Tests the functions that read a phone call history from an SQLite file: building the query,
 * turning rows into calls, reading by way of a temporary copy, and telling access and changes from
 * the files alone. Most tests create a store under a temporary home with writeHistory, call one
 * function and compare. Those that touch the shared temporary folder or the runtime folder also
 * check that no copy stays behind. Times in the store are seconds counted from the start of 2001
 * in UTC.
 */
#include "CallHistoryFixture.h"
#include "watchers/CallHistory.h"

#include <QDir>
#include <QStandardPaths>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace wl;
using namespace wl::PhoneHistory;
using wl::test::writeHistory;

namespace {

const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);

// Looks only in the shared temporary folder; the runtime folder is listed separately by the last
// test.
QStringList leftoverCopies()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("worklark-calls-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

TEST(CallHistory, StatementNamesTheColumnsThatExist)
{
    // 788918400 seconds are 9131 days, which makes this the start of 2026.
    const QDateTime since = reference.addSecs(788918400);
    EXPECT_EQ(selectStatement(true, true, since),
              QStringLiteral("SELECT ZUNIQUE_ID, ZDATE, ZDURATION, ZADDRESS, ZNAME FROM ZCALLRECORD WHERE ZDATE > 788918400.0 ORDER BY ZDATE"));
    // A missing column is replaced, not left out: the row key takes the place of the unique id and
    // NULL that of the name, so the five result positions stay the same. Half a second shows as
    // .5, where a whole number keeps its .0.
    EXPECT_EQ(selectStatement(false, false, since.addMSecs(500)),
              QStringLiteral("SELECT Z_PK, ZDATE, ZDURATION, ZADDRESS, NULL FROM ZCALLRECORD WHERE ZDATE > 788918400.5 ORDER BY ZDATE"));
    // Times before the reference must come out negative with their fraction intact.
    EXPECT_EQ(referenceSecondsText(reference.addMSecs(-250)), QStringLiteral("-0.25"));
}

TEST(CallHistory, RowsBecomeCallsOnlyWhenComplete)
{
    using Text = std::optional<QString>;
    const Text none;
    struct Case
    {
        Row row;
        bool call;
        Text name;
    };
    // The row holds id, date, duration, number and name as text. A blank or absent name still
    // gives a call, without a name; a missing id or duration, a date that is no number or a blank
    // number gives none. 1e300 parses as a finite number, so a check for infinity alone would let
    // it through.
    const QList<Case> cases {
        {{QStringLiteral("A"), QStringLiteral("10.5"), QStringLiteral("61"), QStringLiteral(" +31 6 1234 5678\t"), QStringLiteral(" Ann ")}, true, QStringLiteral("Ann")},
        {{QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("61"), QStringLiteral("0612345678"), QStringLiteral("  ")}, true, none},
        {{QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("61"), QStringLiteral("0612345678"), none}, true, none},
        {{none, QStringLiteral("10"), QStringLiteral("61"), QStringLiteral("0612345678"), none}, false, none},
        {{QStringLiteral("A"), QStringLiteral("ten"), QStringLiteral("61"), QStringLiteral("0612345678"), none}, false, none},
        {{QStringLiteral("A"), QStringLiteral("10"), none, QStringLiteral("0612345678"), none}, false, none},
        {{QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("61"), QStringLiteral(" \t "), none}, false, none},
        // Numbers no time or duration can hold.
        {{QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("nan"), QStringLiteral("0612345678"), none}, false, none},
        {{QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("inf"), QStringLiteral("0612345678"), none}, false, none},
        {{QStringLiteral("A"), QStringLiteral("-inf"), QStringLiteral("61"), QStringLiteral("0612345678"), none}, false, none},
        {{QStringLiteral("A"), QStringLiteral("1e300"), QStringLiteral("61"), QStringLiteral("0612345678"), none}, false, none},
        {{QStringLiteral("A"), QStringLiteral("10"), QStringLiteral("-1e300"), QStringLiteral("0612345678"), none}, false, none},
    };
    for (const Case &c : cases) {
        const auto call = callFromRow(c.row);
        ASSERT_EQ(call.has_value(), c.call);
        if (call) {
            EXPECT_EQ(call->name, c.name);
            EXPECT_EQ(call->duration, 61);
        }
    }
    EXPECT_EQ(callFromRow(cases.first().row)->number, QStringLiteral("+31 6 1234 5678"));
    // The fraction of the date survives: 10.5 seconds become 10500 ms.
    EXPECT_EQ(callFromRow(cases.first().row)->start, reference.addMSecs(10500));
}

TEST(CallHistory, ReadsACopyAndRemovesIt)
{
    QTemporaryDir home;
    const QString store = historyPathIn(home.path());
    writeHistory(store, true, true,
                 {{1, QStringLiteral("U1"), 100, 30, QStringLiteral("0611111111"), QStringLiteral("Ann")},
                  {2, QStringLiteral("U2"), 200, 90, QStringLiteral("0622222222"), QString(), true},
                  {3, QStringLiteral("U3"), 300, 120, QStringLiteral("   "), QStringLiteral("Blank")}});
    // Makes sure that the store has no log beside it, so this test covers reading the single file.
    ASSERT_FALSE(QFileInfo::exists(store + QStringLiteral("-wal")));

    const auto calls = readCalls(reference.addSecs(100), store);
    ASSERT_EQ(calls.size(), 1); // 100 is not after 100; 300 has no number
    EXPECT_EQ(calls.first().id, QStringLiteral("U2"));
    EXPECT_FALSE(calls.first().name.has_value());
    // From the reference on, U1 and U2 both count; U3 stays out because its number is blank.
    EXPECT_EQ(readCalls(reference, store).size(), 2);
    EXPECT_TRUE(leftoverCopies().isEmpty());
}

TEST(CallHistory, OlderLayoutsUseTheRowKeyAndHaveNoNames)
{
    QTemporaryDir home;
    const QString store = historyPathIn(home.path());
    writeHistory(store, false, false, {{17, QString(), 50, 70, QStringLiteral("0612345678"), QString()}});
    const auto calls = readCalls(reference, store);
    ASSERT_EQ(calls.size(), 1);
    // The row key 17 serves as the id, in text form.
    EXPECT_EQ(calls.first().id, QStringLiteral("17"));
    EXPECT_FALSE(calls.first().name.has_value());
}

TEST(CallHistory, BrokenStoresGiveNothingAndLeaveNoCopy)
{
    QTemporaryDir home;
    const QString store = historyPathIn(home.path());
    QDir().mkpath(QFileInfo(store).absolutePath());
    EXPECT_TRUE(readCalls(reference, store).isEmpty()); // no store at all

    // Opening for writing is enough to create an empty log without a store.
    QFile wal(store + QStringLiteral("-wal"));
    ASSERT_TRUE(wal.open(QIODevice::WriteOnly));
    wal.close();
    EXPECT_TRUE(readCalls(reference, store).isEmpty()); // only a companion

    // The log has to go first, so that the next read meets nothing but a store with unreadable
    // content.
    QFile::remove(store + QStringLiteral("-wal"));
    QFile junk(store);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a database");
    junk.close();
    EXPECT_TRUE(readCalls(reference, store).isEmpty());
    EXPECT_TRUE(leftoverCopies().isEmpty());
}

TEST(CallHistory, AccessStates)
{
    QTemporaryDir home;
    const QString store = historyPathIn(home.path());
    EXPECT_EQ(access(store), Access::noHistory);
    QDir().mkpath(QFileInfo(store).absolutePath());
    EXPECT_EQ(access(store), Access::noHistory);
    writeHistory(store, true, true, {});
    EXPECT_EQ(access(store), Access::allowed);
    // Root is not held back by permission bits, so this part would fail for root.
    if (::geteuid() != 0) {
        QFile::remove(store);
        // Without the right to search the folder, a missing store cannot be told from a hidden
        // one. The answer must then be that access is needed, although the store was just removed.
        QFile::setPermissions(QFileInfo(store).absolutePath(), QFileDevice::WriteOwner);
        EXPECT_EQ(access(store), Access::needsFullDiskAccess);
        // Gives the rights back so that the temporary folder can be deleted. The check above is
        // not fatal, so this line is reached even when it fails.
        QFile::setPermissions(QFileInfo(store).absolutePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(CallHistory, StampFollowsTheStoreAndItsLogButNotTheIndex)
{
    QTemporaryDir home;
    const QString store = historyPathIn(home.path());
    EXPECT_FALSE(historyStamp(store).has_value());
    writeHistory(store, true, true, {});
    const QDateTime base(QDate(2026, 5, 1), QTime(10, 0), Qt::UTC);
    // ReadWrite creates the file when it is missing, which is how the -shm and -wal files come to
    // exist here.
    auto touch = [](const QString &path, const QDateTime &time) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    };
    touch(store, base);
    EXPECT_EQ(historyStamp(store), base);
    // The index is a minute newer than the store and must not count; the log, two minutes newer,
    // must.
    touch(store + QStringLiteral("-shm"), base.addSecs(60));
    EXPECT_EQ(historyStamp(store), base);
    touch(store + QStringLiteral("-wal"), base.addSecs(120));
    EXPECT_EQ(historyStamp(store), base.addSecs(120));
}

TEST(CallHistory, StaleCopiesAreRemovedButNeverThroughALinkOrOfAnotherUser)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/Worklark");
    // Copies are looked for in two places, the runtime folder and the shared temporary one. The
    // nested folder shows that removal goes into subfolders.
    const QString stale = runtime + QStringLiteral("/worklark-calls-STALE");
    const QString oldStale = QDir::tempPath() + QStringLiteral("/worklark-calls-OLDSTALE");
    ASSERT_TRUE(QDir().mkpath(stale + QStringLiteral("/inner")) && QDir().mkpath(oldStale));

    // Another user's link in the shared temporary folder, pointing at a folder worth keeping.
    QTemporaryDir victim;
    const QString precious = victim.filePath(QStringLiteral("precious.txt"));
    QFile file(precious);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("keep") == 4);
    file.close();
    const QString link = QDir::tempPath() + QStringLiteral("/worklark-calls-LINK");
    // A link left by an earlier run would make QFile::link fail, as it does not overwrite.
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(victim.path(), link));
    // A link inside one of our own stale folders is removed, not followed.
    ASSERT_TRUE(QFile::link(victim.path(), stale + QStringLiteral("/inner/link")));

    QString foreign;
    // Only root can give a folder to another user, so the ownership check runs for root alone.
    if (::geteuid() == 0) {
        foreign = QDir::tempPath() + QStringLiteral("/worklark-calls-FOREIGN");
        ASSERT_TRUE(QDir().mkpath(foreign));
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
    }

    removeStaleCopies();
    EXPECT_FALSE(QFileInfo::exists(stale));
    EXPECT_FALSE(QFileInfo::exists(oldStale));
    // This file can be reached through both links, so it survives only if neither was followed.
    EXPECT_TRUE(QFileInfo::exists(precious));
    EXPECT_TRUE(QFileInfo(link).isSymLink()) << "not ours to remove";
    if (!foreign.isEmpty()) {
        EXPECT_TRUE(QFileInfo::exists(foreign));
        QDir(foreign).removeRecursively();
    }
    // Removes the link itself, not the folder it points to.
    QFile::remove(link);
}

TEST(CallHistory, TheCopyIsMadeInThePrivateRuntimeFolder)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/Worklark");
    QTemporaryDir source;
    const QString store = source.filePath(QStringLiteral("CallHistory.storedata"));
    {
        // An empty file is enough: the read finds no calls, but the folder for the copy is still
        // made.
        QFile empty(store);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    }
    readCalls(QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC), store);
    // The mask is hexadecimal because Qt keeps four bits for each class of user; 0x0077 covers
    // group and others, who must have no rights at all.
    EXPECT_EQ(QFileInfo(runtime).permissions() & 0x0077, QFileDevice::Permissions());
    EXPECT_TRUE(QDir(runtime).entryList({QStringLiteral("worklark-calls-*")}, QDir::AllEntries | QDir::System | QDir::Hidden).isEmpty())
        << "removed after reading";
}
