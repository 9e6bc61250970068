/*
 * Picks a handler by the body's "action" and answers with JSON. A sign-in takes one of two ways:
 * sendCode() stores the hash of a mailed code for verify() to check, or handoff() trades a
 * browser's code and verifier. Both end in signInReply(), which issues the key that the other
 * actions ask for. "me" checks that key itself, while the rest go through a table and
 * withKeyOwner(). For a batch of "me" calls, readKeysTogether() has to come before them and
 * forgetKeysReadTogether() after them.
 */
#include "AccountApi.h"

#include "ServiceLog.h"
#include "auth/Authenticator.h"
#include "auth/BearerKeys.h"
#include "http/JsonFields.h"
#include "mail/MailQueue.h"
#include "storage/AccountStore.h"
#include "storage/Database.h"
#include "storage/RateLimits.h"
#include "storage/SignInStore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace wls {

namespace {

ApiReply signedOut()
{
    return ApiReply::refusal(401, QStringLiteral("signed_out"));
}

// sendCode() and verify() must both pass the normalised address, or the hashes differ and the
// right code is refused. With the address in the hash, the same six digits give another hash for
// another address.
QString codeHash(const QString &salt, const QString &email, const QString &code)
{
    return BearerKeys::hashHex((salt + u':' + email + u':' + code).toUtf8());
}

// Goes by the first bytes alone; nothing is decoded.
bool isPicture(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xD8\xFF") || bytes.startsWith("\x89PNG\r\n\x1A\n");
}

// An unusable name becomes "Computer" rather than a refusal, as it is only a label in the list of
// computers. The cut to 200 comes first, so a control character after that doesn't count.
QString deviceName(const QString &given)
{
    const QString device = given.trimmed().left(200);
    return device.isEmpty() || hasControlCharacters(device) ? QStringLiteral("Computer") : device;
}

} // namespace

std::optional<QString> normalisedEmail(const QString &text)
{
    static const QRegularExpression shape(QStringLiteral("^[^\\s@]+@[^\\s@.]+(\\.[^\\s@.]+)+$"));
    // Only A to Z are folded: a Unicode fold would make one address of two different
    // ones (the Kelvin sign K lowers to a plain k).
    QString email = text.trimmed();
    for (QChar &c : email) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + (u'a' - u'A'));
        }
    }
    if (email.size() > 254 || hasControlCharacters(email) || !shape.match(email).hasMatch()) {
        return std::nullopt;
    }
    return email;
}

AccountApi::AccountApi(Database &database, MailQueue &mailer, Limits limits)
    : m_db(database)
    , m_mailer(mailer)
    , m_limits(limits)
{
}

ApiReply AccountApi::handle(const ApiCall &call)
{
    const QJsonValue action = call.body.value(QLatin1String("action"));
    if (!action.isString()) {
        return ApiReply::badRequest(QStringLiteral("The field \"action\" must be a text"));
    }
    const QString name = action.toString();
    // These three come from callers that have no key yet. Every other name, unknown ones included,
    // goes on to withKey().
    if (name == QLatin1String("code")) {
        return sendCode(call);
    }
    if (name == QLatin1String("verify")) {
        return verify(call.body);
    }
    if (name == QLatin1String("handoff")) {
        return handoff(call.body);
    }
    return withKey(name, call);
}

ApiReply AccountApi::withKey(const QString &action, const ApiCall &call)
{
    struct Entry
    {
        const char *name;
        QList<const char *> fields;
        std::function<ApiReply(AccountApi &, const KeyOwner &, const QJsonObject &)> run;
    };
    // Kept out of the table because it takes the bearer as it came and may answer from
    // m_readTogether, without withKeyOwner().
    if (action == QLatin1String("me")) {
        JsonFields fields(call.body, {"action"});
        return fields.ok() ? me(call.bearer) : ApiReply::badRequest(fields.problem());
    }
    // Each entry lists the fields its action may carry. Handlers that read fields of their own
    // list them again, so a new field has to be added in both places.
    static const Entry entries[] = {
        {"rename", {"action", "name"}, [](AccountApi &api, const KeyOwner &owner, const QJsonObject &body) { return api.rename(owner, body); }},
        {"photo", {"action", "photo"}, [](AccountApi &api, const KeyOwner &owner, const QJsonObject &body) { return api.photo(owner, body); }},
        {"news", {"action", "on"}, [](AccountApi &api, const KeyOwner &owner, const QJsonObject &body) { return api.news(owner, body); }},
        {"referrals", {"action"}, [](AccountApi &api, const KeyOwner &owner, const QJsonObject &) { return api.referrals(owner); }},
        {"sign_out", {"action"}, [](AccountApi &api, const KeyOwner &owner, const QJsonObject &) { return api.signOut(owner); }},
        {"computers", {"action"}, [](AccountApi &api, const KeyOwner &owner, const QJsonObject &) { return api.computers(owner); }},
        {"sign_out_computer", {"action", "computer"},
         [](AccountApi &api, const KeyOwner &owner, const QJsonObject &body) { return api.signOutComputer(owner, body); }},
        {"delete", {"action"}, [](AccountApi &api, const KeyOwner &owner, const QJsonObject &) { return api.deleteAccount(owner); }},
    };
    for (const Entry &entry : entries) {
        if (action != QLatin1String(entry.name)) {
            continue;
        }
        // The body is checked before the key: a malformed call gets 400 even when its key is no
        // good, and costs no look at the database.
        JsonFields fields(call.body, entry.fields);
        if (!fields.ok()) {
            return ApiReply::badRequest(fields.problem());
        }
        return withKeyOwner(m_db, call.bearer, [&](const KeyOwner &owner) { return entry.run(*this, owner, call.body); });
    }
    return ApiReply::refusal(400, QStringLiteral("unknown_action"));
}

