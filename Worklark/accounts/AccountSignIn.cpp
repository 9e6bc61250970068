/*
 * Signs the account in, by an emailed code or through the browser, and takes up team invitations.
 * Both ways end in postSignIn, whose good answer goes to signedIn, which keeps the address and
 * key, sets the account and then joins an invitation that was waiting. The browser way first parks
 * its verifier and callback in m_browserAttempt until browserCallback, a cancel or a newer attempt
 * ends it. Replies come later, so their handlers hold a QPointer and do nothing once the Account
 * is gone; otherwise the outcome shows in the message and in the bool given to done.
 */
#include "Account.h"
#include "AccountInternal.h"

#include "program/InviteToken.h"

#include <QPointer>
#include <QSysInfo>
#include <QUuid>

namespace wl {

using namespace AccountInternal;

namespace {

QString upperUuid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

void call(const std::function<void(bool)> &done, bool value)
{
    // Callers may pass no callback, and calling an empty std::function throws.
    if (done) {
        done(value);
    }
}

// The sentence for an invitation the service would not take (look-up and join alike).
QString inviteRefusal(const QString &status)
{
    if (status == QLatin1String("expired")) {
        return Account::tr("That invite has expired. Ask for a new one.");
    }
    if (status == QLatin1String("used")) {
        return Account::tr("That invite was already used.");
    }
    // Any other status ends here too, including the empty one that statusOf gives for a reply
    // without a status.
    return Account::tr("That invite link doesn't work. Ask for a new one.");
}

} // namespace

QString Account::deviceName()
{
    const QString name = QSysInfo::machineHostName().trimmed();
    // A host name that is empty or only spaces would leave the sign-in without a name in the
    // account's list of computers.
    return name.isEmpty() ? QStringLiteral("Computer") : name;
}

void Account::sendCode(const QString &email, std::function<void(bool)> done)
{
    setBusy(true);
    QJsonObject body = action(QStringLiteral("code"));
    body.insert(QStringLiteral("email"), email);
    QPointer<Account> self(this);
    post(accountPath, body, false, requestTimeout, [self, done = std::move(done)](const ServiceResult &result) {
        if (!self) {
            return;
        }
        const QString status = statusOf(result);
        bool sent = false;
        // The missing reply is tested first because statusOf is empty for it, which would
        // otherwise fall through to the last branch and its general sentence.
        if (!result.reply) {
            self->setMessage(tr("Couldn't reach %1. Check your connection and try again.").arg(self->serviceHost()));
        } else if (status == QLatin1String("sent")) {
            self->setMessage(std::nullopt);
            sent = true;
        } else if (status == QLatin1String("invalid_email")) {
            self->setMessage(tr("That doesn't look like an email address."));
        } else if (status == QLatin1String("busy")) {
            self->setMessage(tr("That's a few codes in a row. Wait a bit and try again."));
        } else {
            self->setMessage(tr("Couldn't send a code (%1). Try again in a moment.").arg(result.status));
        }
        // Busy ends before done runs, so that a request started from within done keeps the busy
        // state it sets.
        self->setBusy(false);
        call(done, sent);
    });
}

void Account::verifyCode(const QString &email, const QString &code, std::function<void(bool)> done)
{
    const QJsonObject body {{QStringLiteral("action"), QStringLiteral("verify")},
                            {QStringLiteral("email"), email},
                            {QStringLiteral("code"), code},
                            {QStringLiteral("device"), deviceName()}};
    // The refusal handler can hold a bare this because postSignIn runs it only after finding the
    // Account still there. It also gets an "ok"-less result with no reply, so it tests for that
    // before the statuses.
    postSignIn(
        body,
        [this](const ServiceResult &result) {
            const QString status = statusOf(result);
            if (!result.reply) {
                setMessage(tr("Couldn't reach %1. Check your connection and try again.").arg(serviceHost()));
            } else if (status == QLatin1String("wrong")) {
                setMessage(tr("That code isn't right. Check the email and try again."));
            } else if (status == QLatin1String("expired")) {
                setMessage(tr("That code has expired. Send a new one."));
            } else {
                setMessage(tr("Couldn't sign in. Try again in a moment."));
            }
        },
        std::move(done));
}

void Account::postSignIn(const QJsonObject &body, std::function<void(const ServiceResult &)> refused, std::function<void(bool)> done)
{
    setBusy(true);
    QPointer<Account> self(this);
    // The key that comes back belongs to the service asked, wherever the address points later.
    const QUrl address = serviceAddress();
    m_client->post(address, accountPath, body, std::nullopt, requestTimeout, [self, address, refused = std::move(refused), done = std::move(done)](const ServiceResult &result) {
        if (!self) {
            return;
        }
        // Busy lasts until the account is installed and a pending invitation joined.
        auto finish = [self, done](bool signedIn) {
            // With an invitation to join, finish runs only after a second request has been
            // answered, long after the test above, so self is tested again.
            if (self) {
                self->setBusy(false);
            }
            call(done, signedIn);
        };
        if (statusOf(result) == QLatin1String("ok")) {
            // Reading through reply needs no test here: statusOf can give "ok" only when there is
            // one.
            self->signedIn(*result.reply, address, finish);
            return;
        }
        refused(result);
        finish(false);
    });
}

void Account::signedIn(const QJsonObject &reply, const QUrl &address, std::function<void(bool)> done)
{
    const QJsonValue key = reply.value(QLatin1String("key"));
    const auto info = reply.value(QLatin1String("account")).isObject() ? AccountDecoder::info(reply.value(QLatin1String("account")))
                                                                        : std::nullopt;
    // Key and account are both checked before anything is stored, so a reply that lacks either
    // leaves the keyring, the session and the account as they were.
    if (!key.isString() || key.toString().isEmpty() || !info) {
        setMessage(tr("Couldn't sign in. Try again in a moment."));
        call(done, false);
        return;
    }
    // The address first: a key is never found without the service it belongs to.
    m_keys.writeAddress(address);
    m_keyAddress = address;
    writeKey(key.toString());
    setHasSession(true);
    setInfo(info);
    setMessage(std::nullopt);
    // Without a name the join isn't tried and the invitation stays pending, the same state
    // joinThen returns to when the service answers "no_profile_name". Once the join is answered,
    // done gets true whatever the answer was, because the sign-in itself has succeeded.
    if (info->hasName() && m_pendingInvite) {
        joinThen(*m_pendingInvite, [done] { call(done, true); });
        return;
    }
    call(done, true);
}

void Account::loadProviders()
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("providers"), QStringLiteral("1"));
    QPointer<Account> self(this);
    m_client->get(oauthPath, query, [self](const ServiceResult &result) {
        // No answer leaves the providers as they were set before, instead of turning them off.
        if (!self || !result.reply) {
            return;
        }
        const auto flag = [&](const char *key) {
            const QJsonValue value = result.reply->value(QLatin1String(key));
            // Only a JSON true switches a provider on; 1 or "true" reads as off.
            return value.isBool() && value.toBool();
        };
        self->setProviders(AccountProviders {flag("google"), flag("apple")});
    });
}

