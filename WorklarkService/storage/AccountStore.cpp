#include "AccountStore.h"

#include "Database.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QUuid>

namespace wls {

namespace {

QJsonValue textOrNull(const QVariant &value)
{
    return value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value.toString());
}

QJsonValue boolOrNull(const QVariant &value)
{
    return value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value.toBool());
}

QVariant nullableText(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant(QMetaType(QMetaType::QString));
}

qint64 nowMilliseconds()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

AccountStore::AccountStore(Database &database)
    : m_db(database)
{
}

std::optional<AccountStore::StoredKey> AccountStore::key(const QString &selector)
{
    QSqlQuery &query = m_db.exec("SELECT account_id, secret_hash FROM account_keys WHERE selector = ?", {selector});
    if (!query.next()) {
        return std::nullopt;
    }
    StoredKey stored {query.value(0).toString(), query.value(1).toString()};
    query.finish();
    return stored;
}

void AccountStore::addKey(const QString &selector, const QString &accountID, const QString &secretHash, const QString &device)
{
    m_db.exec("INSERT INTO account_keys (selector, account_id, secret_hash, device, created) VALUES (?, ?, ?, ?, ?)",
              {selector, accountID, secretHash, device, nowMilliseconds()});
}

void AccountStore::removeKey(const QString &selector)
{
    m_db.exec("DELETE FROM account_keys WHERE selector = ?", {selector});
}

QList<AccountStore::KeyRow> AccountStore::keysOf(const QString &accountID)
{
    QList<KeyRow> keys;
    QSqlQuery &rows = m_db.exec("SELECT selector, device, created FROM account_keys WHERE account_id = ? ORDER BY created, selector", {accountID});
    while (rows.next()) {
        keys.append({rows.value(0).toString(), rows.value(1).toString(), rows.value(2).toLongLong()});
    }
    rows.finish();
    return keys;
}

void AccountStore::removeKeyOf(const QString &accountID, const QString &selector)
{
    m_db.exec("DELETE FROM account_keys WHERE selector = ? AND account_id = ?", {selector, accountID});
}

std::optional<QString> AccountStore::accountWithEmail(const QString &email)
{
    const QVariant id = m_db.scalar("SELECT id FROM accounts WHERE email = ?", {email});
    if (id.isNull()) {
        return std::nullopt;
    }
    return id.toString();
}

QString AccountStore::createAccount(const QString &email)
{
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_db.exec("INSERT INTO accounts (id, email, created) VALUES (?, ?, ?)", {id, email, nowMilliseconds()});
    return id;
}

bool AccountStore::exists(const QString &accountID)
{
    return !m_db.scalar("SELECT 1 FROM accounts WHERE id = ?", {accountID}).isNull();
}

namespace {

// The account, its teams and the invitations waiting for it as the rows of one statement
// (a round trip each would be six for "me"): kind 0 is the account, 1 a team, 2 an
// invitation, in the order the client lists them. Columns: kind, order, order, then
// texts t1 to t5, flags f1 to f3 (0, 1 or null) and a count. An invitation is named by
// its token's stored hash (the token itself isn't kept): join takes that from the
// account the invitation went to, and from nobody else.
// The account's own row (kind 0) of the statement below.
QByteArray accountRow(const char *digest)
{
    return "SELECT 0, 0, '', " + QByteArray(digest) + ", a.id, a.email, a.name, a.photo,"
           " CASE WHEN a.apple THEN 1 ELSE 0 END, CASE WHEN a.news IS NULL THEN NULL WHEN a.news THEN 1 ELSE 0 END,"
           " CASE WHEN a.admin THEN 1 ELSE 0 END, NULL";
}

QByteArray accountRowsStatement(const char *source, const char *found, const char *digest)
{
    const QByteArray from = QByteArray(source);
    const QByteArray where = QByteArray(" WHERE ") + found;
    return accountRow(digest) + " FROM " + from + where +
           " UNION ALL SELECT 1, t.created, t.id, t.id, t.name, m.role, NULL, NULL, NULL,"
           " CASE WHEN t.open_hours IS NULL THEN NULL WHEN t.open_hours THEN 1 ELSE 0 END, NULL,"
           " (SELECT COUNT(*) FROM team_members c WHERE c.team_id = t.id)"
           " FROM " + from + " JOIN team_members m ON m.account_id = a.id JOIN teams t ON t.id = m.team_id" + where +
           " UNION ALL SELECT 2, i.created, i.id, i.token_hash, t.name, f.name, NULL, NULL, NULL, NULL, NULL, NULL"
           " FROM " + from + " JOIN team_invites i ON i.email = a.email AND i.used IS NULL"
           " AND NOT EXISTS (SELECT 1 FROM team_members m WHERE m.team_id = i.team_id AND m.account_id = a.id)"
           " JOIN teams t ON t.id = i.team_id LEFT JOIN accounts f ON f.id = i.from_account" + where +
           " ORDER BY 1, 2, 3";
}

// Whether the account is in a team or has an invitation waiting: the account's own row
// doesn't tell all of it then.
constexpr char accountOwnOnly[] = "EXISTS (SELECT 1 FROM team_members m WHERE m.account_id = a.id)"
                                  " OR EXISTS (SELECT 1 FROM team_invites i WHERE i.email = a.email AND i.used IS NULL)";
constexpr char keyedAccountSource[] = " FROM account_keys k JOIN accounts a ON a.id = k.account_id";

AccountStore::KeyedAccount accountOfRow(const QSqlQuery &row)
{
    AccountStore::KeyedAccount found {row.value(3).toString(), row.value(4).toString(), {}};
    found.account = {
        {QStringLiteral("id"), row.value(4).toString()},
        {QStringLiteral("email"), row.value(5).toString()},
        {QStringLiteral("name"), textOrNull(row.value(6))},
        {QStringLiteral("apple"), row.value(8).toInt() != 0},
        {QStringLiteral("photo"), textOrNull(row.value(7))},
        {QStringLiteral("news"), boolOrNull(row.value(9))},
        {QStringLiteral("admin"), row.value(10).toInt() != 0},
    };
    return found;
}

std::optional<AccountStore::KeyedAccount> readAccountRows(QSqlQuery &rows)
{
    std::optional<AccountStore::KeyedAccount> found;
    QJsonArray teams;
    QJsonArray invites;
    while (rows.next()) {
        const int kind = rows.value(0).toInt();
        if (kind == 0) {
            found = accountOfRow(rows);
        } else if (kind == 1) {
            teams.append(QJsonObject {
                {QStringLiteral("id"), rows.value(3).toString()},
                {QStringLiteral("name"), rows.value(4).toString()},
                {QStringLiteral("role"), rows.value(5).toString()},
                {QStringLiteral("open_hours"), boolOrNull(rows.value(9))},
                {QStringLiteral("members"), rows.value(11).toLongLong()},
            });
        } else {
            invites.append(QJsonObject {
                {QStringLiteral("token"), rows.value(3).toString()},
                {QStringLiteral("team"), rows.value(4).toString()},
                {QStringLiteral("from"), textOrNull(rows.value(5))},
            });
        }
    }
    rows.finish();
    if (found) {
        found->account.insert(QStringLiteral("teams"), teams);
        found->account.insert(QStringLiteral("invites"), invites);
    }
    return found;
}

} // namespace

