/*
 * Makes, takes apart and checks account keys made of a selector, a dot and a secret. Issuing
 * returns the key text together with the two values to store. For a presented key, the header
 * value yields the key text, split yields the selector and raw secret, and the hash and comparison
 * functions check that secret against a stored digest.
 */
#include "BearerKeys.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>

namespace wls::BearerKeys {

namespace {

constexpr int selectorBytes = 9;
constexpr int secretBytes = 32;
constexpr auto base64Options = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;

bool isBase64UrlText(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'-'
            || u == u'_';
        if (!allowed) {
            return false;
        }
    }
    return true;
}

} // namespace

QByteArray randomBytes(int count)
{
    QByteArray bytes;
    bytes.reserve(count);
    while (bytes.size() < count) {
        const quint32 word = QRandomGenerator::system()->generate();
        // The last word is cut to what is missing: 9 bytes come as 4, 4 and 1.
        bytes.append(reinterpret_cast<const char *>(&word), std::min<qsizetype>(4, count - bytes.size()));
    }
    return bytes;
}

QString hashHex(const QByteArray &secret)
{
    return QString::fromLatin1(QCryptographicHash::hash(secret, QCryptographicHash::Sha256).toHex());
}

Issued issue()
{
    const QByteArray selector = randomBytes(selectorBytes).toBase64(base64Options);
    // The digest is taken over these 32 raw bytes, not their base64 text, so split has to return
    // decoded bytes for the hashes to agree. The key text comes to 12 + 1 + 43 = 56 characters.
    const QByteArray secret = randomBytes(secretBytes);
    Issued issued;
    issued.selector = QString::fromLatin1(selector);
    issued.key = issued.selector + u'.' + QString::fromLatin1(secret.toBase64(base64Options));
    issued.secretHash = hashHex(secret);
    return issued;
}

std::optional<Parts> split(const QString &key)
{
    const qsizetype dot = key.indexOf(u'.');
    // Covers a missing dot (-1) and an empty selector (0). A second dot would land in the secret
    // text and be refused there as not base64url.
    if (dot <= 0 || key.size() > 128) {
        return std::nullopt;
    }
    const QString selector = key.left(dot);
    const QString secretText = key.mid(dot + 1);
    if (!isBase64UrlText(selector) || !isBase64UrlText(secretText)) {
        return std::nullopt;
    }
    const auto decoded = QByteArray::fromBase64Encoding(secretText.toLatin1(), base64Options | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != secretBytes) {
        return std::nullopt;
    }
    return Parts {selector, decoded.decoded};
}

std::optional<QString> fromAuthorization(const QByteArray &headerValue)
{
    const QByteArray value = headerValue.trimmed();
    constexpr QByteArrayView scheme("bearer ");
    // The length test comes first because first() needs that many bytes. The scheme matches in
    // either letter case.
    if (value.size() <= scheme.size() || !value.first(scheme.size()).toLower().startsWith(scheme)) {
        return std::nullopt;
    }
    const QByteArray key = value.mid(scheme.size()).trimmed();
    if (key.isEmpty()) {
        return std::nullopt;
    }
    return QString::fromLatin1(key);
}

bool equalInConstantTime(const QByteArray &left, const QByteArray &right)
{
    if (left.size() != right.size()) {
        return false;
    }
    unsigned char difference = 0;
    for (qsizetype i = 0; i < left.size(); ++i) {
        // Differences are gathered to the end; returning at the first one would let the time tell
        // where the strings part.
        difference |= static_cast<unsigned char>(left[i] ^ right[i]);
    }
    return difference == 0;
}

} // namespace wls::BearerKeys