void Account::signInWithBrowser(const QString &provider, std::function<void(bool)> done)
{
    // One attempt at a time: a new one ends the one still waiting, which would
    // otherwise never hear back.
    if (m_browserAttempt) {
        finishBrowserAttempt(std::nullopt);
    }
    // Three UUIDs of 36 characters each make a verifier of 108. The browser's address carries only
    // its hash, and the verifier itself waits in m_browserAttempt to be sent with the "handoff"
    // request.
    const QString verifier = upperUuid() + upperUuid() + upperUuid();
    QUrl start = ServiceRequests::requestAddress(m_client->baseAddress(), oauthPath);
    // Checked before the attempt is stored, so an unusable base address leaves nothing waiting.
    if (!start.isValid() || start.host().isEmpty()) {
        call(done, false);
        return;
    }
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("go"), provider);
    query.addQueryItem(QStringLiteral("app"), ServiceRequests::sha256Hex(verifier));
    start.setQuery(query);
    setMessage(std::nullopt);
    // Stored before the browser opens, because browserCallback turns down an address when no
    // attempt is waiting. If the browser can't be opened, the attempt is ended at once and done
    // hears false.
    m_browserAttempt = std::make_unique<BrowserAttempt>(BrowserAttempt {verifier, std::move(done)});
    if (!m_setup.openBrowser || !m_setup.openBrowser(start)) {
        finishBrowserAttempt(std::nullopt);
    }
}

