/*
 * Decides when a backup is due, gathers its content on the main thread and leaves encoding and
 * writing to a worker of the global thread pool. The timer, a change of folder and a restore go
 * through backUp(), where m_busy lets one run at a time; backUpAtQuit() blocks for a limited time
 * instead. Both take a startSnapshot(), run readData() and write() on the worker and record the
 * outcome with finish() on the main thread. A mutex shared with the workers keeps a quit backup
 * and a running one apart.
 */
#include "BackupService.h"

#include "PropertyList.h"
#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "program/VersionTexts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QPointer>
#include <QSemaphore>
#include <QStandardPaths>
#include <QSysInfo>
#include <QThreadPool>


namespace wl::Backups {

namespace {

const QString kAutoBackup = QStringLiteral("autoBackup");
const QString kLastBackup = QStringLiteral("lastBackup");
const QString kFolderPath = QStringLiteral("backupFolderPath");

// The desktop's documents folder of the home this session runs in ($HOME and its
// user-dirs.dirs), so that each home keeps its own backups.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() + QStringLiteral("/Documents") : documents;
}

bool defaultIsInTheHome()
{
    return qEnvironmentVariableIsEmpty("WORKLARK_BACKUP_DIR") && !testMode();
}

} // namespace

// Held by whichever worker writes, so a quit backup never writes beside another.
struct Service::Gate
{
    QMutex writing;
};

bool testMode()
{
    return qEnvironmentVariableIsSet("WORKLARK_DATA");
}

bool isDue(const std::optional<QDateTime> &lastBackup, const QDateTime &now)
{
    if (!lastBackup || !lastBackup->isValid())
        return true;
    // 82,800 seconds are 23 hours: an age of 82,799 is not due, while 82,800 and -1 both are.
    const qint64 age = lastBackup->secsTo(now);
    return age < 0 || age >= 82'800;
}

QStringList settingsKeys()
{
    return {QStringLiteral("userName"), QStringLiteral("showInDock"), QStringLiteral("floatingTimerMode"),
            QStringLiteral("weeklyDigest"), QStringLiteral("quitWithoutAsking")};
}

Service::Service(Store *store, Settings *defaults, Settings *userSettings, Clock *clock, QObject *parent)
    : QObject(parent), m_store(store), m_defaults(defaults), m_userSettings(userSettings), m_clock(clock),
      m_gate(std::make_shared<Gate>())
{
    const QVariant last = m_defaults->value(kLastBackup);
    // A value of another type or an invalid time counts as no last backup, which isDue() treats as
    // due.
    if (last.typeId() == QMetaType::QDateTime && last.toDateTime().isValid())
        m_lastBackup = last.toDateTime();
    m_automatic = m_defaults->strictBoolValue(kAutoBackup).value_or(true);
    const QString picked = m_defaults->stringValue(kFolderPath);
    m_folderPath = picked.isEmpty() ? defaultFolder() : backupsFolder(picked);
    m_timer.setInterval(1'800'000);
    connect(&m_timer, &QTimer::timeout, this, &Service::check);
}

Service::~Service() = default;

QDateTime Service::now() const
{
    return m_clock->now();
}

