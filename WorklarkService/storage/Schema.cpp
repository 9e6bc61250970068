#include "Schema.h"

#include "Database.h"
#include "ServiceLog.h"
#include "auth/BearerKeys.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QStringList>

#include <functional>

namespace wls::Schema {

namespace {

struct Migration
{
    int version;
    QStringList statements;
    // What SQL alone can't do on both databases, run after the statements in the same transaction.
    std::function<void(Database &)> then = {};
};

// Invitation tokens were kept as mailed; now only their hash is, the same hash the
// service looks them up by, so invitations already sent keep working.
void hashInviteTokens(Database &database)
{
    QList<std::pair<QString, QString>> rows;
    QSqlQuery &query = database.exec("SELECT id, token_hash FROM team_invites");
    while (query.next()) {
        rows.append({query.value(0).toString(), query.value(1).toString()});
    }
    query.finish();
    for (const auto &[id, token] : rows) {
        database.exec("UPDATE team_invites SET token_hash = ? WHERE id = ?", {BearerKeys::hashHex(token.toUtf8()), id});
    }
}

// Times are milliseconds since 1970 (UTC); identifiers are UUID texts.
const QList<Migration> &migrations()
{
    static const QList<Migration> list {
        {1,
         {
             QStringLiteral("CREATE TABLE accounts ("
                            " id TEXT PRIMARY KEY,"
                            " email TEXT NOT NULL UNIQUE,"
                            " name TEXT,"
                            " photo TEXT,"
                            " apple BOOLEAN NOT NULL DEFAULT FALSE,"
                            " news BOOLEAN,"
                            " admin BOOLEAN NOT NULL DEFAULT FALSE,"
                            " created BIGINT NOT NULL)"),
             QStringLiteral("CREATE TABLE account_keys ("
                            " selector TEXT PRIMARY KEY,"
                            " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
                            " secret_hash TEXT NOT NULL,"
                            " device TEXT NOT NULL,"
                            " created BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX account_keys_account ON account_keys(account_id)"),
             QStringLiteral("CREATE TABLE sign_in_codes ("
                            " id TEXT PRIMARY KEY,"
                            " email TEXT NOT NULL,"
                            " salt TEXT NOT NULL,"
                            " code_hash TEXT NOT NULL,"
                            " tries INTEGER NOT NULL DEFAULT 0,"
                            " created BIGINT NOT NULL,"
                            " expires BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX sign_in_codes_email ON sign_in_codes(email, created)"),
             // A friend's row outlives the friend's account: the credit was earned.
             QStringLiteral("CREATE TABLE referrals ("
                            " friend_id TEXT PRIMARY KEY,"
                            " referrer_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
                            " kept BOOLEAN NOT NULL DEFAULT FALSE,"
                            " earned_cents BIGINT NOT NULL DEFAULT 0,"
                            " paid_cents BIGINT NOT NULL DEFAULT 0,"
                            " created BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX referrals_referrer ON referrals(referrer_id)"),
             QStringLiteral("CREATE TABLE teams ("
                            " id TEXT PRIMARY KEY,"
                            " name TEXT NOT NULL,"
                            " open_hours BOOLEAN,"
                            " created BIGINT NOT NULL)"),
             QStringLiteral("CREATE TABLE team_members ("
                            " team_id TEXT NOT NULL REFERENCES teams(id) ON DELETE CASCADE,"
                            " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
                            " role TEXT NOT NULL,"
                            " joined BIGINT NOT NULL,"
                            " PRIMARY KEY (team_id, account_id))"),
             QStringLiteral("CREATE INDEX team_members_account ON team_members(account_id)"),
             QStringLiteral("CREATE TABLE team_invites ("
                            " id TEXT PRIMARY KEY,"
                            " team_id TEXT NOT NULL REFERENCES teams(id) ON DELETE CASCADE,"
                            " email TEXT NOT NULL,"
                            " token TEXT NOT NULL UNIQUE,"
                            " from_account TEXT REFERENCES accounts(id) ON DELETE SET NULL,"
                            " created BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX team_invites_email ON team_invites(email)"),
         }},
        {2,
         {
             // Invitations last a week and are kept once used, so a second use can be told apart.
             QStringLiteral("ALTER TABLE team_invites ADD COLUMN expires BIGINT NOT NULL DEFAULT 0"),
             QStringLiteral("ALTER TABLE team_invites ADD COLUMN used BIGINT"),
             QStringLiteral("CREATE INDEX team_invites_team ON team_invites(team_id, created)"),
             // A browser sign-in between its start and the provider's answer.
             QStringLiteral("CREATE TABLE oauth_attempts ("
                            " state TEXT PRIMARY KEY,"
                            " provider TEXT NOT NULL,"
                            " challenge TEXT NOT NULL,"
                            " nonce TEXT NOT NULL,"
                            " verifier TEXT NOT NULL,"
                            " expires BIGINT NOT NULL)"),
             // The one-time code the program trades, with the verifier, for a key.
             QStringLiteral("CREATE TABLE handoffs ("
                            " code_hash TEXT PRIMARY KEY,"
                            " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
                            " challenge TEXT NOT NULL,"
                            " expires BIGINT NOT NULL)"),
         }},
        // Account sync: the newest version of each record and a cursor per account.
        {3,
         {
             QStringLiteral("CREATE TABLE sync_cursors ("
                            " account_id TEXT PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,"
                            " last_seq BIGINT NOT NULL)"),
             QStringLiteral("CREATE TABLE sync_records ("
                            " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
                            " record_key TEXT NOT NULL,"
                            " modified DOUBLE PRECISION NOT NULL,"
                            " deleted BOOLEAN NOT NULL,"
                            " data TEXT,"
                            " seq BIGINT NOT NULL,"
                            " PRIMARY KEY (account_id, record_key))"),
             QStringLiteral("CREATE INDEX sync_records_seq ON sync_records(account_id, seq)"),
             QStringLiteral("CREATE TABLE sync_computers ("
                            " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
                            " mac TEXT NOT NULL,"
                            " name TEXT NOT NULL,"
                            " synced BIGINT NOT NULL,"
                            " PRIMARY KEY (account_id, mac))"),
         }},
        {4,
         {
             // Bug reports from the program, newest first in the staff console.
             QStringLiteral("CREATE TABLE bug_reports ("
                            " id TEXT PRIMARY KEY,"
                            " happened TEXT NOT NULL,"
                            " expected TEXT NOT NULL,"
                            " version TEXT NOT NULL,"
                            " system TEXT NOT NULL,"
                            " reply_to TEXT NOT NULL,"
                            " machine TEXT NOT NULL,"
                            " log TEXT,"
                            " crash TEXT,"
                            " remote TEXT NOT NULL,"
                            " received BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX bug_reports_received ON bug_reports(received)"),
         }},
        // Staff logins: the password and authenticator secret an operator set with
        // "worklark-service staff", the passes issued to staff computers, mailed codes
        // and failed tries (login attempts are limited per account).
        {5,
         {
             QStringLiteral("CREATE TABLE staff ("
                            " account_id TEXT PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,"
                            " password_salt TEXT NOT NULL,"
                            " password_hash TEXT NOT NULL,"
                            " app_secret TEXT,"
                            " app_last_step BIGINT NOT NULL DEFAULT 0,"
                            " created BIGINT NOT NULL)"),
             QStringLiteral("CREATE TABLE staff_passes ("
                            " selector TEXT PRIMARY KEY,"
                            " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
                            " secret_hash TEXT NOT NULL,"
                            " created BIGINT NOT NULL,"
                            " expires BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX staff_passes_account ON staff_passes(account_id)"),
             QStringLiteral("CREATE TABLE staff_codes ("
                            " account_id TEXT PRIMARY KEY REFERENCES accounts(id) ON DELETE CASCADE,"
                            " salt TEXT NOT NULL,"
                            " code_hash TEXT NOT NULL,"
                            " tries INTEGER NOT NULL DEFAULT 0,"
                            " expires BIGINT NOT NULL)"),
             QStringLiteral("CREATE TABLE staff_failures ("
                            " account_id TEXT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
                            " at BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX staff_failures_account ON staff_failures(account_id, at)"),
         }},
        // Team sync: the newest version of each shared record per team, who wrote it,
        // and a cursor per team. A team with more members than its people limit takes
        // no records until it is back within it.
        {6,
         {
             QStringLiteral("ALTER TABLE teams ADD COLUMN people_limit INTEGER"),
             QStringLiteral("CREATE TABLE team_cursors ("
                            " team_id TEXT PRIMARY KEY REFERENCES teams(id) ON DELETE CASCADE,"
                            " last_seq BIGINT NOT NULL)"),
             QStringLiteral("CREATE TABLE team_records ("
                            " team_id TEXT NOT NULL REFERENCES teams(id) ON DELETE CASCADE,"
                            " record_key TEXT NOT NULL,"
                            " modified DOUBLE PRECISION NOT NULL,"
                            " deleted BOOLEAN NOT NULL,"
                            " data TEXT,"
                            " author TEXT NOT NULL,"
                            " project_id TEXT,"
                            " seq BIGINT NOT NULL,"
                            " PRIMARY KEY (team_id, record_key))"),
             QStringLiteral("CREATE INDEX team_records_seq ON team_records(team_id, seq)"),
         }},
        // What the staff console reads and changes: a people limit for every team (10, or
        // its present size when it is larger, so no team turns read-only), when an account
        // said yes to news, when a computer first synced, and the web site's own lists
        // (downloads, Windows votes, people who left their address, referral payouts, mail
        // received at the maker's domain).
        {7,
         {
             QStringLiteral("UPDATE teams SET people_limit = CASE"
                            " WHEN (SELECT COUNT(*) FROM team_members m WHERE m.team_id = teams.id) > 10"
                            " THEN (SELECT COUNT(*) FROM team_members m WHERE m.team_id = teams.id) ELSE 10 END"
                            " WHERE people_limit IS NULL"),
             QStringLiteral("ALTER TABLE accounts ADD COLUMN news_at BIGINT"),
             QStringLiteral("ALTER TABLE sync_computers ADD COLUMN first_synced BIGINT"),
             QStringLiteral("UPDATE sync_computers SET first_synced = synced"),
             QStringLiteral("CREATE TABLE downloads ("
                            " id TEXT PRIMARY KEY,"
                            " visitor TEXT NOT NULL,"
                            " device TEXT NOT NULL,"
                            " anyway BOOLEAN NOT NULL DEFAULT FALSE,"
                            " tap BOOLEAN NOT NULL DEFAULT FALSE,"
                            " came_from TEXT,"
                            " country TEXT,"
                            " at BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX downloads_at ON downloads(at)"),
             QStringLiteral("CREATE TABLE windows_votes ("
                            " id TEXT PRIMARY KEY,"
                            " email TEXT,"
                            " country TEXT,"
                            " from_windows BOOLEAN NOT NULL DEFAULT FALSE,"
                            " at BIGINT NOT NULL)"),
             QStringLiteral("CREATE TABLE people ("
                            " id TEXT PRIMARY KEY,"
                            " email TEXT NOT NULL,"
                            " name TEXT,"
                            " kind TEXT NOT NULL,"
                            " source TEXT,"
                            " ref TEXT,"
                            " note TEXT,"
                            " off BOOLEAN NOT NULL DEFAULT FALSE,"
                            " launch_mailed BIGINT,"
                            " at BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX people_at ON people(at)"),
             // Name, e-mail address and IBAN are copied at the request: the statement keeps
             // what was paid to whom even when the account changes or goes.
             QStringLiteral("CREATE TABLE payouts ("
                            " id TEXT PRIMARY KEY,"
                            " account_id TEXT REFERENCES accounts(id) ON DELETE SET NULL,"
                            " name TEXT NOT NULL,"
                            " email TEXT NOT NULL,"
                            " iban TEXT NOT NULL,"
                            " amount_cents BIGINT NOT NULL,"
                            " asked BIGINT NOT NULL,"
                            " paid BIGINT,"
                            " number INTEGER UNIQUE)"),
             QStringLiteral("CREATE TABLE inbox_mail ("
                            " id TEXT PRIMARY KEY,"
                            " sender TEXT NOT NULL,"
                            " recipients TEXT NOT NULL,"
                            " copied TEXT NOT NULL DEFAULT '',"
                            " subject TEXT NOT NULL,"
                            " body_text TEXT,"
                            " body_html TEXT,"
                            " files TEXT NOT NULL DEFAULT '[]',"
                            " received BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX inbox_mail_received ON inbox_mail(received)"),
         }},
        // Invitation tokens are kept only as their hash.
        {8, {QStringLiteral("ALTER TABLE team_invites RENAME COLUMN token TO token_hash")}, hashInviteTokens},
        // Mail waiting to be handed on, as composed; the mail queue works it off.
        {9,
         {
             QStringLiteral("CREATE TABLE mail_queue ("
                            " id TEXT PRIMARY KEY,"
                            " message TEXT NOT NULL,"
                            " tries INTEGER NOT NULL,"
                            " next_try BIGINT NOT NULL,"
                            " created BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX mail_queue_next_try ON mail_queue(next_try)"),
         }},
        // What callers did lately, for the limits per client address and per account.
        {10,
         {
             QStringLiteral("CREATE TABLE rate_hits (bucket TEXT NOT NULL, at BIGINT NOT NULL)"),
             QStringLiteral("CREATE INDEX rate_hits_bucket ON rate_hits(bucket, at)"),
             QStringLiteral("CREATE INDEX rate_hits_at ON rate_hits(at)"),
         }},
        // The staff pages' look-ups: a computer's bug reports by the 16-character machine id
        // the sync names it by (kept beside the whole one a report carries), computers by
        // when they last synced, an account by its address as the web site's people have
        // it. Without them each page's cost grew with the square of the accounts.
        {11,
         {
             QStringLiteral("ALTER TABLE bug_reports ADD COLUMN mac TEXT NOT NULL DEFAULT ''"),
             QStringLiteral("UPDATE bug_reports SET mac = SUBSTR(machine, 1, 16)"),
             QStringLiteral("CREATE INDEX bug_reports_mac ON bug_reports(mac, received)"),
             QStringLiteral("CREATE INDEX sync_computers_synced ON sync_computers(synced)"),
             QStringLiteral("CREATE INDEX accounts_email_lower ON accounts(LOWER(email))"),
         }},
        // Which process is handing a mail on, so that a start can give back what a
        // process that died had claimed.
        {12,
         {
             QStringLiteral("ALTER TABLE mail_queue ADD COLUMN claimed_by TEXT"),
         }},
    };
    return list;
}

int currentVersion(Database &database)
{
    return database.scalar("SELECT COALESCE(MAX(version), 0) FROM schema_version").toInt();
}

} // namespace

int latestVersion()
{
    return migrations().constLast().version;
}

namespace {

// Processes that share a PostgreSQL database and start together take turns: the first
// brings the schema up to date while the others wait here, then find nothing to do.
// Even CREATE TABLE IF NOT EXISTS fails when two run it at once. (SQLite takes a
// writer at a time anyway.)
class MigrationLock
{
public:
    explicit MigrationLock(Database &database)
        : m_database(database)
    {
        if (m_database.isPostgres()) {
            m_database.scalar("SELECT pg_advisory_lock(7273766)");
        }
    }
    ~MigrationLock()
    {
        if (!m_database.isPostgres()) {
            return;
        }
        try {
            m_database.scalar("SELECT pg_advisory_unlock(7273766)");
        } catch (const StorageError &) {
            // The connection is gone, and the lock with it.
        }
    }
    MigrationLock(const MigrationLock &) = delete;
    MigrationLock &operator=(const MigrationLock &) = delete;

private:
    Database &m_database;
};

} // namespace

void migrate(Database &database)
{
    const MigrationLock lock(database);
    database.execOnce(QStringLiteral("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER PRIMARY KEY, applied BIGINT NOT NULL)"));
    for (const Migration &migration : migrations()) {
        const bool applied = database.transaction([&] {
            if (currentVersion(database) >= migration.version) {
                return false;
            }
            for (const QString &statement : migration.statements) {
                database.execOnce(statement);
            }
            if (migration.then) {
                migration.then(database);
            }
            database.exec("INSERT INTO schema_version (version, applied) VALUES (?, ?)",
                          {migration.version, QDateTime::currentMSecsSinceEpoch()});
            return true;
        });
        if (applied) {
            ServiceLog::line(QStringLiteral("Database brought to schema version ") + QString::number(migration.version));
        }
    }
    const int found = database.transaction([&] { return currentVersion(database); });
    if (found > latestVersion()) {
        throw StorageError(QStringLiteral("The database has schema version ") + QString::number(found)
                               + QStringLiteral(", newer than this service knows (")
                               + QString::number(latestVersion()) + QStringLiteral("). Run the newer service."),
                           false);
    }
}

} // namespace wls::Schema
