/*
 * Plays the provider's side of the OpenID Connect code flow with PKCE, over loopback HTTP.
 * /authorize stores a grant under a fresh code, and /token takes that grant out, checks the
 * request against it and puts its nonce into the ID token. The public switches are read while a
 * request is handled, so a test can change the outcome between sign-ins. start() has to come
 * before issuer() and writeConfig(), which build addresses from the port it obtains. The routes
 * answer from the Qt event loop, so that loop must be running while a client waits.
 */
#include "TestOidcProvider.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonArray>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

namespace wl::test {

namespace {

// JWTs, JWKs and PKCE challenges use this unpadded, URL-safe form. A 32-byte SHA-256 hash becomes
// 43 characters, without the closing "=" of ordinary base64.
QByteArray base64Url(const QByteArray &bytes)
{
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

QHttpServerResponse redirectTo(const QUrl &to)
{
    QHttpServerResponse response(QHttpServerResponse::StatusCode::Found);
    response.addHeader("Location", to.toEncoded());
    return response;
}

// Gives the number as big-endian bytes without leading zeros, as a JWK wants it, or nothing when
// the key lacks the parameter. The exponent 65537 comes out as the bytes 01 00 01. OpenSSL
// allocates the number because the pointer starts as null, so it is freed here.
QByteArray bigNumberBytes(EVP_PKEY *key, const char *name)
{
    BIGNUM *number = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &number) != 1) {
        return {};
    }
    QByteArray bytes(BN_num_bytes(number), Qt::Uninitialized);
    BN_bn2bin(number, reinterpret_cast<unsigned char *>(bytes.data()));
    BN_free(number);
    return bytes;
}

} // namespace

// A 2048-bit RSA key made when first needed; nothing is read from disk.
struct TestOidcProvider::RsaKey
{
    explicit RsaKey(QString id)
        : id(std::move(id))
        , key(EVP_RSA_gen(2048))
    {
    }
    ~RsaKey() { EVP_PKEY_free(key); }
    // The destructor frees the key, so a copy would free it a second time.
    RsaKey(const RsaKey &) = delete;
    RsaKey &operator=(const RsaKey &) = delete;

    // Holds just the public half, modulus and exponent. The kid is the one idToken() writes into
    // the token's header, which lets the verifier pick this key.
    QJsonObject jwk() const
    {
        return {{QStringLiteral("kty"), QStringLiteral("RSA")},
                {QStringLiteral("use"), QStringLiteral("sig")},
                {QStringLiteral("alg"), QStringLiteral("RS256")},
                {QStringLiteral("kid"), id},
                {QStringLiteral("n"), QString::fromLatin1(base64Url(bigNumberBytes(key, OSSL_PKEY_PARAM_RSA_N)))},
                {QStringLiteral("e"), QString::fromLatin1(base64Url(bigNumberBytes(key, OSSL_PKEY_PARAM_RSA_E)))}};
    }

    // RSA keys sign with PKCS#1 v1.5 padding by default, which together with SHA-256 is RS256. The
    // first EVP_DigestSign has no buffer and only reports the room needed (256 bytes for a
    // 2048-bit key); the second writes the signature and its real length. The result is empty when
    // the setup fails.
    QByteArray sign(const QByteArray &message) const
    {
        EVP_MD_CTX *context = EVP_MD_CTX_new();
        size_t length = 0;
        QByteArray signature;
        const auto *data = reinterpret_cast<const unsigned char *>(message.constData());
        if (EVP_DigestSignInit(context, nullptr, EVP_sha256(), nullptr, key) == 1
            && EVP_DigestSign(context, nullptr, &length, data, size_t(message.size())) == 1) {
            signature.resize(qsizetype(length));
            EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &length, data, size_t(message.size()));
            signature.resize(qsizetype(length));
        }
        EVP_MD_CTX_free(context);
        return signature;
    }

    QString id;
    EVP_PKEY *key;
};

