#pragma once

#include "RecordKey.h"
#include "SyncRecords.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

#include <optional>

namespace wl::sync {

struct Entry
{
    Entry() = default;
    Entry(const std::optional<RecordHash> &hash, const QDateTime &modified, bool deleted)
        : modified(modified)
        , hash(hash)
        , deleted(deleted)
    {
    }

    // The date first: with its key, the entry of a record then takes 48 bytes instead of 56.
    QDateTime modified;
    std::optional<RecordHash> hash;
    bool deleted = false;

    friend bool operator==(const Entry &, const Entry &) = default;
};

using Ledger = RecordMap<Entry>;

// How far this computer has read the account's change stream.
struct Progress
{
    QString account;
    qint64 cursor = 0;
    RecordMap<QDateTime> sent;
    // Received records held back for the next pass: the cursor has passed them.
    QList<Record> held;
};

// The state files beside the data file.
struct StateFiles
{
    explicit StateFiles(const QString &folder);
    QString ledgerPath;
    QString progressPath;
    QString restoreMarkerPath;
    // Changes made since the two files above were written whole, a line each write.
    QString journalPath;
    // There while the data file may hold received records the files above do not name yet.
    QString behindMarkerPath;
};

// A file whose presence tells a start that the data file may hold received records the state
// files do not name yet: read against them, such records would look like this computer's own
// changes. It is made before received records reach the data set and removed once a state write
// that names them has landed. Used from the program's thread and the state writer.
class BehindMarker
{
public:
    explicit BehindMarker(QString path);
    // Whether the file was there when this was made.
    bool found() const { return m_found; }
    // Received records are about to reach the data set.
    void receiving();
    quint64 received() const;
    // A state write that leaves the files older than the data for a while (the journal gone,
    // the ledger not yet written) begins.
    void keep();
    // A state write that names what was received up to count has landed, or failed.
    void written(quint64 count, bool whole, bool succeeded);
    // A whole write failed: appending to the journal would build on files that lack a part.
    bool wholeWriteNeeded() const;

private:
    void make();

    mutable QMutex m_mutex;
    QString m_path;
    bool m_found = false;
    bool m_onDisk = false;
    bool m_wholeNeeded = false;
    quint64 m_received = 0;
};

Ledger loadLedger(const QString &path);
std::optional<Progress> loadProgress(const QString &path);
// False when the file could not be written whole (the old one stays).
bool saveLedger(const QString &path, const Ledger &ledger);
QByteArray ledgerJson(const Ledger &ledger);
bool saveProgress(const QString &path, const Progress &progress);

// One journal line: the named entries of the ledger and dates of sent, the whole of the
// rest of the progress. Replaying the lines in order over the files gives the state.
QByteArray journalLine(const Ledger &ledger, const Progress &progress, const KeySet &entries, const KeySet &sent);
bool appendJournal(const QString &path, const QByteArray &line);
// Applies the journal's complete lines, up to a damaged one; returns the journal's size.
qint64 replayJournal(const QString &path, Ledger &ledger, std::optional<Progress> &progress);

// The files hold whole seconds; stamping the same keeps a reloaded ledger equal
// to the one in memory.
QDateTime wholeSecond(const QDateTime &date);
// The stamp of a change made to the version dated previous: after it, so that the
// change goes up and wins even when both fall in one second.
QDateTime datedAfter(const QDateTime &stamp, const QDateTime &previous);

// Brings the ledger up to the local records. restored: the data set was just
// restored, so every local record is stamped now and wins everywhere.
// True when an entry changed.
// changedKeys, when given, gets the keys of the entries that changed.
bool updateLedger(Ledger &ledger, const RecordSet &local, const QDateTime &now, bool restored, QSet<QString> *changedKeys = nullptr);
// The same for the named keys only: local holds those of them the data set still
// has. Returns the keys whose entries changed.
QSet<QString> updateLedger(Ledger &ledger, const RecordSet &local, const QSet<QString> &keys, const QDateTime &now);

// Records the service has but the restored data set lacks become tombstones
// newer than the service's copy.
void afterRestore(Ledger &ledger, const QList<Record> &incoming, const RecordSet &local, const QDateTime &now);

} // namespace wl::sync
