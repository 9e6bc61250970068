#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace wls {

// An RSA public key of a provider, for checking RS256 signatures.
class RsaPublicKey
{
public:
    // The key from its modulus and exponent (big-endian bytes); none when they
    // don't make a key or the key is shorter than 2048 bits.
    static std::shared_ptr<const RsaPublicKey> fromComponents(const QByteArray &modulus, const QByteArray &exponent);
    ~RsaPublicKey();
    RsaPublicKey(const RsaPublicKey &) = delete;
    RsaPublicKey &operator=(const RsaPublicKey &) = delete;

    // Whether signature is an RSASSA-PKCS1-v1_5 SHA-256 signature of message by this key.
    bool verifiesRs256(const QByteArray &message, const QByteArray &signature) const;

private:
    explicit RsaPublicKey(void *key);
    void *m_key; // EVP_PKEY, kept out of this header
};

// The RS256 signing keys of a JSON Web Key Set document, by key id ("kid"; an
// empty id for a key that names none). Keys of other types or algorithms, keys
// only for encryption, and malformed keys are left out.
QHash<QString, std::shared_ptr<const RsaPublicKey>> rs256KeysOf(const QByteArray &document);

// Whether the service may talk to a sign-in provider at the address (its key set, its
// sign-in page, its token exchange): https anywhere, plain http only on this machine's loopback.
bool safeProviderAddress(const QUrl &address);

// The signing keys a provider publishes at its JWKS address, fetched when first
// needed and kept. A key id that isn't among them makes one fresh fetch (the
// provider may have rotated its keys); fetches asked for meanwhile share it.
class KeySet
{
public:
    using Found = std::function<void(std::shared_ptr<const RsaPublicKey>)>;

    KeySet(QUrl address, QNetworkAccessManager *network, int timeoutMilliseconds);
    ~KeySet();
    KeySet(const KeySet &) = delete;
    KeySet &operator=(const KeySet &) = delete;

    // Calls found with the key of that id (or, for an empty id, the only key),
    // or with none when the provider publishes no such key. found may run before
    // this returns.
    void find(const QString &keyID, Found found);

    int fetches() const { return m_fetches; }

private:
    std::shared_ptr<const RsaPublicKey> cached(const QString &keyID) const;
    void fetch();

    QUrl m_address;
    QNetworkAccessManager *m_network;
    int m_timeoutMilliseconds;
    QHash<QString, std::shared_ptr<const RsaPublicKey>> m_keys;
    QDateTime m_fetched;
    QList<std::pair<QString, Found>> m_waiting;
    bool m_fetching = false;
    int m_fetches = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace wls
