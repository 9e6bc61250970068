/*
 * Reads the sign-in providers from a JSON file, takes ID tokens apart and checks their signatures.
 * Reading is all or nothing: the first entry that fails sets the error, and no provider is
 * returned. A token goes through parsedIdToken first, which checks its form only; one of the two
 * signature functions must then accept it before its claims mean anything. Those functions don't
 * look at issuer, audience or expiry, so a valid signature alone doesn't settle these.
 */
#include "OAuthProviders.h"

#include "BearerKeys.h"
#include "JsonWebKeys.h"

#include <QFile>
#include <QJsonDocument>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>

namespace wls {

std::optional<QMap<QString, OAuthProvider>> readOAuthProviders(const QString &file, QString *error)
{
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Can't read the providers file ") + file;
        return std::nullopt;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(input.readAll(), &parseError);
    if (!document.isObject()) {
        *error = QStringLiteral("The providers file ") + file + QStringLiteral(" must hold one JSON object.");
        return std::nullopt;
    }
    static const QRegularExpression namePattern(QStringLiteral("^[a-z][a-z0-9_]*$"));
    QMap<QString, OAuthProvider> providers;
    const QJsonObject all = document.object();
    for (auto it = all.begin(); it != all.end(); ++it) {
        // An entry that isn't an object becomes an empty one and fails the required-field test
        // below.
        const QJsonObject entry = it.value().toObject();
        auto text = [&](const char *key) { return entry.value(QLatin1String(key)).toString(); };
        // The values must follow the order of OAuthProvider's fields; a swapped pair of strings
        // would still compile.
        OAuthProvider provider {text("issuer"), text("client_id"), text("client_secret"), QUrl(text("authorization_endpoint")),
                                QUrl(text("token_endpoint")), QUrl(text("jwks_uri"))};
        const bool endpointsOk = provider.authorizationEndpoint.isValid() && provider.tokenEndpoint.isValid()
            && QStringList {QStringLiteral("http"), QStringLiteral("https")}.contains(provider.authorizationEndpoint.scheme())
            && QStringList {QStringLiteral("http"), QStringLiteral("https")}.contains(provider.tokenEndpoint.scheme());
        if (!namePattern.match(it.key()).hasMatch() || provider.issuer.isEmpty() || provider.clientID.isEmpty()
            || provider.clientSecret.isEmpty() || !endpointsOk) {
            *error = QStringLiteral("The provider \"") + it.key()
                + QStringLiteral("\" needs issuer, client_id, client_secret, authorization_endpoint and token_endpoint.");
            return std::nullopt;
        }
        // The token exchange carries the client secret and the code: never in the clear.
        if (!safeProviderAddress(provider.authorizationEndpoint) || !safeProviderAddress(provider.tokenEndpoint)) {
            *error = QStringLiteral("The provider \"") + it.key()
                + QStringLiteral("\" needs its authorization_endpoint and token_endpoint on https (plain http only on this machine's loopback).");
            return std::nullopt;
        }
        // Tests for presence, not for a value: an empty or non-string jwks_uri is refused here.
        // Let through, its empty address would make the provider look like one that has no key set
        // and signs HS256 with the client secret.
        if (entry.contains(QLatin1String("jwks_uri")) && !safeProviderAddress(provider.jwksAddress)) {
            *error = QStringLiteral("The provider \"") + it.key()
                + QStringLiteral("\" needs a jwks_uri on https (plain http only on this machine's loopback).");
            return std::nullopt;
        }
        providers.insert(it.key(), provider);
    }
    return providers;
}

std::optional<IdToken> parsedIdToken(const QByteArray &token)
{
    const QList<QByteArray> parts = token.split('.');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto decode = [](const QByteArray &part) {
        return QByteArray::fromBase64Encoding(part, QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals
                                                        | QByteArray::AbortOnBase64DecodingErrors);
    };
    const auto header = decode(parts[0]);
    const auto payload = decode(parts[1]);
    const auto signature = decode(parts[2]);
    // An empty signature part decodes without error and gets through here; signedWithSecret then
    // refuses it, as 0 bytes never equal the 32 of the MAC.
    if (!header || !payload || !signature) {
        return std::nullopt;
    }
    const QJsonDocument head = QJsonDocument::fromJson(header.decoded);
    const QJsonDocument claims = QJsonDocument::fromJson(payload.decoded);
    if (!head.isObject() || !claims.isObject()) {
        return std::nullopt;
    }
    // The signature covers the encoded text as received, so the first two parts are joined again
    // unchanged; writing the JSON anew could change bytes.
    return IdToken {head.object().value(QLatin1String("alg")).toString(), head.object().value(QLatin1String("kid")).toString(),
                    parts[0] + '.' + parts[1], signature.decoded, claims.object()};
}

// The caller picks the algorithm from how the provider is set up, never from the
// token: "none", or a public key passed off as an HMAC secret, must not pass.
bool signedWithSecret(const IdToken &token, const QByteArray &secret)
{
    return token.algorithm == QLatin1String("HS256")
        && BearerKeys::equalInConstantTime(QMessageAuthenticationCode::hash(token.signedPart, secret, QCryptographicHash::Sha256),
                                           token.signature);
}

bool signedWithKey(const IdToken &token, const RsaPublicKey &key)
{
    // The algorithm is tested first, so an HS256 token is refused without trying the key.
    return token.algorithm == QLatin1String("RS256") && key.verifiesRs256(token.signedPart, token.signature);
}

} // namespace wls