bool Account::browserCallback(const QUrl &url)
{
    // False means the address was not taken: it has another scheme or host, or no attempt is
    // waiting, as when the same callback arrives twice. True says only that it was taken, even if
    // signing in then fails.
    if (!m_browserAttempt || url.scheme() != QLatin1String("worklark") || url.host() != QLatin1String("signin")) {
        return false;
    }
    finishBrowserAttempt(url);
    return true;
}

void Account::cancelBrowserSignIn()
{
    if (m_browserAttempt) {
        finishBrowserAttempt(std::nullopt);
    }
}

void Account::finishBrowserAttempt(const std::optional<QUrl> &callback)
{
    // The attempt is moved out before done can run, so done may start a new one without this
    // method ending it, and a second call finds nothing to finish.
    const std::unique_ptr<BrowserAttempt> attempt = std::move(m_browserAttempt);
    if (!attempt) {
        return;
    }
    // No callback stands for an attempt cancelled, replaced or never opened. The message is left
    // alone, as nothing was answered.
    if (!callback) {
        call(attempt->done, false);
        return;
    }
    const QList<QPair<QString, QString>> items = QUrlQuery(*callback).queryItems(QUrl::FullyDecoded);
    // An error is looked for in the whole query before any code, so it wins wherever it stands:
    // "code=7&error=cancelled" ends with false and sends no request. An error without a value is
    // passed over.
    for (const auto &[name, value] : items) {
        if (name != QLatin1String("error") || value.isEmpty()) {
            continue;
        }
        if (value == QLatin1String("cancelled")) {
            setMessage(std::nullopt);
        } else if (value == QLatin1String("no_email")) {
            setMessage(tr("We need an email address to make your account. Try again and share it, or use your email."));
        } else {
            setMessage(tr("Signing in didn't work. Try again, or use your email."));
        }
        call(attempt->done, false);
        return;
    }
    QString code;
    // The first code decides, even an empty one: "code=&code=7" stops at the empty value and ends
    // with false below.
    for (const auto &[name, value] : items) {
        if (name == QLatin1String("code")) {
            code = value;
            break;
        }
    }
    if (code.isEmpty()) {
        call(attempt->done, false);
        return;
    }
    // The attempt is destroyed when this method returns, so the request takes copies of its
    // verifier and callback.
    const QJsonObject body {{QStringLiteral("action"), QStringLiteral("handoff")},
                            {QStringLiteral("code"), code},
                            {QStringLiteral("verifier"), attempt->verifier},
                            {QStringLiteral("device"), deviceName()}};
    postSignIn(
        body, [this](const ServiceResult &) { setMessage(tr("Signing in took too long. Try again.")); }, attempt->done);
}

