#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace wls {

// The secrets of a staff login: the password (kept only as a slow salted digest),
// the authenticator app's shared secret and its time-based codes, and the mailed
// one-time codes.
namespace StaffSecrets {

struct PasswordDigest
{
    QString salt; // hex
    QString hash; // hex
};
PasswordDigest digestPassword(const QString &password);
// Compared in constant time; a malformed stored digest never matches.
bool passwordMatches(const QString &password, const QString &salt, const QString &hash);

// A new authenticator secret (20 random bytes) in base32, as apps take it.
QString newAppSecret();
std::optional<QByteArray> decodeBase32(const QString &text);
QString encodeBase32(const QByteArray &bytes);
// The six-digit code of a time step (30 seconds since 1970) for a secret.
QString appCode(const QByteArray &secret, qint64 step);
// The time step a typed code matches, one step either side of now allowed; none
// when it matches none.
std::optional<qint64> matchingStep(const QByteArray &secret, const QString &code, qint64 nowSeconds);

// A code as typed, with spaces and other non-digits left out.
QString digitsOf(const QString &typed);

} // namespace StaffSecrets

} // namespace wls
