/*
 * Exercises the recommend button and its popover by mouse clicks, from the first opening to the
 * copied link, the mail and the earnings. Signed-in tests start a service process, plant referral
 * rows in its database and let the account load them over its ordinary route; the others never
 * start it. Links that would leave the program are collected in a list, and the locale is fixed to
 * English so that amounts and texts can be compared word for word.
 */
#include "ServiceProcess.h"
#include "TestSupport.h"

#include "look/CapsuleButton.h"
#include "panels/Popover.h"
#include "look/Symbols.h"
#include "accounts/Account.h"
#include "overview/RecommendButton.h"
#include "overview/RecommendPopover.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"
#include "weblinks/Referral.h"
#include "weblinks/Website.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Members are built in the order declared and destroyed in reverse, and that order matters: the
// settings need the folder, the account's setup points at the clock, secrets, settings and
// service, and the button points at the account and settings. Moving one of them above what it
// uses would hand out pointers to objects not yet built.
class RecommendButtonTest : public ::testing::Test
{
protected:
    RecommendButtonTest()
        : settings(folder.filePath(QStringLiteral("settings.ini")))
        , account(accountSetup())
        , button(&account, &settings)
    {
        button.setUrlOpener([this](const QUrl &url) { opened.append(url); });
        button.setLocale(QLocale(QStringLiteral("en")));
        button.show();
    }

    RecommendPopover *popover() const { return button.popover(); }

    // Opens by a click, which toggles, so the popover must be closed beforehand. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void open()
    {
        QTest::mouseClick(&button, Qt::LeftButton);
        ASSERT_TRUE(button.isOpen());
        ASSERT_TRUE(popover()->isVisible());
    }

    // Unfolds the further information. It works once per opening, because the button it clicks
    // disappears with the unfolding.
    void expand()
    {
        ASSERT_TRUE(popover()->moreInfoButton()->isVisible());
        QTest::mouseClick(popover()->moreInfoButton(), Qt::LeftButton);
        ASSERT_TRUE(popover()->earningsBlock()->isVisible());
    }

    Account::Setup accountSetup()
    {
        Account::Setup setup;
        setup.clock = &clock;
        setup.secrets = &secrets;
        setup.settings = &settings;
        // Asked for at the time of use, since the service is started only in signIn, long after
        // the account was built.
        setup.serviceAddress = [this] { return service.baseAddress(); };
        setup.dataFolder = folder.path();
        return setup;
    }

    // Signs in at the real service, with as many kept friends (each worth €2.50) as given.
    void signIn(int keptFriends = 0)
    {
        ASSERT_TRUE(service.start()) << service.problem().toStdString();
        const auto ann = service.signIn(QStringLiteral("ann@example.org"));
        for (int friendNumber = 0; friendNumber < keptFriends; ++friendNumber) {
            // Both %1 take the friend's number, giving ids f0, f1 and so on, and %2 the account's
            // id. 250 cents are the €2.50 per friend.
            ASSERT_TRUE(service.execSql(QStringLiteral("INSERT INTO referrals (friend_id, referrer_id, kept, earned_cents, created) "
                                                       "VALUES ('f%1', '%2', TRUE, 250, %1)")
                                            .arg(friendNumber)
                                            .arg(ann.account.value(QLatin1String("id")).toString())));
        }
        account.writeKey(ann.key);
        account.refresh();
        ASSERT_TRUE(waitUntil([&] { return account.isSignedIn(); }));
    }

    // Counts the requests in the service's own log, so a load counts only once it has arrived
    // there.
    int loads() const { return service.logCount(QStringLiteral("POST /api/account referrals ")); }

    QTemporaryDir folder;
    Settings settings;
    ServiceProcess service;
    TestClock clock;
    SimSecretStore secrets;
    Account account;
    RecommendButton button;
    QList<QUrl> opened;
};

