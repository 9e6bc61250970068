#pragma once

#include "BackupFormat.h"
#include "BackupWriter.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace wl {

class Clock;
class Settings;
class Store;
class Tracker;

namespace Backups {

// WORKLARK_DATA is set: backups go beside the test data, the restore puts no
// settings back and nothing starts the program again.
bool testMode();

// Automatic backups are due 23 hours after the last; a last backup in the
// future (a clock that was wrong, a restored settings file) counts as due.
bool isDue(const std::optional<QDateTime> &lastBackup, const QDateTime &now);

// The settings that travel with a backup, in the order they are read.
QStringList settingsKeys();

// One line on standard output, flushed at once (the test switches' reports).
void sayOnStandardOutput(const QString &line);

// The texts of the restore's confirmation.
QString restoreQuestion(const QDateTime &created);
QString restoreDetails(const Database &backup, bool replacesLocalData, bool otherComputersToo);
// The message of a restore that failed: the description and that nothing changed.
QString restoreFailureText(const QString &description);

// Makes the backups: about once a day, at quit, after a change of folder, on
// request and before a restore. Lives on the main thread; the writing runs on
// a worker. At most one write runs at a time, the quit backup included.
class Service : public QObject
{
    Q_OBJECT
public:
    // defaults holds the backup settings; userSettings the settings a backup keeps.
    Service(Store *store, Settings *defaults, Settings *userSettings, Clock *clock, QObject *parent = nullptr);
    ~Service() override;

    std::optional<QDateTime> lastBackup() const { return m_lastBackup; }
    QString problem() const { return m_problem; }
    bool busy() const { return m_busy; }
    QString folderPath() const { return m_folderPath; }
    bool automatic() const { return m_automatic; }
    QDateTime now() const;
    void setAutomatic(bool on);

    // Starts the half-hourly checks and the one a minute after launch.
    void start();
    void check();

    using Done = std::function<void(std::optional<QString>)>;
    // done runs on the main thread with the new folder, or none when nothing was written.
    void backUp(bool automatic, const QString &suffix, const QString &explicitFolder, const Done &done = {});
    // Returns once the backup is written, or after at most four seconds.
    void backUpAtQuit();

    std::optional<Snapshot> snapshot(bool automatic) const;

    QString defaultFolder() const;
    bool hasChosenFolder() const;
    void useFolder(const QString &picked);
    void useDocuments();
    // The folder to open in the file browser and the backup to select there (empty: none).
    QPair<QString, QString> folderToShow() const;

    // Account sync may run in this process (the other computers get a restored data set).
    void setSyncAllowed(bool allowed) { m_syncAllowed = allowed; }
    bool syncAllowed() const { return m_syncAllowed; }
    // Whether the confirmation mentions replacing what is here, and the other computers.
    bool hasLocalData() const;
    bool otherComputersGetRestore() const;

    // Backs up what is here, writes the backup's data set over the data file and
    // freezes writes. done gets none when restored, else the problem; on success
    // the program must end (the running store still holds the old data).
    using Restored = std::function<void(std::optional<Problem>)>;
    void restore(const Found &backup, Tracker *tracker, const Restored &done);
    // WORKLARK_TEST_RESTORE: restores the backup at path without a question, says
    // how it went on standard output and quits. Only in test mode.
    void testRestore(const QString &path, Tracker *tracker, const std::function<void()> &quit);

    // For tests: the mount table text handed to each write.
    void setMountInfo(const QString &text) { m_mountInfo = text; }

Q_SIGNALS:
    void changed();

private:
    // The main thread's part of a snapshot; the data's bytes and their hash are
    // made from the copied records off the main thread.
    std::optional<Snapshot> startSnapshot(bool automatic, Database &data) const;
    static bool readData(Snapshot &snapshot, const Database &data);
    std::optional<QString> finish(const WriteOutcome &outcome, bool record);
    WriteRequest request(const Snapshot &snapshot, const QString &suffix, const QString &explicitFolder) const;
    void setProblem(const QString &text);
    void backUpBeforeRestore(const std::function<void(bool made)> &done);
    std::optional<Problem> writeRestored(const Found &backup);

    struct Gate;
    Store *m_store;
    Settings *m_defaults;
    Settings *m_userSettings;
    Clock *m_clock;
    std::shared_ptr<Gate> m_gate;
    std::optional<QDateTime> m_lastBackup;
    QString m_problem;
    bool m_busy = false;
    QString m_folderPath;
    bool m_automatic = true;
    QTimer m_timer;
    QString m_mountInfo;
    bool m_syncAllowed = true;
};

} // namespace Backups
} // namespace wl
