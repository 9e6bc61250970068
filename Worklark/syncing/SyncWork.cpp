/*
 * Reads the service's replies into decoded values, and works out which ledger entries have to go
 * up and in what batches. Coming in, readReply passes the body's records one by one through
 * readIncoming. Going out, followPass brings the ledger up to the snapshot and corrects the set of
 * unsent keys, then choosePass turns that set into an Outbox and asks it for the first batch. That
 * order matters: choosePass relies on the ledger, the unsent keys and the built records followPass
 * leaves in PassStart. Records built for the ledger are handed on to the Outbox, which saves
 * encoding them twice.
 */
#include "SyncWork.h"

#include "accounts/ServiceRequest.h"
#include "datastore/DataCodec.h"

#include <QJsonDocument>

namespace wl::sync {

namespace {

// Decodes into a local value first, so data that fails halfway leaves incoming.value in its empty
// state instead of holding part of a record.
template<typename T>
void decodeInto(const QByteArray &bytes, Incoming &incoming)
{
    T value;
    if (DataCodec::decode(bytes, value)) {
        incoming.value = std::move(value);
    }
}

} // namespace

Incoming readIncoming(Record record)
{
    Incoming incoming;
    incoming.record = std::move(record);
    if (!incoming.record.data) {
        return incoming;
    }
    const QByteArray bytes = incoming.record.data->toUtf8();
    // Hashed as received and before decoding, so a record of an unknown kind, or one that fails to
    // decode, still has its hash.
    incoming.hash = RecordHash::of(bytes);
    const QString &key = incoming.record.key;
    // "project:12" gives the kind "project"; a key without a colon, or starting with one, gives an
    // empty kind that matches no branch. The kind is a view into the record's key, which must stay
    // unaltered while it is compared.
    const qsizetype colon = key.indexOf(u':');
    const QStringView kind = colon > 0 ? QStringView(key).left(colon) : QStringView();
    if (kind == u"session") {
        decodeInto<Session>(bytes, incoming);
    } else if (kind == u"project") {
        decodeInto<Project>(bytes, incoming);
    } else if (kind == u"phasing") {
        if (auto plan = decodePhasing(bytes)) {
            incoming.value = std::move(*plan);
        }
    } else if (kind == u"client") {
        decodeInto<Client>(bytes, incoming);
    } else if (kind == u"group") {
        decodeInto<ProjectGroup>(bytes, incoming);
    } else if (kind == u"rule") {
        decodeInto<AppRule>(bytes, incoming);
    } else if (kind == u"phase") {
        decodeInto<Phase>(bytes, incoming);
    } else if (kind == u"setting") {
        // A setting is a bare JSON string, while QJsonDocument holds an array or an object at its
        // top, hence the brackets. The size test refuses data such as "a","b", which the brackets
        // would turn into a list of two.
        const QJsonDocument doc = QJsonDocument::fromJson("[" + bytes + "]");
        if (doc.isArray() && doc.array().size() == 1 && doc.array().first().isString()) {
            incoming.value = doc.array().first().toString();
        }
    }
    return incoming;
}

std::optional<ReadReply> readReply(int status, const QByteArray &body)
{
    const ServiceResult result = ServiceRequests::resultOf(status <= 0, status, body);
    if (!result.reply || result.reply->value(QLatin1String("status")).toString() != QLatin1String("ok")) {
        return std::nullopt;
    }
    const QJsonObject &reply = *result.reply;
    ReadReply read;
    const QJsonArray records = reply.value(QLatin1String("records")).toArray();
    read.records.reserve(records.size());
    for (const QJsonValue &value : records) {
        // A record that cannot be parsed is left out by itself and the rest of the reply is still
        // read.
        if (auto record = parseRecord(value.toObject())) {
            read.records.append(readIncoming(std::move(*record)));
        }
    }
    const QJsonValue cursor = reply.value(QLatin1String("cursor"));
    // Without a number the cursor stays none, which the caller can tell from a cursor of 0.
    if (cursor.isDouble()) {
        read.cursor = cursor.toInteger();
    }
    read.more = reply.value(QLatin1String("more")).toBool();
    const QJsonValue sessions = reply.value(QLatin1String("session_records"));
    // Zero is a count like others; a negative number is treated as if the service had not said.
    if (sessions.isDouble() && sessions.toDouble() >= 0) {
        read.sessionRecords = sessions.toInteger();
    }
    for (const QJsonValue &value : reply.value(QLatin1String("macs")).toArray()) {
        const QJsonObject mac = value.toObject();
        const QJsonValue name = mac.value(QLatin1String("name"));
        const QDateTime written = QDateTime::fromString(mac.value(QLatin1String("synced")).toString(), Qt::ISODateWithMs);
        // A missing or unreadable time gives an invalid date, so such an entry is passed over
        // rather than listed with no time.
        if (!name.isString() || !written.isValid()) {
            continue;
        }
        read.macs.append({name.toString(), written.toUTC()});
    }
    return read;
}

bool isUnsent(const Ledger &ledger, const std::optional<Progress> &progress, const RecordKey &key)
{
    const auto entry = ledger.constFind(key);
    if (entry == ledger.cend()) {
        return false;
    }
    // Without progress nothing counts as exchanged, so every key in the ledger is unsent,
    // deletions included.
    if (!progress) {
        return true;
    }
    const auto sent = ledger.sent(key);
    // Strictly older: with 10:00:00 sent, an entry of 10:00:05 is unsent and one of 10:00:00 is
    // not. A change whose date does not pass the sent one would go unnoticed.
    return !sent || *sent < entry->modified;
}

// Removes as well as inserts, so calling it for just the changed keys keeps an existing set right
// without a walk through the ledger.
void noteUnsent(KeySet &unsent, const Ledger &ledger, const std::optional<Progress> &progress, const RecordKey &key)
{
    if (isUnsent(ledger, progress, key)) {
        unsent.insert(key);
    } else {
        unsent.remove(key);
    }
}

KeySet findUnsent(const Ledger &ledger, const std::optional<Progress> &progress)
{
    KeySet unsent;
    for (auto it = ledger.cbegin(); it != ledger.cend(); ++it) {
        if (isUnsent(ledger, progress, it.recordKey())) {
            unsent.insert(it.recordKey());
        }
    }
    return unsent;
}

namespace {

// What a pass keeps of the records it built for the ledger, so that a pass that changed little
// sends them without building them again; beyond this they are built again a batch at a time.
constexpr qsizetype keptRecords = maxBatchRecords;
constexpr qint64 keptBytes = maxBatchBytes;

// Data is moved from only when it is kept. A record that does not fit is passed over and later,
// smaller ones may still fit: with 2,900,000 bytes kept, one of 200,000 is refused, but one of
// 100,000 fills the limit exactly.
void keepBuilt(Followed &followed, qint64 &keptSize, const QString &key, QByteArray &data)
{
    if (followed.built.size() < keptRecords && keptSize + data.size() <= keptBytes) {
        keptSize += data.size();
        followed.built.insert(key, std::move(data));
    }
}

// Removes the record as it hands it over, so its bytes are held in one place and the set shrinks
// as batches are filled.
std::optional<QByteArray> take(RecordSet &records, const QString &key)
{
    const auto found = records.find(key);
    if (found == records.end()) {
        return std::nullopt;
    }
    QByteArray data = std::move(*found);
    records.erase(found);
    return data;
}

} // namespace

Followed followData(Ledger &ledger, const Database &db, const std::optional<Database> &seen, bool restored, const QDateTime &now,
                    const RecordFilter &counted, qsizetype sliceSessions)
{
    Followed followed;
    qint64 keptSize = 0;
    // A restored data set is built whole and compared in one go; seen, counted and sliceSessions
    // play no part here.
    if (restored) {
        RecordSet local = localRecords(db);
        followed.everything = true;
        QSet<QString> changed;
        updateLedger(ledger, local, now, restored, &changed);
        for (const QString &key : std::as_const(changed)) {
            followed.changed.insert(RecordKey::of(key));
        }
        // These are kept whether changed or not, up to the limits; the outbox builds what it does
        // not find.
        for (auto it = local.begin(); it != local.end(); ++it) {
            keepBuilt(followed, keptSize, it.key(), *it);
        }
        return followed;
    }
    // The first pass after a start looks at every record, as changes since an empty data set,
    // a slice of sessions at a time like the changes below; what the ledger holds beyond them the
    // data set no longer has.
    const bool everything = !seen;
    RecordFilter changed = changedRecords(everything ? Database {} : *seen, db);
    changed.unite(counted);
    // Asked for outright on a first pass, as a currency equal to that of an empty data set would
    // show no difference.
    changed.currency = changed.currency || everything;
    std::optional<KeySet> named;
    if (everything) {
        followed.everything = true;
        // Collects the keys the data set has. A comparison with an empty data set cannot show
        // deletions, so sweep finds them as the ledger keys missing from here.
        named.emplace();
        named->reserve(ledger.size());
    }
    // Has to run after the last slice, or keys not yet named would be marked deleted. The keys are
    // gathered first and written afterwards, because inserting while walking the ledger could
    // upset its iterators.
    auto sweep = [&] {
        if (!named) {
            return;
        }
        const QDateTime stamp = wholeSecond(now);
        QList<std::pair<RecordKey, QDateTime>> gone;
        for (auto it = ledger.cbegin(); it != ledger.cend(); ++it) {
            if (const Entry entry = it.value(); !entry.deleted && !named->contains(it.recordKey())) {
                gone.append({it.recordKey(), datedAfter(stamp, entry.modified)});
            }
        }
        for (const auto &[key, modified] : std::as_const(gone)) {
            ledger.insert(key, {std::nullopt, modified, true});
            followed.changed.insert(key);
        }
    };
    if (changed.isEmpty()) {
        sweep();
        return followed;
    }
    // After a pass that received the history every session is looked at again, and built all at
    // once they would hold the data set encoded beside it: a slice of sessions at a time, keeping
    // only the records whose entries changed (the records to send are built again where needed).
    QSet<QUuid> sessions = std::exchange(changed.sessions, {});
    auto followSlice = [&](const RecordFilter &slice) {
        RecordSet built = localRecords(db, slice);
        const QSet<QString> sliceKeys = slice.keys();
        if (named) {
            for (const QString &key : sliceKeys) {
                named->insert(RecordKey::of(key));
            }
        }
        // The slice's keys go along with the built records, since a key that has lost its record
        // does not show in built.
        const QSet<QString> keys = updateLedger(ledger, built, sliceKeys, now);
        for (const QString &key : keys) {
            if (const auto found = built.find(key); found != built.end()) {
                keepBuilt(followed, keptSize, key, *found);
            }
        }
        // As keys, not texts: on a first pass, every record's.
        for (const QString &key : keys) {
            followed.changed.insert(RecordKey::of(key));
        }
    };
    if (sessions.size() <= sliceSessions) {
        changed.sessions = std::move(sessions);
        followSlice(changed);
        sweep();
        return followed;
    }
    followSlice(changed);
    RecordFilter slice;
    // With 60,000 sessions and slices of 25,000 this follows 25,000 twice and leaves 10,000 for
    // after the loop; with 50,000 nothing is left over.
    for (auto it = sessions.cbegin(); it != sessions.cend(); ++it) {
        slice.sessions.insert(*it);
        if (slice.sessions.size() == sliceSessions) {
            followSlice(std::exchange(slice, {}));
        }
    }
    if (!slice.isEmpty()) {
        followSlice(slice);
    }
    sweep();
    return followed;
}

QList<QJsonArray> splitBatches(const QList<QJsonObject> &records)
{
    BatchBuilder<QJsonArray> batches;
    for (const QJsonObject &record : records) {
        // Counted in UTF-8 bytes, not in characters: an accented letter may take two. A record
        // without data counts as 0.
        batches.add(record, record.value(QLatin1String("data")).toString().toUtf8().size());
    }
    return batches.take();
}

QJsonArray wireBatch(const Batch &batch)
{
    QJsonArray records;
    for (const Outgoing &record : batch) {
        records.append(wireRecord(record.key.text(), record.modified, record.deleted, record.data));
    }
    return records;
}

void followPass(PassStart &start, bool chooseToo)
{
    Followed followed = followData(start.ledger, start.db, start.seen, start.restored, start.now, start.counted);
    // The snapshot the ledger was brought up to is the next one seen; the older one goes here.
    start.seen.reset();
    start.counted = {};
    start.built = std::move(followed.built);
    start.changed = std::move(followed.changed);
    // A full walk is needed when the progress is new, or when a first look at everything found
    // changes. Otherwise three changed keys cost three lookups.
    if (start.findUnsent || (followed.everything && !start.changed.isEmpty())) {
        start.unsent = findUnsent(start.ledger, start.progress);
    } else {
        for (const RecordKey &key : std::as_const(start.changed)) {
            noteUnsent(start.unsent, start.ledger, start.progress, key);
        }
    }
    if (chooseToo) {
        choosePass(start);
    }
}

void choosePass(PassStart &start)
{
    QList<Chosen> chosen;
    chosen.reserve(start.unsent.size());
    for (const RecordKey &key : std::as_const(start.unsent)) {
        const Entry entry = start.ledger.value(key);
        chosen.append({key, entry.deleted, entry.modified});
    }
    // The chosen list carries each entry's date and deletion as they are now, so later changes to
    // the ledger do not reach this outbox.
    start.outbox = std::make_shared<Outbox>(start.db, std::move(chosen), std::exchange(start.built, {}));
    // Can be dereferenced unchecked because the first call to next returns a batch even when
    // nothing was chosen.
    start.first = *start.outbox->next();
    if (start.outbox->finished()) {
        start.outbox.reset();
    }
}

Outbox::Outbox(const Database &db, QList<Chosen> chosen, RecordSet built)
    : m_db(db)
    , m_chosen(std::move(chosen))
    , m_built(std::move(built))
{
}

std::optional<Batch> Outbox::next()
{
    const bool first = !std::exchange(m_taken, true);
    Batch batch;
    qint64 size = 0; // of the batch's data
    bool full = false;
    // A second round comes about when oversized records were skipped: 2,000 looked at with 3 of
    // them too large leaves 1,997 in the batch, and the next round builds up to 3 more.
    while (!full && m_position < m_chosen.size() && batch.size() < maxBatchRecords) {
        // The data of as many records as the batch may still take, built together: a look at
        // the data set for each of them would cost a walk through every session.
        const qsizetype end = std::min(m_chosen.size(), m_position + (maxBatchRecords - batch.size()));
        QSet<QString> unbuilt;
        for (qsizetype i = m_position; i < end; ++i) {
            if (const Chosen &record = m_chosen.at(i); !record.deleted) {
                if (QString text = record.key.text(); !m_built.contains(text)) {
                    unbuilt.insert(std::move(text));
                }
            }
        }
        RecordSet more = unbuilt.isEmpty() ? RecordSet {} : localRecords(m_db, RecordFilter::fromKeys(unbuilt));
        unbuilt = {};
        for (; m_position < end; ++m_position) {
            const Chosen &record = m_chosen.at(m_position);
            std::optional<QByteArray> data;
            QString text;
            if (!record.deleted) {
                text = record.key.text();
                data = take(m_built, text);
                if (!data) {
                    data = take(more, text);
                }
            }
            const qint64 bytes = data ? data->size() : 0;
            if (bytes > maxRecordBytes) {
                continue; // never fits a batch
            }
            if (!batch.isEmpty() && size + bytes > maxBatchBytes) {
                // The first of the next batch.
                if (data) {
                    // Put back so the next call finds it built; m_position is not advanced, so
                    // that call starts with it. For example, 2,500,000 bytes and another 600,000
                    // would pass the limit of 3,000,000. What else is left in more is dropped and
                    // built again later.
                    m_built.insert(text, std::move(*data));
                }
                full = true;
                break;
            }
            batch.append(Outgoing {record.key, record.modified, record.deleted, std::move(data)});
            size += bytes;
        }
    }
    // With the list emptied and the position at 0, finished stays true and further calls return
    // none.
    if (m_position >= m_chosen.size()) {
        // All gone into batches: the data set as it was need not be held any longer.
        m_db = {};
        m_chosen = {};
        m_built = {};
        m_position = 0;
    }
    // Reached with an empty batch when the remaining records were all too large, or when none
    // remained.
    if (batch.isEmpty() && !first) {
        return std::nullopt;
    }
    return batch;
}

} // namespace wl::sync
