/*
 * Builds support addresses from a settings file in a temporary folder: a mailto link with subject
 * and body, and a report endpoint below the configured site. The mail test encodes the link and
 * parses it again, so it judges what survives that trip and not how the link was put together.
 */
#include "TestSupport.h"

#include "platform/Settings.h"
#include "program/VersionTexts.h"
#include "weblinks/Support.h"

#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

TEST(SupportTest, MailCarriesSubjectAndVersionSignatureIntact)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    // A bare ampersand would end the subject early, and some programs read a bare plus as a space,
    // so the sample holds both.
    const QUrl url = supportMailURL(settings, QStringLiteral("Help with Worklark & more+"));
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("support@worklark.app"));
    EXPECT_FALSE(url.toEncoded().contains(' '));

    // What a mail program sees after decoding the address it was handed.
    const QUrlQuery query(QUrl::fromEncoded(url.toEncoded()));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("Help with Worklark & more+"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
              QStringLiteral("\n\n\n--\nWorklark ") + VersionTexts::appVersionText() + QStringLiteral(" · ")
                  + VersionTexts::systemVersionText());
}

TEST(SupportTest, AddressesFollowTheSettings)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    settings.setValue(QStringLiteral("websiteURL"), QStringLiteral("http://127.0.0.1:8080"));
    settings.setValue(QStringLiteral("supportEmailAddress"), QStringLiteral("help@example.org"));
    // The setting has no trailing slash here, so the slash before "api" has to be added.
    EXPECT_EQ(reportEndpointURL(settings).toString(), QStringLiteral("http://127.0.0.1:8080/api/report"));
    EXPECT_EQ(supportMailURL(settings, QStringLiteral("x")).path(), QStringLiteral("help@example.org"));

    // A value that can't be a mail address gives way to the built-in one.
    settings.setValue(QStringLiteral("supportEmailAddress"), QStringLiteral("not an address"));
    EXPECT_EQ(supportEmailAddress(settings), QStringLiteral("support@worklark.app"));
}

} // namespace
} // namespace wl::test
