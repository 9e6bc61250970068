/*
 * Remembers, for each record, its content hash, its date, whether it is deleted and the date last
 * sent, in compact memory and in files that outlast the program. A lookup searches a sorted array
 * first and then a table of recent additions, which is merged into the array once it grows large.
 * At a start the ledger has to be loaded first, then the progress, which puts its sent dates into
 * that ledger, and last the journal, whose lines are replayed over both. An update compares local
 * records with the entries by hash and dates each difference, a vanished record leaving a
 * tombstone. A marker file stays on disk while the state files may be behind the data.
 */
#include "SyncLedger.h"

#include "datastore/DataCodec.h"
#include "datastore/JsonTextWriter.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>

namespace wl::sync {

// Only builds the paths; no file is opened or created here. The ledger and the progress are
// written whole, while the journal collects the changes between such writes.
StateFiles::StateFiles(const QString &folder)
    : ledgerPath(QDir(folder).filePath("sync-ledger.json"))
    , progressPath(QDir(folder).filePath("account-sync.json"))
    , restoreMarkerPath(QDir(folder).filePath("restored-from-backup"))
    , journalPath(QDir(folder).filePath("sync-state.journal"))
    , behindMarkerPath(QDir(folder).filePath("sync-state-behind"))
{
}

// A marker already there at the start counts as on disk, so it is not created again and written()
// can remove it later. m_found takes what the start found, m_onDisk follows the file from then on.
BehindMarker::BehindMarker(QString path)
    : m_path(std::move(path))
    , m_found(QFile::exists(m_path))
    , m_onDisk(m_found)
{
}

// The caller must hold m_mutex, as receiving() and keep() do. When the file cannot be opened
// m_onDisk stays false, so the next call tries again.
void BehindMarker::make()
{
    if (m_onDisk) {
        return;
    }
    QFile file(m_path);
    m_onDisk = PrivateFiles::openForWriting(file, QIODevice::WriteOnly);
}

// Counting and marking happen under one lock, so written() cannot compare its count and remove the
// file between the two steps.
void BehindMarker::receiving()
{
    const QMutexLocker lock(&m_mutex);
    ++m_received;
    make();
}

quint64 BehindMarker::received() const
{
    const QMutexLocker lock(&m_mutex);
    return m_received;
}

// Puts the marker on disk without counting a receipt, so a write already under way can still
// remove it if its count matches.
void BehindMarker::keep()
{
    const QMutexLocker lock(&m_mutex);
    make();
}

// Takes the outcome of one state write. The count is compared with the receipts so far: a write
// that carries 4 when m_received is already 5 leaves the marker in place.
void BehindMarker::written(quint64 count, bool whole, bool succeeded, bool caughtUp)
{
    const QMutexLocker lock(&m_mutex);
    if (!succeeded) {
        // A failed whole write is remembered until a whole write succeeds; a successful journal
        // line in between does not make up for it, and the marker stays until then.
        m_wholeNeeded = m_wholeNeeded || whole;
        return;
    }
    if (whole) {
        m_wholeNeeded = false;
    }
    // Records received while the write was under way are not in it.
    if (m_onDisk && caughtUp && !m_wholeNeeded && count == m_received) {
        QFile::remove(m_path);
        m_onDisk = false;
    }
}

bool BehindMarker::wholeWriteNeeded() const
{
    const QMutexLocker lock(&m_mutex);
    return m_wholeNeeded;
}

// Joins the two 32-bit halves into signed milliseconds. The lowest 64-bit value stands for an
// invalid date, as setModified() stores it.
QDateTime Ledger::Packed::modified() const
{
    const qint64 msecs = qint64((quint64(modifiedHigh) << 32) | modifiedLow);
    return msecs == std::numeric_limits<qint64>::min() ? QDateTime() : QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC);
}

void Ledger::Packed::setModified(const QDateTime &date)
{
    // Only the moment counts: dates compare and are written by it.
    const quint64 msecs = quint64(date.isValid() ? date.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min());
    modifiedLow = quint32(msecs);
    modifiedHigh = quint32(msecs >> 32);
}

