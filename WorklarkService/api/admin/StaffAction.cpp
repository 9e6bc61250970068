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
        // Every field of these actions is a text but the new people limit, which the action reads itself.
        if (qstrcmp(field, "limit") != 0) {
            fields.text(field);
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
            StaffContext context {call.db, call.mailer, QDateTime::currentMSecsSinceEpoch(), staffEmail};
            return runStaffAction(action, context, call.body);
        });
    }
}

} // namespace wls
