#pragma once

#include "http/ApiCall.h"

#include <QJsonObject>
#include <QList>
#include <QString>

namespace wls {

class Database;
class MailQueue;

// What one staff action runs with: the database, the mailer, the time of the call
// and the staff member who sent it (the address a payout statement is copied to).
struct StaffContext
{
    Database &db;
    MailQueue &mailer;
    qint64 now = 0; // milliseconds since 1970, UTC
    QString staffEmail;
};

// One action of the staff console's pages under api/admin, behind the staff gate.
// Its body is checked against the fields it knows before it runs. The caller runs it
// inside one transaction, so a failure changes nothing.
struct StaffAction
{
    const char *name;
    QList<const char *> fields; // besides "action"
    ApiReply (*run)(StaffContext &context, const QJsonObject &body);
};

// The action of that name, or none.
const StaffAction *findStaffAction(const QString &name);

// Checks the fields and runs the action; a bad body is a 400.
ApiReply runStaffAction(const StaffAction &action, StaffContext &context, const QJsonObject &body);

// The actions, each in the file of the page it serves.
namespace StaffActions {
ApiReply numbers(StaffContext &context, const QJsonObject &body);
ApiReply accounts(StaffContext &context, const QJsonObject &body);
ApiReply teams(StaffContext &context, const QJsonObject &body);
ApiReply teamLimit(StaffContext &context, const QJsonObject &body);
ApiReply installs(StaffContext &context, const QJsonObject &body);
ApiReply problems(StaffContext &context, const QJsonObject &body);
ApiReply person(StaffContext &context, const QJsonObject &body);
ApiReply inbox(StaffContext &context, const QJsonObject &body);
ApiReply message(StaffContext &context, const QJsonObject &body);
ApiReply payouts(StaffContext &context, const QJsonObject &body);
ApiReply payoutPaid(StaffContext &context, const QJsonObject &body);
ApiReply payoutStatement(StaffContext &context, const QJsonObject &body);
ApiReply windows(StaffContext &context, const QJsonObject &body);
ApiReply news(StaffContext &context, const QJsonObject &body);
ApiReply people(StaffContext &context, const QJsonObject &body);
ApiReply waitlist(StaffContext &context, const QJsonObject &body);
ApiReply launch(StaffContext &context, const QJsonObject &body);
} // namespace StaffActions

} // namespace wls
