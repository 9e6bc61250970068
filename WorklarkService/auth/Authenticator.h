#pragma once

#include <QString>

#include <optional>

namespace wls {

class AccountStore;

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

} // namespace wls
