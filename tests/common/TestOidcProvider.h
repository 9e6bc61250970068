#pragma once

#include <QHash>
#include <QHttpServer>
#include <QString>
#include <QUrl>

#include <memory>

namespace wl::test {

// A small OpenID Connect provider on loopback, in the test process: /authorize
// agrees at once (or declines) and sends the browser back with a code; /token
// checks the client, the redirect address and the PKCE verifier, and answers an
// ID token signed HS256 with the client secret or, when it signs RS256, with an
// RSA key made at start and published at /jwks. What it signs can be spoiled to
// see that the service refuses it.
class TestOidcProvider
{
public:
    TestOidcProvider();
    ~TestOidcProvider();

    enum class Signing { hs256, rs256 };
    // Set before start(): how ID tokens are signed, and so how the config sets the provider up.
    Signing signing = Signing::hs256;

    bool start();
    QString issuer() const;
    QString clientID() const { return QStringLiteral("worklark-test"); }
    QString clientSecret() const { return QStringLiteral("test-secret-for-the-loopback-provider"); }
    // A providers file for the service naming this provider under name.
    QString writeConfig(const QString &folder, const QString &name) const;

    // Who signs in, and how the answer goes wrong.
    QString email = QStringLiteral("browser@example.com");
    bool emailVerified = true;
    bool decline = false;
    // otherAlgorithm signs HS256 with the client secret for an RS256 provider, and RS256 for an HS256 one;
    // unknownKey names a key id the key set doesn't hold.
    enum class Spoil { nothing, signature, nonce, audience, issuer, expired, algorithmNone, otherAlgorithm, unknownKey };
    Spoil spoil = Spoil::nothing;

    // Signs from now on with a new key under a new id and publishes only that one.
    void rotateKey();
    // How often /jwks was asked for.
    int keySetRequests = 0;

    // How many token requests were refused for a wrong verifier, client or redirect address.
    int refusedTokenRequests = 0;

    // Opens the address as a browser would, following redirects until one leads to
    // our scheme; that link, or an empty address when the chain ends elsewhere.
    static QUrl browse(const QUrl &start);

private:
    struct Grant
    {
        QString challenge;
        QString nonce;
        QString redirect;
    };
    struct RsaKey;
    QByteArray idToken(const QString &nonce);
    RsaKey &key();

    QHttpServer m_server;
    quint16 m_port = 0;
    QHash<QString, Grant> m_grants;
    std::unique_ptr<RsaKey> m_key;
    int m_keyNumber = 0;
};

} // namespace wl::test