// Reads the account anew, so that a reply after a change shows what is now stored. An account that
// is gone is answered like a key that is no longer known.
ApiReply AccountApi::withAccount(const QString &accountID)
{
    AccountStore store(m_db);
    const auto account = store.accountJson(accountID);
    if (!account) {
        return signedOut();
    }
    return ApiReply::ok({{QStringLiteral("account"), *account}});
}

// Asked at every start and activation of every signed-in program: one statement, outside
// any transaction (a single statement reads one consistent state), or a share of one that
// several read together just before.
ApiReply AccountApi::me(const std::optional<QString> &bearer)
{
    const auto parts = bearer ? BearerKeys::split(*bearer) : std::nullopt;
    std::optional<AccountStore::KeyedAccount> found;
    if (parts) {
        // A selector found in the batch is taken as read, even when its entry holds no account;
        // only one that isn't there costs a statement of its own.
        const auto read = m_readTogether.constFind(parts->selector);
        found = read != m_readTogether.cend() ? *read : AccountStore(m_db).accountForKey(parts->selector);
    }
    // found is set only where parts is, so parts->secret can be read here. A missing key, a
    // malformed one, an unknown selector and a wrong secret all get the same answer, which doesn't
    // tell the caller which part was wrong.
    if (!found || !secretMatches(parts->secret, found->secretHash)) {
        return ApiReply::refusal(401, QStringLiteral("signed_out"));
    }
    return ApiReply::ok({{QStringLiteral("account"), found->account}});
}

void AccountApi::readKeysTogether(const QStringList &selectors)
{
    // Replaces the whole map, so nothing of an earlier batch can answer in this one.
    m_readTogether = AccountStore(m_db).accountsForKeys(selectors);
}

void AccountApi::forgetKeysReadTogether()
{
    // An entry left behind would go on answering "me" after its key was removed or its account
    // changed.
    m_readTogether.clear();
}

ApiReply AccountApi::rename(const KeyOwner &owner, const QJsonObject &body)
{
    JsonFields fields(body, {"action", "name"});
    // A field of the wrong kind is noted in fields and reported by ok(), so all are read first and
    // nothing is stored before that check.
    const QString name = fields.text("name").trimmed();
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    // The length is in UTF-16 units: an emoji outside the basic plane takes two of the 100.
    if (name.size() > m_limits.maxNameLength || hasControlCharacters(name)) {
        return ApiReply::refusal(400, QStringLiteral("invalid_name"));
    }
    // A name that is empty after trimming is stored as none, which is how a name is taken away.
    AccountStore(m_db).setName(owner.accountID, name.isEmpty() ? std::nullopt : std::optional<QString>(name));
    return withAccount(owner.accountID);
}

ApiReply AccountApi::photo(const KeyOwner &owner, const QJsonObject &body)
{
    JsonFields fields(body, {"action", "photo"});
    // null is a valid value here: stored then stays empty and the photo is removed.
    const auto text = fields.nullableText("photo");
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    std::optional<QString> stored;
    if (text) {
        const auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        // The limit is on the decoded bytes. At the default of 524288 bytes the text in the call
        // may have 699052 characters, a third more.
        if (!decoded || decoded.decoded.isEmpty() || decoded.decoded.size() > m_limits.maxPhotoBytes || !isPicture(decoded.decoded)) {
            return ApiReply::refusal(400, QStringLiteral("invalid_photo"));
        }
        // Encoded anew, so the stored text has one form however the caller padded it.
        stored = QString::fromLatin1(decoded.decoded.toBase64());
    }
    AccountStore(m_db).setPhoto(owner.accountID, stored);
    return withAccount(owner.accountID);
}