// The repeating timer first fires after half an hour, so the single check after 60,000 ms serves
// sessions that end sooner.
void Service::start()
{
    m_timer.start();
    QTimer::singleShot(60'000, this, &Service::check);
}

void Service::setAutomatic(bool on)
{
    m_defaults->setValue(kAutoBackup, on);
    if (std::exchange(m_automatic, on) != on)
        Q_EMIT changed();
}

void Service::setProblem(const QString &text)
{
    if (std::exchange(m_problem, text) != text)
        Q_EMIT changed();
}

void Service::check()
{
    if (!m_automatic || m_busy || !isDue(m_lastBackup, m_clock->now()))
        return;
    backUp(true, {}, {});
}

// The order decides: the backup variable wins over test mode, and test mode over the documents
// folder, so test data isn't backed up among the user's documents.
QString Service::defaultFolder() const
{
    const QByteArray dir = qgetenv("WORKLARK_BACKUP_DIR");
    if (!dir.isEmpty())
        return QFile::decodeName(dir);
    if (testMode())
        return QDir(QFileInfo(m_store->dataFilePath()).absolutePath()).filePath(QStringLiteral("Worklark Backups"));
    return QDir(documentsFolder()).filePath(QStringLiteral("Worklark Backups"));
}

bool Service::hasChosenFolder() const
{
    return !m_defaults->stringValue(kFolderPath).isEmpty();
}

std::optional<Snapshot> Service::snapshot(bool automatic) const
{
    Database data;
    std::optional<Snapshot> snap = startSnapshot(automatic, data);
    if (snap && !readData(*snap, data))
        return std::nullopt;
    return snap;
}

// Static, because the worker calls it when the Service may already be gone. The hash covers the
// data bytes alone, so write() treats a backup in which only settings changed as unchanged.
bool Service::readData(Snapshot &snapshot, const Database &data)
{
    // The store's own encoder, so these are the bytes the flush puts in the data file.
    const QByteArray bytes = QByteArray::fromStdString(DataCodec::encodeDatabase(data));
    if (bytes.isEmpty())
        return false;
    snapshot.files.insert(QLatin1String(kDataFile), bytes);
    snapshot.manifest.dataHash = dataHash(bytes);
    return true;
}

std::optional<Snapshot> Service::startSnapshot(bool automatic, Database &data) const
{
    const Database &db = m_store->db();
    if (db.projects.isEmpty() && db.sessions.isEmpty())
        return std::nullopt;
    // The file is brought up to date without waiting; the backup encodes the same
    // records itself off the main thread (a copy of the lists costs nothing here).
    m_store->saveNow();
    // The worker encodes this copy while the store's own records may go on changing on the main
    // thread.
    data = db;
    Snapshot snapshot;

    // QVariantMap sorts by key, so the order of settingsKeys() is passed separately. Settings that
    // were never set are left out, and a restore then leaves them alone.
    QVariantMap settings;
    QStringList order;
    for (const QString &key : settingsKeys())
        if (m_userSettings->contains(key)) {
            settings.insert(key, m_userSettings->value(key));
            order.append(key);
        }
    if (const std::optional<QByteArray> plist = PropertyList::write(settings, order))
        snapshot.files.insert(QLatin1String(kSettingsFile), *plist);

    // dataHash stays empty here; readData() fills it in once the bytes exist.
    Manifest &m = snapshot.manifest;
    m.app = QStringLiteral("Worklark");
    m.version = VersionTexts::appVersionText();
    m.created = m_clock->now().toUTC();
    const QString host = QSysInfo::machineHostName();
    m.mac = host.isEmpty() ? QStringLiteral("Computer") : host;
    m.automatic = automatic;
    m.projects = int(db.projects.size());
    m.clients = int(db.clients.size());
    m.hours = totalHours(db);
    return snapshot;
}

WriteRequest Service::request(const Snapshot &snapshot, const QString &suffix, const QString &explicitFolder) const
{
    WriteRequest r;
    r.snapshot = snapshot;
    r.suffix = suffix;
    r.folder = explicitFolder.isEmpty() ? defaultFolder() : explicitFolder;
    // With an explicit folder the picked one has to stay empty, or resolveDestination() would turn
    // back to the picked folder.
    if (explicitFolder.isEmpty())
        r.pickedFolder = m_defaults->stringValue(kFolderPath);
    // A documents folder may be made where there is none yet, a home folder never.
    if (r.pickedFolder.isEmpty() && r.folder == defaultFolder() && defaultIsInTheHome())
        r.mustExist = QDir::homePath();
    r.shownPath = m_folderPath;
    r.now = m_clock->now();
    r.mountInfo = m_mountInfo;
    return r;
}

// Call it on the main thread. If a backup is running, writes are frozen or there is no data, done
// gets none before this returns. Otherwise done comes later through the event loop, and not at all
// if the Service is destroyed first.
void Service::backUp(bool automatic, const QString &suffix, const QString &explicitFolder, const Done &done)
{
    const auto give = [done](const std::optional<QString> &result) {
        if (done)
            done(result);
    };
    if (m_busy || writesFrozen())
        return give(std::nullopt);
    Database data;
    const std::optional<Snapshot> snap = startSnapshot(automatic, data);
    if (!snap)
        return give(std::nullopt);
    m_busy = true;
    Q_EMIT changed();
    WriteRequest req = request(*snap, suffix, explicitFolder);
    // A backup to an explicit folder leaves the problem text and the last backup time alone, so
    // the fallback before a restore doesn't hide that the chosen folder failed.
    const bool record = explicitFolder.isEmpty();
    QPointer<Service> self(this);
    std::shared_ptr<Gate> gate = m_gate;
    QThreadPool::globalInstance()->start([self, gate, req, data, record, give]() mutable {
        WriteOutcome outcome = std::optional<QString>();
        if (readData(req.snapshot, data)) {
            QMutexLocker lock(&gate->writing);
            outcome = write(req);
        }
        // Posted to the application object, so the worker never touches the Service; the pointer
        // to it is checked on the main thread, where the Service lives.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, outcome, record, give] {
                if (!self)
                    return;
                const std::optional<QString> result = self->finish(outcome, record);
                // Cleared before done is called, so that done can start another backup, as
                // backUpBeforeRestore() does for its second attempt.
                self->m_busy = false;
                Q_EMIT self->changed();
                give(result);
            },
            Qt::QueuedConnection);
    });
}

