#include "../backups/BackupFixture.h"
#include "ProgramHome.h"
#include "ScopedEnvironment.h"
#include "TestSupport.h"
#include "backups/BackupService.h"
#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

using namespace wl;
using test::ProgramHome;
using test::Stopper;

namespace {

QByteArray bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A data set with one project and a session, saved at path.
void writeData(const QString &path, const QString &projectName)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    TestClock clock(QDateTime(QDate(2025, 3, 7), QTime(9, 5)));
    Store store(&clock, path);
    store.setDb(test::oneProject(projectName, clock.now(), 3600));
    store.saveNow();
    store.waitForWrites();
}

// Runs the program to its end and gives its standard output.
QByteArray runToEnd(const ProgramHome &home)
{
    QProcess process;
    Stopper stopper {process};
    home.start(process);
    EXPECT_TRUE(process.waitForFinished(60000)) << process.readAllStandardError().constData();
    EXPECT_EQ(process.exitCode(), 0);
    return process.readAllStandardOutput();
}

} // namespace

TEST(BackupSwitches, RestoreThroughTheProgramGivesTheBackupsBytes)
{
    ProgramHome home;
    // A backup made by the program's own backups, from another data set.
    const QString source = home.path(QStringLiteral("source/data.json"));
    writeData(source, QStringLiteral("From the backup"));
    std::optional<QString> made;
    {
        test::ScopedEnvironment folder("WORKLARK_BACKUP_DIR", home.path(QStringLiteral("made")));
        TestClock clock(QDateTime(QDate(2025, 3, 7), QTime(10, 0)));
        Store store(&clock, source);
        Settings settings(home.path(QStringLiteral("source/settings.ini")));
        Backups::Service backups(&store, &settings, &settings, &clock);
        bool done = false;
        backups.backUp(false, {}, {}, [&](std::optional<QString> result) {
            made = result;
            done = true;
        });
        ASSERT_TRUE(test::waitUntil([&] { return done; }));
        ASSERT_TRUE(made);
    }
    writeData(home.path(QStringLiteral("data/data.json")), QStringLiteral("Here now"));
    home.set(QStringLiteral("WORKLARK_TEST_RESTORE"), *made);

    EXPECT_EQ(runToEnd(home), QByteArray("RESTORE done\n"));
    EXPECT_EQ(bytes(home.path(QStringLiteral("data/data.json"))), bytes(QDir(*made).filePath(QStringLiteral("data.json"))));
    const QList<Backups::Listed> before = Backups::list(home.path(QStringLiteral("data/Worklark Backups")));
    ASSERT_EQ(before.size(), 1);
    EXPECT_TRUE(before[0].folder.endsWith(QStringLiteral("-before-restore")));
    EXPECT_TRUE(QFile::exists(home.path(QStringLiteral("data/restored-from-backup"))));
}

TEST(BackupSwitches, RestoreOfAnEmptyFolderSaysWhyAndChangesNothing)
{
    ProgramHome home;
    writeData(home.path(QStringLiteral("data/data.json")), QStringLiteral("Here now"));
    QDir().mkpath(home.path(QStringLiteral("empty")));
    home.set(QStringLiteral("WORKLARK_TEST_RESTORE"), home.path(QStringLiteral("empty")));

    EXPECT_EQ(runToEnd(home), (QStringLiteral("RESTORE failed: ") + Backups::Problem::notABackup().description + u'\n').toUtf8());
    // The program saves its data as it quits; the data is still what was here.
    const std::optional<Database> after = DataCodec::decodeDatabase(bytes(home.path(QStringLiteral("data/data.json"))));
    ASSERT_TRUE(after && after->projects.size() == 1);
    EXPECT_EQ(after->projects[0].name, QStringLiteral("Here now"));
}

TEST(BackupSwitches, RemoveThroughTheProgramReportsEachStepAndKeepsToTheTestData)
{
    for (const QString &mode : {QStringLiteral("keep"), QStringLiteral("1")}) {
        ProgramHome home;
        writeData(home.path(QStringLiteral("data/data.json")), QStringLiteral("Here now"));
        const QString autostart = home.path(QStringLiteral("home/config/autostart/nl.tobrindunhaveld.worklark.desktop"));
        QDir().mkpath(QFileInfo(autostart).absolutePath());
        QFile entry(autostart);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.close();
        home.set(QStringLiteral("WORKLARK_TEST_REMOVE"), mode);

        EXPECT_EQ(runToEnd(home), QByteArray("REMOVE start\nREMOVE login item off\nREMOVE files removed, permissions "
                                             "reset\nREMOVE app to the Trash, quitting\n"));
        EXPECT_EQ(QFile::exists(home.path(QStringLiteral("data/data.json"))), mode == QStringLiteral("keep"));
        // A test run leaves the user's own entries and the program alone.
        EXPECT_TRUE(QFile::exists(autostart));
        EXPECT_TRUE(QFile::exists(test::programPath(QStringLiteral("worklark"))));
    }
}
