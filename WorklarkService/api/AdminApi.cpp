/*
 * Lets staff in and passes their calls to the handlers in m_actions. Each call needs the key of an
 * account marked as staff and, except for "login", a pass from the request's header. A login runs
 * in two parts: startLogin() sends the slow password check to another thread, then finishLogin()
 * checks the second factor in a new transaction and issues the pass. Wrong passwords and wrong
 * codes add to one count per account, which closes the login for a while.
 */
#include "AdminApi.h"

#include "auth/Authenticator.h"
#include "auth/BearerKeys.h"
#include "auth/StaffSecrets.h"
#include "http/JsonFields.h"
#include "http/Router.h"
#include "mail/MailQueue.h"
#include "storage/AccountStore.h"
#include "storage/Database.h"
#include "storage/StaffStore.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

namespace wls {

namespace {

qint64 adminNow()
{
    return QDateTime::currentMSecsSinceEpoch();
}

ApiReply notStaff()
{
    return ApiReply::refusal(403, QStringLiteral("not_staff"), QStringLiteral("This account is not staff."));
}

QString staffCodeHash(const QString &salt, const QString &code)
{
    return BearerKeys::hashHex((salt + u':' + code).toUtf8());
}

// Not a refusal but the next step of a login: the console is told to ask for a code. "app" says
// whether an authenticator is set up, and "emailed" is there only when a mail has gone out.
ApiReply codeStep(bool usesApp, bool emailed)
{
    QJsonObject fields {{QStringLiteral("next"), QStringLiteral("code")}, {QStringLiteral("app"), usesApp}};
    if (emailed) {
        fields.insert(QStringLiteral("emailed"), true);
    }
    return ApiReply::ok(fields);
}

} // namespace

AdminApi::AdminApi(Database &database, MailQueue &mailer, Limits limits)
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
        // Read again for each call, so an account that loses its staff mark is shut out at once,
        // even with a pass that hasn't expired.
        const auto member = staff.staff(owner.accountID);
        if (!member) {
            return notStaff();
        }
        // Comes before the check of the pass, since this is the action that gives one.
        if (name == QLatin1String("login")) {
            return startLogin(owner, call);
        }
        // The pass must be one issued to this very account, and still valid.
        const auto parts = presentedPass ? BearerKeys::split(*presentedPass) : std::nullopt;
        const auto stored = parts ? staff.pass(parts->selector) : std::nullopt;
        const bool valid = stored && stored->accountID == owner.accountID && stored->expires > adminNow()
            && BearerKeys::equalInConstantTime(BearerKeys::hashHex(parts->secret).toLatin1(), stored->secretHash.toLatin1());
        if (!valid) {
            return ApiReply::refusal(401, QStringLiteral("pass_invalid"), QStringLiteral("Log in again."));
        }
        // Looked up after the pass, so only someone logged in learns which actions exist.
        const AdminHandler *handler = m_actions.find(name);
        if (!handler) {
            return ApiReply::refusal(400, QStringLiteral("unknown_action"), QStringLiteral("Unknown action."));
        }
        AdminCall adminCall {m_db, m_mailer, owner.accountID, call.body, call.remote};
        return (*handler)(adminCall);
    });
}

std::optional<ApiReply> AdminApi::tooManyFailures(const QString &accountID)
{
    // With failuresAllowed at 5, the fifth failure in the window closes the login, for the right
    // password too. It opens again as failures grow older than the window.
    if (StaffStore(m_db).failuresSince(accountID, adminNow() - m_limits.failureWindowSeconds * 1000) < m_limits.failuresAllowed) {
        return std::nullopt;
    }
    return ApiReply::refusal(429, QStringLiteral("busy"),
                             QStringLiteral("Too many wrong tries. Try again in %1 minutes.").arg(m_limits.failureWindowSeconds / 60));
}

