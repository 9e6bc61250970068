#include "TestOidcProvider.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

namespace wl::test {

namespace {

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

} // namespace

TestOidcProvider::TestOidcProvider()
{
    m_server.route(QStringLiteral("/authorize"), [this](const QHttpServerRequest &request) {
        const QUrlQuery query = request.query();
        const QUrl redirect(query.queryItemValue(QStringLiteral("redirect_uri"), QUrl::FullyDecoded));
        QUrlQuery back;
        back.addQueryItem(QStringLiteral("state"), query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded));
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
}

TestOidcProvider::~TestOidcProvider() = default;

bool TestOidcProvider::start()
{
    m_port = m_server.listen(QHostAddress::LocalHost, 0);
    return m_port != 0;
}

QString TestOidcProvider::issuer() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString TestOidcProvider::writeConfig(const QString &folder, const QString &name) const
{
    const QString path = QDir(folder).filePath(QStringLiteral("providers.json"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QJsonObject entry {
            {QStringLiteral("issuer"), issuer()},
            {QStringLiteral("client_id"), clientID()},
            {QStringLiteral("client_secret"), clientSecret()},
            {QStringLiteral("authorization_endpoint"), QString(issuer() + QStringLiteral("/authorize"))},
            {QStringLiteral("token_endpoint"), QString(issuer() + QStringLiteral("/token"))},
        };
        QJsonObject all;
        all.insert(name, entry);
        file.write(QJsonDocument(all).toJson());
    }
    return path;
}

QByteArray TestOidcProvider::idToken(const QString &nonce) const
{
    // The provider's clock, not the test's: the service checks expiry against its own.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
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
    const QByteArray header = base64Url(spoil == Spoil::algorithmNone ? QByteArrayLiteral("{\"alg\":\"none\",\"typ\":\"JWT\"}")
                                                                      : QByteArrayLiteral("{\"alg\":\"HS256\",\"typ\":\"JWT\"}"));
    const QByteArray signedPart = header + '.' + base64Url(QJsonDocument(claims).toJson(QJsonDocument::Compact));
    if (spoil == Spoil::algorithmNone) {
        return signedPart + '.';
    }
    const QByteArray key = spoil == Spoil::signature ? QByteArrayLiteral("not-the-secret") : clientSecret().toUtf8();
    return signedPart + '.' + base64Url(QMessageAuthenticationCode::hash(signedPart, key, QCryptographicHash::Sha256));
}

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
        QTimer::singleShot(20000, &loop, &QEventLoop::quit);
        loop.exec();
        const QByteArray location = reply->rawHeader("Location");
        reply->deleteLater();
        if (location.isEmpty()) {
            return {};
        }
        address = address.resolved(QUrl::fromEncoded(location));
        if (address.scheme() == QLatin1String("worklark")) {
            return address;
        }
    }
    return {};
}

} // namespace wl::test
