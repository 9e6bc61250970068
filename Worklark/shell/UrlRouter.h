#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace wl {

// What a list of worklark:// links asks of the program. Links come from outside
// (the desktop, another program, a second start), so each is checked strictly
// before it can count: exact scheme and host, no user, port or path, a
// well-formed query, and an invitation token of the one valid shape.
struct UrlRoutes
{
    bool probe = false;   // write the diagnostic probe (once, however many links ask)
    bool teams = false;   // open the team settings (once)
    QStringList invites;  // invitation tokens, in the order of their links
    bool any = false;     // at least one link of our scheme, whatever its host
    QStringList signIns;  // browser sign-in return links (worklark://signin?...), as written

    bool operator==(const UrlRoutes &) const = default;
};

namespace UrlRouter {

// The host of a link of our scheme exactly as written, or none when the text is
// not such a link or breaks the rules above. Hosts are compared case-sensitively.
std::optional<QString> hostOf(const QString &url);

// The value of the first `invite` query item of a join link, when it is a valid token.
std::optional<QString> inviteOf(const QString &url);

UrlRoutes route(const QStringList &urls);

} // namespace UrlRouter

} // namespace wl
