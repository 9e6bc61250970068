/*
 * Runs a browser sign-in as a chain of requests that normally ends in a redirect to the program.
 * start stores an attempt under a random state and redirects to the provider; the provider's
 * answer brings that state back, and finish takes the attempt out again. The attempt row carries
 * the provider, challenge, nonce and verifier between the two requests. finish returns a reply
 * that is completed later, once the token request, checkSignature and signedIn have run in that
 * order. Of the final hand-off code, the database gets only the hash.
 */
#include "OAuthApi.h"

#include "AccountApi.h"
#include "ServiceLog.h"
#include "auth/BearerKeys.h"
#include "auth/JsonWebKeys.h"
#include "storage/AccountStore.h"
#include "storage/Database.h"
#include "storage/SignInStore.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QUrlQuery>

namespace wls {

namespace {

// Base64url turns 3 bytes into 4 characters, here without padding: 32 bytes give 43 characters and
// 48 give 64. Both lie within the 43 to 128 that PKCE allows a verifier, and no character needs
// escaping in a query.
QString randomText(int bytes)
{
    return QString::fromLatin1(BearerKeys::randomBytes(bytes).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

ApiReply toProgram(const QString &item, const QString &value)
{
    return ApiReply::redirect(programCallback(item, value));
}

// A missing code, a failed exchange and a refused token all look the same to the program; what
// tells the last two apart goes to the log.
ApiReply failed()
{
    return toProgram(QStringLiteral("error"), QStringLiteral("failed"));
}

// An ID token's audience may be one text or a list of texts. A missing one becomes an empty list,
// which holds nothing, so the token is refused.
bool audienceHolds(const QJsonValue &audience, const QString &clientID)
{
    if (audience.isString()) {
        return audience.toString() == clientID;
    }
    const QJsonArray list = audience.toArray();
    return std::any_of(list.begin(), list.end(), [&](const QJsonValue &value) { return value.toString() == clientID; });
}

} // namespace

QUrl programCallback(const QString &item, const QString &value)
{
    QUrl url(QStringLiteral("worklark://signin"));
    QUrlQuery query;
    query.addQueryItem(item, value);
    url.setQuery(query);
    return url;
}

OAuthApi::OAuthApi(Database &database, QMap<QString, OAuthProvider> providers, QUrl publicAddress, Limits limits)
    : m_db(database)
    , m_providers(std::move(providers))
    , m_publicAddress(std::move(publicAddress))
    , m_limits(limits)
    , m_network(new QNetworkAccessManager)
{
    // Having an entry in m_keySets is what later makes checkSignature use published keys; a
    // provider without a key address gets none and is checked with its client secret.
    for (auto it = m_providers.cbegin(); it != m_providers.cend(); ++it) {
        if (!it->jwksAddress.isEmpty()) {
            m_keySets.emplace(it.key(), std::make_unique<KeySet>(it->jwksAddress, m_network, m_limits.tokenTimeoutMilliseconds));
        }
    }
}

OAuthApi::~OAuthApi()
{
    // The key sets were handed m_network, so they go first. Left to the member destructors, they
    // would go only after the manager was deleted.
    m_keySets.clear();
    delete m_network;
}

QUrl OAuthApi::callbackAddress() const
{
    // Resolving replaces what follows the last slash, so a base path "/x/" gives "/x/api/oauth"
    // but "/x" would give "/api/oauth". start and finish both send this address, and OAuth
    // requires the two to be the same.
    return m_publicAddress.resolved(QUrl(QStringLiteral("api/oauth")));
}

ApiReply OAuthApi::handle(const ApiCall &call)
{
    // The presence of a query item picks the branch, in this order. The provider's answers carry
    // state, whether they bring a code or an error.
    if (call.query.hasQueryItem(QStringLiteral("providers"))) {
        return ApiReply::ok({{QStringLiteral("google"), m_providers.contains(QStringLiteral("google"))},
                             {QStringLiteral("apple"), m_providers.contains(QStringLiteral("apple"))}});
    }
    if (call.query.hasQueryItem(QStringLiteral("go"))) {
        return start(call.query.queryItemValue(QStringLiteral("go")), call.query.queryItemValue(QStringLiteral("app")));
    }
    if (call.query.hasQueryItem(QStringLiteral("state"))) {
        return finish(call);
    }
    return ApiReply::refusal(400, QStringLiteral("bad_request"), QStringLiteral("Ask with providers, go or state."));
}

ApiReply OAuthApi::start(const QString &providerName, const QString &challenge)
{
    // Checked before anything is stored. A challenge of another shape gets a plain 400 instead of
    // a redirect to the program.
    static const QRegularExpression challengeShape(QStringLiteral("^[a-f0-9]{64}$"));
    if (!challengeShape.match(challenge).hasMatch()) {
        return ApiReply::refusal(400, QStringLiteral("bad_request"), QStringLiteral("app must be 64 lower-case hexadecimal digits."));
    }
    const auto provider = m_providers.find(providerName);
    if (provider == m_providers.end()) {
        return toProgram(QStringLiteral("error"), QStringLiteral("unavailable"));
    }
    // Each value has its own task: state finds the attempt again, nonce must come back inside the
    // ID token, and verifier stays here until the token request, with only its hash going through
    // the browser.
    const QString state = randomText(32);
    const QString nonce = randomText(32);
    const QString verifier = randomText(48);
    m_db.transaction([&] {
        SignInStore store(m_db);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        // Sign-ins that were abandoned in the browser never reach finish, so every new start
        // clears out the expired ones.
        store.removeExpired(now);
        store.addAttempt(state, providerName, challenge, nonce, verifier, now + m_limits.attemptSeconds * 1000);
    });
    QUrl to = provider->authorizationEndpoint;
    // Built from the endpoint's own address, so that parameters already in it are kept.
    QUrlQuery query(to);
    query.addQueryItem(QStringLiteral("response_type"), QStringLiteral("code"));
    query.addQueryItem(QStringLiteral("client_id"), provider->clientID);
    query.addQueryItem(QStringLiteral("redirect_uri"), callbackAddress().toString());
    query.addQueryItem(QStringLiteral("scope"), QStringLiteral("openid email profile"));
    query.addQueryItem(QStringLiteral("state"), state);
    query.addQueryItem(QStringLiteral("nonce"), nonce);
    // The provider hashes the code_verifier of the token request and compares it with this value.
    // The 32 bytes of SHA-256 become 43 characters.
    query.addQueryItem(QStringLiteral("code_challenge"),
                       QString::fromLatin1(QCryptographicHash::hash(verifier.toLatin1(), QCryptographicHash::Sha256)
                                               .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)));
    query.addQueryItem(QStringLiteral("code_challenge_method"), QStringLiteral("S256"));
    to.setQuery(query);
    return ApiReply::redirect(to);
}

ApiReply OAuthApi::finish(const ApiCall &call)
{
    const QString state = call.query.queryItemValue(QStringLiteral("state"));
    // The attempt is used up by its first answer, whatever that answer says.
    const auto attempt = m_db.transaction([&] { return SignInStore(m_db).takeAttempt(state, QDateTime::currentMSecsSinceEpoch()); });
    // The provider is looked up again because a stored attempt can outlive the setup it was made
    // under.
    if (!attempt || !m_providers.contains(attempt->provider)) {
        return toProgram(QStringLiteral("error"), QStringLiteral("expired"));
    }
    if (call.query.hasQueryItem(QStringLiteral("error"))) {
        const bool declined = call.query.queryItemValue(QStringLiteral("error")) == QLatin1String("access_denied");
        return toProgram(QStringLiteral("error"), declined ? QStringLiteral("cancelled") : QStringLiteral("failed"));
    }
    // Decoded fully, as the default form may leave some percent codes standing and the code must
    // reach the provider unchanged.
    const QString code = call.query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
    if (code.isEmpty()) {
        return failed();
    }
    const OAuthProvider provider = m_providers.value(attempt->provider);
    QUrlQuery form;
    form.addQueryItem(QStringLiteral("grant_type"), QStringLiteral("authorization_code"));
    form.addQueryItem(QStringLiteral("code"), code);
    form.addQueryItem(QStringLiteral("redirect_uri"), callbackAddress().toString());
    form.addQueryItem(QStringLiteral("client_id"), provider.clientID);
    form.addQueryItem(QStringLiteral("client_secret"), provider.clientSecret);
    form.addQueryItem(QStringLiteral("code_verifier"), attempt->verifier);

    ApiReply reply;
    // The reply is completed after finish has returned, so the lambda holds copies of all it needs
    // from the attempt, which is already used up. Inside it, provider is the name, not the
    // settings.
    reply.later = [this, provider = attempt->provider, challenge = attempt->challenge, nonce = attempt->nonce, tokenEndpoint = provider.tokenEndpoint,
                   body = form.toString(QUrl::FullyEncoded).toLatin1()](std::function<void(ApiReply)> answer) {
        QNetworkRequest request(tokenEndpoint);
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        request.setRawHeader("Accept", "application/json");
        // A timeout aborts the request, which still emits finished, so the browser gets an answer
        // then too.
        request.setTransferTimeout(m_limits.tokenTimeoutMilliseconds);
        QNetworkReply *exchange = m_network->post(request, body);
        QObject::connect(exchange, &QNetworkReply::finished, exchange, [this, exchange, provider, challenge, nonce, answer] {
            exchange->deleteLater();
            // An HTTP status of 400 or above counts as an error as well, so a code the provider
            // turns down ends here.
            if (exchange->error() != QNetworkReply::NoError) {
                ServiceLog::line(QStringLiteral("Token request to ") + provider + QStringLiteral(" failed: ") + exchange->errorString());
                answer(failed());
                return;
            }
            const QByteArray idToken =
                QJsonDocument::fromJson(exchange->readAll()).object().value(QLatin1String("id_token")).toString().toLatin1();
            checkSignature(provider, idToken, [this, provider, challenge, nonce, answer](const std::optional<QJsonObject> &claims) {
                // Starts as failed so that an exception from the database work in signedIn still
                // leads to an answer. This runs after handle has returned, when its caller can no
                // longer catch anything.
                ApiReply result = failed();
                try {
                    result = signedIn(provider, challenge, nonce, claims);
                } catch (const std::exception &failure) {
                    ServiceLog::line(QStringLiteral("Failure after the token request: ") + QString::fromStdString(failure.what()));
                }
                answer(result);
            });
        });
    };
    return reply;
}

void OAuthApi::checkSignature(const QString &providerName, const QByteArray &idToken, std::function<void(std::optional<QJsonObject>)> done)
{
    const auto token = parsedIdToken(idToken);
    const auto keys = m_keySets.find(providerName);
    // The setup decides how a token is checked, not the token itself: with a key set only RS256
    // passes, without one the client secret is used. An unreadable token also comes this way and
    // yields no claims.
    if (!token || keys == m_keySets.end()) {
        const bool holds = token && signedWithSecret(*token, m_providers.value(providerName).clientSecret.toUtf8());
        done(holds ? std::optional(token->claims) : std::nullopt);
        return;
    }
    if (token->algorithm != QLatin1String("RS256")) {
        done(std::nullopt);
        return;
    }
    // The key arrives through a callback, so the token is copied into it. No key for the token's
    // ID counts as a signature that doesn't hold.
    keys->second->find(token->keyID, [token = *token, done = std::move(done)](const std::shared_ptr<const RsaPublicKey> &key) {
        done(key && signedWithKey(token, *key) ? std::optional(token.claims) : std::nullopt);
    });
}

ApiReply OAuthApi::signedIn(const QString &providerName, const QString &challenge, const QString &nonce, const std::optional<QJsonObject> &claims)
{
    const OAuthProvider provider = m_providers.value(providerName);
    const qint64 nowSeconds = QDateTime::currentSecsSinceEpoch();
    // The expiry has 60 seconds of slack for clocks that differ: a token with exp 1000 passes
    // until 1060 and is refused at 1061. A missing exp reads as 0 and is refused, as are missing
    // claims.
    if (!claims || claims->value(QLatin1String("iss")).toString() != provider.issuer
        || !audienceHolds(claims->value(QLatin1String("aud")), provider.clientID)
        || claims->value(QLatin1String("exp")).toDouble() + 60 < double(nowSeconds)
        || claims->value(QLatin1String("nonce")).toString() != nonce) {
        ServiceLog::line(QStringLiteral("Refused an ID token from ") + providerName);
        return failed();
    }
    const QJsonValue verified = claims->value(QLatin1String("email_verified"));
    const auto email = normalisedEmail(claims->value(QLatin1String("email")).toString());
    // Only an address the provider vouches for names an account here.
    if (!email || verified == QJsonValue(false) || verified == QJsonValue(QStringLiteral("false"))) {
        return toProgram(QStringLiteral("error"), QStringLiteral("no_email"));
    }
    // The browser carries the code itself. The challenge is stored beside its hash, and the
    // account and the hand-off are written in one transaction.
    const QString code = QString::fromLatin1(BearerKeys::randomBytes(32).toHex());
    m_db.transaction([&] {
        AccountStore accounts(m_db);
        const auto existing = accounts.accountWithEmail(*email);
        // The address decides the account, so signing in through another provider with the same
        // address leads to the same one.
        const QString account = existing ? *existing : accounts.createAccount(*email);
        SignInStore(m_db).addHandoff(BearerKeys::hashHex(code.toLatin1()), account, challenge,
                                     QDateTime::currentMSecsSinceEpoch() + m_limits.handoffSeconds * 1000);
    });
    return toProgram(QStringLiteral("code"), code);
}

} // namespace wls
