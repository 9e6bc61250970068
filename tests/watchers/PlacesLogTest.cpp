/*
 * Checks the places log through the file it leaves on disk: a test writes lines through a
 * PlacesLog on a temporary path and reads the whole file back. A fixed clock makes the time stamps
 * exact, so complete contents can be compared. The tests cover repeated lines, folder and file
 * permissions, the size limit, the replacing of control characters, and the time during which an
 * installed log receives the program's log lines. Reads follow a writeNow or placesLogNow call,
 * and earlier lines are expected to be in the file by then.
 */
#include "watchers/PlacesLog.h"

#include "platform/Clock.h"
#include "platform/Log.h"

#include "common/PrivateModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

class PlacesLogTest : public ::testing::Test
{
protected:
    QString readLog() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QTemporaryDir folder;
    // Built from folder, so it must stay declared after it. Neither state nor Worklark exists when
    // a test begins.
    QString path = folder.path() + QStringLiteral("/state/Worklark/places.log");
    TestClock clock {QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9), Qt::UTC)};
};

TEST_F(PlacesLogTest, WritesTimeAndTextAndSkipsARepeatedLine)
{
    PlacesLog log(path, &clock);
    // An empty text leaves no line at all, not even a time stamp.
    log.write(QStringLiteral(""));
    log.write(QStringLiteral("app: project(\"Film\")"));
    log.write(QStringLiteral("app: project(\"Film\")"));
    log.write(QStringLiteral("app: nothing"));
    clock.advance(1);
    // This text is no repeat, because "app: nothing" came between. The clock moved one second, so
    // the stamp goes from 14:07:09 to 14:07:10.
    log.writeNow(QStringLiteral("app: project(\"Film\")"));

    EXPECT_EQ(readLog(),
              QStringLiteral("2026-03-05T14:07:09Z app: project(\"Film\")\n"
                             "2026-03-05T14:07:09Z app: nothing\n"
                             "2026-03-05T14:07:10Z app: project(\"Film\")\n"));
}

TEST_F(PlacesLogTest, CreatesItsFolderPrivateToTheUser)
{
    PlacesLog log(path, &clock);
    log.writeNow(QStringLiteral("first"));

    const QFileInfo logFolder(QFileInfo(path).absolutePath());
    ASSERT_TRUE(logFolder.isDir());
    const auto others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    EXPECT_FALSE(logFolder.permissions() & others);
    // The parent folder, state, was missing too, so it must also come out closed to group and
    // others.
    EXPECT_FALSE(QFileInfo(logFolder.absolutePath()).permissions() & others);
    EXPECT_TRUE(readLog().endsWith(QStringLiteral(" first\n")));
}

TEST_F(PlacesLogTest, StartsOverOnlyWhenPastTheLimit)
{
    // A file of exactly sizeLimit bytes is still appended to; one byte more makes the log start
    // over with just the new line.
    for (const qint64 size : {PlacesLog::sizeLimit, PlacesLog::sizeLimit + 1}) {
        SCOPED_TRACE(size);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(size, 'x'));
        file.close();

        PlacesLog log(path, &clock);
        log.writeNow(QStringLiteral("next"));

        const QString line = QStringLiteral("2026-03-05T14:07:09Z next\n");
        if (size > PlacesLog::sizeLimit) {
            EXPECT_EQ(readLog(), line);
        } else {
            // The line is plain ASCII, so its length in characters equals the bytes added.
            EXPECT_EQ(QFileInfo(path).size(), size + line.size());
        }
    }
}

TEST_F(PlacesLogTest, OutsideTextCannotForgeLines)
{
    PlacesLog log(path, &clock);
    // Four characters could break or disguise the line: the line feed, the carriage return, the
    // escape and U+2028. Each becomes one U+FFFD, while the printable "[2J" after the escape
    // stays.
    log.writeNow(QStringLiteral("app: project(\"A\nB\")\r\u001b[2J\u2028end"));

    const QString written = readLog();
    EXPECT_EQ(written.count(QLatin1Char('\n')), 1);
    EXPECT_EQ(written,
              QStringLiteral("2026-03-05T14:07:09Z app: project(\"A\uFFFDB\")\uFFFD\uFFFD[2J\uFFFDend\n"));
    // Invisible format characters can reorder or hide what a line shows: a bidi
    // override, a zero-width space and a tag character beyond the first plane.
    EXPECT_EQ(PlacesLog::withoutControls(QStringLiteral("invoice\u202Etxt.exe a\u200Bb ") + QString::fromUcs4(U"\U000E0041")
                                         + QStringLiteral(" caf\u00e9 \U0001F600")),
              QStringLiteral("invoice\uFFFDtxt.exe a\uFFFDb \uFFFD caf\u00e9 \U0001F600"));
}

TEST_F(PlacesLogTest, InstalledLogReceivesEveryLogLineInOrder)
{
    {
        PlacesLog log(path, &clock);
        PlacesLog::install(&log);
        // The numbers make the lines differ, so none can be dropped as a repeat.
        for (int index = 0; index < 200; ++index) {
            logLine(QStringLiteral("line %1").arg(index));
        }
        placesLogNow(QStringLiteral("quit"));

        const QStringList lines = readLog().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // 200 numbered lines plus "quit". The assertion also guards the index 199 used next.
        ASSERT_EQ(lines.size(), 201);
        EXPECT_TRUE(lines.at(199).endsWith(QStringLiteral(" line 199")));
        EXPECT_TRUE(lines.last().endsWith(QStringLiteral(" quit")));
    }
    // A log that is gone is no longer the destination.
    EXPECT_EQ(PlacesLog::installed(), nullptr);
    logLine(QStringLiteral("after"));
    EXPECT_FALSE(readLog().contains(QStringLiteral("after")));
}

} // namespace

// The crash notes go to the same folder and may make it first.
TEST_F(PlacesLogTest, ALogAndFolderMadeReadableEarlierBecomePrivate)
{
    const test::ScopedUmask umask;
    const QString logFolder = QFileInfo(path).absolutePath();
    ASSERT_TRUE(QDir().mkpath(logFolder));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    // The test means something only if the log starts out readable by others.
    ASSERT_EQ(test::modeOf(path), 0644);

    PlacesLog log(path, &clock);
    log.writeNow(QStringLiteral("first"));
    EXPECT_EQ(test::modeOf(logFolder), 0700);
    EXPECT_EQ(test::modeOf(path), 0600);
}