// The one order of m_sorted: kind first, then the raw bytes of the identifier. Searching, sorting
// and merging must all use it, because comparing identifiers in another way could give another
// order and make the binary search miss entries.
bool Ledger::before(const Packed &packed, const RecordKey &key)
{
    if (packed.kind != key.kind()) {
        return packed.kind < key.kind();
    }
    return std::memcmp(&packed.id, &key.id(), sizeof(QUuid)) < 0;
}

// Goes through insert(), so of two items with the same key the later one stands.
Ledger::Ledger(std::initializer_list<std::pair<QString, Entry>> items)
{
    for (const auto &[key, entry] : items) {
        insert(key, entry);
    }
}

void Ledger::clear()
{
    m_sorted.clear();
    m_added.clear();
    m_otherSent.clear();
}

// Makes room in the sorted array only. New entries still go to m_added first and use that room
// when settle() merges them.
void Ledger::reserve(qsizetype size)
{
    m_sorted.reserve(size);
}

// Returns null for an unknown key. The pointer is good only until the ledger next changes, since
// an insert can rehash m_added or move everything into m_sorted.
const Ledger::Packed *Ledger::findPacked(const RecordKey &key) const
{
    const auto found = std::lower_bound(m_sorted.cbegin(), m_sorted.cend(), key, &Ledger::before);
    if (found != m_sorted.cend() && found->kind == key.kind() && found->id == key.id()) {
        return &*found;
    }
    if (m_added.isEmpty()) {
        return nullptr;
    }
    const auto added = m_added.constFind(key);
    return added != m_added.cend() ? &*added : nullptr;
}

// Finds the entry through the const search, then fetches it again for writing. Asking for writable
// data can detach a container shared with a copy of the ledger, and the pointer found before would
// then still lead into the shared data.
Ledger::Packed *Ledger::findPacked(const RecordKey &key)
{
    const Packed *found = std::as_const(*this).findPacked(key);
    if (!found) {
        return nullptr;
    }
    if (!m_sorted.isEmpty() && found >= m_sorted.constData() && found < m_sorted.constData() + m_sorted.size()) {
        // The position is worked out before data() is called, while the found pointer and the
        // array start still belong to the same memory.
        const qsizetype index = found - m_sorted.constData();
        return m_sorted.data() + index;
    }
    return &*m_added.find(key);
}

// The iterator pairs a place in the array with a place in the table. A hit in the array is given
// the table's beginning, so that going on from it still reaches the additions; a hit in the table
// has the array place at its end.
Ledger::const_iterator Ledger::constFind(const RecordKey &key) const
{
    const auto found = std::lower_bound(m_sorted.cbegin(), m_sorted.cend(), key, &Ledger::before);
    if (found != m_sorted.cend() && found->kind == key.kind() && found->id == key.id()) {
        return const_iterator(this, found - m_sorted.cbegin(), m_added.cbegin());
    }
    return const_iterator(this, m_sorted.size(), m_added.isEmpty() ? m_added.cend() : m_added.constFind(key));
}

// Merging costs a pass over the array, so it waits for enough additions: with 8,000 sorted entries
// the limit is 4,096, with 80,000 it is 10,000.
void Ledger::settleWhenLarge()
{
    if (m_added.size() >= std::max<qsizetype>(4096, m_sorted.size() / 8)) {
        settle();
    }
}

// Moves the additions into the sorted array. Pointers and iterators taken before are no longer
// valid afterwards.
void Ledger::settle()
{
    if (m_added.isEmpty()) {
        // With nothing to merge, room reserved but not used is given back.
        if (m_sorted.capacity() > m_sorted.size()) {
            m_sorted.squeeze();
        }
        return;
    }
    QList<Packed> added;
    added.reserve(m_added.size());
    for (const Packed &packed : std::as_const(m_added)) {
        added.append(packed);
    }
    // Emptied before the array grows, so the table's memory is not held on top of the larger
    // array.
    m_added = {};
    auto less = [](const Packed &a, const Packed &b) { return before(a, b.key()); };
    std::sort(added.begin(), added.end(), less);
    // Merged from the back into the array grown to take both; room reserved for a receiving
    // pass is used as it is.
    const qsizetype old = m_sorted.size();
    m_sorted.resize(old + added.size());
    Packed *const out = m_sorted.data();
    qsizetype i = old - 1;
    qsizetype j = added.size() - 1;
    // Filling from the back never overwrites an entry not yet moved. With 1, 4 sorted and 2, 5
    // added, the places are filled as 5, 4, 2; then no addition is left and the 1 already stands
    // where it belongs.
    for (qsizetype k = m_sorted.size() - 1; j >= 0; --k) {
        if (i >= 0 && less(added.at(j), out[i])) {
            out[k] = out[i--];
        } else {
            out[k] = added.at(j--);
        }
    }
}

