/*
 * Digests and checks passwords with salted PBKDF2, and computes and checks six-digit codes that
 * change with time. An app secret is created as base32 text, and decodeBase32 gives back the raw
 * bytes that appCode and matchingStep take. Both kinds of check end in the constant-time
 * comparison of BearerKeys.
 */
#include "StaffSecrets.h"

#include "BearerKeys.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QPasswordDigestor>

#include <cstring>

namespace wls::StaffSecrets {

namespace {

// Neither number is kept beside a digest, so changing one makes existing digests stop matching.
constexpr int passwordRounds = 100000;
constexpr int passwordBytes = 32;
constexpr char base32Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";

QByteArray derive(const QString &password, const QByteArray &salt)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt, passwordRounds, passwordBytes);
}

} // namespace

PasswordDigest digestPassword(const QString &password)
{
    const QByteArray salt = BearerKeys::randomBytes(16);
    return {QString::fromLatin1(salt.toHex()), QString::fromLatin1(derive(password, salt).toHex())};
}

bool passwordMatches(const QString &password, const QString &salt, const QString &hash)
{
    const QByteArray saltBytes = QByteArray::fromHex(salt.toLatin1());
    const QByteArray stored = QByteArray::fromHex(hash.toLatin1());
    if (saltBytes.isEmpty() || stored.size() != passwordBytes) {
        // Spend the same time, so an unknown account looks like a wrong password.
        derive(password, QByteArrayLiteral("0000000000000000"));
        return false;
    }
    return BearerKeys::equalInConstantTime(derive(password, saltBytes), stored);
}

QString encodeBase32(const QByteArray &bytes)
{
    QString text;
    quint32 buffer = 0;
    int bits = 0;
    for (const char byte : bytes) {
        buffer = (buffer << 8) | quint8(byte);
        bits += 8;
        // At most 4 bits are left from the byte before, so only 12 bits matter and older ones may
        // be shifted out. The byte 0xff gives 31, the character 7, and its last 3 bits are padded
        // with zeros to 28, the character 4.
        while (bits >= 5) {
            text += QLatin1Char(base32Alphabet[(buffer >> (bits - 5)) & 31]);
            bits -= 5;
        }
    }
    if (bits > 0) {
        text += QLatin1Char(base32Alphabet[(buffer << (5 - bits)) & 31]);
    }
    return text;
}

std::optional<QByteArray> decodeBase32(const QString &text)
{
    QByteArray bytes;
    quint32 buffer = 0;
    int bits = 0;
    for (const QChar c : text) {
        if (c == u'=' || c == u' ') {
            continue;
        }
        const char upper = char(c.toUpper().toLatin1());
        // strchr also finds the terminating zero, so a character outside Latin-1, which toLatin1
        // turns into 0, has to be caught first.
        const char *found = upper ? std::strchr(base32Alphabet, upper) : nullptr;
        if (!found) {
            return std::nullopt;
        }
        buffer = (buffer << 5) | quint32(found - base32Alphabet);
        bits += 5;
        if (bits >= 8) {
            bytes.append(char((buffer >> (bits - 8)) & 0xff));
            bits -= 8;
        }
    }
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    return bytes;
}

QString newAppSecret()
{
    return encodeBase32(BearerKeys::randomBytes(20));
}

QString appCode(const QByteArray &secret, qint64 step)
{
    QByteArray counter(8, '\0');
    for (int i = 7; i >= 0; --i) {
        counter[i] = char(step & 0xff);
        step >>= 8;
    }
    const QByteArray mac = QMessageAuthenticationCode::hash(counter, secret, QCryptographicHash::Sha1);
    // The offset is 0 to 15, so the four bytes read end at index 18 at most, inside the 20 bytes
    // of a SHA-1 MAC. Clearing the top bit keeps the number below 2^31.
    const int offset = mac[mac.size() - 1] & 0x0f;
    const quint32 binary = (quint32(quint8(mac[offset]) & 0x7f) << 24) | (quint32(quint8(mac[offset + 1])) << 16)
        | (quint32(quint8(mac[offset + 2])) << 8) | quint32(quint8(mac[offset + 3]));
    // Leading zeros are kept: 1234000042 gives 000042.
    return QStringLiteral("%1").arg(binary % 1000000, 6, 10, QLatin1Char('0'));
}

std::optional<qint64> matchingStep(const QByteArray &secret, const QString &code, qint64 nowSeconds)
{
    // At 59 seconds now is 1, so the codes of steps 0, 1 and 2 are accepted, which allows for
    // clocks that differ a little. If two steps share a code, the earlier is returned.
    const qint64 now = nowSeconds / 30;
    std::optional<qint64> found;
    // Every candidate is computed and compared, so the time taken says nothing.
    for (qint64 step = now - 1; step <= now + 1; ++step) {
        if (BearerKeys::equalInConstantTime(appCode(secret, step).toLatin1(), code.toLatin1()) && !found) {
            found = step;
        }
    }
    return found;
}

QString digitsOf(const QString &typed)
{
    QString digits;
    // Only ASCII digits stay: "123 456" becomes "123456".
    for (const QChar c : typed) {
        if (c >= u'0' && c <= u'9') {
            digits += c;
        }
    }
    return digits;
}

} // namespace wls::StaffSecrets
