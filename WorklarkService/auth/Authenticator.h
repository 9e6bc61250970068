#pragma once

#include <QString>

#include "http/ApiCall.h"

#include <functional>
#include <optional>

namespace wls {

class AccountStore;
class Database;

// Who a bearer key belongs to.
struct KeyOwner
{
    QString accountID;
    QString selector; // the key's row, for signing this one key out
};

// The account of a presented key, checked against the stored digest in constant
// time; none for a missing, malformed, unknown or wrong key (all look the same to
// the caller).
std::optional<KeyOwner> authenticate(AccountStore &store, const std::optional<QString> &bearer);
// Whether the secret of a presented key has the stored digest, compared in constant time.
bool secretMatches(const QByteArray &secret, const QString &storedHash);

// Runs a keyed action in one transaction: run with the key's owner, or a 401
// "signed_out" refusal when the key does not hold.
ApiReply withKeyOwner(Database &database, const std::optional<QString> &bearer, const std::function<ApiReply(const KeyOwner &)> &run);

} // namespace wls
