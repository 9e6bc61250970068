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
    const QByteArray presented = BearerKeys::hashHex(parts->secret).toLatin1();
    if (!BearerKeys::equalInConstantTime(presented, stored->secretHash.toLatin1())) {
        return std::nullopt;
    }
    return KeyOwner {stored->accountID, parts->selector};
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
