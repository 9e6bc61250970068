/*
 * Answers the staff console's account search with one JSON object per matching account, holding
 * its teams, devices and syncing computers. The accounts are read first, into a list whose order
 * is the order of the reply, with a hash from account ID to list position. Three further queries
 * repeat the same search on the side tables and hang their rows on the listed accounts through
 * that hash. The reply is put together only after the last of them, because each pass may still
 * add to an account.
 */
#include "StaffAction.h"
#include "StaffJson.h"

#include "storage/Database.h"

#include <QHash>
#include <QJsonArray>

namespace wls::StaffActions {

namespace {

// The newest accounts that match, at most this many: the page is for finding
// someone, and a list of tens of thousands helps nobody.
constexpr int maxAccounts = 500;

// One account while its parts are gathered. The arrays stay apart from the object until the end,
// since inserting an array into a QJsonObject stores its value at that moment and later appends
// would not reach it.
struct Found
{
    QJsonObject account;
    QJsonArray teams;
    QJsonArray macs;
    QJsonArray installs;
    qint64 seen = 0;
};

} // namespace

ApiReply accounts(StaffContext &context, const QJsonObject &body)
{
    // The queries lowercase the columns and name the backslash as escape character, so the pattern
    // has to fit both. A missing search reads as empty text.
    const QString pattern = StaffJson::containsPattern(body.value(QLatin1String("search")).toString().trimmed());
    Database &db = context.db;
    QList<Found> found;
    QHash<QString, qsizetype> byID;
    // The ID breaks ties between equal creation times, so the cut at the limit falls in the same
    // place each time.
    QSqlQuery &rows = db.exec("SELECT id, email, name, apple, news, created FROM accounts"
                              " WHERE LOWER(email) LIKE ? ESCAPE '\\' OR LOWER(COALESCE(name, '')) LIKE ? ESCAPE '\\'"
                              " ORDER BY created DESC, id LIMIT ?",
                              {pattern, pattern, maxAccounts});
    while (rows.next()) {
        Found account;
        account.account = {
            {QStringLiteral("email"), rows.value(1).toString()},
            {QStringLiteral("name"), StaffJson::nullableText(rows.value(2))},
            {QStringLiteral("via"), rows.value(3).toBool() ? QStringLiteral("apple") : QStringLiteral("email")},
            {QStringLiteral("news"), rows.value(4).toBool()},
            {QStringLiteral("created"), StaffJson::time(rows.value(5))},
        };
        // Creation is the earliest sign of life, so an account without keys or computers still has
        // a time. Created at 1000 with a key from 5000 and a sync at 3000, it ends as 5000.
        account.seen = rows.value(5).toLongLong();
        // The size before the append is the new entry's position: 0 for the first account.
        // Positions stay valid when the list grows, where pointers might not.
        byID.insert(rows.value(0).toString(), found.size());
        found.append(account);
    }
    rows.finish();

    // One pass over each side table for all matching accounts, in place of a query per account.
    QSqlQuery &teams = db.exec("SELECT m.account_id, t.name, m.role FROM team_members m JOIN teams t ON t.id = m.team_id"
                               " JOIN accounts a ON a.id = m.account_id"
                               " WHERE LOWER(a.email) LIKE ? ESCAPE '\\' OR LOWER(COALESCE(a.name, '')) LIKE ? ESCAPE '\\'"
                               " ORDER BY t.name, t.id",
                               {pattern, pattern});
    while (teams.next()) {
        // The side queries have no limit, so they can return rows of accounts beyond the cut. With
        // 700 matches, the rows of the 200 unlisted accounts find no position and are dropped.
        if (const auto at = byID.constFind(teams.value(0).toString()); at != byID.cend()) {
            found[*at].teams.append(QJsonObject {{QStringLiteral("name"), teams.value(1).toString()},
                                                 {QStringLiteral("role"), teams.value(2).toString()}});
        }
    }
    teams.finish();
    QSqlQuery &keys = db.exec("SELECT k.account_id, k.device, k.created FROM account_keys k JOIN accounts a ON a.id = k.account_id"
                              " WHERE LOWER(a.email) LIKE ? ESCAPE '\\' OR LOWER(COALESCE(a.name, '')) LIKE ? ESCAPE '\\'"
                              " ORDER BY k.created DESC",
                              {pattern, pattern});
    while (keys.next()) {
        if (const auto at = byID.constFind(keys.value(0).toString()); at != byID.cend()) {
            found[*at].macs.append(QJsonObject {{QStringLiteral("device"), keys.value(1).toString()},
                                                {QStringLiteral("used"), StaffJson::time(keys.value(2))}});
            found[*at].seen = std::max(found[*at].seen, keys.value(2).toLongLong());
        }
    }
    keys.finish();
    QSqlQuery &computers = db.exec(
        "SELECT c.account_id, c.mac, c.synced FROM sync_computers c JOIN accounts a ON a.id = c.account_id"
        " WHERE LOWER(a.email) LIKE ? ESCAPE '\\' OR LOWER(COALESCE(a.name, '')) LIKE ? ESCAPE '\\'"
        " ORDER BY c.synced DESC",
        {pattern, pattern});
    while (computers.next()) {
        if (const auto at = byID.constFind(computers.value(0).toString()); at != byID.cend()) {
            found[*at].installs.append(QJsonObject {{QStringLiteral("mac"), computers.value(1).toString()},
                                                    {QStringLiteral("state"), QStringLiteral("syncing")},
                                                    {QStringLiteral("last"), StaffJson::time(computers.value(2))}});
            found[*at].seen = std::max(found[*at].seen, computers.value(2).toLongLong());
        }
    }
    computers.finish();

    QJsonArray list;
    for (Found &account : found) {
        // An account with no rows in a side table gets an empty array, so the field is present in
        // every entry.
        account.account.insert(QStringLiteral("teams"), account.teams);
        account.account.insert(QStringLiteral("macs"), account.macs);
        account.account.insert(QStringLiteral("installs"), account.installs);
        account.account.insert(QStringLiteral("seen"), StaffJson::time(account.seen));
        list.append(account.account);
    }
    return ApiReply::ok({{QStringLiteral("accounts"), list}});
}

} // namespace wls::StaffActions