std::optional<QJsonObject> AccountStore::accountJson(const QString &accountID)
{
    static const QByteArray statement = accountRowsStatement("accounts a", "a.id = ?", "NULL");
    const auto found = readAccountRows(m_db.exec(statement.constData(), {accountID, accountID, accountID}));
    return found ? std::optional(found->account) : std::nullopt;
}

std::optional<AccountStore::KeyedAccount> AccountStore::accountForKey(const QString &selector)
{
    // Most accounts are in no team and have no invitation waiting. Their own row says so,
    // and only the others pay for gathering teams and invitations, which costs the database
    // more than the rest of the request; that statement reads everything again, so what is
    // answered is still one consistent state.
    static const QByteArray own = accountRow("k.secret_hash") + ", " + accountOwnOnly + keyedAccountSource + " WHERE k.selector = ?";
    QSqlQuery &row = m_db.exec(own.constData(), {selector});
    if (!row.next()) {
        row.finish();
        return std::nullopt;
    }
    if (!row.value(12).toBool()) {
        KeyedAccount found = accountOfRow(row);
        row.finish();
        found.account.insert(QStringLiteral("teams"), QJsonArray());
        found.account.insert(QStringLiteral("invites"), QJsonArray());
        return found;
    }
    row.finish();
    static const QByteArray statement = accountRowsStatement("account_keys k JOIN accounts a ON a.id = k.account_id", "k.selector = ?", "k.secret_hash");
    return readAccountRows(m_db.exec(statement.constData(), {selector, selector, selector}));
}

QHash<QString, std::optional<AccountStore::KeyedAccount>> AccountStore::accountsForKeys(const QStringList &selectors)
{
    QHash<QString, std::optional<KeyedAccount>> found;
    for (const QString &selector : selectors) {
        found.insert(selector, std::nullopt);
    }
    // Always as many selectors, the missing ones empty (no key has an empty selector): the
    // statement's one plan then suits every call. With a list of varying length PostgreSQL
    // plans each call anew, which costs many times what running it does. There each key is
    // looked up as accountForKey does, whatever the number of keys (a list in a condition
    // has the planner read every key when it takes the table for small); SQLite has no
    // lateral join, and takes the list.
    static const QByteArray statements[2] = {
        [] {
            QByteArray text = accountRow("k.secret_hash") + ", " + accountOwnOnly + ", k.selector" + keyedAccountSource + " WHERE k.selector IN (?";
            for (int i = 1; i < keysPerStatement; ++i) {
                text += ", ?";
            }
            text += ')';
            return text;
        }(),
        [] {
            QByteArray text = "SELECT x.* FROM unnest(CAST(ARRAY[?";
            for (int i = 1; i < keysPerStatement; ++i) {
                text += ", ?";
            }
            text += "] AS TEXT[])) AS s(selector) CROSS JOIN LATERAL (" + accountRow("k.secret_hash") + ", " + accountOwnOnly + ", k.selector"
                + keyedAccountSource + " WHERE k.selector = s.selector OFFSET 0) x";
            return text;
        }(),
    };
    const QByteArray &statement = statements[m_db.isPostgres() ? 1 : 0];
    for (qsizetype first = 0; first < selectors.size(); first += keysPerStatement) {
        QList<QVariant> values;
        for (qsizetype i = first; i < first + keysPerStatement; ++i) {
            values.append(i < selectors.size() ? selectors.at(i) : QStringLiteral(""));
        }
        QSqlQuery &rows = m_db.exec(statement.constData(), values);
        while (rows.next()) {
            const QString selector = rows.value(13).toString();
            if (rows.value(12).toBool()) {
                found.remove(selector);
                continue;
            }
            KeyedAccount account = accountOfRow(rows);
            account.account.insert(QStringLiteral("teams"), QJsonArray());
            account.account.insert(QStringLiteral("invites"), QJsonArray());
            found.insert(selector, std::move(account));
        }
        rows.finish();
    }
    return found;
}