// The flag, not the stored hash, tells whether there is a hash, because insert() fills the field
// with a default one when there is none.
Entry Ledger::entryOf(const Packed &packed)
{
    return Entry {(packed.flags & HasHash) ? std::optional(packed.hash) : std::nullopt, packed.modified(), bool(packed.flags & Deleted)};
}

// An unknown key gives a default entry; use constFind() where the difference matters.
Entry Ledger::value(const RecordKey &key) const
{
    const Packed *found = findPacked(key);
    return found ? entryOf(*found) : Entry {};
}

// Replaces the entry but keeps the sent date of the key. That date may be stored only as a flag
// meaning the same as modified, so it has to be read out before modified changes: an entry dated
// and sent at 10:00 that is now dated 10:05 still reports 10:00 as sent.
void Ledger::insert(const RecordKey &key, const Entry &entry)
{
    Packed *found = findPacked(key);
    std::optional<QDateTime> sentBefore;
    if (!found) {
        Packed fresh;
        fresh.id = key.id();
        fresh.kind = quint8(key.kind());
        found = &*m_added.insert(key, fresh);
        // A sent date can be set for a key that has no entry yet; it is picked up here when the
        // entry arrives.
        if (const auto other = m_otherSent.constFind(key); other != m_otherSent.cend()) {
            sentBefore = *other;
        }
    } else if (found->flags & SentAtModified) {
        sentBefore = found->modified();
    } else if (const auto other = m_otherSent.constFind(key); other != m_otherSent.cend()) {
        sentBefore = *other;
    }
    found->setModified(entry.modified);
    found->hash = entry.hash.value_or(RecordHash {});
    // This drops SentAtModified along with the old flags; placeSent() sets it again if the sent
    // date equals the new date.
    found->flags = quint8((entry.hash ? HasHash : 0) | (entry.deleted ? Deleted : 0));
    placeSent(key, found, sentBefore);
    // Has to come last: a merge moves the entries and leaves the found pointer stale.
    settleWhenLarge();
}

QStringList Ledger::keys() const
{
    QStringList keys;
    keys.reserve(size());
    for (auto it = cbegin(); it != cend(); ++it) {
        keys.append(it.key());
    }
    return keys;
}

// None means never sent. A date may be returned even for a key without an entry.
std::optional<QDateTime> Ledger::sent(const RecordKey &key) const
{
    if (const Packed *found = findPacked(key); found && (found->flags & SentAtModified)) {
        return found->modified();
    }
    if (const auto other = m_otherSent.constFind(key); other != m_otherSent.cend()) {
        return *other;
    }
    return std::nullopt;
}

void Ledger::setSent(const RecordKey &key, const QDateTime &date)
{
    placeSent(key, findPacked(key), date);
}

// Keeps a sent date in one place only: as a flag when it equals the entry's date, which saves a
// table entry for a record that is up to date, else in m_otherSent. No date removes both forms.
void Ledger::placeSent(const RecordKey &key, Packed *packed, const std::optional<QDateTime> &date)
{
    const bool atModified = packed && date && *date == packed->modified();
    if (packed) {
        packed->flags = quint8(atModified ? packed->flags | SentAtModified : packed->flags & ~SentAtModified);
    }
    if (date && !atModified) {
        m_otherSent.insert(key, *date);
    } else if (!m_otherSent.isEmpty()) {
        m_otherSent.remove(key);
    }
}