void Service::backUpAtQuit()
{
    if (!m_automatic || writesFrozen())
        return;
    Database data;
    const std::optional<Snapshot> snap = startSnapshot(true, data);
    if (!snap)
        return;
    struct ResultBox
    {
        QSemaphore done;
        std::optional<WriteOutcome> result;
    };
    // Shared with the worker, which may still be running after the wait below has given up.
    auto box = std::make_shared<ResultBox>();
    // One deadline covers both waits: if encoding and waiting for the gate take 1.5 seconds, the
    // main thread stays at most another 2.5 for the write.
    const QDeadlineTimer deadline(4000);
    WriteRequest req = request(*snap, {}, {});
    std::shared_ptr<Gate> gate = m_gate;
    QThreadPool::globalInstance()->start([box, gate, req, data, deadline]() mutable {
        if (!readData(req.snapshot, data)) {
            box->done.release();
            return;
        }
        // A backup already being written gets the rest of the four seconds to
        // finish; after that this one is skipped rather than written beside it.
        if (gate->writing.tryLock(int(deadline.remainingTime()))) {
            box->result = write(req);
            gate->writing.unlock();
        }
        box->done.release();
    });
    // The worker stores its result before it releases the semaphore, so the result can be read
    // once that is acquired. After a timeout or a skipped write nothing is recorded and the last
    // backup time stays.
    if (box->done.tryAcquire(1, int(deadline.remainingTime())) && box->result)
        finish(*box->result, true);
}

std::optional<QString> Service::finish(const WriteOutcome &outcome, bool record)
{
    if (const Problem *problem = std::get_if<Problem>(&outcome)) {
        if (record)
            setProblem(problem->description);
        return std::nullopt;
    }
    // Also reached when write() found the data unchanged. That counts as a backup done, so the
    // next automatic one waits 23 hours again.
    if (record) {
        setProblem({});
        const QDateTime now = m_clock->now();
        m_lastBackup = now;
        m_defaults->setValue(kLastBackup, now);
        Q_EMIT changed();
    }
    return std::get<std::optional<QString>>(outcome);
}

void Service::useFolder(const QString &picked)
{
    const auto standard = [](const QString &path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); };
    // Picking the parent of the default folder or the default folder itself gives the same path
    // here, so no choice is stored and the default stays in use.
    if (standard(backupsFolder(picked)) == standard(defaultFolder()) || picked.isEmpty())
        return useDocuments();
    // Stored as picked, without the backups folder added, because resolveDestination() checks
    // whether the picked folder itself is there.
    m_defaults->setValue(kFolderPath, QDir::cleanPath(picked));
    m_folderPath = backupsFolder(picked);
    setProblem({});
    Q_EMIT changed();
    // Queued, so the caller finishes first. It runs even with automatic backups switched off, yet
    // is marked automatic, so prune() may remove it later.
    QMetaObject::invokeMethod(this, [this] { backUp(true, {}, {}); }, Qt::QueuedConnection);
}

void Service::useDocuments()
{
    m_defaults->remove(kFolderPath);
    m_folderPath = defaultFolder();
    setProblem({});
    Q_EMIT changed();
    QMetaObject::invokeMethod(this, [this] { backUp(true, {}, {}); }, Qt::QueuedConnection);
}

QPair<QString, QString> Service::folderToShow() const
{
    const QList<Listed> listed = list(m_folderPath);
    if (!listed.isEmpty()) {
        return {m_folderPath, listed.first().folder};
    }
    // The backups folder inside a chosen folder is made by the first backup; until then
    // the nearest folder that is there opens.
    QString folder = m_folderPath;
    // The root is its own parent, which ends the climb. If only /mnt/disk exists,
    // /mnt/disk/Work/Worklark Backups leads to /mnt/disk/Work and then to /mnt/disk.
    while (!QFileInfo(folder).isDir() && QFileInfo(folder).absolutePath() != folder) {
        folder = QFileInfo(folder).absolutePath();
    }
    return {folder, QString()};
}

} // namespace wl::Backups

#include "moc_BackupService.cpp"
