/*
 * Runs the backup writer against a real temporary folder and checks names, replacement, failures,
 * reachability, pruning and file modes. Tests fill a WriteRequest through request(), pass it to
 * write(), and then read the disk back with names(), dataOf() or list() instead of relying on the
 * returned outcome alone. The creation time in a request also serves as its current time, so a
 * test moves through days by passing other dates. The mount table is passed in as text too, which
 * keeps the results independent of the machine's own mounts. Each test has a fresh fixture, and so
 * starts from an empty temporary folder.
 */
#include "backups/BackupWriter.h"

#include "common/PrivateModes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::Backups;

namespace {

// Holds one temporary folder per test. The backups folder below it isn't created here, so the
// first successful write() has to make it.
class BackupWriter : public ::testing::Test
{
protected:
    // Local times, so calendar days are the user's days.
    QDateTime at(int day, int hour, int minute = 0, int month = 3) const
    {
        return QDateTime(QDate(2025, month, day), QTime(hour, minute));
    }

    WriteRequest request(const QByteArray &data, const QDateTime &created, bool automatic = true,
                         const QString &suffix = {}) const
    {
        WriteRequest r;
        r.snapshot.files.insert(QStringLiteral("data.json"), data);
        r.snapshot.files.insert(QStringLiteral("settings.plist"), "<plist/>");
        // The manifest carries the creation time in UTC, while r.now below keeps the local form of
        // the same moment. The hash comes from the same bytes that go into data.json, so two
        // requests with equal data have equal hashes.
        r.snapshot.manifest = {QStringLiteral("Worklark"), QStringLiteral("1.0 (1)"), created.toUTC(),
                               QStringLiteral("box"), automatic, 1, 0, 0.5, dataHash(data)};
        r.suffix = suffix;
        r.folder = folder();
        r.shownPath = folder();
        r.now = created;
        // With just the root mounted, a folder under the temporary directory counts as reachable.
        r.mountInfo = QStringLiteral("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n");
        return r;
    }

    QString folder() const { return QDir(m_dir.path()).filePath(QStringLiteral("Worklark Backups")); }

    QStringList names() const
    {
        // Hidden entries are included so that a leftover working folder with a leading dot would
        // show up in the comparisons as well.
        QStringList out = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
        return out;
    }

    static QString written(const WriteOutcome &outcome)
    {
        // Two layers are unwrapped: get_if gives null when the outcome holds a Problem, and the
        // optional is empty when no backup was needed. Both end as an empty string, so a test that
        // must tell them apart has to look at the variant itself.
        const auto *result = std::get_if<std::optional<QString>>(&outcome);
        return result && *result ? QFileInfo(**result).fileName() : QString();
    }

