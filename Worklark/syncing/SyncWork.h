#pragma once

#include "SyncLedger.h"
#include "SyncRecords.h"

#include <QJsonArray>
#include <QList>
#include <QSet>

#include <memory>
#include <optional>
#include <variant>

// What a pass does away from the program's thread: reading a reply and decoding its
// records, and bringing the ledger up to a snapshot of the data set. Plain functions
// over values, so they run on a worker while the program's thread goes on.
namespace wl::sync {

// An incoming record with its data decoded as its kind and its hash.
struct Incoming
{
    Record record;
    std::optional<RecordHash> hash; // of its data; none without data
    // None: no data, or data that does not decode as the key's kind.
    std::variant<std::monostate, Project, Phasing, Client, ProjectGroup, AppRule, Phase, Session, QString> value;

    bool isSession() const { return record.key.startsWith(u"session:"); }
};

Incoming readIncoming(Record record);

// A reply of the service, read.
struct ReadReply
{
    QList<Incoming> records;
    std::optional<qint64> cursor;
    bool more = false;
    struct Mac
    {
        QString name;
        QDateTime written;
    };
    QList<Mac> macs;
    // How many session records the whole stream holds, when the service says (a read from the start).
    std::optional<qint64> sessionRecords;
};

// None: no usable answer (no connection, an error status, a status other than "ok").
std::optional<ReadReply> readReply(int status, const QByteArray &body);

// The keys whose ledger entry is newer than what was last exchanged.
bool isUnsent(const Ledger &ledger, const std::optional<Progress> &progress, const RecordKey &key);
void noteUnsent(KeySet &unsent, const Ledger &ledger, const std::optional<Progress> &progress, const RecordKey &key);
KeySet findUnsent(const Ledger &ledger, const std::optional<Progress> &progress);

// The ledger brought up to db. seen: the data set it was last brought up to, whose unchanged
// records are not built again; none (or restored): every record is built.
struct Followed
{
    // Records whose entries changed, as built, while they are few: the records a pass sends are
    // built again from the data set where not here.
    RecordSet built;
    KeySet changed; // keys whose entries changed
    bool everything = false; // every record was looked at
};
// counted: records changed since seen that seen no longer shows (see countedChanges).
// sliceSessions: how many changed sessions are built at a time.
Followed followData(Ledger &ledger, const Database &db, const std::optional<Database> &seen, bool restored, const QDateTime &now,
                    const RecordFilter &counted = {}, qsizetype sliceSessions = 25'000);

constexpr int maxBatchRecords = 2000;
constexpr qint64 maxBatchBytes = 3'000'000;
constexpr qint64 maxRecordBytes = 2'000'000;

// Batches of at most maxBatchRecords records and maxBatchBytes of data (a record up to
// maxRecordBytes always fits an empty one; a larger one is left out); always at least one.
QList<QJsonArray> splitBatches(const QList<QJsonObject> &records);

// A record chosen to go up, as its batch holds it until it is sent: in the wire's form it would
// take almost three times the room, for every record of a first upload at once.
struct Outgoing
{
    RecordKey key;
    QDateTime modified;
    bool deleted = false;
    std::optional<QByteArray> data;
};
using Batch = QList<Outgoing>;
QJsonArray wireBatch(const Batch &batch);

// The same split, a record at a time, so that records need not be held in a list of their own first.
template<typename Batch>
class BatchBuilder
{
public:
    // bytes: of the record's data.
    template<typename Record>
    void add(Record &&record, qint64 bytes)
    {
        if (bytes > maxRecordBytes) {
            return;
        }
        if (m_batches.last().size() >= maxBatchRecords || (!m_batches.last().isEmpty() && m_size + bytes > maxBatchBytes)) {
            m_batches.append(Batch {});
            m_size = 0;
        }
        m_batches.last().append(std::forward<Record>(record));
        m_size += bytes;
    }
    QList<Batch> take() { return std::exchange(m_batches, QList<Batch>(1)); }

private:
    QList<Batch> m_batches = QList<Batch>(1);
    qint64 m_size = 0; // of the last batch's data
};

// A record chosen to go up, before its data is built.
struct Chosen
{
    RecordKey key;
    bool deleted = false;
    QDateTime modified;
};

// The records a pass sends, split as splitBatches splits them, each batch built only when it is
// asked for: from the data set as it was when they were chosen, so that every record goes with
// the data its date stands for. A first upload would otherwise hold every record encoded at once.
class Outbox
{
public:
    Outbox() = default;
    // built: records of the data set already built, taken from here instead of built again.
    Outbox(const Database &db, QList<Chosen> chosen, RecordSet built = {});

    // The next batch; the first is always there (empty when nothing was chosen), and none once
    // every record has gone into one.
    std::optional<Batch> next();
    // Every record has gone into a batch (a record too large for one may still be left to skip).
    bool finished() const { return m_taken && m_position >= m_chosen.size(); }

private:
    Database m_db;
    QList<Chosen> m_chosen;
    RecordSet m_built;
    qsizetype m_position = 0;
    bool m_taken = false; // the first batch
};

// The start of a pass: the ledger brought up to the data set (followPass), then the records
// to send chosen and their first batch built (choosePass).
struct PassStart
{
    Database db;
    std::optional<Database> seen;
    RecordFilter counted;
    bool restored = false;
    bool findUnsent = false; // the progress is new: every entry is looked at
    QDateTime now;
    Ledger ledger;
    std::optional<Progress> progress;
    KeySet unsent;

    RecordSet built; // records the ledger update built
    KeySet changed; // keys whose entries changed
    Batch first;
    std::shared_ptr<Outbox> outbox; // the batches after the first; none when there are none
};
void followPass(PassStart &start, bool chooseToo);
void choosePass(PassStart &start);

} // namespace wl::sync
