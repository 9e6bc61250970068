#pragma once

#include "admin/AdminActions.h"
#include "http/ApiCall.h"

#include <QObject>

#include <optional>

namespace wls {

class Database;
class MailQueue;
struct KeyOwner;

// api/admin: the staff console. Every action needs the key of a staff account
// (marked with "worklark-service staff add"); every action but "login" also needs
// a staff pass in the X-Worklark-Admin header, issued to that account by a login
// with its staff password and a one-time code (from an authenticator app, or
// mailed). Failed logins are counted per account and limited. The actions
// themselves live in api/admin, one file per area.
class AdminApi final : public ApiArea
{
public:
    struct Limits
    {
        int failuresAllowed = 5;          // wrong passwords and codes per window
        qint64 failureWindowSeconds = 900;
        qint64 passLifetimeSeconds = 90LL * 24 * 3600;
        qint64 codeLifetimeSeconds = 600;
        int codeTries = 5;
    };

    AdminApi(Database &database, MailQueue &mailer, Limits limits);
    ApiReply handle(const ApiCall &call) override;

    const AdminActions &actions() const { return m_actions; }

private:
    ApiReply startLogin(const KeyOwner &owner, const ApiCall &call);
    ApiReply finishLogin(const KeyOwner &owner, const ApiCall &call, bool passwordMatches);
    std::optional<ApiReply> tooManyFailures(const QString &accountID);
    ApiReply mailCode(const QString &accountID, const QString &email, bool usesApp);

    Database &m_db;
    MailQueue &m_mailer;
    Limits m_limits;
    AdminActions m_actions;
    // Logins waiting for their password's digest come back through this; none does once it is gone.
    QObject m_context;
};

} // namespace wls
