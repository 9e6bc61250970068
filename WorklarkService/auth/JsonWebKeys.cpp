/*
 * Fetches a provider's signing keys, keeps them by key id and checks RS256 signatures with them.
 * find answers at once while the kept set is fresh and holds the id; otherwise the callback joins
 * a waiting list, and one fetch serves the whole list. When the reply arrives, rs256KeysOf turns
 * the document into OpenSSL keys, a non-empty result replaces the kept set, and the waiting
 * callbacks are answered from what is then kept. Nothing here takes a lock, so a KeySet must be
 * used from one thread.
 */
#include "JsonWebKeys.h"

#include "ServiceLog.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>

namespace wls {

namespace {

// Keys are refetched after a day even when every token names a known one, so a
// key the provider withdrew stops being trusted.
constexpr qint64 keySetLifetimeSeconds = 24 * 3600;
constexpr qint64 largestKeySetBytes = 1 << 20;

// The free function is a template argument, so the deleter has no state, and early returns release
// whatever was made so far.
template <typename T, void (*Free)(T *)>
struct Freer
{
    void operator()(T *p) const { Free(p); }
};
using BigNumber = std::unique_ptr<BIGNUM, Freer<BIGNUM, BN_free>>;
using ParamBuilder = std::unique_ptr<OSSL_PARAM_BLD, Freer<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free>>;
using Params = std::unique_ptr<OSSL_PARAM, Freer<OSSL_PARAM, OSSL_PARAM_free>>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, Freer<EVP_PKEY_CTX, EVP_PKEY_CTX_free>>;
using DigestContext = std::unique_ptr<EVP_MD_CTX, Freer<EVP_MD_CTX, EVP_MD_CTX_free>>;

BigNumber bigNumber(const QByteArray &bytes)
{
    return BigNumber(BN_bin2bn(reinterpret_cast<const unsigned char *>(bytes.constData()), int(bytes.size()), nullptr));
}

// A missing or non-string member reads as an empty string, which decodes without error to nothing;
// the isEmpty test turns that into none.
std::optional<QByteArray> base64Url(const QJsonValue &value)
{
    const auto decoded = QByteArray::fromBase64Encoding(value.toString().toLatin1(), QByteArray::Base64UrlEncoding
                                                            | QByteArray::OmitTrailingEquals | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty()) {
        return std::nullopt;
    }
    return decoded.decoded;
}

} // namespace

RsaPublicKey::RsaPublicKey(void *key)
    : m_key(key)
{
}

RsaPublicKey::~RsaPublicKey()
{
    EVP_PKEY_free(static_cast<EVP_PKEY *>(m_key));
}

std::shared_ptr<const RsaPublicKey> RsaPublicKey::fromComponents(const QByteArray &modulus, const QByteArray &exponent)
{
    const BigNumber n = bigNumber(modulus);
    const BigNumber e = bigNumber(exponent);
    const ParamBuilder builder(OSSL_PARAM_BLD_new());
    if (!n || !e || !builder || OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, n.get()) != 1
        || OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, e.get()) != 1) {
        return nullptr;
    }
    // The builder only refers to n and e until this call, so both must still be alive here.
    const Params params(OSSL_PARAM_BLD_to_param(builder.get()));
    const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY *key = nullptr;
    if (!params || !context || EVP_PKEY_fromdata_init(context.get()) != 1
        || EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, params.get()) != 1) {
        return nullptr;
    }
    // Ownership passes to made before the size test, so the early return also frees a key that is
    // too short.
    std::shared_ptr<const RsaPublicKey> made(new RsaPublicKey(key));
    if (EVP_PKEY_get_bits(key) < 2048) {
        return nullptr;
    }
    return made;
}

bool RsaPublicKey::verifiesRs256(const QByteArray &message, const QByteArray &signature) const
{
    const DigestContext context(EVP_MD_CTX_new());
    // Each result is compared with 1 because OpenSSL can report errors as negative numbers, which
    // would read as true.
    return context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, static_cast<EVP_PKEY *>(m_key)) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()), size_t(signature.size()),
                            reinterpret_cast<const unsigned char *>(message.constData()), size_t(message.size()))
        == 1;
}

