#pragma once

#include "auth/OAuthProviders.h"
#include "http/ApiCall.h"

#include <QMap>

#include <functional>
#include <map>
#include <memory>

class QNetworkAccessManager;

namespace wls {

class Database;
class KeySet;

// api/oauth: browser sign-in with OpenID Connect providers. The program opens
// ?go=<provider>&app=<challenge>; the service sends the browser on to the provider
// (authorization code with PKCE, state and nonce of its own), takes the provider's
// answer at the same path, checks the ID token and sends the browser to
// worklark://signin with a one-time hand-off code, or with an error. Only the
// program that holds the verifier of the challenge can trade that code for a key
// (api/account "handoff"). ?providers=1 says which providers are set up.
class OAuthApi final : public ApiArea
{
public:
    struct Limits
    {
        qint64 attemptSeconds = 600;
        qint64 handoffSeconds = 300;
        int tokenTimeoutMilliseconds = 15000;
    };

    // publicAddress: the service's address as browsers reach it, ending in "/".
    OAuthApi(Database &database, QMap<QString, OAuthProvider> providers, QUrl publicAddress, Limits limits);
    ~OAuthApi() override;

    bool accepts(ApiCall::Method method) const override { return method == ApiCall::Method::get; }
    ApiReply handle(const ApiCall &call) override;

private:
    ApiReply start(const QString &providerName, const QString &challenge);
    ApiReply finish(const ApiCall &call);
    // Calls done with the token's claims when its signature holds (their content is checked by signedIn).
    void checkSignature(const QString &providerName, const QByteArray &idToken, std::function<void(std::optional<QJsonObject>)> done);
    ApiReply signedIn(const QString &attemptProvider, const QString &challenge, const QString &nonce, const std::optional<QJsonObject> &claims);
    QUrl callbackAddress() const;

    Database &m_db;
    QMap<QString, OAuthProvider> m_providers;
    QUrl m_publicAddress;
    Limits m_limits;
    QNetworkAccessManager *m_network;
    std::map<QString, std::unique_ptr<KeySet>> m_keySets; // of the providers that sign RS256
};

// The program's side of the hand-off, as the browser ends: worklark://signin?code=... or ?error=...
QUrl programCallback(const QString &item, const QString &value);

} // namespace wls