// The password's digest is slow on purpose; it is worked out on another thread, so
// that a login never holds up the requests of others. The rest of the login runs
// afterwards in a transaction of its own.
ApiReply AdminApi::startLogin(const KeyOwner &owner, const ApiCall &call)
{
    JsonFields fields(call.body, {"action", "mac", "password", "code", "email"});
    const QString password = fields.text("password");
    fields.optionalText("code");
    // The optional fields are read here just to have their types checked before the slow digest;
    // finishLogin() reads the code and "email" again.
    if (call.body.contains(QLatin1String("email"))) {
        fields.boolean("email");
    }
    if (call.body.contains(QLatin1String("mac"))) {
        fields.boolean("mac");
    }
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    // Spares the digest when the account is already closed. finishLogin() repeats the check under
    // a lock, and that one decides.
    if (auto busy = tooManyFailures(owner.accountID)) {
        return *busy;
    }
    const auto member = StaffStore(m_db).staff(owner.accountID);
    ApiReply reply;
    reply.action = QStringLiteral("login");
    // The call is captured by value, as this runs after startLogin() has returned and its
    // references are gone.
    reply.later = [this, call, password, salt = member->passwordSalt, hash = member->passwordHash](std::function<void(ApiReply)> answer) {
        QtConcurrent::run([password, salt, hash] { return StaffSecrets::passwordMatches(password, salt, hash); })
            .then(&m_context, [this, call, hash, answer = std::move(answer)](bool matches) {
                ApiReply reply;
                try {
                    // The key and the staff mark are checked anew, because either may have been
                    // taken away while the digest was worked out.
                    reply = withKeyOwner(m_db, call.bearer, [&](const KeyOwner &owner) {
                        const auto member = StaffStore(m_db).staff(owner.accountID);
                        if (!member) {
                            return notStaff();
                        }
                        // A password changed meanwhile is checked against the new one next time.
                        return finishLogin(owner, call, matches && member->passwordHash == hash);
                    });
                } catch (const StorageError &failure) {
                    // No caller is left on the stack to catch this. If it got out, answer() would
                    // not run and the request would stay unanswered.
                    reply = storageFailure(call.path, failure);
                }
                reply.action = QStringLiteral("login");
                answer(reply);
            });
    };
    return reply;
}

ApiReply AdminApi::finishLogin(const KeyOwner &owner, const ApiCall &call, bool passwordMatches)
{
    JsonFields fields(call.body, {"action", "mac", "password", "code", "email"});
    const std::optional<QString> typedCode = fields.optionalText("code");
    const bool wantsMail = call.body.contains(QLatin1String("email")) && fields.boolean("email");
    StaffStore staff(m_db);
    const auto member = staff.staff(owner.accountID);
    const qint64 at = adminNow();
    const qint64 windowStart = at - m_limits.failureWindowSeconds * 1000;
    // Tries of one account that end at once in several processes are counted one after
    // another: each reads the count and adds its failure before the next reads it.
    m_db.lockName(QStringLiteral("staff:") + owner.accountID);
    // Counted again: other tries may have failed while this one was being worked out.
    if (auto busy = tooManyFailures(owner.accountID)) {
        return *busy;
    }
    // Comes before the second factor, so only someone with the right password learns whether an
    // app is used or gets a mail sent.
    if (!passwordMatches) {
        staff.addFailure(owner.accountID, at, windowStart);
        return ApiReply::refusal(403, QStringLiteral("wrong_password"), QStringLiteral("Wrong password."));
    }
    const bool usesApp = member->appSecret.has_value();
    // Asking for a mail wins over a typed code: with both in the body, a new code is mailed and
    // the typed one is not looked at.
    if (wantsMail) {
        return mailCode(owner.accountID, member->email, usesApp);
    }
    // A login without a code is no failure. App users are asked for one; for others this is what
    // sends the mail.
    if (!typedCode || typedCode->trimmed().isEmpty()) {
        return usesApp ? codeStep(true, false) : mailCode(owner.accountID, member->email, false);
    }

    const QString code = StaffSecrets::digitsOf(*typedCode);
    bool right = false;
    // A mailed code counts too when one was asked for, also for an app user.
    if (const auto mailed = staff.code(owner.accountID); mailed && mailed->expires > at && mailed->tries < m_limits.codeTries) {
        // Counted before the comparison, whatever the outcome. A code from the app typed while a
        // mailed one is open uses up one of its tries too.
        staff.countCodeTry(owner.accountID);
        right = BearerKeys::equalInConstantTime(staffCodeHash(mailed->salt, code).toLatin1(), mailed->codeHash.toLatin1());
    }
    if (!right && usesApp) {
        // Tried only when the mailed code didn't match, so a login by mail leaves appLastStep as
        // it was. A secret that can't be decoded gives no step and so counts as a wrong code.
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
    // The mailed code can't be used again, and earlier failures no longer count against the next
    // login.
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
    // Kept by account, as a salted hash with its expiry. finishLogin() finds it there when the
    // console calls "login" again with the password and the code.
    StaffStore(m_db).setCode(accountID, salt, staffCodeHash(salt, code), adminNow() + m_limits.codeLifetimeSeconds * 1000);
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
