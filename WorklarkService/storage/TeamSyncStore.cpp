/*
 * Keeps each team's shared records as a stream numbered from the team's row in team_cursors. put
 * takes the lock, reads the stored version through get, leaves the choice to SyncStore::judge and
 * numbers what it writes with nextSeq; changesAfter reads the stream back in that order. The lock
 * lasts until the caller's transaction ends, so reading, judging and writing belong in one
 * transaction. put consults neither readOnly nor hasLiveProject; those are separate questions for
 * the caller.
 */
#include "TeamSyncStore.h"

#include "ChangePage.h"
#include "Database.h"
#include "SyncStore.h"

#include <QSqlQuery>
#include <QStringList>

namespace wls {

namespace {

QVariant optionalText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant(QMetaType(QMetaType::QString));
}

// Relies on the column order shared by get and changesAfter: key, modified, deleted, data, author,
// project. Null data or project stay empty optionals rather than becoming empty strings.
TeamSyncStore::Record readRow(QSqlQuery &rows)
{
    TeamSyncStore::Record record;
    record.key = rows.value(0).toString();
    record.modified = rows.value(1).toDouble();
    record.deleted = rows.value(2).toBool();
    if (!rows.value(3).isNull()) {
        record.data = rows.value(3).toString();
    }
    record.author = rows.value(4).toString();
    if (!rows.value(5).isNull()) {
        record.projectID = rows.value(5).toString();
    }
    return record;
}

} // namespace

TeamSyncStore::TeamSyncStore(Database &database)
    : m_db(database)
{
}

qint64 TeamSyncStore::lastSeq(const QString &teamID)
{
    const QVariant value = m_db.scalar("SELECT last_seq FROM team_cursors WHERE team_id = ?", {teamID});
    return value.isNull() ? 0 : value.toLongLong();
}

void TeamSyncStore::lockStream(const QString &teamID)
{
    // As in account sync: what a writer reads of the team's records is what the writer
    // before it committed.
    m_db.exec("INSERT INTO team_cursors (team_id, last_seq) VALUES (?, 0) ON CONFLICT (team_id) DO NOTHING", {teamID});
    if (m_db.isPostgres()) {
        m_db.scalar("SELECT last_seq FROM team_cursors WHERE team_id = ? FOR UPDATE", {teamID});
    }
}

// Takes the lock itself, so resendSessions gets unique numbers without locking first; locking
// again inside one transaction does no harm.
qint64 TeamSyncStore::nextSeq(const QString &teamID)
{
    lockStream(teamID);
    m_db.exec("UPDATE team_cursors SET last_seq = last_seq + 1 WHERE team_id = ?", {teamID});
    return lastSeq(teamID);
}

// A deleted record is returned too, with deleted set; only a key without a row gives nothing.
std::optional<TeamSyncStore::Record> TeamSyncStore::get(const QString &teamID, const QString &key)
{
    QSqlQuery &rows = m_db.exec("SELECT record_key, modified, deleted, data, author, project_id FROM team_records"
                                " WHERE team_id = ? AND record_key = ?",
                                {teamID, key});
    std::optional<Record> record;
    if (rows.next()) {
        record = readRow(rows);
    }
    rows.finish();
    return record;
}

bool TeamSyncStore::put(const QString &teamID, const Record &record)
{
    // Newest wins; versions of the same second are ordered as account sync orders them.
    lockStream(teamID);
    // author and projectID take no part in the judgement: a version with the same date and data as
    // the stored one is Same, and the stored author stays.
    const auto stored = get(teamID, record.key);
    const auto verdict = stored ? std::optional(SyncStore::judge(stored->modified, SyncStore::tieOrder(stored->deleted, stored->data),
                                                                 record.modified, SyncStore::tieOrder(record.deleted, record.data)))
                                : std::nullopt;
    if (verdict == SyncStore::Verdict::Same || verdict == SyncStore::Verdict::Older) {
        return false;
    }
    const qint64 seq = nextSeq(teamID);
    if (verdict == SyncStore::Verdict::Keep) {
        // The sender holds a version of the same second that lost: the stored one goes out again, to the sender too.
        m_db.exec("UPDATE team_records SET seq = ? WHERE team_id = ? AND record_key = ?", {seq, teamID, record.key});
        return false;
    }
    m_db.exec("INSERT INTO team_records (team_id, record_key, modified, deleted, data, author, project_id, seq)"
              " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
              " ON CONFLICT (team_id, record_key) DO UPDATE SET modified = excluded.modified, deleted = excluded.deleted,"
              " data = excluded.data, author = excluded.author, project_id = excluded.project_id, seq = excluded.seq",
              {teamID, record.key, record.modified, record.deleted, optionalText(record.data), record.author,
               optionalText(record.projectID), seq});
    return true;
}

bool TeamSyncStore::hasLiveProject(const QString &teamID, const QString &projectID)
{
    // The identifier p1 is looked up under the key project:p1. A tombstone keeps its row, hence
    // the test on deleted.
    return !m_db.scalar("SELECT 1 FROM team_records WHERE team_id = ? AND record_key = ? AND NOT deleted",
                        {teamID, QString(QStringLiteral("project:") + projectID)})
                .isNull();
}

TeamSyncStore::Page TeamSyncStore::changesAfter(const QString &teamID, qint64 since, int maxRecords, qint64 maxDataBytes)
{
    const qint64 newest = lastSeq(teamID);
    QSqlQuery &rows = m_db.exec("SELECT record_key, modified, deleted, data, author, project_id, seq FROM team_records"
                                " WHERE team_id = ? AND seq > ? ORDER BY seq LIMIT ?",
                                {teamID, since, maxRecords + 1});
    Page page;
    // 6 is the position of seq in the SELECT, just past the six columns readRow takes.
    page.records = readChangePage<Record>(rows, 6, maxRecords, maxDataBytes, since, newest, page.cursor, readRow);
    return page;
}

void TeamSyncStore::resendSessions(const QString &teamID)
{
    // The keys are gathered first because the updates change seq, the very column the query sorts
    // by. Going through them in the old order keeps their sequence: with last_seq at 12, sessions
    // at 3, 5 and 9 become 13, 14 and 15.
    QStringList keys;
    QSqlQuery &rows = m_db.exec("SELECT record_key FROM team_records WHERE team_id = ? AND record_key LIKE 'session:%' ORDER BY seq", {teamID});
    while (rows.next()) {
        keys.append(rows.value(0).toString());
    }
    rows.finish();
    for (const QString &key : keys) {
        const qint64 seq = nextSeq(teamID);
        m_db.exec("UPDATE team_records SET seq = ? WHERE team_id = ? AND record_key = ?", {seq, teamID, key});
    }
}

// A team exactly at its limit is not read-only: with a limit of 10, ten members give false and
// eleven give true. An unknown team gives false.
bool TeamSyncStore::readOnly(const QString &teamID)
{
    const QVariant limit = m_db.scalar("SELECT people_limit FROM teams WHERE id = ?", {teamID});
    if (limit.isNull()) {
        return false;
    }
    return m_db.scalar("SELECT COUNT(*) FROM team_members WHERE team_id = ?", {teamID}).toLongLong() > limit.toLongLong();
}

} // namespace wls