QHash<QString, std::shared_ptr<const RsaPublicKey>> rs256KeysOf(const QByteArray &document)
{
    QHash<QString, std::shared_ptr<const RsaPublicKey>> keys;
    const QJsonArray all = QJsonDocument::fromJson(document).object().value(QLatin1String("keys")).toArray();
    for (const QJsonValue &value : all) {
        const QJsonObject key = value.toObject();
        const auto text = [&](const char *name) { return key.value(QLatin1String(name)); };
        // use and alg are optional, so they rule a key out only when present as strings: alg RS512
        // is skipped, a key without alg is kept.
        if (text("kty") != QJsonValue(QStringLiteral("RSA")) || (text("use").isString() && text("use") != QJsonValue(QStringLiteral("sig")))
            || (text("alg").isString() && text("alg") != QJsonValue(QStringLiteral("RS256")))) {
            continue;
        }
        const auto modulus = base64Url(text("n"));
        const auto exponent = base64Url(text("e"));
        if (!modulus || !exponent) {
            continue;
        }
        if (auto made = RsaPublicKey::fromComponents(*modulus, *exponent)) {
            // Of two keys with the same id, the later one replaces the earlier.
            keys.insert(text("kid").toString(), std::move(made));
        }
    }
    return keys;
}

bool safeProviderAddress(const QUrl &address)
{
    if (!address.isValid() || address.host().isEmpty()) {
        return false;
    }
    if (address.scheme() == QLatin1String("https")) {
        return true;
    }
    const QString host = address.host();
    return address.scheme() == QLatin1String("http")
        && (host == QLatin1String("localhost") || QHostAddress(host).isLoopback());
}

KeySet::KeySet(QUrl address, QNetworkAccessManager *network, int timeoutMilliseconds)
    : m_address(std::move(address))
    , m_network(network)
    , m_timeoutMilliseconds(timeoutMilliseconds)
{
}

KeySet::~KeySet()
{
    *m_alive = false;
}

std::shared_ptr<const RsaPublicKey> KeySet::cached(const QString &keyID) const
{
    // Without a key id the choice is clear only when there is one key. With several, the look-up
    // below finds just a key that itself has no id; a miss gives null.
    if (keyID.isEmpty() && m_keys.size() == 1) {
        return m_keys.cbegin().value();
    }
    return m_keys.value(keyID);
}

void KeySet::find(const QString &keyID, Found found)
{
    // m_fetched stays invalid until a fetch has brought keys, so until then each call waits. A
    // waiting callback is dropped uncalled if the KeySet is destroyed first.
    const bool fresh = m_fetched.isValid() && m_fetched.secsTo(QDateTime::currentDateTimeUtc()) < keySetLifetimeSeconds;
    if (fresh) {
        if (auto key = cached(keyID)) {
            found(std::move(key));
            return;
        }
    }
    m_waiting.append({keyID, std::move(found)});
    if (!m_fetching) {
        fetch();
    }
}

void KeySet::fetch()
{
    m_fetching = true;
    ++m_fetches;
    QNetworkRequest request(m_address);
    request.setRawHeader("Accept", "application/json");
    request.setTransferTimeout(m_timeoutMilliseconds);
    // A redirect must not lead the fetch off https.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    // The KeySet may be gone before the reply finishes, and it is no QObject whose connections end
    // with it. The copied m_alive outlives it and must be tested before a member is touched.
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply, alive = m_alive] {
        reply->deleteLater();
        if (!*alive) {
            return;
        }
        m_fetching = false;
        // A body over 1 MiB is cut short and then normally fails to parse, which leaves the kept
        // keys in place.
        const QByteArray body = reply->read(largestKeySetBytes);
        if (reply->error() != QNetworkReply::NoError) {
            ServiceLog::line(QStringLiteral("Fetching the keys at ") + m_address.toString() + QStringLiteral(" failed: ") + reply->errorString());
        } else if (auto keys = rs256KeysOf(body); !keys.isEmpty()) {
            m_keys = std::move(keys);
            m_fetched = QDateTime::currentDateTimeUtc();
        } else {
            ServiceLog::line(QStringLiteral("The keys at ") + m_address.toString() + QStringLiteral(" hold no RS256 signing key"));
        }
        // Kept keys still serve when a fetch fails; a key id still unknown now is refused.
        const auto waiting = std::exchange(m_waiting, {});
        // The list was moved out and m_fetching cleared beforehand, so a callback may call find
        // again: it joins a new list and can start a new fetch without disturbing this loop.
        for (const auto &[keyID, found] : waiting) {
            found(cached(keyID));
        }
    });
}

} // namespace wls
