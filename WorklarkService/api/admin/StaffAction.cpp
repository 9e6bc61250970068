#include "StaffAction.h"

#include "AdminActions.h"
#include "http/JsonFields.h"
#include "storage/Database.h"

#include <QDateTime>

namespace wls {

namespace {

using namespace StaffActions;

const StaffAction staffActions[] = {
    {"numbers", {}, numbers},
    {"accounts", {"search"}, accounts},
    {"teams", {}, teams},
    {"team_limit", {"team", "limit"}, teamLimit},
    {"installs", {"filter"}, installs},
    {"problems", {}, problems},
    {"person", {"search"}, person},
    {"inbox", {}, inbox},
    {"message", {"message"}, message},
    {"payouts", {}, payouts},
    {"payout_paid", {"payout"}, payoutPaid},
    {"payout_statement", {"payout"}, payoutStatement},
    {"windows", {}, windows},
    {"news", {}, news},
    {"people", {"search"}, people},
    {"waitlist", {}, waitlist},
    {"launch", {}, launch},
};

// The time the staff actions count from. Tests of the console stand the clock still
// with WORKLARK_SERVICE_NOW (milliseconds since 1970), so "this week" and "gone
// quiet" don't move under them; a service in use never sets it.
qint64 staffNow()
{
    bool ok = false;
    const qint64 fixed = qEnvironmentVariable("WORKLARK_SERVICE_NOW").toLongLong(&ok);
    return ok ? fixed : QDateTime::currentMSecsSinceEpoch();
}

} // namespace

const StaffAction *findStaffAction(const QString &name)
{
    for (const StaffAction &action : staffActions) {
        if (name == QLatin1String(action.name)) {
            return &action;
        }
    }
    return nullptr;
}

ApiReply runStaffAction(const StaffAction &action, StaffContext &context, const QJsonObject &body)
{
    QList<const char *> known = action.fields;
    known.append("action");
    JsonFields fields(body, known);
    for (const char *field : action.fields) {
        // Every field of these actions is a text but the new people limit, which the action reads
        // itself; a search or filter left out counts as the empty text.
        if (qstrcmp(field, "limit") != 0) {
            fields.optionalText(field);
        }
    }
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    ApiReply reply = action.run(context, body);
    reply.action = QStringLiteral("admin ") + QLatin1String(action.name);
    return reply;
}

void addStaffPageActions(AdminActions &actions)
{
    for (const StaffAction &action : staffActions) {
        actions.add(QLatin1String(action.name), [&action](AdminCall &call) {
            const QString staffEmail = call.db.scalar("SELECT email FROM accounts WHERE id = ?", {call.staffAccountID}).toString();
            StaffContext context {call.db, call.mailer, staffNow(), staffEmail};
            return runStaffAction(action, context, call.body);
        });
    }
}

} // namespace wls