TEST_F(RecommendButtonTest, ButtonIsLabelledAndOpensThePopoverWithTheOffer)
{
    EXPECT_EQ(button.text(), QStringLiteral("Recommend Worklark"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Recommend Worklark"));
    EXPECT_FALSE(button.icon().isNull());
    for (const char *symbol : { "gift", "square.and.arrow.up", "link", "checkmark" }) {
        EXPECT_TRUE(hasSymbol(QString::fromLatin1(symbol))) << symbol;
    }
    EXPECT_FALSE(button.isOpen());
    EXPECT_FALSE(button.popover()); // made at the first opening, not on the way to the window

    open();
    EXPECT_EQ(popover()->title()->text(), QStringLiteral("Recommend Worklark"));
    EXPECT_EQ(popover()->offer()->text(), QStringLiteral("Friends get 10% off. You get €2.50 for each one who buys."));
    EXPECT_EQ(popover()->shareButton()->accessibleName(), QStringLiteral("Share…"));
    EXPECT_TRUE(popover()->shareButton()->filled());
    EXPECT_FALSE(popover()->copyButton()->filled());
    EXPECT_EQ(popover()->copyText(), QStringLiteral("Copy link"));
    EXPECT_EQ(popover()->copySymbol(), QStringLiteral("link"));
    EXPECT_EQ(popover()->moreInfoButton()->text(), QStringLiteral("More info"));
    EXPECT_FALSE(popover()->earningsBlock()->isVisible());
    EXPECT_EQ(popover()->width(), RecommendPopover::popoverWidth);
    EXPECT_EQ(button.popoverWindow()->edge(), Popover::Edge::Bottom);
    // Compared in screen coordinates, because the popover is a window of its own: its top must not
    // lie above the button's lower edge.
    EXPECT_GE(button.popoverWindow()->geometry().top(), button.mapToGlobal(QPoint(0, button.height())).y());

    button.togglePopover();
    EXPECT_FALSE(button.isOpen());
    // Closing hides the popover but keeps the object, so it can still be asked after the first
    // opening.
    EXPECT_FALSE(popover()->isVisible());
}

TEST_F(RecommendButtonTest, SignedOutAndNeverLoadedShowsOnlyThePayoutSentence)
{
    open();
    expand();
    EXPECT_FALSE(popover()->moreInfoButton()->isVisible());
    EXPECT_EQ(popover()->payoutText()->text(),
        QStringLiteral("Your credit adds up and is paid out by bank transfer once it reaches €25. You ask for the "
                       "payout on your account page."));
    EXPECT_TRUE(popover()->payoutText()->isVisible());
    // Without an account signed in and without loaded totals there is neither a sum to name nor an
    // earnings page to offer.
    EXPECT_FALSE(popover()->soFarText()->isVisible());
    EXPECT_FALSE(popover()->earningsButton()->isVisible());
}

// Earned is in cents: 3075 becomes €30.75, while the whole amount 500 is written €5 without
// decimals.
struct SoFarCase
{
    int friends;
    qint64 earned;
    const char *line; // empty: no line
};

TEST(RecommendSoFar, LineNamesTheEarningsAndFriends)
{
    const SoFarCase cases[] = {
        { 0, 500, "" },
        { -1, 500, "" },
        { 1, 250, "So far: €2.50 from 1 friend." },
        { 2, 500, "So far: €5 from 2 friends." },
        { 12, 3075, "So far: €30.75 from 12 friends." },
    };
    for (const SoFarCase &c : cases) {
        EXPECT_EQ(referralsSoFarText(Referrals { c.earned, 0, c.friends }, QLocale(QStringLiteral("en"))),
            QString::fromUtf8(c.line))
            << c.friends << " " << c.earned;
    }
}

TEST_F(RecommendButtonTest, TotalsLoadedAtOpeningShowTheSoFarLine)
{
    signIn(2);
    open();
    // The totals arrive from the service some time after the opening, so the test waits for them
    // before reading the line.
    ASSERT_TRUE(waitUntil([&] { return account.referrals().has_value(); }));
    expand();
    EXPECT_TRUE(popover()->soFarText()->isVisible());
    EXPECT_EQ(popover()->soFarText()->text(), QStringLiteral("So far: €5 from 2 friends."));

    // Setting the totals directly shows that the open popover follows the account: with no friends
    // the line goes, although 900 cents are given.
    account.setReferrals(Referrals { 900, 0, 0 });
    EXPECT_FALSE(popover()->soFarText()->isVisible());
}

TEST_F(RecommendButtonTest, EveryOpeningLoadsTheTotalsAgain)
{
    signIn();
    for (int opening = 1; opening <= 3; ++opening) {
        open();
        // The log of a freshly started service begins empty, so the count has to match the number
        // of openings so far. Closing in between is needed, as a click on the open button would
        // only shut the popover.
        EXPECT_TRUE(waitUntil([&] { return loads() == opening; })) << opening;
        button.popoverWindow()->close();
        EXPECT_FALSE(button.isOpen());
    }
}

TEST_F(RecommendButtonTest, CopiedLinkIsTheShareLinkAndResetsOnClose)
{
    open();
    expand();
    QTest::mouseClick(popover()->copyButton(), Qt::LeftButton);
    // Asks for the link again and expects the same one, so shareLink has to give a stable result
    // for the same settings.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shareLink(settings).toString());
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("https://worklark.app/?ref=")));
    EXPECT_TRUE(button.copied());
    EXPECT_EQ(popover()->copyText(), QStringLiteral("Copied"));
    EXPECT_EQ(popover()->copySymbol(), QStringLiteral("checkmark"));

    // Closed the way a click outside closes it.
    button.popoverWindow()->close();
    EXPECT_FALSE(button.isOpen());
    // The same popover object is shown again, so both the copied mark and the unfolded part have
    // to be reset, or the last visit would still show.
    open();
    EXPECT_FALSE(button.copied());
    EXPECT_FALSE(button.moreInfo());
    EXPECT_EQ(popover()->copyText(), QStringLiteral("Copy link"));
    EXPECT_EQ(popover()->copySymbol(), QStringLiteral("link"));
    EXPECT_TRUE(popover()->moreInfoButton()->isVisible());
    EXPECT_FALSE(popover()->earningsBlock()->isVisible());
}