void Account::openInvite(const QString &token)
{
    // Anything that isn't an invite token is dropped without a message, before it can be kept or
    // sent.
    if (!isInviteToken(token)) {
        return;
    }
    if (isSignedIn()) {
        QPointer<Account> self(this);
        // The look-up waits for the next turn of the event loop, so openInvite returns to its
        // caller before any request starts.
        QTimer::singleShot(0, this, [self, token] {
            if (self) {
                self->lookUpInvite(token);
            }
        });
        return;
    }
    // Kept here for signedIn, which joins with it directly after the sign-in, without the look-up
    // and the question that a signed-in account gets.
    setPendingInvite(token);
    setShowSignIn(true);
}

void Account::lookUpInvite(const QString &token)
{
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("invite"), token);
    QPointer<Account> self(this);
    m_client->get(teamPath, query, [self, token](const ServiceResult &result) {
        if (!self) {
            return;
        }
        if (!result.reply) {
            self->setMessage(tr("Couldn't reach %1 to join the team. Open the invite link again in a moment.").arg(self->serviceHost()));
            return;
        }
        const QString status = statusOf(result);
        const QJsonValue team = result.reply->value(QLatin1String("team"));
        if (status == QLatin1String("ok") && team.isString()) {
            const QString name = team.toString();
            // In this answer "team" is the team's name, so the account's teams are compared by
            // name. The answer to a join carries the team's id under the same key.
            const bool member = self->m_info && std::any_of(self->m_info->teams.begin(), self->m_info->teams.end(),
                                                            [&](const AccountTeam &known) { return known.name == name; });
            if (member) {
                self->setMessage(tr("You're already in %1.").arg(name));
            } else {
                const QJsonValue from = result.reply->value(QLatin1String("from"));
                // Nothing is joined yet: the invitation is only put up for confirming. A "from"
                // that is missing or no string just leaves the sender out.
                self->setInviteToConfirm(AccountInvite {token, name, from.isString() ? std::optional<QString>(from.toString()) : std::nullopt});
            }
        } else {
            self->setMessage(inviteRefusal(status));
        }
    });
}

void Account::joinThen(const QString &token, std::function<void()> done)
{
    setBusy(true);
    QJsonObject body = action(QStringLiteral("join"));
    body.insert(QStringLiteral("invite"), token);
    QPointer<Account> self(this);
    // The handler keeps its own copy of token. The caller may have passed the pending invitation
    // itself, which is cleared below before the token is used again.
    post(teamPath, body, true, requestTimeout, [self, token, done = std::move(done)](const ServiceResult &result) {
        if (!self) {
            return;
        }
        if (!result.reply) {
            self->setMessage(tr("Couldn't reach %1 to join the team. Open the invite link again in a moment.").arg(self->serviceHost()));
        } else {
            // Any answer uses up the pending invitation, so a refused one isn't tried again at the
            // next sign-in. With no reply it stays as it was.
            self->setPendingInvite(std::nullopt);
            const QString status = statusOf(result);
            if (status == QLatin1String("ok")) {
                // The new account is set before the name is looked up, since the old one doesn't
                // list the team just joined. If the account can't be read, the old one stays, the
                // id may find no team, and the sentence without a name is used.
                if (const auto info = accountIn(result)) {
                    self->setInfo(info);
                }
                const QString teamID = result.reply->value(QLatin1String("team")).toString();
                std::optional<QString> name;
                if (self->m_info && !teamID.isEmpty()) {
                    for (const AccountTeam &team : self->m_info->teams) {
                        if (team.id == teamID) {
                            name = team.name;
                        }
                    }
                }
                self->setMessage(name ? tr("You joined %1.").arg(*name) : tr("You joined the team."));
            } else if (status == QLatin1String("no_profile_name")) {
                // The one answer after which the same invitation can still work, so it is put back
                // and the profile is shown for a name to be entered.
                self->setPendingInvite(token);
                self->setShowProfile(true);
            } else {
                self->setMessage(inviteRefusal(status));
            }
        }
        self->setBusy(false);
        // done runs after success, refusal and a missing reply alike and isn't told which; the
        // difference shows only in the message and the account.
        if (done) {
            done();
        }
    });
}

} // namespace wl
