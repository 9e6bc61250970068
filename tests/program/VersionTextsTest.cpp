#include "program/InviteToken.h"
#include "program/VersionTexts.h"

#include <QList>
#include <QStringList>

#include <gtest/gtest.h>

using namespace wl;

TEST(VersionTexts, AppVersionWritesAMissingPartAsAQuestionMark)
{
    EXPECT_EQ(VersionTexts::appVersionTextFor(QStringLiteral("1.4"), QStringLiteral("57")), QStringLiteral("1.4 (57)"));
    EXPECT_EQ(VersionTexts::appVersionTextFor(QStringLiteral("1.4"), QString()), QStringLiteral("1.4 (?)"));
    EXPECT_EQ(VersionTexts::appVersionTextFor(QString(), QStringLiteral(" ")), QStringLiteral("? (?)"));
    // This build's own text comes from the build, never from a fallback.
    EXPECT_EQ(VersionTexts::appVersionText(),
              VersionTexts::appVersion() + QStringLiteral(" (") + VersionTexts::buildNumber() + QLatin1Char(')'));
    EXPECT_FALSE(VersionTexts::appVersion().isEmpty());
    EXPECT_FALSE(VersionTexts::buildNumber().isEmpty());
}

TEST(VersionTexts, SystemVersionNamesTheDistributionAndTheKernel)
{
    const QString debian = QStringLiteral(
        "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
        "NAME=\"Debian GNU/Linux\"\n"
        "VERSION_ID=\"12\"\n"
        "ID=debian\n");
    struct Case
    {
        QString osRelease;
        QString kernel;
        QString text;
    };
    const QList<Case> cases {
        {debian, QStringLiteral("6.1.0-18-amd64"), QStringLiteral("Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64")},
        // Without a pretty name: the name and the version.
        {QStringLiteral("NAME=Fedora\nVERSION_ID=40\n"), QStringLiteral("6.8.5"), QStringLiteral("Fedora 40, Linux 6.8.5")},
        // Single quotes, escapes inside double quotes, a key that only ends like the one asked for.
        {QStringLiteral("X_PRETTY_NAME=wrong\nPRETTY_NAME='Arch Linux'\n"), QStringLiteral("6.9"), QStringLiteral("Arch Linux, Linux 6.9")},
        {QStringLiteral("PRETTY_NAME=\"Say \\\"hi\\\" OS\"\n"), QStringLiteral("5.4"), QStringLiteral("Say \"hi\" OS, Linux 5.4")},
        // No readable os-release, and no kernel release.
        {QString(), QStringLiteral("6.1.0"), QStringLiteral("Linux 6.1.0")},
        {debian, QString(), QStringLiteral("Debian GNU/Linux 12 (bookworm), Linux ?")},
    };
    for (const Case &test : cases) {
        EXPECT_EQ(VersionTexts::systemVersionTextFrom(test.osRelease, test.kernel), test.text) << test.osRelease.toStdString();
    }
    EXPECT_TRUE(VersionTexts::systemVersionText().contains(QStringLiteral("Linux")));
}

TEST(InviteToken, OnlySixtyFourLowerCaseHexadecimalCharacters)
{
    const QString token = QStringLiteral("0123456789abcdef").repeated(4);
    EXPECT_TRUE(isInviteToken(token));
    const QStringList bad {QString(), token.toUpper(), token.left(63), QString(token + QLatin1Char('0')),
                           QString(token.left(63) + QLatin1Char('g')), QString(token.left(62) + QStringLiteral("\n0"))};
    for (const QString &text : bad) {
        EXPECT_FALSE(isInviteToken(text)) << text.toStdString();
    }
}
