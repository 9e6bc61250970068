/*
 * Stores each account's synced records as one numbered stream of changes and remembers which
 * computers synced. put locks the account's row in sync_cursors, judges the incoming version
 * against the stored one, and gives whatever it writes the next number from that row. changesAfter
 * pages through the records by that number. A record has a single row, so a rewritten record moves
 * to the end of the stream and its earlier number vanishes.
 */
#include "SyncStore.h"

#include "ChangePage.h"
#include "Database.h"

#include <QCryptographicHash>
#include <QSqlQuery>

namespace wls {

SyncStore::SyncStore(Database &database)
    : m_db(database)
{
}

// An account without a cursor row counts as 0, and its first kept record gets number 1, so reading
// after 0 covers the whole stream.
qint64 SyncStore::lastSeq(const QString &accountID)
{
    const QVariant value = m_db.scalar("SELECT last_seq FROM sync_cursors WHERE account_id = ?", {accountID});
    return value.isNull() ? 0 : value.toLongLong();
}

// A deletion, or a record without data, gives an empty key, which sorts below the 64 hex digits
// that a live version with data gets.
QByteArray SyncStore::tieOrder(bool deleted, const std::optional<QString> &data)
{
    if (deleted || !data) {
        return {};
    }
    return QCryptographicHash::hash(data->toUtf8(), QCryptographicHash::Sha256).toHex();
}

// A later date wins outright; the order keys count only on equal dates. With both dated 100, a
// stored deletion and an incoming live version with data give Take, and the other way round gives
// Keep, so both arrival orders end with the live version.
SyncStore::Verdict SyncStore::judge(double storedModified, const QByteArray &storedOrder, double modified, const QByteArray &order)
{
    if (modified != storedModified) {
        return modified > storedModified ? Verdict::Take : Verdict::Older;
    }
    return order == storedOrder ? Verdict::Same : order > storedOrder ? Verdict::Take : Verdict::Keep;
}

void SyncStore::lockStream(const QString &accountID)
{
    // Two processes may take versions of one record at the same moment: the judging
    // read must see what the other committed, so writers of an account take turns
    // from here to their commit. (An SQLite transaction holds the one writer's lock already.)
    m_db.exec("INSERT INTO sync_cursors (account_id, last_seq) VALUES (?, 0) ON CONFLICT (account_id) DO NOTHING", {accountID});
    // DO NOTHING leaves an existing row unlocked on PostgreSQL, so it is locked here; the insert
    // before it made sure that there is a row to lock.
    if (m_db.isPostgres()) {
        m_db.scalar("SELECT last_seq FROM sync_cursors WHERE account_id = ? FOR UPDATE", {accountID});
    }
}

bool SyncStore::put(const QString &accountID, const Record &record)
{
    lockStream(accountID);
    QSqlQuery &rows = m_db.exec("SELECT modified, deleted, data FROM sync_records WHERE account_id = ? AND record_key = ?", {accountID, record.key});
    std::optional<Verdict> verdict;
    if (rows.next()) {
        const std::optional<QString> data = rows.value(2).isNull() ? std::nullopt : std::optional(rows.value(2).toString());
        verdict = judge(rows.value(0).toDouble(), tieOrder(rows.value(1).toBool(), data), record.modified,
                        tieOrder(record.deleted, record.data));
    }
    rows.finish();
    // A new record has no verdict, and an empty optional equals neither value, so it goes on to
    // the insert. Returning here uses up no number.
    if (verdict == Verdict::Same || verdict == Verdict::Older) {
        return false;
    }
    m_db.exec("UPDATE sync_cursors SET last_seq = last_seq + 1 WHERE account_id = ?", {accountID});
    const qint64 seq = lastSeq(accountID);
    if (verdict == Verdict::Keep) {
        // The sender holds a version of the same second that lost: the stored one goes out again, to the sender too.
        m_db.exec("UPDATE sync_records SET seq = ? WHERE account_id = ? AND record_key = ?", {seq, accountID, record.key});
        return false;
    }
    const QVariant data = record.data ? QVariant(*record.data) : QVariant(QMetaType(QMetaType::QString));
    m_db.exec("INSERT INTO sync_records (account_id, record_key, modified, deleted, data, seq) VALUES (?, ?, ?, ?, ?, ?)"
              " ON CONFLICT (account_id, record_key) DO UPDATE SET modified = excluded.modified, deleted = excluded.deleted,"
              " data = excluded.data, seq = excluded.seq",
              {accountID, record.key, record.modified, record.deleted, data, seq});
    return true;
}

SyncStore::Page SyncStore::changesAfter(const QString &accountID, qint64 since, int maxRecords, qint64 maxDataBytes)
{
    // Read before the rows: a change committed between the two reads would otherwise count in
    // newest but be missing from the rows, and a cursor set to newest would skip it.
    const qint64 newest = lastSeq(accountID);
    QSqlQuery &rows = m_db.exec("SELECT record_key, modified, deleted, data, seq FROM sync_records"
                                " WHERE account_id = ? AND seq > ? ORDER BY seq LIMIT ?",
                                {accountID, since, maxRecords + 1});
    Page page;
    page.records = readChangePage<Record>(rows, 4, maxRecords, maxDataBytes, since, newest, page.cursor, [](QSqlQuery &row) {
        Record record;
        record.key = row.value(0).toString();
        record.modified = row.value(1).toDouble();
        record.deleted = row.value(2).toBool();
        if (!row.value(3).isNull()) {
            record.data = row.value(3).toString();
        }
        return record;
    });
    // A full page stops before the newest change.
    page.more = page.cursor < newest;
    return page;
}

qint64 SyncStore::sessionRecords(const QString &accountID)
{
    return m_db.scalar("SELECT COUNT(*) FROM sync_records WHERE account_id = ? AND substr(record_key, 1, 8) = 'session:'", {accountID})
        .toLongLong();
}

void SyncStore::noteComputer(const QString &accountID, const QString &mac, const QString &name, qint64 syncedMs)
{
    // first_synced is left out of the update, so it keeps the time of the first sync while name
    // and synced follow the latest call.
    m_db.exec("INSERT INTO sync_computers (account_id, mac, name, synced, first_synced) VALUES (?, ?, ?, ?, ?)"
              " ON CONFLICT (account_id, mac) DO UPDATE SET name = excluded.name, synced = excluded.synced",
              {accountID, mac, name, syncedMs, syncedMs});
}

QList<SyncStore::Computer> SyncStore::otherComputers(const QString &accountID, const QString &mac)
{
    QList<Computer> computers;
    QSqlQuery &rows = m_db.exec("SELECT name, synced FROM sync_computers WHERE account_id = ? AND mac <> ? ORDER BY synced DESC, mac",
                                {accountID, mac});
    while (rows.next()) {
        computers.append({rows.value(0).toString(), rows.value(1).toLongLong()});
    }
    return computers;
}

} // namespace wls