void Ledger::clearSent()
{
    for (Packed &packed : m_sorted) {
        packed.flags &= quint8(~SentAtModified);
    }
    for (Packed &packed : m_added) {
        packed.flags &= quint8(~SentAtModified);
    }
    m_otherSent.clear();
}

qsizetype Ledger::sentCount() const
{
    qsizetype count = 0;
    forEachSent([&count](const RecordKey &, const QDateTime &) { ++count; });
    return count;
}

// Compares contents, not layout: an entry may sit in the array of one ledger and in the table of
// the other. As keys are unique and the sizes are equal, finding each entry of the first in the
// second is enough.
bool operator==(const Ledger &a, const Ledger &b)
{
    if (a.size() != b.size() || a.m_otherSent != b.m_otherSent) {
        return false;
    }
    auto same = [&b](const Ledger::Packed &mine) {
        const Ledger::Packed *other = b.findPacked(mine.key());
        return other && other->modified() == mine.modified() && other->flags == mine.flags
               && (!(mine.flags & Ledger::HasHash) || other->hash == mine.hash);
    };
    return std::all_of(a.m_sorted.cbegin(), a.m_sorted.cend(), same) && std::all_of(a.m_added.cbegin(), a.m_added.cend(), same);
}

// Drops the fraction, so 12:00:05.7 becomes 12:00:05.
QDateTime wholeSecond(const QDateTime &date)
{
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch(), Qt::UTC);
}

// Gives a date later than the previous one even when the clock is behind it: a stamp of 12:00:05
// against 12:00:09.4 gives 12:00:10. Without this an edit could carry an older date than the
// version it replaces.
QDateTime datedAfter(const QDateTime &stamp, const QDateTime &previous)
{
    return stamp > previous ? stamp : wholeSecond(previous).addSecs(1);
}

namespace {

std::optional<QDateTime> readDate(const QJsonValue &value)
{
    if (!value.isString()) {
        return std::nullopt;
    }
    return DataCodec::dateFromText(value.toString());
}

// The hash may be missing, as in a tombstone, but one that is not text makes the whole entry
// unreadable, as does a missing date or deleted mark.
std::optional<Entry> readEntry(const QJsonValue &value)
{
    const QJsonObject entry = value.toObject();
    const auto modified = readDate(entry.value("modified"));
    const QJsonValue hash = entry.value("hash");
    if (!value.isObject() || !modified || !entry.value("deleted").isBool() || !(hash.isUndefined() || hash.isString())) {
        return std::nullopt;
    }
    return Entry {hash.isString() ? std::optional(RecordHash::fromText(hash.toString())) : std::nullopt, *modified,
                  entry.value("deleted").toBool()};
}

// A held record that does not parse is dropped without failing the load, and anything but an array
// gives an empty list.
QList<Record> readHeld(const QJsonValue &value)
{
    QList<Record> held;
    for (const QJsonValue &record : value.toArray()) {
        if (const auto parsed = parseRecord(record.toObject())) {
            held.append(*parsed);
        }
    }
    return held;
}

// The platform's earliest date: a setting nobody changed here loses to any other.
QDateTime distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

} // namespace

