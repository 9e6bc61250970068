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
};

// Providers by name ("google", "apple", ...), read from the operator's JSON file:
// {"google": {"issuer": ..., "client_id": ..., "client_secret": ...,
//  "authorization_endpoint": ..., "token_endpoint": ...}}. Sets error for a file
// that can't be read or a provider that lacks a field.
std::optional<QMap<QString, OAuthProvider>> readOAuthProviders(const QString &file, QString *error);

// The claims of an ID token signed with HS256 by the client secret, when the
// signature holds; none for any other algorithm or a malformed token.
std::optional<QJsonObject> verifiedIdToken(const QByteArray &token, const QByteArray &secret);

} // namespace wls
