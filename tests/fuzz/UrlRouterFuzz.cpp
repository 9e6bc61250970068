#include "FuzzTarget.h"

#include "program/InviteToken.h"
#include "shell/UrlRouter.h"

#include <cstdlib>

// Links arrive from anywhere, one per line here: routing never crashes, and
// every invitation it passes on has the one valid shape.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList links = text.split(QLatin1Char('\n'));
    for (const QString &link : links) {
        wl::UrlRouter::hostOf(link);
        if (const std::optional<QString> invite = wl::UrlRouter::inviteOf(link); invite && !wl::isInviteToken(*invite)) {
            std::abort();
        }
    }
    const wl::UrlRoutes routes = wl::UrlRouter::route(links);
    for (const QString &invite : routes.invites) {
        if (!wl::isInviteToken(invite)) {
            std::abort();
        }
    }
    return 0;
}