namespace {

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Goes through a JSON object's members, giving f(key, value) the text of each: a state file holds
// an entry or a date per record, and held as one document it took more room again than the file.
// False when the text is not an object, or f said no. Each member read as text still has to read
// as JSON (readMember), which the scan alone does not tell.
template<typename F>
bool forEachMemberText(QByteArrayView text, F f)
{
    const char *const data = text.data();
    const qsizetype size = text.size();
    qsizetype i = 0;
    auto skipSpace = [&] {
        while (i < size && isJsonSpace(data[i])) {
            ++i;
        }
    };
    // From an opening quote to just after its closing one; false when none closes it.
    auto skipString = [&] {
        for (++i; i < size; ++i) {
            // The character after a backslash is stepped over, so an escaped quote does not end
            // the string.
            if (data[i] == '\\') {
                ++i;
            } else if (data[i] == '"') {
                ++i;
                return true;
            }
        }
        return false;
    };
    auto skipValue = [&] {
        if (i == size) {
            return false;
        }
        if (data[i] == '"') {
            return skipString();
        }
        // A bare value runs to the next delimiter and may even be empty, as in a colon followed by
        // a comma; the scan accepts that and readMember() refuses it.
        if (data[i] != '{' && data[i] != '[') {
            while (i < size && !isJsonSpace(data[i]) && data[i] != ',' && data[i] != '}' && data[i] != ']') {
                ++i;
            }
            return true;
        }
        int depth = 0;
        while (i < size) {
            const char c = data[i];
            // Strings inside are skipped as a whole, so brackets in their text do not change the
            // depth.
            if (c == '"') {
                if (!skipString()) {
                    return false;
                }
                continue;
            }
            ++i;
            if (c == '{' || c == '[') {
                // Both kinds of bracket share one count, so the scan does not notice a mismatched
                // pair.
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return true;
            }
        }
        return false;
    };
    skipSpace();
    if (i == size || data[i] != '{') {
        return false;
    }
    ++i;
    skipSpace();
    bool first = true;
    while (i < size && data[i] != '}') {
        if (!first) {
            if (data[i] != ',') {
                return false;
            }
            ++i;
            skipSpace();
        }
        first = false;
        const qsizetype keyStart = i;
        // After a comma a key has to follow, which refuses a trailing comma.
        if (i == size || data[i] != '"' || !skipString()) {
            return false;
        }
        const QByteArrayView key(data + keyStart, i - keyStart);
        skipSpace();
        if (i == size || data[i] != ':') {
            return false;
        }
        ++i;
        skipSpace();
        const qsizetype valueStart = i;
        if (!skipValue() || !f(key, QByteArrayView(data + valueStart, i - valueStart))) {
            return false;
        }
        skipSpace();
    }
    if (i == size) {
        return false;
    }
    ++i;
    skipSpace();
    // Only white space may follow the closing brace.
    return i == size;
}

// A member's key and value as the whole document would read them, escapes and all.
std::optional<std::pair<QString, QJsonValue>> readMember(QByteArrayView key, QByteArrayView value)
{
    QByteArray member;
    member.reserve(key.size() + value.size() + 3);
    member.append('{').append(key).append(':').append(value).append('}');
    const QJsonDocument doc = QJsonDocument::fromJson(member);
    if (!doc.isObject() || doc.object().size() != 1) {
        return std::nullopt;
    }
    const QJsonObject object = doc.object();
    return std::pair {object.begin().key(), object.begin().value()};
}

} // namespace

// Loads all or nothing: one unreadable entry ends the scan and gives an empty ledger. The flag
// tells that apart from a file holding an empty object, which counts as read; a file that cannot
// be opened does not.
Ledger loadLedger(const QString &path, bool *read)
{
    if (read) {
        *read = false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    Ledger ledger;
    const bool whole = forEachMemberText(file.readAll(), [&ledger](QByteArrayView key, QByteArrayView value) {
        const auto member = readMember(key, value);
        const auto entry = member ? readEntry(member->second) : std::nullopt;
        if (entry) {
            ledger.insert(member->first, *entry);
        }
        return entry.has_value();
    });
    if (read) {
        *read = whole;
    }
    return whole ? ledger : Ledger {};
}

// Gives none unless the account, the cursor and the sent dates all read. The dates go straight
// into the given ledger, so its entries must have been loaded before.
std::optional<Progress> loadProgress(const QString &path, Ledger &ledger)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // Happens only once the file is open: when it cannot be opened, the ledger keeps the sent
    // dates it had.
    ledger.clearSent();
    std::optional<QString> account;
    std::optional<qint64> cursor;
    bool sentRead = false;
    Progress progress;
    const bool read = forEachMemberText(file.readAll(), [&](QByteArrayView key, QByteArrayView value) {
        // The sent dates a member at a time too; the rest is small.
        const auto member = readMember(key, value.startsWith('{') ? QByteArrayView("{}") : value);
        if (!member) {
            return false;
        }
        if (member->first == u"sent") {
            sentRead = forEachMemberText(value, [&ledger](QByteArrayView key, QByteArrayView value) {
                const auto sent = readMember(key, value);
                const auto date = sent ? readDate(sent->second) : std::nullopt;
                if (date) {
                    ledger.setSent(sent->first, *date);
                }
                return date.has_value();
            });
            return sentRead;
        }
        // Objects under other names are now read in full; other values, the held array among them,
        // were already read above.
        const auto whole = value.startsWith('{') ? readMember(key, value) : member;
        if (!whole) {
            return false;
        }
        if (whole->first == u"account") {
            account = whole->second.isString() ? std::optional(whole->second.toString()) : std::nullopt;
        } else if (whole->first == u"cursor") {
            cursor = whole->second.isDouble() ? std::optional(whole->second.toInteger()) : std::nullopt;
        } else if (whole->first == u"held") {
            progress.held = readHeld(whole->second);
        }
        return true;
    });
    if (!read || !account || !cursor || !sentRead) {
        // Dates set before the failure are taken out again, so the ledger does not keep part of a
        // file that counts as unread.
        ledger.clearSent();
        return std::nullopt;
    }
    progress.account = *account;
    progress.cursor = *cursor;
    return progress;
}

