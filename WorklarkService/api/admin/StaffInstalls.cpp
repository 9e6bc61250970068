#include "StaffAction.h"
#include "StaffJson.h"

#include "storage/Database.h"

#include <QJsonArray>

namespace wls::StaffActions {

using StaffJson::dayMs;

// A computer is known from its account's sync; its version is the one its newest bug
// report named, and its problems are its bug reports of the last 30 days.
ApiReply installs(StaffContext &context, const QJsonObject &body)
{
    const QString filter = body.value(QLatin1String("filter")).toString();
    if (!filter.isEmpty() && filter != QLatin1String("quiet")) {
        return ApiReply::badRequest(QStringLiteral("The field \"filter\" must be empty or \"quiet\""));
    }
    // "Gone quiet" means not seen for 30 days; the full list has everything seen since 1970.
    const qint64 lastBefore = filter.isEmpty() ? std::numeric_limits<qint64>::max() : context.now - 30 * dayMs;
    QJsonArray list;
    // A report carries the whole machine identifier and, as mac, its first 16 characters,
    // which the sync names the computer by.
    QSqlQuery &rows = context.db.exec(
        "SELECT c.mac, a.email, COALESCE(c.first_synced, c.synced), c.synced,"
        " (SELECT b.version FROM bug_reports b WHERE b.mac = c.mac AND b.version <> ''"
        "  ORDER BY b.received DESC LIMIT 1),"
        " (SELECT COUNT(*) FROM bug_reports b WHERE b.mac = c.mac AND b.received >= ?)"
        " FROM sync_computers c JOIN accounts a ON a.id = c.account_id WHERE c.synced < ?"
        " ORDER BY c.synced DESC, c.mac LIMIT 2000",
        {context.now - 30 * dayMs, lastBefore});
    while (rows.next()) {
        list.append(QJsonObject {
            {QStringLiteral("mac"), rows.value(0).toString()},
            {QStringLiteral("email"), rows.value(1).toString()},
            {QStringLiteral("state"), QStringLiteral("syncing")},
            {QStringLiteral("first_seen"), StaffJson::time(rows.value(2))},
            {QStringLiteral("last_seen"), StaffJson::time(rows.value(3))},
            {QStringLiteral("version"), StaffJson::nullableText(rows.value(4))},
            {QStringLiteral("problems"), rows.value(5).toLongLong()},
        });
    }
    rows.finish();
    return ApiReply::ok({{QStringLiteral("installs"), list}});
}

} // namespace wls::StaffActions
