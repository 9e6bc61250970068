#include "platform/Paths.h"
#include "platform/PrivateFiles.h"
#include "platform/Settings.h"

#include "PrivateModes.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace wl;

TEST(Settings, StoresValuesAndSignalsOnlyRealChanges)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    {
        Settings settings(file);
        QSignalSpy changed(&settings, &Settings::changed);
        settings.setValue(QStringLiteral("showInDock"), true);
        settings.setValue(QStringLiteral("showInDock"), true);
        settings.setValue(QStringLiteral("focusMinutes"), 25);
        EXPECT_EQ(changed.count(), 2);
        EXPECT_EQ(settings.intValue(QStringLiteral("missing"), 7), 7);
    }
    Settings reopened(file);
    EXPECT_TRUE(reopened.boolValue(QStringLiteral("showInDock")));
    EXPECT_EQ(reopened.intValue(QStringLiteral("focusMinutes")), 25);
}

TEST(Paths, SeparateDataFolderMovesTheSettingsFile)
{
    qputenv("WORKLARK_DATA", "/tmp/worklark-paths-test");
    EXPECT_EQ(Paths::dataFolder(), QStringLiteral("/tmp/worklark-paths-test"));
    EXPECT_EQ(Settings::defaultFile(), QStringLiteral("/tmp/worklark-paths-test/settings.ini"));
    qunsetenv("WORKLARK_DATA");
    EXPECT_TRUE(Paths::dataFolder().endsWith(QStringLiteral("/data/Worklark")));
    EXPECT_TRUE(Settings::defaultFile().endsWith(QStringLiteral("/config/Worklark/Worklark.conf")));
}

// A FIFO in the settings' place would block the program's start on the first read.
TEST(Settings, SomethingOtherThanAFileInItsPlaceIsMovedAsideInsteadOfRead)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    {
        Settings settings(file);
        EXPECT_EQ(settings.intValue(QStringLiteral("focusMinutes"), 7), 7);
        settings.setValue(QStringLiteral("focusMinutes"), 25);
    }
    EXPECT_TRUE(QFileInfo(file).isFile());
    EXPECT_EQ(Settings(file).intValue(QStringLiteral("focusMinutes")), 25);
    const QStringList aside = QDir(folder.path()).entryList({QStringLiteral("settings.ini.unreadable-*")}, QDir::System);
    ASSERT_EQ(aside.size(), 1);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder.filePath(aside.first())).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST(PrivateFiles, FoldersAndFilesMadeArePrivateWhateverTheUmask)
{
    const test::ScopedUmask umask;
    QTemporaryDir folder;
    const QString top = folder.filePath(QStringLiteral("state"));
    ASSERT_TRUE(PrivateFiles::makeFolder(top + QStringLiteral("/Worklark/notes")));
    for (const QString &made : QStringList {top, top + QStringLiteral("/Worklark"), top + QStringLiteral("/Worklark/notes")}) {
        EXPECT_EQ(test::modeOf(made), 0700) << made.toStdString();
    }
    QFile appended(top + QStringLiteral("/appended"));
    ASSERT_TRUE(PrivateFiles::openForWriting(appended, QIODevice::WriteOnly | QIODevice::Append));
    appended.close();
    QSaveFile replaced(top + QStringLiteral("/replaced"));
    ASSERT_TRUE(PrivateFiles::openForWriting(replaced, QIODevice::WriteOnly));
    ASSERT_TRUE(replaced.commit());
    EXPECT_EQ(test::modeOf(appended.fileName()), 0600);
    EXPECT_EQ(test::modeOf(replaced.fileName()), 0600);
}

TEST(PrivateFiles, AnExistingFolderLosesOthersRightsAndKeepsTheOwnersChoice)
{
    struct Case
    {
        mode_t before;
        mode_t after;
    };
    for (const Case &c : {Case {0755, 0700}, Case {0777, 0700}, Case {0750, 0700}, Case {0555, 0500}, Case {0700, 0700},
                          Case {0500, 0500}, Case {0300, 0300}}) {
        QTemporaryDir folder;
        const QString made = folder.filePath(QStringLiteral("Worklark"));
        ASSERT_TRUE(QDir().mkdir(made));
        ASSERT_EQ(::chmod(QFile::encodeName(made).constData(), c.before), 0);
        EXPECT_TRUE(PrivateFiles::makeFolder(made));
        EXPECT_EQ(test::modeOf(made), int(c.after)) << std::oct << c.before;
        ::chmod(QFile::encodeName(made).constData(), 0700);
    }
}
