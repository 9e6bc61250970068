/*
 * Checks that a referral code is made on first use, stored in the settings and carried into the
 * share link, and that site pages follow the configured base address. Tests plant or remove
 * settings values and then call the link functions with those settings. A second openSettings() in
 * the same test opens the same file, which is how keeping a code across runs is tried.
 */
#include "TestSupport.h"

#include "platform/Settings.h"
#include "weblinks/Referral.h"
#include "weblinks/Website.h"

#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>

namespace wl::test {
namespace {

class ReferralTest : public ::testing::Test
{
protected:
    std::unique_ptr<Settings> openSettings()
    {
        return std::make_unique<Settings>(m_folder.filePath(QStringLiteral("settings.ini")));
    }

    // Deleted together with the fixture, so it outlives the Settings objects, which are locals of
    // the test bodies.
    QTemporaryDir m_folder;
};

TEST_F(ReferralTest, FirstCodeIsMadeFromTheAlphabetStoredAndKeptAcrossRuns)
{
    QString code;
    {
        auto settings = openSettings();
        code = referralCode(*settings);
        EXPECT_EQ(referralCode(*settings), code);
        // Writes the code out before the scope destroys this object; the one opened below then has
        // to find it in the file and not in memory.
        settings->sync();
    }
    ASSERT_EQ(code.size(), referralCodeLength);
    for (const QChar character : code) {
        EXPECT_TRUE(referralAlphabet().contains(character)) << qPrintable(code);
    }
    auto reopened = openSettings();
    EXPECT_EQ(reopened->stringValue(QStringLiteral("referralCode")), code);
    EXPECT_EQ(referralCode(*reopened), code);
}

TEST_F(ReferralTest, CodesUseOnlyUnmistakableCharacters)
{
    const QString alphabet = referralAlphabet();
    EXPECT_EQ(alphabet.size(), 32);
    for (const QChar excluded : QStringLiteral("IO01")) {
        EXPECT_FALSE(alphabet.contains(excluded));
    }
    auto settings = openSettings();
    QString drawn;
    for (int i = 0; i < 200; ++i) {
        // Without the removal the stored code would come back in all 200 rounds, and only one draw
        // would be checked.
        settings->remove(QStringLiteral("referralCode"));
        drawn += referralCode(*settings);
    }
    for (const QChar excluded : QStringLiteral("IO01")) {
        EXPECT_FALSE(drawn.contains(excluded));
    }
}

TEST_F(ReferralTest, AStoredCodeIsReturnedUnchangedWhateverItsLength)
{
    auto settings = openSettings();
    settings->setValue(QStringLiteral("referralCode"), QStringLiteral("FRIEND2024"));
    EXPECT_EQ(referralCode(*settings), QStringLiteral("FRIEND2024"));
    EXPECT_EQ(shareLink(*settings), QUrl(QStringLiteral("https://worklark.app/?ref=FRIEND2024")));
}

TEST_F(ReferralTest, ShareLinkIsTheSiteRootWithTheCode)
{
    auto settings = openSettings();
    const QString code = referralCode(*settings);
    EXPECT_EQ(shareLink(*settings).toString(), QStringLiteral("https://worklark.app/?ref=") + code);

    // The configured address already ends in a slash, and the link must not gain a second one
    // before the query.
    settings->setValue(QStringLiteral("websiteURL"), QStringLiteral("http://127.0.0.1:8080/"));
    EXPECT_EQ(shareLink(*settings).toString(), QStringLiteral("http://127.0.0.1:8080/?ref=") + code);
}

TEST_F(ReferralTest, AHandEditedCodeStaysInsideTheRefValue)
{
    auto settings = openSettings();
    // Put into the link unencoded, the ampersand would start a second query item and the hash a
    // fragment, leaving ref with just the letter A.
    settings->setValue(QStringLiteral("referralCode"), QStringLiteral("A&B#C D"));
    const QUrl link = shareLink(*settings);
    EXPECT_TRUE(link.isValid());
    EXPECT_TRUE(link.fragment().isEmpty());
    const QUrlQuery query(link);
    EXPECT_EQ(query.queryItems().size(), 1);
    // FullyDecoded turns all percent codes back into characters; the default decoding may leave
    // some in place.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("ref"), QUrl::FullyDecoded), QStringLiteral("A&B#C D"));
}

struct SiteCase
{
    const char *setting; // null: not set
    const char *page;
    const char *earnings;
};

TEST_F(ReferralTest, PagesFollowTheWebsiteSettingAndFallBackToTheBuiltInSite)
{
    const SiteCase cases[] = {
        { nullptr, "https://worklark.app/terms", "https://worklark.app/account#referrals" },
        { "http://127.0.0.1:8080/", "http://127.0.0.1:8080/terms", "http://127.0.0.1:8080/account#referrals" },
        { "https://example.org/worklark//", "https://example.org/worklark/terms",
            "https://example.org/worklark/account#referrals" },
        { "javascript:alert(1)", "https://worklark.app/terms", "https://worklark.app/account#referrals" },
        { "file:///etc/passwd", "https://worklark.app/terms", "https://worklark.app/account#referrals" },
        { "https:nohost", "https://worklark.app/terms", "https://worklark.app/account#referrals" },
        { "", "https://worklark.app/terms", "https://worklark.app/account#referrals" },
    };
    for (const SiteCase &c : cases) {
        auto settings = openSettings();
        if (c.setting) {
            settings->setValue(QStringLiteral("websiteURL"), QString::fromLatin1(c.setting));
        } else {
            // The rounds share one settings file, so a value from another round has to be removed;
            // merely skipping setValue() would work only while this case comes first.
            settings->remove(QStringLiteral("websiteURL"));
        }
        EXPECT_EQ(websitePage(*settings, QStringLiteral("terms")).toString(), QString::fromLatin1(c.page))
            << (c.setting ? c.setting : "(unset)");
        EXPECT_EQ(earningsPageURL(*settings).toString(), QString::fromLatin1(c.earnings))
            << (c.setting ? c.setting : "(unset)");
    }
}

} // namespace
} // namespace wl::test
