/*
 * Turns a bearer key into its owner and runs an action for that owner. The key text is split, its
 * selector finds the stored row, and the digest of its secret is compared with the stored one. The
 * check and the action share one database transaction, and the action is skipped when the check
 * fails.
 */
#include "Authenticator.h"

#include "BearerKeys.h"
#include "storage/AccountStore.h"
#include "storage/Database.h"

namespace wls {

std::optional<KeyOwner> authenticate(AccountStore &store, const std::optional<QString> &bearer)
{
    if (!bearer) {
        return std::nullopt;
    }
    const auto parts = BearerKeys::split(*bearer);
    if (!parts) {
        return std::nullopt;
    }
    const auto stored = store.key(parts->selector);
    if (!stored) {
        return std::nullopt;
    }
    if (!secretMatches(parts->secret, stored->secretHash)) {
        return std::nullopt;
    }
    return KeyOwner {stored->accountID, parts->selector};
}

bool secretMatches(const QByteArray &secret, const QString &storedHash)
{
    // hashHex gives lowercase hex, so a digest stored in uppercase would not match.
    return BearerKeys::equalInConstantTime(BearerKeys::hashHex(secret).toLatin1(), storedHash.toLatin1());
}

ApiReply withKeyOwner(Database &database, const std::optional<QString> &bearer, const std::function<ApiReply(const KeyOwner &)> &run)
{
    return database.transaction([&] {
        AccountStore store(database);
        const auto owner = authenticate(store, bearer);
        if (!owner) {
            return ApiReply::refusal(401, QStringLiteral("signed_out"));
        }
        return run(*owner);
    });
}

} // namespace wls
