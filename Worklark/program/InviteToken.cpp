#include "InviteToken.h"

#include <QRegularExpression>

namespace wl {

bool isInviteToken(const QString &token)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{64}$"));
    return pattern.match(token).hasMatch();
}

} // namespace wl