    QByteArray dataOf(const QString &name) const
    {
        QFile file(QDir(folder()).filePath(name + QStringLiteral("/data.json")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(BackupWriter, SameMinuteNamingByKindOfBackup)
{
    const QString name = QStringLiteral("Worklark-data-2025-03-07-0905");
    EXPECT_EQ(written(write(request("a", at(7, 9, 5)))), name);
    // A second automatic one of the minute replaces the first.
    EXPECT_EQ(written(write(request("b", at(7, 9, 5)))), name);
    // The name is the same after both writes, so the content is what proves that "b" took the
    // place of "a".
    EXPECT_EQ(dataOf(name), "b");

    // Before a restore: numbered behind the suffix.
    const QString restore = QLatin1String(kBeforeRestore);
    EXPECT_EQ(written(write(request("b", at(7, 9, 5), false, restore))), name + restore);
    EXPECT_EQ(written(write(request("b", at(7, 9, 5), false, restore))), name + restore + QStringLiteral("-2"));

    // A manual backup of a minute is never replaced, by an automatic one or another manual one.
    const QString later = QStringLiteral("Worklark-data-2025-03-07-0906");
    EXPECT_EQ(written(write(request("c", at(7, 9, 6), false))), later);
    EXPECT_EQ(written(write(request("d", at(7, 9, 6)))), later + QStringLiteral("-2"));
    EXPECT_EQ(dataOf(later), "c");
    EXPECT_FALSE(names().join(' ').contains(QStringLiteral(".partial")));
    QFile plist(QDir(folder()).filePath(later + QStringLiteral("/settings.plist")));
    EXPECT_TRUE(plist.exists());
}

TEST_F(BackupWriter, UnchangedDataMakesNoFolderWhateverTheNewestIs)
{
    EXPECT_EQ(written(write(request("same", at(7, 9), false))), QStringLiteral("Worklark-data-2025-03-07-0900"));
    const WriteOutcome again = write(request("same", at(8, 9)));
    // Holding the optional rules out a Problem; its being empty then means that the writer found
    // nothing new to save.
    ASSERT_TRUE(std::holds_alternative<std::optional<QString>>(again));
    EXPECT_FALSE(std::get<std::optional<QString>>(again));
    EXPECT_EQ(names().size(), 1);
    // Before a restore a backup is made anyway.
    EXPECT_FALSE(written(write(request("same", at(8, 9), false, QLatin1String(kBeforeRestore)))).isEmpty());
}

TEST_F(BackupWriter, FailedWriteLeavesNothingBehindAndKeepsTheReplacedBackup)
{
    ASSERT_FALSE(written(write(request("first", at(7, 9)))).isEmpty());
    WriteRequest broken = request("second", at(7, 9));
    // Minute and kind match the first backup, so a success would replace it. The entry lies in a
    // subfolder that nobody creates, which makes this write fail, and the old backup has to
    // survive that.
    broken.snapshot.files.insert(QStringLiteral("missing/folder.bin"), "x");
    const WriteOutcome outcome = write(broken);
    ASSERT_TRUE(std::holds_alternative<Problem>(outcome));
    EXPECT_EQ(std::get<Problem>(outcome).description,
              QStringLiteral("Couldn't write the backup to “Worklark Backups”. Is there room on it?"));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Worklark-data-2025-03-07-0900")});
    EXPECT_EQ(dataOf(names().first()), "first");
    EXPECT_EQ(list(folder()).size(), 1);
}

TEST_F(BackupWriter, MissingVolumeIsUnreachableAndCreatesNothing)
{
    // Lines in the format of Linux's mountinfo, where the fifth field is the mount point and a
    // space in it is written as \040. The doubled backslash is C++ escaping, so the parser sees
    // "/media/ana/Back\040Up".
    const QString mounts = QStringLiteral("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
                                          "40 22 8:17 / /media/ana/Back\\040Up rw - vfat /dev/sdb1 rw\n"
                                          "41 22 0:50 / /mnt/nas rw - nfs4 nas:/share rw\n");
    struct Case { QString path; bool reachable; };
    // The root is mounted in this table, yet that doesn't make "/mnt/other" or "/media/ana/Gone"
    // reachable: paths in the usual places for drives need a mount of their own. "/mnt/nas/team"
    // passes because it lies below the mount "/mnt/nas".
    const Case cases[] = {
        {QStringLiteral("/media/ana/Back Up/Worklark Backups"), true},
        {QStringLiteral("/media/ana/Gone/Worklark Backups"), false},
        {QStringLiteral("/run/media/ana/Gone/Worklark Backups"), false},
        {QStringLiteral("/mnt/nas/team"), true},
        {QStringLiteral("/mnt/other"), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(volumeMounted(c.path, mounts), c.reachable) << c.path.toStdString();
        if (c.reachable)
            continue;
        const std::variant<QString, Problem> result =
            resolveDestination(c.path, {}, QStringLiteral("/x/Worklark Backups"), mounts);
        ASSERT_TRUE(std::holds_alternative<Problem>(result)) << c.path.toStdString();
        EXPECT_EQ(std::get<Problem>(result).description,
                  QStringLiteral("Can't reach “Worklark Backups”. Is the drive connected?"));
        EXPECT_FALSE(QFileInfo::exists(c.path)) << c.path.toStdString();
    }
    // The volume is the part of the path that would be the mount point. A path outside the places
    // for drives has none and gives an empty string.
    EXPECT_EQ(volumeOf(QStringLiteral("/media/ana/Back Up/x")), QStringLiteral("/media/ana/Back Up"));
    EXPECT_EQ(volumeOf(QStringLiteral("/home/ana/Documents")), QString());
    EXPECT_TRUE(mountPoints(mounts).contains(QStringLiteral("/media/ana/Back Up")));
}

TEST_F(BackupWriter, VanishedFolderGivesUnreachable)
{
    WriteRequest r = request("a", at(7, 9));
    // This path lies on the mounted root, so the mount table raises no objection; the picked
    // folder itself is what's missing, and write() must not create it.
    r.pickedFolder = QDir(m_dir.path()).filePath(QStringLiteral("unplugged"));
    r.shownPath = QDir(r.pickedFolder).filePath(QStringLiteral("Worklark Backups"));
    const WriteOutcome outcome = write(r);
    ASSERT_TRUE(std::holds_alternative<Problem>(outcome));
    EXPECT_EQ(std::get<Problem>(outcome).kind, Problem::Kind::Unreachable);
    EXPECT_FALSE(QFileInfo::exists(r.pickedFolder));
}

TEST_F(BackupWriter, TenFromOneAfternoonKeepTheSevenNewest)
{
    // Backups are made every 600 seconds from 13:00 to 14:30. Dropping the three oldest leaves i =
    // 3 to 9, which is 13:30 to 14:30, and list() returns the newest first. The data differs each
    // time, so none is skipped as unchanged.
    for (int i = 0; i < 10; ++i)
        write(request(QByteArray::number(i), at(7, 13).addSecs(i * 600)));
    const QList<Listed> left = list(folder());
    ASSERT_EQ(left.size(), 7);
    EXPECT_EQ(left.first().manifest->created, at(7, 14, 30).toUTC());
    EXPECT_EQ(left.last().manifest->created, at(7, 13, 30).toUTC());
}

TEST_F(BackupWriter, ThirtyDailyKeepFourteenDaysAndNewestOfOlderMonths)
{
    // One a day from 20 February to 21 March, noon; pruning runs on 21 March.
    QDateTime day = QDateTime(QDate(2025, 2, 20), QTime(12, 0));
    // Nine days fall in February (20 to 28) and 21 in March, which makes the 30.
    for (int i = 0; i < 30; ++i, day = day.addDays(1))
        write(request(QByteArray::number(i), day));
    // "Worklark-data-" has 14 characters, so mid(14, 10) below cuts out the date, such as
    // "2025-03-21".
    QStringList left;
    for (const Listed &one : list(folder()))
        left.append(QFileInfo(one.folder).fileName().mid(14, 10));
    QStringList expected;
    // 21 March back to 8 March, both included, gives the 14 daily ones, in the newest-first order
    // of list().
    for (QDate d(2025, 3, 21); d >= QDate(2025, 3, 8); d = d.addDays(-1))
        expected.append(d.toString(Qt::ISODate));
    // Older ones fall in March (already claimed by 21 March) and February: only the newest of February stays.
    expected.append(QStringLiteral("2025-02-28"));
    EXPECT_EQ(left, expected);
}

TEST_F(BackupWriter, PruningSparesManualAndUnreadableBackups)
{
    // 1 January 2025 at 09:00 less 400 days is 28 November 2023, far older than the backups made
    // below.
    const QDateTime old = at(1, 9, 0, 1).addDays(-400);
    write(request("manual", old, false));
    write(request("auto-old", old.addSecs(60)));
    // An empty data.json and no manifest make a folder that can't be read as a backup. Its folder
    // has to exist before open(), since QFile doesn't create parent folders.
    QFile damaged(QDir(folder()).filePath(QStringLiteral("Worklark-data-damaged/data.json")));
    QDir().mkpath(QFileInfo(damaged).path());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.close();
    for (int i = 0; i < 7; ++i)
        write(request(QByteArray::number(i), at(7, 9, i)));
    QStringList left;
    for (const Listed &one : list(folder()))
        left.append(QFileInfo(one.folder).fileName());
    // Seven new automatic backups, the old manual one and the damaged one. The old automatic one,
    // made a minute after the manual one, is the one that goes.
    EXPECT_EQ(left.size(), 9);
    EXPECT_TRUE(left.contains(QStringLiteral("Worklark-data-damaged")));
    EXPECT_TRUE(left.contains(folderName(old, {})));
    EXPECT_FALSE(left.contains(folderName(old.addSecs(60), {})));
}

// A backup is a full copy of hours, clients and rates.
TEST_F(BackupWriter, BackupsArePrivateWhateverTheUmask)
{
    const test::ScopedUmask umask;
    const QString name = written(write(request("{}", at(3, 10))));
    ASSERT_FALSE(name.isEmpty());
    const QDir backup(QDir(folder()).filePath(name));
    EXPECT_EQ(test::modeOf(folder()), 0700);
    EXPECT_EQ(test::modeOf(backup.path()), 0700);
    const QStringList files = backup.entryList(QDir::Files);
    // Two files come from the request and the writer adds a third, which must be just as private.
    EXPECT_EQ(files.size(), 3);
    for (const QString &file : files) {
        EXPECT_EQ(test::modeOf(backup.filePath(file)), 0600) << file.toStdString();
    }
}
