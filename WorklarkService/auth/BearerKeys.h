#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace wls {

// Account keys: a short public selector that finds the stored row, and a 256-bit
// random secret of which only the SHA-256 digest is stored. A leaked database
// therefore holds no usable key, and checking one costs one indexed look-up and a
// comparison that takes the same time wherever the digests differ.
namespace BearerKeys {

struct Issued
{
    QString key;        // handed to the client once, never stored
    QString selector;   // stored, finds the row
    QString secretHash; // stored, lowercase hex SHA-256 of the secret
};

struct Parts
{
    QString selector;
    QByteArray secret;
};

Issued issue();

// The selector and secret of a key text; none when it is not in the issued form.
std::optional<Parts> split(const QString &key);

// The key from an "Authorization: Bearer ..." header value; none when absent or malformed.
std::optional<QString> fromAuthorization(const QByteArray &headerValue);

QString hashHex(const QByteArray &secret);

// Compares two byte strings in time that depends only on their lengths.
bool equalInConstantTime(const QByteArray &left, const QByteArray &right);

// Random bytes from the operating system's generator.
QByteArray randomBytes(int count);

} // namespace BearerKeys

} // namespace wls