namespace {

// Written with the data file's own writer: a ledger holds an entry per record, and
// building a QJsonObject of that size costs seconds. The text goes to the file a megabyte at a
// time: whole, a ledger's is tens of megabytes.
bool writeStreamed(const QString &path, const std::function<void(JsonTextWriter &)> &write)
{
    // The text goes to a temporary file that replaces the old one on commit, so a failed write
    // leaves the previous state file as it was.
    QSaveFile file(path);
    if (!PrivateFiles::openForWriting(file, QIODevice::WriteOnly)) {
        return false;
    }
    bool written = true;
    writeInChunks(write, [&](std::string_view text) {
        // After one short write the later chunks are skipped, and the file is then not committed.
        written = written && file.write(text.data(), qint64(text.size())) == qint64(text.size());
    });
    return written && file.commit();
}

void writeEntry(JsonTextWriter &writer, const Entry &entry)
{
    writer.beginObject();
    writer.key("deleted");
    writer.boolean(entry.deleted);
    if (entry.hash) {
        writer.key("hash");
        writer.text(entry.hash->text());
    }
    writer.key("modified");
    writer.date(entry.modified);
    writer.endObject();
}

// Dates are written as seconds since 1970 here, unlike the date text of ledger entries, because
// readHeld() hands these objects to parseRecord().
void writeHeld(JsonTextWriter &writer, const QList<Record> &held)
{
    writer.beginArray();
    for (const Record &record : held) {
        writer.beginObject();
        if (record.data) {
            writer.key("data");
            writer.text(*record.data);
        }
        writer.key("deleted");
        writer.boolean(record.deleted);
        writer.key("key");
        writer.text(record.key);
        writer.key("modified");
        writer.number(secondsSince1970(record.modified));
        writer.endObject();
    }
    writer.endArray();
}

void writeLedger(JsonTextWriter &writer, const Ledger &ledger)
{
    writer.beginObject();
    for (auto it = ledger.cbegin(); it != ledger.cend(); ++it) {
        writer.textKey(it.key());
        writeEntry(writer, *it);
        writer.flushIfFull();
    }
    writer.endObject();
}

} // namespace

QByteArray ledgerJson(const Ledger &ledger)
{
    std::string out;
    JsonTextWriter writer(out);
    writeLedger(writer, ledger);
    return QByteArray(out.data(), qsizetype(out.size()));
}

bool saveLedger(const QString &path, const Ledger &ledger)
{
    return writeStreamed(path, [&ledger](JsonTextWriter &writer) { writeLedger(writer, ledger); });
}

namespace {

// Opens the progress object with the account and the cursor.
void beginProgress(JsonTextWriter &writer, const Progress &progress)
{
    writer.beginObject();
    writer.key("account");
    writer.text(progress.account);
    writer.key("cursor");
    writer.integer(progress.cursor);
}

} // namespace

