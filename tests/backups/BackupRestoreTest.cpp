/*
 * Restores backups over the fixture's store and checks what is left on disk: the data file, the
 * settings, the marker file and the backups folder. Service::restore reports through a callback;
 * restoreAndWait runs until it comes and returns the problem, so an empty result means success. A
 * successful restore freezes writes for the whole process, a state that outlives the Service and
 * the Store, so it has to be lifted before the next restore. The last test checks the texts
 * without a fixture.
 */
#include "BackupFixture.h"
#include "backups/BackupService.h"
#include "backups/PropertyList.h"
#include "datastore/DataCodec.h"
#include "datastore/WritesFrozen.h"
#include "tracking/Tracker.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::Backups;

namespace {

class BackupRestore : public test::BackupFixture
{
protected:
    // The destructor runs after a failed ASSERT too, so the freeze can't carry over into the next
    // test.
    ~BackupRestore() override { wl::testing::unfreezeWrites(); }

    std::optional<Problem> restoreAndWait(Service &service, const Found &backup)
    {
        bool done = false;
        std::optional<Problem> problem;
        service.restore(backup, nullptr, [&](std::optional<Problem> p) {
            problem = p;
            done = true;
        });
        EXPECT_TRUE(test::waitUntil([&] { return done; }));
        return problem;
    }

    // A Problem fails the EXPECT and then makes std::get throw, so no test goes on without a real
    // Found.
    Found found(const QString &folder)
    {
        auto result = findBackup(folder, m_clock.now());
        EXPECT_TRUE(std::holds_alternative<Found>(result));
        return std::get<Found>(result);
    }