ApiReply AccountApi::news(const KeyOwner &owner, const QJsonObject &body)
{
    JsonFields fields(body, {"action", "on"});
    const bool on = fields.boolean("on");
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    AccountStore(m_db).setNews(owner.accountID, on);
    return withAccount(owner.accountID);
}

ApiReply AccountApi::referrals(const KeyOwner &owner)
{
    const AccountStore::Referrals totals = AccountStore(m_db).referrals(owner.accountID);
    return ApiReply::ok({
        {QStringLiteral("balance"),
         QJsonObject {{QStringLiteral("earned"), totals.earnedCents}, {QStringLiteral("paid"), totals.paidCents}}},
        {QStringLiteral("friends"), totals.friends},
    });
}

// Removes just the key this call came with; other computers of the account stay signed in.
ApiReply AccountApi::signOut(const KeyOwner &owner)
{
    AccountStore(m_db).removeKey(owner.selector);
    return ApiReply::ok();
}

// The computers signed in to the account, each named by its key's selector (which alone
// signs nothing in), the one asking marked "this".
ApiReply AccountApi::computers(const KeyOwner &owner)
{
    QJsonArray list;
    for (const AccountStore::KeyRow &key : AccountStore(m_db).keysOf(owner.accountID)) {
        list.append(QJsonObject {{QStringLiteral("id"), key.selector},
                                 {QStringLiteral("device"), key.device},
                                 {QStringLiteral("created"), key.created},
                                 {QStringLiteral("this"), key.selector == owner.selector}});
    }
    return ApiReply::ok({{QStringLiteral("computers"), list}});
}

ApiReply AccountApi::signOutComputer(const KeyOwner &owner, const QJsonObject &body)
{
    JsonFields fields(body, {"action", "computer"});
    const QString computer = fields.text("computer");
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    // The selector comes from the caller and could belong to someone else, so the account goes
    // along with it. The answer is the list as it stands afterwards.
    AccountStore(m_db).removeKeyOf(owner.accountID, computer);
    return computers(owner);
}

ApiReply AccountApi::deleteAccount(const KeyOwner &owner)
{
    AccountStore store(m_db);
    // Checked before anything is removed: the owner of a team gets 409 and the account stays
    // whole.
    if (store.ownsTeam(owner.accountID)) {
        return ApiReply::refusal(409, QStringLiteral("owns_team"));
    }
    store.deleteAccount(owner.accountID);
    ServiceLog::line(QStringLiteral("Account deleted: ") + owner.accountID);
    return ApiReply::ok();
}

ApiReply AccountApi::sendCode(const ApiCall &call)
{
    JsonFields fields(call.body, {"action", "email"});
    const QString given = fields.text("email");
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    const auto email = normalisedEmail(given);
    if (!email) {
        return ApiReply::refusal(400, QStringLiteral("invalid_email"));
    }
    // From 0 to 999999, filled up to six digits: 42 is mailed as 000042. The system generator is
    // used because the code must not be predictable.
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    // Returns a reply only to refuse; none means that the code is stored. The mail is sent after
    // this transaction, so no lock is held for it here.
    const auto refused = m_db.transaction([&]() -> std::optional<ApiReply> {
        // Per caller as well as per address: one caller must not try codes on many addresses.
        if (auto busy = RateLimits(m_db).take(CallerLimits::codesPerAddress, callerKey(call.remote))) {
            return busy;
        }
        AccountStore store(m_db);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 windowStart = now - m_limits.codeWindowSeconds * 1000;
        store.removeCodesBefore(windowStart);
        // Without the lock, two calls at once could both count two codes and both add one, making
        // four where three are allowed. verify() takes the same name, so checking a code and
        // sending one for the same address also wait for each other.
        m_db.lockName(QStringLiteral("code:") + *email);
        // With the defaults, a fourth code within ten minutes is refused. If the oldest was sent
        // 400 seconds ago, it leaves the window in 200.
        if (const auto sent = store.codesSince(*email, windowStart); sent.count >= m_limits.codesPerWindow) {
            return RateLimits::busy(sent.oldest, windowStart);
        }
        const QString salt = QString::fromLatin1(BearerKeys::randomBytes(16).toHex());
        // Only the salt and the hash go into the table; the code itself is kept for the mail text
        // below.
        store.addCode(*email, salt, codeHash(salt, *email, code), now, now + m_limits.codeLifetimeSeconds * 1000);
        return std::nullopt;
    });
    if (refused) {
        return *refused;
    }
    const QString text = QStringLiteral("Your Worklark sign-in code is %1.\n\nIt works for %2 minutes. If you didn't ask for it, "
                                        "you can ignore this mail.\n")
                             .arg(code)
                             .arg(m_limits.codeLifetimeSeconds / 60);
    // The code stays stored when the mail fails, so this call still counts towards codesPerWindow.
    if (!m_mailer.send(m_db, *email, QStringLiteral("Your Worklark sign-in code"), text)) {
        return ApiReply::refusal(500, QStringLiteral("mail_failed"));
    }
    return ApiReply {200, {{QStringLiteral("status"), QStringLiteral("sent")}}, {}};
}

