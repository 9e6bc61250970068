#include "AdminApi.h"

#include "auth/Authenticator.h"
#include "auth/BearerKeys.h"
#include "auth/StaffSecrets.h"
#include "http/JsonFields.h"
#include "http/Router.h"
#include "mail/Mailer.h"
#include "storage/AccountStore.h"
#include "storage/Database.h"
#include "storage/StaffStore.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace wls {

namespace {

qint64 now()
{
    return QDateTime::currentMSecsSinceEpoch();
}

ApiReply notStaff()
{
    return ApiReply::refusal(403, QStringLiteral("not_staff"), QStringLiteral("This account is not staff."));
}

QString codeHash(const QString &salt, const QString &code)
{
    return BearerKeys::hashHex((salt + u':' + code).toUtf8());
}

ApiReply codeStep(bool usesApp, bool emailed)
{
    QJsonObject fields {{QStringLiteral("next"), QStringLiteral("code")}, {QStringLiteral("app"), usesApp}};
    if (emailed) {
        fields.insert(QStringLiteral("emailed"), true);
    }
    return ApiReply::ok(fields);
}

} // namespace

AdminApi::AdminApi(Database &database, const Mailer &mailer, Limits limits)
    : m_db(database)
    , m_mailer(mailer)
    , m_limits(limits)
{
    addAdminActions(m_actions);
}

ApiReply AdminApi::handle(const ApiCall &call)
{
    const QJsonValue action = call.body.value(QLatin1String("action"));
    if (!action.isString()) {
        return ApiReply::badRequest(QStringLiteral("The field \"action\" must be a text"));
    }
    const QString name = action.toString();
    const std::optional<QString> presentedPass = [&]() -> std::optional<QString> {
        const QByteArray header = headerValue(call.headers, "x-worklark-admin").trimmed();
        return header.isEmpty() ? std::nullopt : std::optional<QString>(QString::fromLatin1(header));
    }();
    return withKeyOwner(m_db, call.bearer, [&](const KeyOwner &owner) {
        StaffStore staff(m_db);
        const auto member = staff.staff(owner.accountID);
        if (!member) {
            return notStaff();
        }
        if (name == QLatin1String("login")) {
            return login(owner, call);
        }
        // The pass must be one issued to this very account, and still valid.
        const auto parts = presentedPass ? BearerKeys::split(*presentedPass) : std::nullopt;
        const auto stored = parts ? staff.pass(parts->selector) : std::nullopt;
        const bool valid = stored && stored->accountID == owner.accountID && stored->expires > now()
            && BearerKeys::equalInConstantTime(BearerKeys::hashHex(parts->secret).toLatin1(), stored->secretHash.toLatin1());
        if (!valid) {
            return ApiReply::refusal(401, QStringLiteral("pass_invalid"), QStringLiteral("Log in again."));
        }
        const AdminHandler *handler = m_actions.find(name);
        if (!handler) {
            return ApiReply::refusal(400, QStringLiteral("unknown_action"), QStringLiteral("Unknown action."));
        }
        AdminCall adminCall {m_db, m_mailer, owner.accountID, call.body, call.remote};
        return (*handler)(adminCall);
    });
}

ApiReply AdminApi::login(const KeyOwner &owner, const ApiCall &call)
{
    JsonFields fields(call.body, {"action", "mac", "password", "code", "email"});
    const QString password = fields.text("password");
    const std::optional<QString> typedCode = fields.optionalText("code");
    const bool wantsMail = call.body.contains(QLatin1String("email")) && fields.boolean("email");
    if (call.body.contains(QLatin1String("mac"))) {
        fields.boolean("mac");
    }
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    StaffStore staff(m_db);
    const auto member = staff.staff(owner.accountID);
    const qint64 at = now();
    const qint64 windowStart = at - m_limits.failureWindowSeconds * 1000;
    if (staff.failuresSince(owner.accountID, windowStart) >= m_limits.failuresAllowed) {
        return ApiReply::refusal(429, QStringLiteral("busy"),
                                 QStringLiteral("Too many wrong tries. Try again in %1 minutes.").arg(m_limits.failureWindowSeconds / 60));
    }
    if (!StaffSecrets::passwordMatches(password, member->passwordSalt, member->passwordHash)) {
        staff.addFailure(owner.accountID, at, windowStart);
        return ApiReply::refusal(403, QStringLiteral("wrong_password"), QStringLiteral("Wrong password."));
    }
    const bool usesApp = member->appSecret.has_value();
    if (wantsMail) {
        return mailCode(owner.accountID, member->email, usesApp);
    }
    if (!typedCode || typedCode->trimmed().isEmpty()) {
        return usesApp ? codeStep(true, false) : mailCode(owner.accountID, member->email, false);
    }

    const QString code = StaffSecrets::digitsOf(*typedCode);
    bool right = false;
    // A mailed code counts too when one was asked for, also for an app user.
    if (const auto mailed = staff.code(owner.accountID); mailed && mailed->expires > at && mailed->tries < m_limits.codeTries) {
        staff.countCodeTry(owner.accountID);
        right = BearerKeys::equalInConstantTime(codeHash(mailed->salt, code).toLatin1(), mailed->codeHash.toLatin1());
    }
    if (!right && usesApp) {
        const auto secret = StaffSecrets::decodeBase32(*member->appSecret);
        const auto step = secret ? StaffSecrets::matchingStep(*secret, code, at / 1000) : std::nullopt;
        // A code from the app is good once: a step at or before the last one used is refused.
        right = step && *step > member->appLastStep;
        if (right) {
            staff.setAppLastStep(owner.accountID, *step);
        }
    }
    if (!right) {
        staff.addFailure(owner.accountID, at, windowStart);
        return ApiReply::refusal(403, QStringLiteral("wrong_code"), QStringLiteral("That code is wrong or has expired."));
    }
    staff.removeCode(owner.accountID);
    staff.clearFailures(owner.accountID);
    const BearerKeys::Issued pass = BearerKeys::issue();
    staff.addPass(pass.selector, owner.accountID, pass.secretHash, at, at + m_limits.passLifetimeSeconds * 1000);
    return ApiReply::ok({{QStringLiteral("mac"), pass.key}});
}

ApiReply AdminApi::mailCode(const QString &accountID, const QString &email, bool usesApp)
{
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    const QString salt = QString::fromLatin1(BearerKeys::randomBytes(16).toHex());
    StaffStore(m_db).setCode(accountID, salt, codeHash(salt, code), now() + m_limits.codeLifetimeSeconds * 1000);
    const QString text = QStringLiteral("Your Worklark staff code is %1.\n\nIt works for %2 minutes. If you didn't just log in to "
                                        "the staff console, change your staff password.\n")
                             .arg(code)
                             .arg(m_limits.codeLifetimeSeconds / 60);
    if (!m_mailer.send(email, QStringLiteral("Your Worklark staff code"), text)) {
        return ApiReply::refusal(500, QStringLiteral("mail_failed"), QStringLiteral("The code could not be mailed. Try again."));
    }
    return codeStep(usesApp, true);
}

} // namespace wls