TestOidcProvider::TestOidcProvider()
{
    m_server.route(QStringLiteral("/authorize"), [this](const QHttpServerRequest &request) {
        const QUrlQuery query = request.query();
        const QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        QUrlQuery back;
        back.addQueryItem(QStringLiteral("state"), query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
        // Refusals also travel back through the redirect, with the state included, so the client
        // can match them to its request.
        if (query.queryItemValue(QStringLiteral("client_id")) != clientID()
            || query.queryItemValue(QStringLiteral("code_challenge_method")) != QLatin1String("S256")
            || query.queryItemValue(QStringLiteral("response_type")) != QLatin1String("code")) {
            back.addQueryItem(QStringLiteral("error"), QStringLiteral("invalid_request"));
        } else if (decline) {
            back.addQueryItem(QStringLiteral("error"), QStringLiteral("access_denied"));
        } else {
            const QString code = QUuid::createUuid().toString(QUuid::Id128);
            m_grants.insert(code, Grant {query.queryItemValue(QStringLiteral("code_challenge"), QUrl::FullyDecoded),
                                         query.queryItemValue(QStringLiteral("nonce"), QUrl::FullyDecoded), redirect.toString()});
            back.addQueryItem(QStringLiteral("code"), code);
        }
        QUrl to = redirect;
        to.setQuery(back);
        return redirectTo(to);
    });
    m_server.route(QStringLiteral("/token"), [this](const QHttpServerRequest &request) {
        const QUrlQuery form(QString::fromUtf8(request.body()));
        const auto value = [&](const char *key) { return form.queryItemValue(QLatin1String(key), QUrl::FullyDecoded); };
        // take() removes the grant, so a code works once, even if a later check refuses the
        // request. An unknown or used code yields an empty grant, which the test for an empty
        // challenge below turns down.
        const Grant grant = m_grants.take(value("code"));
        const QString challenge = QString::fromLatin1(base64Url(QCryptographicHash::hash(value("code_verifier").toLatin1(), QCryptographicHash::Sha256)));
        if (grant.challenge.isEmpty() || challenge != grant.challenge || value("client_id") != clientID()
            || value("client_secret") != clientSecret() || value("redirect_uri") != grant.redirect
            || value("grant_type") != QLatin1String("authorization_code")) {
            ++refusedTokenRequests;
            return QHttpServerResponse(QJsonObject {{QStringLiteral("error"), QStringLiteral("invalid_grant")}},
                                       QHttpServerResponse::StatusCode::BadRequest);
        }
        return QHttpServerResponse(QJsonObject {{QStringLiteral("id_token"), QString::fromLatin1(idToken(grant.nonce))},
                                                {QStringLiteral("token_type"), QStringLiteral("Bearer")}});
    });
    // key() creates the key if no token has needed one yet, so the set published here always holds
    // the key that signs next, unless rotateKey() comes in between.
    m_server.route(QStringLiteral("/jwks"), [this] {
        ++keySetRequests;
        return QHttpServerResponse(QJsonObject {{QStringLiteral("keys"), QJsonArray {key().jwk()}}});
    });
}

// Defined here because unique_ptr needs the complete RsaKey to delete it, and the header only
// declares that type.
TestOidcProvider::~TestOidcProvider() = default;

TestOidcProvider::RsaKey &TestOidcProvider::key()
{
    if (!m_key) {
        rotateKey();
    }
    return *m_key;
}

// Ids count up as key-1, key-2 and so on. The old key is destroyed, so tokens it signed no longer
// match anything at /jwks.
void TestOidcProvider::rotateKey()
{
    m_key = std::make_unique<RsaKey>(QStringLiteral("key-%1").arg(++m_keyNumber));
}

bool TestOidcProvider::start()
{
    // Port 0 lets the system choose a free port; listen() returns the chosen one, or 0 on failure.
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QString TestOidcProvider::issuer() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

// An existing providers.json in the folder is overwritten, so the file names one provider at a
// time.
QString TestOidcProvider::writeConfig(const QString &folder, const QString &name) const
{
    const QString path = QDir(folder).filePath(QStringLiteral("providers.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QJsonObject entry {
            {QStringLiteral("issuer"), issuer()},
            {QStringLiteral("client_id"), clientID()},
            {QStringLiteral("client_secret"), clientSecret()},
            {QStringLiteral("authorization_endpoint"), QString(issuer() + QStringLiteral("/authorize"))},
            {QStringLiteral("token_endpoint"), QString(issuer() + QStringLiteral("/token"))},
        };
        // HS256 tokens are checked with the shared client secret, so such a provider has no key
        // set to point to.
        if (signing == Signing::rs256) {
            entry.insert(QStringLiteral("jwks_uri"), QString(issuer() + QStringLiteral("/jwks")));
        }
        QJsonObject all;
        all.insert(name, entry);
        file.write(QJsonDocument(all).toJson());
    }
    return path;
}

QByteArray TestOidcProvider::idToken(const QString &nonce)
{
    // The provider's clock, not the test's: the service checks expiry against its own.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Each claim spoil changes a single claim and leaves the signature valid, so a refusal can be
    // traced to that claim. An expired token ended an hour ago (now - 3600); otherwise it lasts
    // ten minutes.
    QJsonObject claims {
        {QStringLiteral("iss"), spoil == Spoil::issuer ? QStringLiteral("http://elsewhere.invalid") : issuer()},
        {QStringLiteral("aud"), spoil == Spoil::audience ? QStringLiteral("someone-else") : clientID()},
        {QStringLiteral("sub"), QStringLiteral("subject-1")},
        {QStringLiteral("iat"), now},
        {QStringLiteral("exp"), spoil == Spoil::expired ? now - 3600 : now + 600},
        {QStringLiteral("nonce"), spoil == Spoil::nonce ? QStringLiteral("another-nonce") : nonce},
        {QStringLiteral("email_verified"), emailVerified},
    };
    if (!email.isEmpty()) {
        claims.insert(QStringLiteral("email"), email);
    }
    // The second != flips the choice: with signing rs256 and otherAlgorithm, true != true gives
    // false, so HS256 is used; with hs256, false != true gives RS256.
    const bool rs256 = (signing == Signing::rs256) != (spoil == Spoil::otherAlgorithm);
    QJsonObject head {{QStringLiteral("alg"), spoil == Spoil::algorithmNone ? QStringLiteral("none") : rs256 ? QStringLiteral("RS256") : QStringLiteral("HS256")},
                      {QStringLiteral("typ"), QStringLiteral("JWT")}};
    if (rs256) {
        // With unknownKey the real key still signs; just the id in the header is wrong.
        head.insert(QStringLiteral("kid"), spoil == Spoil::unknownKey ? QStringLiteral("never-published") : key().id);
    }
    // The signature covers this encoded text, so exactly these bytes have to be sent.
    const QByteArray signedPart = base64Url(QJsonDocument(head).toJson(QJsonDocument::Compact)) + '.'
        + base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    // An unsigned token keeps its second dot, leaving three parts with the last one empty.
    if (spoil == Spoil::algorithmNone) {
        return signedPart + '.';
    }
    QByteArray signature;
    if (rs256) {
        signature = key().sign(signedPart);
        if (spoil == Spoil::signature) {
            // Flipping one bit keeps the length right, so the signature fails in verification and
            // not on its size.
            signature[signature.size() / 2] = char(signature[signature.size() / 2] ^ 0x01);
        }
    } else {
        const QByteArray secret = spoil == Spoil::signature ? QByteArrayLiteral("not-the-secret") : clientSecret().toUtf8();
        signature = QMessageAuthenticationCode::hash(signedPart, secret, QCryptographicHash::Sha256);
    }
    return signedPart + '.' + base64Url(signature);
}

// Redirects are followed by hand because the last one leads to the worklark scheme, which is to be
// returned and not fetched. At most ten addresses are requested.
QUrl TestOidcProvider::browse(const QUrl &start)
{
    QNetworkAccessManager network;
    QUrl address = start;
    for (int hop = 0; hop < 10; ++hop) {
        QNetworkRequest request(address);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply *reply = network.get(request);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Ends the wait after 20 seconds if no reply comes; the missing Location header then makes
        // the result empty. With the loop as its context, the timer cannot fire once the loop is
        // gone.
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray location = reply->rawHeader("Location");
        reply->deleteLater();
        if (location.isEmpty()) {
            return {};
        }
        // Location may be relative, so it is resolved against the address just requested.
        address = address.resolved(QUrl::fromEncoded(location));
        if (address.scheme() == QLatin1String("worklark")) {
            return address;
        }
    }
    return {};
}

} // namespace wl::test