ApiReply AccountApi::verify(const QJsonObject &body)
{
    JsonFields fields(body, {"action", "email", "code", "device"});
    const QString given = fields.text("email");
    const QString code = fields.text("code").trimmed();
    const QString device = deviceName(fields.text("device"));
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    const auto email = normalisedEmail(given);
    if (!email) {
        return ApiReply::refusal(400, QStringLiteral("invalid_email"));
    }
    return m_db.transaction([&] {
        // Two guesses at once must not both be read as the fifth.
        m_db.lockName(QStringLiteral("code:") + *email);
        AccountStore store(m_db);
        // Only the newest code is looked at. Digits from an earlier mail are answered "wrong" and
        // use up a try of the newest.
        const auto stored = store.newestCode(*email);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // No code, an old one and one with its tries used up get the same answer. With codeTries
        // at 5, tries 0 to 4 are still compared; after five wrong guesses even the right code is
        // "expired".
        if (!stored || stored->expires <= now || stored->tries >= m_limits.codeTries) {
            return ApiReply::refusal(400, QStringLiteral("expired"));
        }
        const QByteArray presented = codeHash(stored->salt, *email, code).toLatin1();
        if (!BearerKeys::equalInConstantTime(presented, stored->codeHash.toLatin1())) {
            // Kept even though the answer is a refusal: the tries must count.
            store.countTry(stored->id);
            return ApiReply::refusal(400, QStringLiteral("wrong"));
        }
        // A code works once: the address's codes go in the same transaction that issues the key.
        store.removeCodes(*email);
        const QString accountID = store.accountWithEmail(*email).value_or(QString());
        // Signing up and signing in are one step: an address that has just been proved and has no
        // account gets one here.
        const QString account = accountID.isEmpty() ? store.createAccount(*email) : accountID;
        return signInReply(store, account, device);
    });
}

// Runs inside the transaction of verify() or handoff(), so the used code and the new key are
// stored together or not at all. The store gets the secret's hash; the whole key leaves only in
// this reply.
ApiReply AccountApi::signInReply(AccountStore &store, const QString &accountID, const QString &device)
{
    const BearerKeys::Issued key = BearerKeys::issue();
    store.addKey(key.selector, accountID, key.secretHash, device);
    ApiReply reply = withAccount(accountID);
    reply.body.insert(QStringLiteral("key"), key.key);
    return reply;
}

ApiReply AccountApi::handoff(const QJsonObject &body)
{
    JsonFields fields(body, {"action", "code", "verifier", "device"});
    const QString code = fields.text("code");
    const QString verifier = fields.text("verifier");
    const QString device = deviceName(fields.text("device"));
    if (!fields.ok()) {
        return ApiReply::badRequest(fields.problem());
    }
    return m_db.transaction([&] {
        AccountStore store(m_db);
        // A code is taken by its first try, right or wrong: it can't be guessed at.
        const auto handoff = SignInStore(m_db).takeHandoff(BearerKeys::hashHex(code.toUtf8()), QDateTime::currentMSecsSinceEpoch());
        if (!handoff) {
            return ApiReply::refusal(400, QStringLiteral("expired"));
        }
        // Whoever caught the code in the browser lacks the verifier behind its challenge.
        const QByteArray presented = BearerKeys::hashHex(verifier.toUtf8()).toLatin1();
        // The challenge is the hash of the verifier in hex, so it is compared with the same hash
        // of what was sent. A refusal is returned, not thrown, so the code stays taken: a second
        // call with the right verifier gets "expired".
        if (!BearerKeys::equalInConstantTime(presented, handoff->challenge.toLatin1())) {
            return ApiReply::refusal(400, QStringLiteral("wrong"));
        }
        return signInReply(store, handoff->accountID, device);
    });
}

} // namespace wls
