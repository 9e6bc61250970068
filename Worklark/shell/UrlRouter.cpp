/*
 * Sorts worklark links into the actions they ask for. route() takes the host from hostOf() and,
 * for join links, the token from inviteOf(); both go through split(), so a link that breaks its
 * rules is dropped whole. Nothing is opened here: the result only says what was asked.
 */
#include "UrlRouter.h"

#include "program/InviteToken.h"

#include <QRegularExpression>
#include <QUrlQuery>

namespace wl::UrlRouter {

namespace {

constexpr qsizetype maximumLength = 4096;

struct Parts
{
    QString host;
    QString path;
    std::optional<QString> query;
};

// Splits a link by hand: QUrl folds scheme and host to lower case, but here
// "Worklark" and "Teams" must not count.
std::optional<Parts> split(const QString &url)
{
    if (url.size() > maximumLength) {
        return std::nullopt;
    }
    for (const QChar character : url) {
        // Leaves 0x21 to 0x7e, so the patterns below never meet a space, a line break or a
        // character outside ASCII.
        if (character.unicode() < 0x21 || character.unicode() == 0x7f || character.unicode() > 0x7e) {
            return std::nullopt;
        }
    }
    static const QRegularExpression pattern(QStringLiteral("^worklark://([^/?#]*)(/[^?#]*)?(?:\\?([^#]*))?(?:#.*)?$"));
    const QRegularExpressionMatch match = pattern.match(url);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    Parts parts {match.captured(1), match.captured(2), std::nullopt};
    // The start is -1 when the link has no question mark; a question mark with nothing after it
    // gives an empty string instead of none.
    if (match.capturedStart(3) >= 0) {
        parts.query = match.captured(3);
    }
    static const QRegularExpression hostPattern(QStringLiteral("^[A-Za-z0-9-]+$"));
    // Letters, digits and hyphens alone also rule out an empty host, a user and a port, as @ and :
    // do not match.
    if (!hostPattern.match(parts.host).hasMatch() || (!parts.path.isEmpty() && parts.path != QStringLiteral("/"))) {
        return std::nullopt;
    }
    return parts;
}

} // namespace

std::optional<QString> hostOf(const QString &url)
{
    const auto parts = split(url);
    if (!parts) {
        return std::nullopt;
    }
    return parts->host;
}

std::optional<QString> inviteOf(const QString &url)
{
    const auto parts = split(url);
    if (!parts || parts->host != QStringLiteral("join") || !parts->query) {
        return std::nullopt;
    }
    for (const QString &item : parts->query->split(QLatin1Char('&'))) {
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        // Decoded only after the split, so an encoded & or = stays inside its item. Without an
        // equals sign left(-1) returns the whole item as the name.
        const QString name = QUrl::fromPercentEncoding(item.left(equals).toUtf8());
        if (name != QStringLiteral("invite")) {
            continue;
        }
        if (equals < 0) {
            return std::nullopt;
        }
        // Only the first equals sign separates: invite=a%3Db and invite=a=b both give a=b, and the
        // token check sees the decoded text.
        const QString value = QUrl::fromPercentEncoding(item.mid(equals + 1).toUtf8());
        // The first invite item decides: when its token is not valid, a later one is not tried.
        if (!isInviteToken(value)) {
            return std::nullopt;
        }
        return value;
    }
    return std::nullopt;
}

UrlRoutes route(const QStringList &urls)
{
    UrlRoutes routes;
    for (const QString &url : urls) {
        const auto host = hostOf(url);
        if (!host) {
            continue;
        }
        // Also set for hosts that match nothing below, such as Teams with a capital, and for join
        // links without a valid token.
        routes.any = true;
        if (*host == QStringLiteral("probe")) {
            routes.probe = true;
        } else if (*host == QStringLiteral("teams")) {
            routes.teams = true;
        } else if (*host == QStringLiteral("signin")) {
            routes.signIns.append(url);
        } else if (*host == QStringLiteral("join")) {
            if (const auto invite = inviteOf(url)) {
                routes.invites.append(*invite);
            }
        }
    }
    return routes;
}

} // namespace wl::UrlRouter