// Builds one journal line: account, cursor and held records in full, but only the named entries
// and sent dates. A key with no entry or no sent date is left out, so a line can add or replace,
// not take away.
QByteArray journalLine(const Ledger &ledger, const Progress &progress, const KeySet &entries, const KeySet &sent)
{
    std::string out;
    JsonTextWriter writer(out);
    beginProgress(writer, progress);
    writer.key("held");
    writeHeld(writer, progress.held);
    writer.key("ledger");
    writer.beginObject();
    for (const RecordKey &key : entries) {
        if (const auto entry = ledger.constFind(key); entry != ledger.cend()) {
            writer.textKey(key.text());
            writeEntry(writer, *entry);
        }
    }
    writer.endObject();
    writer.key("sent");
    writer.beginObject();
    for (const RecordKey &key : sent) {
        if (const auto date = ledger.sent(key)) {
            writer.textKey(key.text());
            writer.date(*date);
        }
    }
    writer.endObject();
    writer.endObject();
    // Marks the line as complete; replayJournal() ignores text after the last newline.
    out += '\n';
    return QByteArray(out.data(), qsizetype(out.size()));
}

// True only when the whole line was written and flushed out of the file's own buffer.
bool appendJournal(const QString &path, const QByteArray &line)
{
    QFile file(path);
    if (!PrivateFiles::openForWriting(file, QIODevice::WriteOnly | QIODevice::Append)) {
        return false;
    }
    return file.write(line) == line.size() && file.flush();
}

// Applies the lines in order, so a later one overrides an earlier one, and stops at the first line
// that lacks a needed part. An entry or date that does not read is passed over on its own.
qint64 replayJournal(const QString &path, Ledger &ledger, std::optional<Progress> &progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray bytes = file.readAll();
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype end = bytes.indexOf('\n', start);
        if (end < 0) {
            break; // a line the writer did not finish
        }
        const QJsonDocument doc = QJsonDocument::fromJson(bytes.mid(start, end - start));
        start = end + 1;
        const QJsonObject line = doc.object();
        if (!line.value("account").isString() || !line.value("cursor").isDouble() || !line.value("ledger").isObject()
            || !line.value("sent").isObject()) {
            break;
        }
        const QJsonObject entries = line.value("ledger").toObject();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (const auto entry = readEntry(it.value())) {
                ledger.insert(it.key(), *entry);
            }
        }
        // Sent dates belong to one account. A line for another account, or one with no progress
        // before it, starts from none, which has to happen before the line's own dates are set
        // below.
        if (!progress || progress->account != line.value("account").toString()) {
            progress = Progress {line.value("account").toString(), 0, {}};
            ledger.clearSent();
        }
        progress->cursor = line.value("cursor").toInteger();
        progress->held = readHeld(line.value("held"));
        const QJsonObject sent = line.value("sent").toObject();
        for (auto it = sent.begin(); it != sent.end(); ++it) {
            if (const auto date = readDate(it.value())) {
                ledger.setSent(it.key(), *date);
            }
        }
    }
    // The size of the whole file, including a tail that was not applied: 300 bytes of which the
    // last 40 are an unfinished line still give 300.
    return bytes.size();
}

bool saveProgress(const QString &path, const Progress &progress, const Ledger &ledger)
{
    return writeStreamed(path, [&](JsonTextWriter &writer) {
        beginProgress(writer, progress);
        writer.key("sent");
        writer.beginObject();
        ledger.forEachSent([&writer](const RecordKey &key, const QDateTime &date) {
            writer.textKey(key.text());
            writer.date(date);
            writer.flushIfFull();
        });
        writer.endObject();
        // Left out when empty, which loadProgress() reads back as an empty list.
        if (!progress.held.isEmpty()) {
            writer.key("held");
            writeHeld(writer, progress.held);
        }
        writer.endObject();
    });
}

