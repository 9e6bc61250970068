/*
 * Puts a data file or its folder into a bad or too open state, builds a real Store on it, and
 * checks what the user is told and which access rights result. The store reads in its constructor,
 * so the state on disk has to be ready before that. A problem at start becomes a message box
 * through showStartProblem, a failed save a notification that a later good save takes back. After
 * saveNow, waitForWrites has to come before the outcome is looked at.
 */
#include "ShellTestSupport.h"

#include "datastore/Store.h"
#include "platform/sim/SimServices.h"
#include "shell/DataFileAlerts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace wl;
using namespace wl::test;

namespace {

// The permission bits without the file type: 0100600 gives 0600. A path that can't be read gives
// 0, which matches none of the modes expected below.
mode_t modeOf(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & 07777) : mode_t(0);
}

} // namespace

// Whatever stands at data.json that cannot be read, the program starts empty at
// once, keeps the thing aside under a name the alert gives, and says so.
TEST(DataFileAlerts, AnUnreadableDataFileIsKeptAsideAndTheAlertNamesIt)
{
    // "not json" is also what gets written to the file; "fifo" just picks the other branch.
    const QList<QByteArray> kinds {"not json", "fifo"};
    for (const QByteArray &kind : kinds) {
        SCOPED_TRACE(kind.constData());
        QTemporaryDir folder;
        const QString dataFile = folder.filePath(QStringLiteral("data.json"));
        if (kind == "fifo") {
            // A FIFO nobody writes to would hold the start for good.
            ASSERT_EQ(::mkfifo(QFile::encodeName(dataFile).constData(), 0600), 0);
        } else {
            QFile file(dataFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(kind);
        }
        TestClock clock;
        LogCapture log;
        Store store(&clock, dataFile);
        EXPECT_TRUE(store.db().projects.isEmpty());
        ASSERT_FALSE(store.keptFile().isEmpty());
        // exists() follows links and is false for a dangling one, so a link kept aside is asked
        // for separately.
        EXPECT_TRUE(QFileInfo(store.keptFile()).exists() || QFileInfo(store.keptFile()).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(dataFile));

        DataFileAlerts alerts(&store, nullptr);
        alerts.showStartProblem();
        ASSERT_TRUE(alerts.startAlert());
        EXPECT_TRUE(alerts.startAlert()->isVisible());
        // Joined, so the test doesn't fix which of the two texts carries the name.
        const QString said = alerts.startAlert()->text() + alerts.startAlert()->informativeText();
        EXPECT_TRUE(said.contains(store.keptFile())) << said.toStdString();
        EXPECT_TRUE(said.contains(QStringLiteral("started with empty data"))) << said.toStdString();
    }
}

TEST(DataFileAlerts, AFailedSaveIsNotifiedWithTheSystemsReasonUntilASaveSucceeds)
{
    QTemporaryDir folder;
    // A file where the data folder should be: every save fails, even for root.
    QFile blocker(folder.filePath(QStringLiteral("data")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TestClock clock;
    SimNotifications notifications;
    LogCapture log;
    Store store(&clock, folder.filePath(QStringLiteral("data/data.json")));
    DataFileAlerts alerts(&store, &notifications);
    alerts.showStartProblem();
    // A data file that can't be there yet is no start problem: the alert is for one that was found
    // and could not be read.
    EXPECT_FALSE(alerts.startAlert());

    store.addProject();
    // Two failures in a row must leave one notification, not two.
    for (int attempt = 0; attempt < 2; ++attempt) {
        store.saveNow();
        store.waitForWrites();
    }
    EXPECT_EQ(store.saveProblem(), QStringLiteral("Not a directory"));
    ASSERT_EQ(notifications.posted().size(), 1);
    EXPECT_TRUE(notifications.posted().first().body.contains(QStringLiteral("Not a directory")));

    ASSERT_TRUE(QFile::remove(blocker.fileName()));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("data"))));
    store.saveNow();
    store.waitForWrites();
    EXPECT_TRUE(store.saveProblem().isEmpty());
    EXPECT_TRUE(notifications.posted().isEmpty());
    // What the save made is the user's alone, whatever the umask.
    EXPECT_EQ(modeOf(store.dataFilePath()), mode_t(0600));
}

TEST(DataFileAlerts, ExistingFilesAndTheirFolderAreMadePrivateAtStart)
{
    QTemporaryDir folder;
    const QString data = folder.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));
    ::chmod(QFile::encodeName(data).constData(), 0755);
    const QString dataFile = data + QStringLiteral("/data.json");
    QFile file(dataFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{}");
    file.close();
    ::chmod(QFile::encodeName(dataFile).constData(), 0644);
    TestClock clock;
    {
        // The scope ends this store before the folder's rights change and the next one is built.
        Store store(&clock, dataFile);
        EXPECT_EQ(modeOf(data), mode_t(0700));
        EXPECT_EQ(modeOf(dataFile), mode_t(0600));
    }

    // A folder already private keeps the rights the user gave it: read-only stays read-only.
    ::chmod(QFile::encodeName(data).constData(), 0500);
    {
        Store store(&clock, dataFile);
        // 0500 gives group and others nothing, so it already counts as private, unlike the 0755
        // above that became 0700.
        EXPECT_EQ(modeOf(data), mode_t(0500));
    }
    ::chmod(QFile::encodeName(data).constData(), 0700);
}
