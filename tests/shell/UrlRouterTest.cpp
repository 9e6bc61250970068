#include "shell/UrlRouter.h"

#include <gtest/gtest.h>

using namespace wl;

namespace {

const QString tokenA(64, QLatin1Char('a'));
const QString tokenB = QStringLiteral("0123456789abcdef").repeated(4);

} // namespace

TEST(UrlRouter, HostsCountOnlyWhenWrittenExactly)
{
    struct Case
    {
        QString url;
        std::optional<QString> host;
    };
    const QList<Case> cases {
        {QStringLiteral("worklark://probe"), QStringLiteral("probe")},
        {QStringLiteral("worklark://teams/"), QStringLiteral("teams")},
        {QStringLiteral("worklark://open"), QStringLiteral("open")},
        {QStringLiteral("worklark://Teams"), QStringLiteral("Teams")}, // kept as written, so it matches nothing
        {QStringLiteral("Worklark://teams"), std::nullopt},
        {QStringLiteral("worklark:teams"), std::nullopt},
        {QStringLiteral("worklark://"), std::nullopt},
        {QStringLiteral("https://teams"), std::nullopt},
        {QStringLiteral("worklark://user@teams"), std::nullopt},
        {QStringLiteral("worklark://teams:80"), std::nullopt},
        {QStringLiteral("worklark://teams/other"), std::nullopt},
        {QStringLiteral("worklark://teams\n"), std::nullopt},
        {QStringLiteral("worklark://te ams"), std::nullopt},
        {QStringLiteral("worklark://join?invite=") + QString(5000, QLatin1Char('a')), std::nullopt},
    };
    for (const Case &test : cases) {
        EXPECT_EQ(UrlRouter::hostOf(test.url), test.host) << test.url.toStdString();
    }
}

TEST(UrlRouter, InviteIsTheFirstInviteItemAndMustBeAToken)
{
    struct Case
    {
        QString url;
        std::optional<QString> invite;
    };
    const QList<Case> cases {
        {QStringLiteral("worklark://join?invite=") + tokenA, tokenA},
        {QStringLiteral("worklark://join/?from=mail&invite=") + tokenA + QStringLiteral("&invite=") + tokenB, tokenA},
        {QStringLiteral("worklark://join?inv%69te=") + tokenB, tokenB},
        {QStringLiteral("worklark://join?invite=") + tokenA + QStringLiteral("#top"), tokenA},
        {QStringLiteral("worklark://join"), std::nullopt},
        {QStringLiteral("worklark://join?"), std::nullopt},
        {QStringLiteral("worklark://join?invite"), std::nullopt},
        {QStringLiteral("worklark://join?invite="), std::nullopt},
        {QStringLiteral("worklark://join?invite=") + tokenA.toUpper(), std::nullopt},
        {QStringLiteral("worklark://join?invite=") + tokenA.left(63), std::nullopt},
        {QStringLiteral("worklark://join?invite=") + tokenA + QStringLiteral("0"), std::nullopt},
        // The first invite item decides, even when a later one would be valid.
        {QStringLiteral("worklark://join?invite=bad&invite=") + tokenA, std::nullopt},
        {QStringLiteral("worklark://join?invite=%2e%2e%2f") + tokenA.left(61), std::nullopt},
        {QStringLiteral("worklark://teams?invite=") + tokenA, std::nullopt},
    };
    for (const Case &test : cases) {
        EXPECT_EQ(UrlRouter::inviteOf(test.url), test.invite) << test.url.toStdString();
    }
}

TEST(UrlRouter, RoutesAListOnceForProbeAndTeamsAndEveryJoinInOrder)
{
    const UrlRoutes routes = UrlRouter::route({
        QStringLiteral("worklark://join?invite=") + tokenB,
        QStringLiteral("worklark://probe"),
        QStringLiteral("worklark://probe"),
        QStringLiteral("worklark://Teams"),
        QStringLiteral("worklark://join?invite=") + tokenA,
        QStringLiteral("worklark://join"),
        QStringLiteral("worklark://signin?code=c1"),
        QStringLiteral("worklark://signin/x?code=c2"),
    });
    EXPECT_TRUE(routes.probe);
    EXPECT_FALSE(routes.teams);
    EXPECT_EQ(routes.invites, (QStringList {tokenB, tokenA}));
    EXPECT_EQ(routes.signIns, QStringList {QStringLiteral("worklark://signin?code=c1")});

    EXPECT_EQ(UrlRouter::route({QStringLiteral("worklark://open")}), (UrlRoutes {false, false, {}, true}));
    EXPECT_EQ(UrlRouter::route({QStringLiteral("mailto:someone"), QString()}), UrlRoutes {});
}