namespace {

// One key of the ledger update; data none: the data set no longer has the record. True when the entry changed.
bool updateEntry(Ledger &ledger, const QString &key, const QByteArray *data, const QDateTime &stamp, bool restored)
{
    // The iterator found here is stale after an insert, so the new date is worked out from it
    // beforehand in both branches.
    const RecordKey recordKey = RecordKey::of(key);
    const auto found = ledger.constFind(recordKey);
    if (!data) {
        // A record the ledger never had needs no tombstone, and an existing tombstone keeps its
        // date.
        if (found == ledger.cend() || found->deleted) {
            return false;
        }
        ledger.insert(recordKey, {std::nullopt, datedAfter(stamp, found->modified), true});
        return true;
    }
    const RecordHash hash = RecordHash::of(*data);
    // An equal hash means nothing changed, except after a restore, when each record present is
    // entered again with a new date.
    if (!restored && found != ledger.cend() && found->hash == hash && !found->deleted) {
        return false;
    }
    const bool fresh = found == ledger.cend();
    // Three cases: a setting seen for the first time outside a restore gets the earliest date; any
    // other new record, and each record after a restore, gets the stamp; a changed record gets a
    // date later than its old one.
    const QDateTime modified = (fresh && !restored && key.startsWith("setting:")) ? distantPast()
                               : fresh || restored                                ? stamp
                                                                                  : datedAfter(stamp, found->modified);
    ledger.insert(recordKey, {hash, modified, false});
    return true;
}

} // namespace

// The local set must be complete, because an entry missing from it becomes a tombstone. Passing
// only the changed records would mark the rest as deleted.
bool updateLedger(Ledger &ledger, const RecordSet &local, const QDateTime &now, bool restored, QSet<QString> *changedKeys)
{
    bool changed = false;
    const QDateTime stamp = wholeSecond(now);
    for (auto it = local.cbegin(); it != local.cend(); ++it) {
        if (updateEntry(ledger, it.key(), &*it, stamp, restored)) {
            changed = true;
            if (changedKeys) {
                changedKeys->insert(it.key());
            }
        }
    }
    // The vanished keys are collected first and entered afterwards, since inserting during the
    // walk could merge the ledger and invalidate the iterator.
    QList<std::pair<RecordKey, QDateTime>> gone;
    for (auto it = ledger.cbegin(); it != ledger.cend(); ++it) {
        if (const Entry entry = it.value(); !entry.deleted && !local.contains(it.key())) {
            gone.append({it.recordKey(), datedAfter(stamp, entry.modified)});
        }
    }
    for (const auto &[key, modified] : std::as_const(gone)) {
        ledger.insert(key, {std::nullopt, modified, true});
        changed = true;
        if (changedKeys) {
            changedKeys->insert(key.text());
        }
    }
    return changed;
}

// Looks only at the given keys and leaves the other entries alone. A given key missing from the
// local set counts as deleted, so the set must hold each of these records that still exists.
// Returns the keys whose entries changed.
QSet<QString> updateLedger(Ledger &ledger, const RecordSet &local, const QSet<QString> &keys, const QDateTime &now)
{
    QSet<QString> changed;
    const QDateTime stamp = wholeSecond(now);
    for (const QString &key : keys) {
        const auto data = local.constFind(key);
        if (updateEntry(ledger, key, data != local.cend() ? &*data : nullptr, stamp, false)) {
            changed.insert(key);
        }
    }
    return changed;
}

// Makes a restore stand against the service: a live record it sends that the restored data does
// not have gets a tombstone newer than that record. Records present locally are left to
// updateLedger().
void afterRestore(Ledger &ledger, const QList<Record> &incoming, const RecordSet &local, const QDateTime &now)
{
    const QDateTime stamp = wholeSecond(now);
    for (const Record &record : incoming) {
        if (record.deleted || local.contains(record.key)) {
            continue;
        }
        // Whole seconds, rounded up, so the tombstone stays newer once saved.
        const QDateTime after = QDateTime::fromSecsSinceEpoch((record.modified.toMSecsSinceEpoch() + 999) / 1000 + 1, Qt::UTC);
        // A record dated 5.4 seconds gives (5400 + 999) / 1000 = 6, plus 1 is 7; one dated exactly
        // 5 gives 6. The stamp is taken instead when it is later.
        ledger.insert(record.key, {std::nullopt, std::max(after, stamp), true});
    }
}

} // namespace wl::sync
