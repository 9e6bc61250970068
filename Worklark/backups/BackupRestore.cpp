/*
 * Puts a backup's data in place of the program's own and words the question, details and failure
 * text around it. restore() stops the tracking, saves, backs up what is here if there is anything,
 * and only then lets writeRestored() replace the data file. The backup runs on a worker, so the
 * outcome reaches the caller through a callback. After a successful write the store in memory
 * still holds the old records, which is why writes are frozen and the program has to end.
 */
#include "BackupService.h"

#include "PropertyList.h"
#include "Relaunch.h"
#include "datastore/DataCodec.h"
#include "datastore/RunningJournal.h"
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"
#include "platform/PrivateFiles.h"
#include "platform/Settings.h"
#include "syncing/SyncLedger.h"
#include "texts/CountedText.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSaveFile>

#include <cstdio>

namespace wl::Backups {

namespace {

qint64 sessionSeconds(const Database &db)
{
    qint64 seconds = 0;
    for (const Session &session : db.sessions)
        seconds += session.start.secsTo(session.end);
    return seconds;
}

} // namespace

void sayOnStandardOutput(const QString &line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    // Output to a pipe or a file is buffered, so without the flush the line could reach its reader
    // late.
    std::fflush(stdout);
}

QString restoreQuestion(const QDateTime &created)
{
    const QLocale locale;
    const QDateTime local = created.toLocalTime();
    return QCoreApplication::translate("Backups", "Restore the backup from %1?")
        .arg(locale.toString(local.date(), QLocale::LongFormat) + QLatin1Char(' ')
             + formatTimeOfDay(local.time(), locale));
}

QString restoreDetails(const Database &backup, bool replacesLocalData, bool otherComputersToo)
{
    QString text = QCoreApplication::translate("Backups", "It has %1, %2 and %3 of work.")
                       .arg(countedText("Backups", backup.projects.size(), QT_TRANSLATE_NOOP("Backups", "1 project"),
                                        QT_TRANSLATE_N_NOOP("Backups", "%n projects")),
                            countedText("Backups", backup.clients.size(), QT_TRANSLATE_NOOP("Backups", "1 client"),
                                        QT_TRANSLATE_N_NOOP("Backups", "%n clients")),
                            formatHours(double(sessionSeconds(backup))));
    // The optional sentences bring their own leading space, so every combination of the two flags
    // reads as one paragraph.
    if (replacesLocalData)
        text += QCoreApplication::translate("Backups", " It replaces what's in Worklark on this computer now; a backup of that is made first.");
    if (otherComputersToo)
        text += QCoreApplication::translate("Backups", " Your other computers get the restored data too.");
    return text + QCoreApplication::translate("Backups", " Worklark opens again when it's done.");
}

QString restoreFailureText(const QString &description)
{
    return description + QCoreApplication::translate("Backups", " Nothing was changed.");
}

// Clients alone don't count. startSnapshot() refuses the same empty case, so restore() skips a
// backup that would give no folder and be taken for a failure.
bool Service::hasLocalData() const
{
    const Database &db = m_store->db();
    return !db.projects.isEmpty() || !db.sessions.isEmpty();
}

bool Service::otherComputersGetRestore() const
{
    return m_store->db().preferences.accountSync && m_syncAllowed;
}

void Service::restore(const Found &backup, Tracker *tracker, const Restored &done)
{
    // The project is cleared and the tracker ticked before saveNow(), so what this changes in the
    // store is in the save and in the backup made below.
    if (tracker) {
        tracker->setActiveProjectID(std::nullopt);
        const Store::Quiet quiet(*m_store);
        tracker->tick();
    }
    m_store->saveNow();
    const auto write = [this, backup, done] {
        // The store's last save must not land after the restored file.
        m_store->waitForWrites();
        done(writeRestored(backup));
    };
    if (!hasLocalData())
        return write();
    QPointer<Service> self(this);
    backUpBeforeRestore([self, write, done](bool made) {
        if (!self)
            return;
        if (made)
            return write();
        // Without a backup of the present data nothing is overwritten. The general sentence covers
        // refusals that set no problem text, such as another backup still running.
        const QString problem = self->problem();
        done(Problem::failed(problem.isEmpty()
                                 ? QCoreApplication::translate("Backups", "Worklark couldn't make a backup of what's here now, so it didn't restore.")
                                 : problem));
    });
}

// The suffix makes write() skip its check for unchanged data, so an empty result means that no
// backup was made. A second attempt needs a chosen folder, since without one the first already
// went to the default.
void Service::backUpBeforeRestore(const std::function<void(bool made)> &done)
{
    QPointer<Service> self(this);
    backUp(false, QLatin1String(kBeforeRestore), {}, [self, done](std::optional<QString> made) {
        if (made || !self || !self->hasChosenFolder())
            return done(made.has_value());
        // A picked folder on a drive that is not connected: what is here goes to the default folder.
        self->backUp(false, QLatin1String(kBeforeRestore), self->defaultFolder(),
                     [done](std::optional<QString> second) { done(second.has_value()); });
    });
}

std::optional<Problem> Service::writeRestored(const Found &backup)
{
    const Preferences &here = m_store->db().preferences;
    Database restored = backup.db;
    // The two sync switches stay as they are on this computer; the other preferences come from the
    // backup.
    restored.preferences.syncEnabled = here.syncEnabled;
    restored.preferences.accountSync = here.accountSync;
    const QByteArray bytes = QByteArray::fromStdString(DataCodec::encodeDatabase(restored));
    if (bytes.isEmpty())
        return Problem::failed(QCoreApplication::translate("Backups", "Worklark couldn't encode the backup's data."));

    const QString path = m_store->dataFilePath();
    // QSaveFile fills a temporary file and moves it into place on commit(), so a failed or short
    // write leaves the present data file as it was.
    QSaveFile file(path);
    const bool written = PrivateFiles::openForWriting(file, QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
                         && file.commit();
    if (!written)
        return Problem::failed(QCoreApplication::translate("Backups", "Couldn't write Worklark's data on this computer."));
    // Frozen right after the commit, because a later save by the store would put the old records
    // back over the restored ones.
    freezeWrites();
    // Counting written since the last save belongs to the data that was replaced.
    QFile::remove(RunningJournal::pathFor(path));

    const QString folder = QFileInfo(path).absolutePath();
    if (here.accountSync) {
        QFile marker(sync::StateFiles(folder).restoreMarkerPath);
        if (PrivateFiles::openForWriting(marker, QIODevice::WriteOnly))
            marker.close();
    }
    if (!testMode()) {
        // Settings come last and can't fail the restore: with a missing or unreadable file the
        // data is already in place and the result is still a success. Keys the backup lacks keep
        // their value here.
        QFile plist(QDir(backup.folder).filePath(QLatin1String(kSettingsFile)));
        if (plist.open(QIODevice::ReadOnly)) {
            if (const std::optional<QVariantMap> settings = PropertyList::read(plist.readAll())) {
                for (const QString &key : settingsKeys())
                    if (settings->contains(key))
                        m_userSettings->setValue(key, settings->value(key));
                m_userSettings->sync();
            }
        }
    }
    return std::nullopt;
}

void Service::testRestore(const QString &path, Tracker *tracker, const std::function<void()> &quit)
{
    if (!testMode())
        return;
    const std::variant<Found, Problem> found = findBackup(path, m_clock->now());
    if (const Problem *problem = std::get_if<Problem>(&found)) {
        sayOnStandardOutput(QStringLiteral("RESTORE failed: ") + problem->description);
        relaunch(quit);
        return;
    }
    // restore() may answer later from the event loop, so the relaunch belongs in the callback;
    // right after the call it could come before the data is written.
    restore(std::get<Found>(found), tracker, [quit](const std::optional<Problem> &problem) {
        sayOnStandardOutput(problem ? QStringLiteral("RESTORE failed: ") + problem->description
                                    : QStringLiteral("RESTORE done"));
        relaunch(quit);
    });
}

} // namespace wl::Backups