TEST_F(RecommendButtonTest, ShareMenuCopiesAndMailsTheSameLink)
{
    open();
    ASSERT_EQ(popover()->shareMenu()->actions().size(), 2);
    EXPECT_EQ(popover()->shareCopyAction()->text(), QStringLiteral("Copy link"));
    EXPECT_EQ(popover()->shareEmailAction()->text(), QStringLiteral("Email…"));

    popover()->shareCopyAction()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), shareLink(settings).toString());
    // Copying from the menu also marks the separate copy button, since both lead to one copied
    // state.
    EXPECT_EQ(popover()->copyText(), QStringLiteral("Copied"));

    popover()->shareEmailAction()->trigger();
    // Exactly one address was opened, so copying from the menu before it opened none.
    ASSERT_EQ(opened.size(), 1);
    const QUrl mail = opened.first();
    EXPECT_EQ(mail.scheme(), QStringLiteral("mailto"));
    // The mail leaves the window by its encoded text; read it back as a mail program would.
    const QUrlQuery query(QUrl::fromEncoded(mail.toEncoded()));
    EXPECT_FALSE(query.hasQueryItem(QStringLiteral("subject")));
    // The body holds a line break and a link with its own question mark and equals sign; unless
    // these are encoded properly, the text read back would differ or be cut short.
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
        QStringLiteral("I track my billable hours with Worklark. It notices which app I'm working in and counts "
                       "the time for the right client, without me starting a timer. You get 10% off through my "
                       "link:\n")
            + shareLink(settings).toString());
}

TEST_F(RecommendButtonTest, SignedInTheEarningsButtonOpensTheAccountPage)
{
    // Points the website at a fixed local address before the click, so the expected page does not
    // depend on the usual one.
    settings.setValue(QStringLiteral("websiteURL"), QStringLiteral("http://127.0.0.1:8080"));
    signIn();
    open();
    expand();
    ASSERT_TRUE(popover()->earningsButton()->isVisible());
    EXPECT_EQ(popover()->earningsButton()->text(), QStringLiteral("See your earnings"));
    QTest::mouseClick(popover()->earningsButton(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), QStringLiteral("http://127.0.0.1:8080/account#referrals"));
}

TEST(RecommendButtonWithoutAccount, BehavesSignedOut)
{
    QTemporaryDir folder;
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    // A button without an account is allowed: it opens and unfolds like a signed-out one, with the
    // payout sentence but no earnings.
    RecommendButton button(nullptr, &settings);
    button.show();
    button.togglePopover();
    button.showMoreInfo();
    EXPECT_TRUE(button.popover()->payoutText()->isVisible());
    EXPECT_FALSE(button.popover()->soFarText()->isVisible());
    EXPECT_FALSE(button.popover()->earningsButton()->isVisible());
}

// Draws the open popover with figures into the test home, for a look by eye.
TEST_F(RecommendButtonTest, RenderOpenPopoverWithFigures)
{
    signIn(5);
    open();
    // Waits for the totals so that the pictures show figures: five friends at €2.50 make €12.50.
    // The test itself only checks that the pictures could be taken and saved.
    ASSERT_TRUE(waitUntil([&] { return account.referrals().has_value(); }));
    EXPECT_TRUE(
        button.popoverWindow()->grab().save(QDir(testHome()).filePath(QStringLiteral("recommend-popover-folded.png"))));
    // The second picture shows the unfolded state with the link just copied.
    expand();
    QTest::mouseClick(popover()->copyButton(), Qt::LeftButton);
    const QImage picture = button.popoverWindow()->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir(testHome()).filePath(QStringLiteral("recommend-popover.png"))));
    EXPECT_TRUE(button.grab().save(QDir(testHome()).filePath(QStringLiteral("recommend-button.png"))));
}

} // namespace
} // namespace wl::test
