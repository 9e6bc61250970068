#pragma once

#include "RecordKey.h"
#include "SyncRecords.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QString>

#include <initializer_list>
#include <optional>
#include <utility>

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

// The entry of every record, and the date each was last exchanged with the service as (its sent
// date). A record's sent date is its entry's date once it has gone up or come down, for nearly
// every record: then it is a mark in the entry instead of a date in a table of its own, which
// took as much room again as the entries. Other sent dates (an entry changed since it went up,
// a key exchanged that has no entry) are kept beside the entries.
//
// The entries are one array sorted by key, 40 bytes each: a hash table of them took half as much
// again, in blocks of its own scattered over the heap. Keys new since the array was last sorted
// wait in a small hash table, and go into the array when that grows to a part of it, or at settle().
class Ledger
{
    struct Packed
    {
        QUuid id;
        // Milliseconds since 1970 in two halves: a 64-bit field would pad the entry to 48 bytes.
        quint32 modifiedLow = 0;
        quint32 modifiedHigh = 0;
        RecordHash hash;
        quint8 kind = 0;
        quint8 flags = 0;

        RecordKey key() const { return RecordKey::fromParts(id, kind); }
        QDateTime modified() const;
        void setModified(const QDateTime &date);
    };
    static_assert(sizeof(Packed) == 40);
    using Sorted = QList<Packed>;
    using Added = QHash<RecordKey, Packed>;

public:
    class const_iterator
    {
    public:
        const_iterator() = default;
        QString key() const { return packed().key().text(); }
        RecordKey recordKey() const { return packed().key(); }
        Entry value() const { return entryOf(packed()); }
        Entry operator*() const { return value(); }
        // it->modified and the like, on the entry read out.
        struct Arrow
        {
            Entry entry;
            const Entry *operator->() const { return &entry; }
        };
        Arrow operator->() const { return {value()}; }
        const_iterator &operator++()
        {
            if (m_index < m_ledger->m_sorted.size()) {
                ++m_index;
            } else {
                ++m_added;
            }
            return *this;
        }
        friend bool operator==(const const_iterator &a, const const_iterator &b)
        {
            return a.m_index == b.m_index && a.m_added == b.m_added;
        }

    private:
        friend class Ledger;
        const_iterator(const Ledger *ledger, qsizetype index, Added::const_iterator added)
            : m_ledger(ledger)
            , m_index(index)
            , m_added(added)
        {
        }
        const Packed &packed() const { return m_index < m_ledger->m_sorted.size() ? m_ledger->m_sorted.at(m_index) : *m_added; }

        const Ledger *m_ledger = nullptr;
        qsizetype m_index = 0; // in the sorted entries; past them, m_added
        Added::const_iterator m_added;
    };

    Ledger() = default;
    Ledger(std::initializer_list<std::pair<QString, Entry>> items);

    qsizetype size() const { return m_sorted.size() + m_added.size(); }
    bool isEmpty() const { return size() == 0; }
    // The entries and the sent dates.
    void clear();
    // Room for size entries in all; the new ones wait in the small table until they go into the array.
    void reserve(qsizetype size);
    // Every entry into the sorted array, which then takes no more room than its entries.
    void settle();
    void squeeze() { settle(); }

    bool contains(const RecordKey &key) const { return findPacked(key) != nullptr; }
    bool contains(const QString &key) const { return contains(RecordKey::of(key)); }
    // A default entry for a key it lacks.
    Entry value(const RecordKey &key) const;
    Entry value(const QString &key) const { return value(RecordKey::of(key)); }
    const_iterator constFind(const RecordKey &key) const;
    const_iterator constFind(const QString &key) const { return constFind(RecordKey::of(key)); }
    // Sets the key's entry; its sent date stays what it was.
    void insert(const RecordKey &key, const Entry &entry);
    void insert(const QString &key, const Entry &entry) { insert(RecordKey::of(key), entry); }
    QStringList keys() const;

    const_iterator begin() const { return cbegin(); }
    const_iterator end() const { return cend(); }
    const_iterator cbegin() const { return const_iterator(this, 0, m_added.cbegin()); }
    const_iterator cend() const { return const_iterator(this, m_sorted.size(), m_added.cend()); }

    // The date the key was last exchanged as; none when it never was (since the progress began).
    std::optional<QDateTime> sent(const RecordKey &key) const;
    std::optional<QDateTime> sent(const QString &key) const { return sent(RecordKey::of(key)); }
    void setSent(const RecordKey &key, const QDateTime &date);
    void setSent(const QString &key, const QDateTime &date) { setSent(RecordKey::of(key), date); }
    // Every key's sent date goes, the entries stay: a progress begun anew.
    void clearSent();
    qsizetype sentCount() const;
    // Calls f(key, date) for every sent date.
    template<typename F>
    void forEachSent(F f) const
    {
        for (const Packed &packed : m_sorted) {
            if (packed.flags & SentAtModified) {
                f(packed.key(), packed.modified());
            }
        }
        for (const Packed &packed : m_added) {
            if (packed.flags & SentAtModified) {
                f(packed.key(), packed.modified());
            }
        }
        for (auto it = m_otherSent.cbegin(); it != m_otherSent.cend(); ++it) {
            f(it.recordKey(), *it);
        }
    }

    // The entries and the sent dates alike.
    friend bool operator==(const Ledger &a, const Ledger &b);

private:
    enum Flag : quint8 { HasHash = 1, Deleted = 2, SentAtModified = 4 };
    static Entry entryOf(const Packed &packed);
    static bool before(const Packed &packed, const RecordKey &key);
    const Packed *findPacked(const RecordKey &key) const;
    // Detaches the entries from a copy that shares them.
    Packed *findPacked(const RecordKey &key);
    // Puts the key's sent date in the entry (when it is the entry's date) or beside the entries.
    void placeSent(const RecordKey &key, Packed *packed, const std::optional<QDateTime> &date);
    // The new keys into the array, once they are a good part of it: a lookup there is a search
    // of the array and of a table that stays small.
    void settleWhenLarge();

    Sorted m_sorted;
    Added m_added;
    RecordMap<QDateTime> m_otherSent;
};

// How far this computer has read the account's change stream; the sent dates are the ledger's.
struct Progress
{
    QString account;
    qint64 cursor = 0;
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
    // A state write that names what was received up to count has landed, or failed. caughtUp: the
    // records received before the file was made had all come again when the write began; until
    // then the file stays, whatever the write names.
    void written(quint64 count, bool whole, bool succeeded, bool caughtUp = true);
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

// read, when given, tells whether the file was there and read whole (an empty ledger otherwise).
Ledger loadLedger(const QString &path, bool *read = nullptr);
// The progress, its sent dates set in the ledger (none of them when the file does not read).
std::optional<Progress> loadProgress(const QString &path, Ledger &ledger);
// False when the file could not be written whole (the old one stays).
bool saveLedger(const QString &path, const Ledger &ledger);
QByteArray ledgerJson(const Ledger &ledger);
// The progress with the ledger's sent dates.
bool saveProgress(const QString &path, const Progress &progress, const Ledger &ledger);

// One journal line: the named entries of the ledger and sent dates, the whole of the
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
