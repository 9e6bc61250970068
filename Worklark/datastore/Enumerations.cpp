/*
 * Turns pay kinds and app roles into fixed lowercase words and back. Reading matches the exact
 * case and gives nullopt for other text, such as "Daily" or an empty string, so callers must
 * handle that result.
 */
#include "AppRole.h"
#include "PayKind.h"

namespace wl {

QString payKindText(PayKind kind)
{
    switch (kind) {
    case PayKind::Daily:
        return QStringLiteral("daily");
    case PayKind::Fixed:
        return QStringLiteral("fixed");
    case PayKind::Hourly:
        // Shares the return after the switch, which also gives "hourly" for a value outside the
        // listed kinds.
        break;
    }
    return QStringLiteral("hourly");
}

std::optional<PayKind> payKindFromText(QStringView text)
{
    if (text == u"hourly") {
        return PayKind::Hourly;
    }
    if (text == u"daily") {
        return PayKind::Daily;
    }
    if (text == u"fixed") {
        return PayKind::Fixed;
    }
    return std::nullopt;
}

QString appRoleText(AppRole role)
{
    return role == AppRole::Helper ? QStringLiteral("helper") : QStringLiteral("work");
}

std::optional<AppRole> appRoleFromText(QStringView text)
{
    if (text == u"work") {
        return AppRole::Work;
    }
    if (text == u"helper") {
        return AppRole::Helper;
    }
    return std::nullopt;
}

} // namespace wl
