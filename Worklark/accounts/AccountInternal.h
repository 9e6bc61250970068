/*
 * Gives the Account code its service paths, the start of an action request and two readers for a
 * ServiceResult, which turn a missing reply into an empty value instead of reading through it.
 */
#pragma once

#include "AccountRecords.h"
#include "ServiceRequest.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// Shared by the files that make up Account; not for its callers.
namespace wl::AccountInternal {

inline const QString accountPath = QStringLiteral("api/account");
inline const QString teamPath = QStringLiteral("api/team");
inline const QString syncPath = QStringLiteral("api/sync");
inline const QString oauthPath = QStringLiteral("api/oauth");

inline QJsonObject action(const QString &name)
{
    return {{QStringLiteral("action"), name}};
}

inline std::optional<AccountInfo> accountIn(const ServiceResult &result)
{
    if (!result.reply) {
        return std::nullopt;
    }
    return AccountDecoder::info(result.reply->value(QLatin1String("account")));
}

// Empty when no reply came, but also when the reply has no status string, so a caller that must
// tell the two apart tests result.reply itself.
inline QString statusOf(const ServiceResult &result)
{
    return result.reply ? result.reply->value(QLatin1String("status")).toString() : QString();
}

} // namespace wl::AccountInternal
