#pragma once

#include <QJsonObject>
#include <QMap>
#include <QString>
#include <QUrl>

#include <optional>

namespace wls {

// An OpenID Connect provider the operator set up for browser sign-in.
struct OAuthProvider
{
    QString issuer;
    QString clientID;
    QString clientSecret;
    QUrl authorizationEndpoint;
    QUrl tokenEndpoint;
    // Where the provider publishes its signing keys. A provider with one signs its
    // ID tokens RS256 with those keys; one without signs them HS256 with the
    // client secret. Either way a token signed the other way is refused.
    QUrl jwksAddress;
};

// Providers by name ("google", "apple", ...), read from the operator's JSON file:
// {"google": {"issuer": ..., "client_id": ..., "client_secret": ...,
//  "authorization_endpoint": ..., "token_endpoint": ..., "jwks_uri": ...}}, where
// jwks_uri may be left out. Sets error for a file that can't be read, a provider
// that lacks a field or a key address that isn't https (or loopback http).
std::optional<QMap<QString, OAuthProvider>> readOAuthProviders(const QString &file, QString *error);

class RsaPublicKey;

// An ID token taken apart; nothing in it is checked yet.
struct IdToken
{
    QString algorithm; // the header's "alg"
    QString keyID;     // the header's "kid"
    QByteArray signedPart;
    QByteArray signature;
    QJsonObject claims;
};

// None for a token that isn't three base64url parts with JSON objects for header and claims.
std::optional<IdToken> parsedIdToken(const QByteArray &token);

// Whether the token says HS256 and is signed so with the secret.
bool signedWithSecret(const IdToken &token, const QByteArray &secret);
// Whether the token says RS256 and is signed so with the key.
bool signedWithKey(const IdToken &token, const RsaPublicKey &key);

} // namespace wls
