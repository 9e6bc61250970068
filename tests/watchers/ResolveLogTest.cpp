/*
 * Checks how project names are picked out of a growing log file. Each test appends to or replaces
 * a log in a temporary folder and polls latestProject, which looks only at what was added since
 * the last poll. startAtEnd has to be called first and sets the position from which reading
 * begins.
 */
#include "watchers/ResolveLog.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

class ResolveLogTest : public ::testing::Test
{
protected:
    void append(const QByteArray &text)
    {
        QFile file(logPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Append));
        // The file closes on return, so the text is on disk before the next poll.
        file.write(text);
    }

    void replace(const QByteArray &text)
    {
        QFile file(logPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    static QByteArray loading(const QByteArray &project)
    {
        return "INFO | Loading project (" + project + ") from project library (Local Database)\n";
    }

    QTemporaryDir folder;
    QString logPath = folder.path() + QStringLiteral("/davinci_resolve.log");
};

TEST_F(ResolveLogTest, ReportsTheLastProjectLoadedSinceThePreviousPoll)
{
    append(loading("Old Job"));
    ResolveLog log(folder.path());
    log.startAtEnd();
    EXPECT_EQ(log.latestProject(), std::nullopt) << "loads before the start are never reported";

    append("noise\n" + loading("Brand Film") + "more noise\n" + loading("Travel Cut"));
    EXPECT_EQ(log.latestProject(), QStringLiteral("Travel Cut"));
    EXPECT_EQ(log.latestProject(), std::nullopt);

    // The name ends at the first ") from project library", so the rest of this odd name is cut off
    // and "Odd" remains.
    append(loading("Odd) from project library (x"));
    EXPECT_EQ(log.latestProject(), QStringLiteral("Odd"));
}

TEST_F(ResolveLogTest, ReadsANewShorterLogFromItsStart)
{
    append(loading("A long first project name") + loading("Another"));
    ResolveLog log(folder.path());
    log.startAtEnd();

    // The new file is shorter than the position already reached, which shows that the log was
    // started afresh, so reading returns to its beginning.
    replace(loading("Fresh"));
    EXPECT_EQ(log.latestProject(), QStringLiteral("Fresh"));
    EXPECT_EQ(log.offset(), quint64(loading("Fresh").size()));

    replace({});
    EXPECT_EQ(log.latestProject(), std::nullopt);
    // An emptied log puts the position back to zero as well.
    EXPECT_EQ(log.offset(), 0u);
}

TEST_F(ResolveLogTest, ALineWrittenInTwoPartsIsNotRecognised)
{
    ResolveLog log(folder.path());
    log.startAtEnd();
    append("INFO | Loading project (Spl");
    // This poll moves past the half line. The next one sees only "it) from project library", which
    // lacks the opening words, so the project is missed.
    EXPECT_EQ(log.latestProject(), std::nullopt);
    append("it) from project library\n");
    EXPECT_EQ(log.latestProject(), std::nullopt);
}

TEST_F(ResolveLogTest, ALogMadeAfterTheStartIsReadWhole)
{
    ResolveLog log(folder.path());
    EXPECT_EQ(log.latestProject(), std::nullopt) << "not started";
    log.startAtEnd();
    // With no file yet the position is zero, so whatever is written later counts as new.
    EXPECT_EQ(log.offset(), 0u);
    EXPECT_EQ(log.latestProject(), std::nullopt);

    append(loading("First"));
    EXPECT_EQ(log.latestProject(), QStringLiteral("First"));
}

TEST(ResolveLogPaths, LooksInTheLinuxFolderFirstAndKnowsTheEditorsIdentifiers)
{
    // The order matters: the Linux folder comes before the macOS one.
    EXPECT_EQ(ResolveLog::logsFolderCandidates(QStringLiteral("/home/ana")),
              QStringList({QStringLiteral("/home/ana/.local/share/DaVinciResolve/logs"),
                           QStringLiteral("/home/ana/Library/Application Support/Blackmagic Design/DaVinci Resolve/logs")}));
    EXPECT_TRUE(ResolveLog::isEditor(QStringLiteral("com.blackmagic-design.DaVinciResolveLite")));
    EXPECT_TRUE(ResolveLog::isEditor(QStringLiteral("com.blackmagicdesign.resolve")));
    EXPECT_FALSE(ResolveLog::isEditor(QStringLiteral("org.kde.kdenlive")));
}

} // namespace