void AccountStore::setName(const QString &accountID, const std::optional<QString> &name)
{
    m_db.exec("UPDATE accounts SET name = ? WHERE id = ?", {nullableText(name), accountID});
}

void AccountStore::setPhoto(const QString &accountID, const std::optional<QString> &photoBase64)
{
    m_db.exec("UPDATE accounts SET photo = ? WHERE id = ?", {nullableText(photoBase64), accountID});
}

void AccountStore::setNews(const QString &accountID, bool on)
{
    m_db.exec("UPDATE accounts SET news = ? WHERE id = ?", {on, accountID});
    // The staff's news list says since when; saying yes again keeps the first date.
    if (on) {
        m_db.exec("UPDATE accounts SET news_at = ? WHERE id = ? AND news_at IS NULL", {QDateTime::currentMSecsSinceEpoch(), accountID});
    } else {
        m_db.exec("UPDATE accounts SET news_at = NULL WHERE id = ?", {accountID});
    }
}

bool AccountStore::ownsTeam(const QString &accountID)
{
    return !m_db.scalar("SELECT 1 FROM team_members WHERE account_id = ? AND role = 'owner'", {accountID}).isNull();
}

void AccountStore::deleteAccount(const QString &accountID)
{
    // Keys, memberships and the account's own referral credit go with it (cascades).
    m_db.exec("DELETE FROM accounts WHERE id = ?", {accountID});
}

AccountStore::Referrals AccountStore::referrals(const QString &accountID)
{
    Referrals totals;
    QSqlQuery &rows = m_db.exec("SELECT kept, earned_cents, paid_cents, created FROM referrals WHERE referrer_id = ? ORDER BY created",
                                {accountID});
    while (rows.next()) {
        totals.earnedCents += rows.value(1).toLongLong();
        totals.paidCents += rows.value(2).toLongLong();
        totals.friends.append(QJsonObject {
            {QStringLiteral("kept"), rows.value(0).toBool()},
            {QStringLiteral("since"), QDateTime::fromMSecsSinceEpoch(rows.value(3).toLongLong(), Qt::UTC).toString(Qt::ISODate)},
        });
    }
    return totals;
}

AccountStore::Sent AccountStore::codesSince(const QString &email, qint64 since)
{
    QSqlQuery &row = m_db.exec("SELECT COUNT(*), MIN(created) FROM sign_in_codes WHERE email = ? AND created > ?", {email, since});
    Sent sent;
    if (row.next()) {
        sent = {row.value(0).toInt(), row.value(1).toLongLong()};
    }
    row.finish();
    return sent;
}

void AccountStore::addCode(const QString &email, const QString &salt, const QString &codeHash, qint64 now, qint64 expires)
{
    m_db.exec("INSERT INTO sign_in_codes (id, email, salt, code_hash, tries, created, expires) VALUES (?, ?, ?, ?, 0, ?, ?)",
              {QUuid::createUuid().toString(QUuid::WithoutBraces), email, salt, codeHash, now, expires});
}

std::optional<AccountStore::Code> AccountStore::newestCode(const QString &email)
{
    QSqlQuery &query = m_db.exec(
        "SELECT id, salt, code_hash, tries, expires FROM sign_in_codes WHERE email = ? ORDER BY created DESC, id LIMIT 1", {email});
    if (!query.next()) {
        return std::nullopt;
    }
    Code code {query.value(0).toString(), query.value(1).toString(), query.value(2).toString(), query.value(3).toInt(),
               query.value(4).toLongLong()};
    query.finish();
    return code;
}

void AccountStore::countTry(const QString &codeID)
{
    m_db.exec("UPDATE sign_in_codes SET tries = tries + 1 WHERE id = ?", {codeID});
}

void AccountStore::removeCodes(const QString &email)
{
    m_db.exec("DELETE FROM sign_in_codes WHERE email = ?", {email});
}

void AccountStore::removeCodesBefore(qint64 time)
{
    m_db.exec("DELETE FROM sign_in_codes WHERE expires < ?", {time});
}

} // namespace wls
