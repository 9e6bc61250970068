/*
 * Lists teams with their owner and size, and sets how many people a team may have. teams() gathers
 * everything in one statement with a subquery per figure; teamLimit() checks its input fully
 * before it writes.
 */
#include "StaffAction.h"
#include "StaffJson.h"

#include "storage/Database.h"

#include <QJsonArray>

#include <cmath>

namespace wls::StaffActions {

namespace {

constexpr int smallestLimit = 1;
// The refusal text in teamLimit() repeats both bounds and has to change with them.
constexpr int largestLimit = 500;

} // namespace

ApiReply teams(StaffContext &context, const QJsonObject &)
{
    QJsonArray list;
    // With several owners the one who joined first is shown, and with none the owner is null. An
    // invite counts only while it is unused and expires after context.now.
    QSqlQuery &rows = context.db.exec(
        "SELECT t.id, t.name, t.people_limit, t.created,"
        " (SELECT a.email FROM team_members m JOIN accounts a ON a.id = m.account_id"
        "  WHERE m.team_id = t.id AND m.role = 'owner' ORDER BY m.joined LIMIT 1),"
        " (SELECT COUNT(*) FROM team_members m WHERE m.team_id = t.id),"
        " (SELECT COUNT(*) FROM team_invites i WHERE i.team_id = t.id AND i.used IS NULL AND i.expires > ?)"
        " FROM teams t ORDER BY t.created DESC, t.id",
        {context.now});
    while (rows.next()) {
        list.append(QJsonObject {
            {QStringLiteral("id"), rows.value(0).toString()},
            {QStringLiteral("name"), rows.value(1).toString()},
            // No limit (a team made before limits, never given one) is null.
            {QStringLiteral("people_limit"), rows.value(2).isNull() ? QJsonValue() : QJsonValue(rows.value(2).toLongLong())},
            {QStringLiteral("created"), StaffJson::time(rows.value(3))},
            {QStringLiteral("owner"), StaffJson::nullableText(rows.value(4))},
            {QStringLiteral("members"), rows.value(5).toLongLong()},
            {QStringLiteral("invites"), rows.value(6).toLongLong()},
        });
    }
    rows.finish();
    return ApiReply::ok({{QStringLiteral("teams"), list}});
}

ApiReply teamLimit(StaffContext &context, const QJsonObject &body)
{
    const QJsonValue team = body.value(QLatin1String("team"));
    const QJsonValue limit = body.value(QLatin1String("limit"));
    if (!team.isString()) {
        return ApiReply::badRequest(QStringLiteral("The field \"team\" must be a text"));
    }
    // JSON numbers arrive as doubles, so wholeness is tested with floor(): 12.0 passes, 2.5
    // doesn't. After the range check the cast to int below loses nothing.
    const double number = limit.toDouble(-1);
    if (!limit.isDouble() || number != std::floor(number) || number < smallestLimit || number > largestLimit) {
        return ApiReply::badRequest(QStringLiteral("The field \"limit\" must be a whole number from 1 to 500"));
    }
    // An UPDATE that matches no row is no error, so without this look-up an unknown team would get
    // an ok reply.
    if (context.db.scalar("SELECT 1 FROM teams WHERE id = ?", {team.toString()}).isNull()) {
        return ApiReply::refusal(404, QStringLiteral("no_team"), QStringLiteral("There is no such team."));
    }
    // The present number of members isn't compared: a team of 10 can be given a limit of 5, and no
    // member is removed here.
    context.db.exec("UPDATE teams SET people_limit = ? WHERE id = ?", {int(number), team.toString()});
    return ApiReply::ok({{QStringLiteral("people_limit"), int(number)}});
}

} // namespace wls::StaffActions