    QByteArray bytes(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void setSync(bool accountSync, bool syncEnabled)
    {
        Database db = m_store.db();
        db.preferences.accountSync = accountSync;
        db.preferences.syncEnabled = syncEnabled;
        m_store.setDb(db);
    }

    QString marker() const { return QDir(m_dir.path()).filePath(QStringLiteral("restored-from-backup")); }
};

} // namespace

TEST_F(BackupRestore, OwnBackupComesBackByteForByteAfterABackupOfWhatIsHere)
{
    // One Settings object fills both settings parameters, so the kept keys and the service's own,
    // such as lastBackup, end up in the same file.
    Service service(&m_store, &m_settings, &m_settings, &m_clock);
    const std::optional<QString> made = backUpAndWait(service);
    ASSERT_TRUE(made);
    m_store.setDb([&] { Database db = m_store.db(); db.projects[0].name = QStringLiteral("Later"); return db; }());
    m_settings.setValue(QStringLiteral("showInDock"), true);
    m_settings.setValue(QStringLiteral("userName"), QStringLiteral("Bo"));

    EXPECT_FALSE(restoreAndWait(service, found(*made)));
    // The sync switches are the same here and in the backup, so keeping this computer's changes
    // nothing and the bytes can match exactly.
    EXPECT_EQ(bytes(m_store.dataFilePath()), bytes(QDir(*made).filePath(QStringLiteral("data.json"))));
    EXPECT_TRUE(writesFrozen());
    // What was here went into a backup of its own first.
    const QList<Listed> listed = list(backups());
    ASSERT_EQ(listed.size(), 2);
    // Nothing here advances the clock, so both backups belong to the same minute, and the one made
    // by the restore must still be listed first.
    EXPECT_TRUE(listed[0].folder.endsWith(QStringLiteral("-before-restore")));
    const Database before = *DataCodec::decodeDatabase(bytes(QDir(listed[0].folder).filePath(QStringLiteral("data.json"))));
    EXPECT_EQ(before.projects[0].name, QStringLiteral("Later"));
    // The kept settings come back.
    EXPECT_EQ(m_settings.value(QStringLiteral("showInDock")).toBool(), false);
    EXPECT_EQ(m_settings.stringValue(QStringLiteral("userName")), QStringLiteral("Ana"));
    // Frozen: the running store's old data is never written back.
    m_store.saveNow();
    // Lets a queued write finish before the comparison; without the wait a late one would go
    // unnoticed.
    m_store.waitForWrites();
    EXPECT_EQ(bytes(m_store.dataFilePath()), bytes(QDir(*made).filePath(QStringLiteral("data.json"))));
}

TEST_F(BackupRestore, SyncSwitchesStayThisComputersAndTheMarkerFollowsAccountSync)
{
    const struct
    {
        bool backupAccountSync;
        bool hereAccountSync;
    } cases[] = {{true, false}, {false, true}, {true, true}, {false, false}};
    for (const auto &c : cases) {
        // The round before left writes frozen and perhaps a marker. Both are cleared so that this
        // round's result is its own.
        wl::testing::unfreezeWrites();
        QFile::remove(marker());
        Service service(&m_store, &m_settings, &m_settings, &m_clock);
        setSync(c.backupAccountSync, c.backupAccountSync);
        Found backup {m_dir.path(), m_store.db(), m_clock.now()};
        // syncEnabled is set to the opposite of the backup's, so a restore that took the backup's
        // value shows up in each round. In the first round the backup has both switches on and
        // this computer both off: the restored file must have both off, and no marker may exist.
        setSync(c.hereAccountSync, !c.backupAccountSync);

        EXPECT_FALSE(restoreAndWait(service, backup));
        const Database restored = *DataCodec::decodeDatabase(bytes(m_store.dataFilePath()));
        EXPECT_EQ(restored.preferences.accountSync, c.hereAccountSync);
        EXPECT_EQ(restored.preferences.syncEnabled, !c.backupAccountSync);
        EXPECT_EQ(QFile::exists(marker()), c.hereAccountSync);
        // The sentence about the other computers needs account sync that may also run here.
        service.setSyncAllowed(false);
        EXPECT_FALSE(service.otherComputersGetRestore());
        service.setSyncAllowed(true);
        EXPECT_EQ(service.otherComputersGetRestore(), c.hereAccountSync);
    }
    // Four backups of what was here, all in the same minute: numbered behind the suffix.
    QStringList names;
    for (const Listed &listed : list(backups())) {
        names.append(QFileInfo(listed.folder).fileName());
    }
    names.sort();
    EXPECT_EQ(names, (QStringList {QStringLiteral("Worklark-data-2025-03-07-0905-before-restore"),
                                   QStringLiteral("Worklark-data-2025-03-07-0905-before-restore-2"),
                                   QStringLiteral("Worklark-data-2025-03-07-0905-before-restore-3"),
                                   QStringLiteral("Worklark-data-2025-03-07-0905-before-restore-4")}));
}

TEST_F(BackupRestore, OnlyTheFiveSettingsComeBackAndNoBackupWithoutLocalData)
{
    Service service(&m_store, &m_settings, &m_settings, &m_clock);
    // The folder gets only a settings.plist. The data to restore travels in the Found, so no
    // data.json is needed here.
    const QString folder = QDir(m_dir.path()).filePath(QStringLiteral("picked"));
    QDir().mkpath(folder);
    QFile plist(QDir(folder).filePath(QStringLiteral("settings.plist")));
    ASSERT_TRUE(plist.open(QIODevice::WriteOnly));
    plist.write(*PropertyList::write({{QStringLiteral("showInDock"), true}, {QStringLiteral("autoBackup"), false}}));
    plist.close();
    const Database backupData = m_store.db();
    // With the store empty there is nothing to keep, so the restore makes no backup first.
    // backupData is copied before this, or it would be empty too.
    m_store.setDb(Database());
    EXPECT_FALSE(service.hasLocalData());

    EXPECT_FALSE(restoreAndWait(service, Found {folder, backupData, m_clock.now()}));
    EXPECT_TRUE(list(backups()).isEmpty());
    EXPECT_EQ(m_settings.value(QStringLiteral("showInDock")).toBool(), true);
    EXPECT_EQ(m_settings.stringValue(QStringLiteral("userName")), QStringLiteral("Ana"));
    // autoBackup was in the property list but isn't one of the settings that come back; userName
    // was not in it and keeps its value.
    EXPECT_FALSE(m_settings.contains(QStringLiteral("autoBackup")));
}

TEST_F(BackupRestore, UnreachablePickedFolderFallsBackToTheDefaultFolder)
{
    Service service(&m_store, &m_settings, &m_settings, &m_clock);
    const Found backup {m_dir.path(), m_store.db(), m_clock.now()};
    // A drive folder that is not mounted: the first pre-restore backup fails.
    m_settings.setValue(QStringLiteral("backupFolderPath"), QStringLiteral("/media/nobody-here/Drive"));
    // The text has the format of Linux's mountinfo and lists only the root file system, so a path
    // under /media counts as a drive that isn't mounted, whatever the test computer has.
    service.setMountInfo(QStringLiteral("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"));

    EXPECT_FALSE(restoreAndWait(service, backup));
    const QList<Listed> listed = list(backups());
    ASSERT_EQ(listed.size(), 1);
    EXPECT_TRUE(listed[0].folder.endsWith(QStringLiteral("-before-restore")));
}

TEST_F(BackupRestore, FailuresLeaveTheDataFileAsItWas)
{
    Service service(&m_store, &m_settings, &m_settings, &m_clock);
    // The backup is an empty Database, so a restore that did go through would show in the
    // comparison with original.
    const Found backup {m_dir.path(), Database(), m_clock.now()};
    // Puts the file on disk first, so that original holds real content to compare with.
    m_store.saveNow();
    m_store.waitForWrites();
    const QByteArray original = bytes(m_store.dataFilePath());

    // No backup of what is here: the backups folder's problem is the reason.
    qputenv("WORKLARK_BACKUP_DIR", "/mnt/worklark-absent-volume/Worklark Backups");
    service.setMountInfo(QStringLiteral("22 1 8:1 / / rw - ext4 /dev/sda1 rw\n"));
    // Here the default folder itself is out of reach and no other is picked, so there is nowhere
    // to fall back to and the restore stops before it touches the data.
    std::optional<Problem> problem = restoreAndWait(service, backup);
    ASSERT_TRUE(problem);
    EXPECT_EQ(problem->description, QStringLiteral("Can't reach “Worklark Backups”. Is the drive connected?"));
    EXPECT_EQ(restoreFailureText(problem->description),
              QStringLiteral("Can't reach “Worklark Backups”. Is the drive connected? Nothing was changed."));
    EXPECT_FALSE(writesFrozen());
    EXPECT_EQ(bytes(m_store.dataFilePath()), original);

    // The data file cannot be written.
    qputenv("WORKLARK_BACKUP_DIR", QFile::encodeName(backups()));
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    const bool readOnly = !QFileInfo(m_dir.path()).isWritable(); // false when the tests run as root
    QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (readOnly) {
        // The backups folder is made while its parent is still writable. The backup before the
        // restore can then succeed inside it, and the failure left is the data file's own.
        QDir().mkpath(backups());
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        problem = restoreAndWait(service, backup);
        // Given back before the ASSERT, which returns at once on failure and would leave a folder
        // that QTemporaryDir can't empty.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ASSERT_TRUE(problem);
        EXPECT_EQ(problem->description, QStringLiteral("Couldn't write Worklark's data on this computer."));
        EXPECT_FALSE(writesFrozen());
        EXPECT_EQ(bytes(m_store.dataFilePath()), original);
    }
}

TEST(RestoreTexts, ConfirmationSaysWhatTheBackupHoldsAndWhatHappens)
{
    Database db;
    db.projects.resize(3);
    db.clients.resize(2);
    Session session;
    session.start = QDateTime(QDate(2025, 1, 2), QTime(9, 0), Qt::UTC);
    // Two and a half hours. The checks below pin the text on both sides of the duration but not
    // its own wording.
    session.end = session.start.addSecs(2 * 3600 + 30 * 60);
    db.sessions.append(session);
    const QString base = restoreDetails(db, false, false);
    EXPECT_TRUE(base.startsWith(QStringLiteral("It has 3 projects, 2 clients and ")));
    EXPECT_TRUE(base.endsWith(QStringLiteral(" of work. Worklark opens again when it's done.")));
    EXPECT_TRUE(restoreDetails(db, true, true)
                    .endsWith(QStringLiteral(" It replaces what's in Worklark on this computer now; a backup of that "
                                             "is made first. Your other computers get the restored data too. Worklark "
                                             "opens again when it's done.")));
    db.projects.resize(1);
    db.clients.resize(1);
    EXPECT_TRUE(restoreDetails(db, false, false).startsWith(QStringLiteral("It has 1 project, 1 client and ")));
    EXPECT_TRUE(restoreQuestion(session.start).startsWith(QStringLiteral("Restore the backup from ")));
    EXPECT_TRUE(restoreQuestion(session.start).endsWith(u'?'));
}
