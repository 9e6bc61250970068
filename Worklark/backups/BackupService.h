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

namespace Backups {

// Automatic backups are due 23 hours after the last; a last backup in the
// future (a clock that was wrong, a restored settings file) counts as due.
bool isDue(const std::optional<QDateTime> &lastBackup, const QDateTime &now);

// The settings that travel with a backup, in the order they are read.
QStringList settingsKeys();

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
};

} // namespace Backups
} // namespace wl
