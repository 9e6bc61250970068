/*
 * Drives a Service through the ways a backup starts: the regular check, a direct call, quitting
 * and a change of folder. A backup finishes later, so the tests wait on busy, lastBackup, problem
 * or the callback before they list its folder, while the result of backUpAtQuit is checked as soon
 * as it returns. Time comes from the fixture's clock, and what the service remembers goes into the
 * fixture's settings. isDue and backupsFolder are tested as plain functions.
 */
#include "BackupFixture.h"
#include "backups/BackupService.h"
#include "backups/PropertyList.h"

#include "ScopedEnvironment.h"
#include "TestSupport.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::Backups;

using BackupService = wl::test::BackupFixture;

TEST(BackupDue, TwentyThreeHoursOrAClockInTheFuture)
{
    const QDateTime now(QDate(2025, 3, 7), QTime(12, 0), Qt::UTC);
    // The limit itself counts as due: 22 h 59 min is not, 23 h is. A last backup 30 days ahead is
    // due as well, or a clock that once ran ahead would hold backups off until that date.
    const struct { std::optional<QDateTime> last; bool due; } cases[] = {
        {std::nullopt, true},
        {now.addSecs(-(22 * 3600 + 59 * 60)), false},
        {now.addSecs(-23 * 3600), true},
        {now.addSecs(-60), false},
        {now.addDays(30), true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isDue(c.last, now), c.due) << (c.last ? c.last->toString(Qt::ISODate).toStdString() : "none");
}

TEST_F(BackupService, CheckMakesAnAutomaticBackupWithManifestAndSettings)
{
    Service service(&m_store, &m_settings, &m_settings, &m_clock);
    service.check();
    ASSERT_TRUE(test::waitUntil([&] { return service.lastBackup().has_value(); }));
    const QList<Listed> listed = list(backups());
    ASSERT_EQ(listed.size(), 1);
    ASSERT_TRUE(listed[0].manifest);
    EXPECT_TRUE(listed[0].manifest->automatic);
    EXPECT_EQ(listed[0].manifest->projects, 1);
    EXPECT_DOUBLE_EQ(listed[0].manifest->hours, 1.5);
    // The copy holds the data file's bytes as the flush left them.
    m_store.waitForWrites();
    QFile dataFile(m_store.dataFilePath()), copy(QDir(listed[0].folder).filePath(QStringLiteral("data.json")));
    ASSERT_TRUE(dataFile.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    const QByteArray bytes = dataFile.readAll();
    EXPECT_EQ(copy.readAll(), bytes);
    EXPECT_EQ(listed[0].manifest->dataHash, dataHash(bytes));
    QFile plist(QDir(listed[0].folder).filePath(QStringLiteral("settings.plist")));
    ASSERT_TRUE(plist.open(QIODevice::ReadOnly));
    const std::optional<QVariantMap> values = PropertyList::read(plist.readAll());
    ASSERT_TRUE(values);
    EXPECT_EQ(values->value(QStringLiteral("userName")), QStringLiteral("Ana"));
    // The fixture doesn't set weeklyDigest, and a key that isn't set is left out rather than
    // written with a default.
    EXPECT_FALSE(values->contains(QStringLiteral("weeklyDigest")));
    EXPECT_EQ(m_settings.value(QStringLiteral("lastBackup")).toDateTime(), m_clock.now());

    // Within 23 hours nothing more; at 23 hours the next check backs up again.
    m_clock.advance(22 * 3600 + 59 * 60);
    // Changed data leaves the time as the only reason for the next check to do nothing.
    m_store.setDb([&] { Database db = m_store.db(); db.projects[0].name = QStringLiteral("Changed"); return db; }());
    service.check();
    EXPECT_FALSE(service.busy());
    // The 82740 s above plus these 60 make 82800 s, exactly 23 hours. busy is read right after
    // check, before any waiting, as it tells whether a backup was started.
    m_clock.advance(60);
    service.check();
    EXPECT_TRUE(service.busy());
    ASSERT_TRUE(test::waitUntil([&] { return !service.busy(); }));
    EXPECT_EQ(list(backups()).size(), 2);
}

TEST_F(BackupService, QuitBackupsWaitForARunningOneAndSkipUnchangedData)
{
    Service service(&m_store, &m_settings, &m_settings, &m_clock);
    bool done = false;
    // Left without a wait, so that backUpAtQuit finds it under way.
    service.backUp(false, {}, {}, [&](std::optional<QString>) { done = true; });
    // Same minute, same data: the quit backup runs after the manual one and finds it unchanged.
    service.backUpAtQuit();
    EXPECT_EQ(list(backups()).size(), 1);
    service.backUpAtQuit();
    EXPECT_EQ(list(backups()).size(), 1);
    EXPECT_TRUE(service.problem().isEmpty());
    // The callback may still be to come, and it writes to the local done, so the test can't end
    // before it.
    ASSERT_TRUE(test::waitUntil([&] { return done; }));

    service.setAutomatic(false);
    m_clock.advance(3600);
    // An hour later and with changed data a quit backup would have been made; only the switch
    // holds it back.
    m_store.setDb([&] { Database db = m_store.db(); db.projects[0].name = QStringLiteral("Changed"); return db; }());
    service.backUpAtQuit();
    EXPECT_EQ(list(backups()).size(), 1);
    EXPECT_EQ(m_settings.strictBoolValue(QStringLiteral("autoBackup")), false);
}

TEST_F(BackupService, UnreachablePickedFolderBecomesTheProblemAndDocumentsClearsIt)
{
    Service service(&m_store, &m_settings, &m_settings, &m_clock);
    const QString picked = QDir(m_dir.path()).filePath(QStringLiteral("gone"));
    // Picking a folder starts a backup by itself: nothing else here asks for one, yet the problem
    // appears.
    service.useFolder(picked);
    EXPECT_EQ(service.folderPath(), QDir(picked).filePath(QStringLiteral("Worklark Backups")));
    EXPECT_TRUE(service.hasChosenFolder());
    ASSERT_TRUE(test::waitUntil([&] { return !service.problem().isEmpty(); }));
    EXPECT_EQ(service.problem(), QStringLiteral("Can't reach “Worklark Backups”. Is the drive connected?"));
    EXPECT_FALSE(service.lastBackup());

    service.useFolder(backups()); // the default folder itself
    EXPECT_FALSE(service.hasChosenFolder());
    EXPECT_EQ(service.folderPath(), backups());
    // Checked before the wait: the old problem goes as soon as the folder changes, not when the
    // next backup succeeds.
    EXPECT_TRUE(service.problem().isEmpty());
    ASSERT_TRUE(test::waitUntil([&] { return service.lastBackup().has_value(); }));
    EXPECT_EQ(service.folderToShow().second, list(backups()).first().folder);
}

// Each home (HOME, and the documents folder its desktop names) keeps its own backups, and a
// home that is not there is named as the reason instead of a drive.
TEST_F(BackupService, TheDefaultFolderIsInTheDocumentsOfTheSessionsHome)
{
    test::ScopedEnvironment separate("WORKLARK_DATA", std::nullopt);
    // The fixture's folder variable would otherwise decide the path, and the home would not
    // matter.
    test::ScopedEnvironment folder("WORKLARK_BACKUP_DIR", std::nullopt);
    test::ScopedEnvironment config("XDG_CONFIG_HOME", std::nullopt);
    const auto homeWithDocuments = [&](const QString &name, const QByteArray &documents) {
        const QString home = QDir(m_dir.path()).filePath(name);
        QDir().mkpath(home + QStringLiteral("/.config"));
        QFile dirs(home + QStringLiteral("/.config/user-dirs.dirs"));
        EXPECT_TRUE(dirs.open(QIODevice::WriteOnly));
        // In the desktop's user-dirs format $HOME stays literal in the file, and whoever reads it
        // fills it in.
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/" + documents + "\"\n");
        return home;
    };
    const QString ana = homeWithDocuments(QStringLiteral("ana"), "Dokumente");
    const QString ben = homeWithDocuments(QStringLiteral("ben"), "Papers");
    for (const auto &[home, documents] : {std::pair {ana, QStringLiteral("Dokumente")}, std::pair {ben, QStringLiteral("Papers")}}) {
        test::ScopedEnvironment variable("HOME", home);
        Service service(&m_store, &m_settings, &m_settings, &m_clock);
        const QString expected = home + u'/' + documents + QStringLiteral("/Worklark Backups");
        EXPECT_EQ(service.folderPath(), expected);
        const std::optional<QString> made = backUpAndWait(service);
        ASSERT_TRUE(made) << service.problem().toStdString();
        EXPECT_TRUE(made->startsWith(expected + u'/'));
        EXPECT_EQ(list(expected).size(), 1);
    }

    const QString gone = QDir(m_dir.path()).filePath(QStringLiteral("gone"));
    test::ScopedEnvironment variable("HOME", gone);
    Service service(&m_store, &m_settings, &m_settings, &m_clock);
    EXPECT_FALSE(backUpAndWait(service));
    EXPECT_EQ(service.problem(), QStringLiteral("Can't make “Worklark Backups”: the folder “%1” doesn't exist.").arg(gone));
    // A missing home is not created on the way to the backups folder.
    EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST(BackupsFolder, PickedFolderNaming)
{
    // A folder already named like the backups folder, in whatever case, is used as it is;
    // otherwise the name is added, with no second slash after a trailing one.
    EXPECT_EQ(backupsFolder(QStringLiteral("/srv/nas/worklark BACKUPS")), QStringLiteral("/srv/nas/worklark BACKUPS"));
    EXPECT_EQ(backupsFolder(QStringLiteral("/srv/nas/")), QStringLiteral("/srv/nas/Worklark Backups"));
}
