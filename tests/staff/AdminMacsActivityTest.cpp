/*
 * Checks two admin pages that work together: the list of computers and the activity page, which
 * shows either recent problems or everything about one person. The link between them is the jump
 * kept in admin: story() leaves an address or a computer's identifier there, and the activity page
 * takes it, on construction or while it is already open. Switching filters and looking people up
 * start new loads, so the lists are awaited, while search field, filter and header change at once.
 */
#include "StaffPageFixture.h"

#include "staff/AdminActivity.h"
#include "staff/AdminMacs.h"
#include "staff/StaffForm.h"

#include <QLineEdit>
#include <QPushButton>

namespace wl::test {
namespace {

class AdminMacsActivityTest : public StaffPageFixture
{
protected:
    void computers()
    {
        // Selecting from accounts ties the computer to the fixture's account, whose address then
        // serves as its title. 29 and 31 days lie on either side of the limit for having gone
        // quiet.
        sql(QStringLiteral("INSERT INTO sync_computers (account_id, mac, name, synced, first_synced) SELECT id, 'm-recent', 'Desk', %1, %2 FROM accounts")
                .arg(at(noonMs - 29 * dayMs), at(noonMs - 90 * dayMs)));
        sql(QStringLiteral("INSERT INTO sync_computers (account_id, mac, name, synced, first_synced) SELECT id, 'm-quiet', 'Old', %1, %2 FROM accounts")
                .arg(at(noonMs - 31 * dayMs), at(noonMs - 90 * dayMs)));
        // Report 1 is the newest and carries version 2.1, report 3 the oldest with 2.3. The 2.1
        // expected on the page therefore comes from the latest report, not from the highest
        // version.
        for (int number = 1; number <= 3; ++number) {
            sql(QStringLiteral("INSERT INTO bug_reports (id, happened, expected, version, system, reply_to, machine, mac, remote, received)"
                               " VALUES ('b%1', 'Stuck', '', '2.%1', 'Debian 12', '', 'm-recent', 'm-recent', '127.0.0.1', %2)")
                    .arg(number)
                    .arg(at(noonMs - number * dayMs)));
        }
    }
};

TEST_F(AdminMacsActivityTest, ComputersQuietOrNotAndTheirStoryOnTheActivityPage)
{
    computers();
    AdminMacs macs(admin.get(), clock);
    // The header can be read before the load ends and counts 0 until then.
    EXPECT_EQ(macs.header(), QStringLiteral("0 Macs, from their daily check-in"));
    ASSERT_TRUE(waitUntil([&] { return macs.installs().has_value(); }, 20000));
    EXPECT_EQ(macs.header(), QStringLiteral("2 Macs, from their daily check-in"));
    const J recent = macs.installs()->at(0);
    const J quiet = macs.installs()->at(1);
    EXPECT_FALSE(macs.goneQuiet(recent)); // 29 days
    EXPECT_TRUE(macs.goneQuiet(quiet));   // 31 days
    // A computer without any check-in time counts as quiet.
    EXPECT_TRUE(macs.goneQuiet(J(QJsonObject {})));
    EXPECT_EQ(macs.title(recent), QStringLiteral("ops@example.com"));
    EXPECT_TRUE(AdminMacs::meta(recent).startsWith(QStringLiteral("First opened ")));
    EXPECT_TRUE(AdminMacs::meta(recent).endsWith(QStringLiteral(" · Worklark 2.1 · 3 problems"))) << AdminMacs::meta(recent).toStdString();
    EXPECT_TRUE(AdminMacs::meta(quiet).endsWith(QStringLiteral(" · Worklark ?")));
    // Missing times and a download time that isn't a number each show as a question mark, and a
    // single problem gets the singular. With no address the title falls back to the identifier.
    const J bare(QJsonObject {{QStringLiteral("mac"), QStringLiteral("m9")}, {QStringLiteral("problems"), 1},
                              {QStringLiteral("downloaded"), QStringLiteral("soon")}});
    EXPECT_EQ(macs.title(bare), QStringLiteral("Mac m9"));
    EXPECT_EQ(AdminMacs::meta(bare), QStringLiteral("First opened ? · last seen ? · Worklark ? · downloaded ? · 1 problem"));
    render(macs, QStringLiteral("macs"));

    macs.quietButton()->click();
    EXPECT_EQ(macs.filter(), QStringLiteral("quiet"));
    // installs() is read through its optional while the load runs, so the earlier list has to stay
    // until the new one replaces it. One entry means the recent computer has gone.
    ASSERT_TRUE(waitUntil([&] { return macs.installs()->size() == 1; }, 20000));
    EXPECT_EQ(macs.header(), QStringLiteral("1 Mac, from their daily check-in"));
    // A switch while a load is on its way: the older load ends without a trace.
    macs.allButton()->click();
    macs.quietButton()->click();
    macs.allButton()->click();
    ASSERT_TRUE(waitUntil([&] { return macs.installs()->size() == 2; }, 20000));
    EXPECT_FALSE(macs.failure().has_value());

    // "Story" hands the person to the Activity page, which looks them up once.
    macs.story(recent);
    EXPECT_EQ(admin->jump(), QStringLiteral("ops@example.com"));
    // The constructor takes the jump and clears it, so a page opened later would not repeat the
    // search.
    AdminActivity activity(admin.get());
    EXPECT_FALSE(admin->jump().has_value());
    EXPECT_EQ(activity.searchField()->text(), QStringLiteral("ops@example.com"));
    ASSERT_TRUE(waitUntil([&] { return activity.person().has_value(); }, 20000));
    EXPECT_EQ(activity.header(), QStringLiteral("Everything for ops@example.com"));
    // The reports have no reply address; they belong to this person through the computer m-recent,
    // which is synced with the account.
    ASSERT_EQ(activity.events()->size(), 3);
    EXPECT_EQ(AdminActivity::details(activity.events()->at(0)), QStringLiteral("Mac m-recent · Worklark 2.1 · Debian 12"));
    render(activity, QStringLiteral("activity-person"));

    // A jump while the page is shown: a computer without an address goes by its identifier.
    macs.story(J(QJsonObject {{QStringLiteral("mac"), QStringLiteral("m-quiet")}}));
    EXPECT_EQ(activity.searchField()->text(), QStringLiteral("m-quiet"));
    // person() changes only when the answer is in, whereas the search field is filled straight
    // away. Comparing with the new identifier keeps the earlier person from ending the wait.
    ASSERT_TRUE(waitUntil([&] { return activity.person() == QStringLiteral("m-quiet"); }, 20000));
    EXPECT_EQ(activity.emptyText(), QStringLiteral("Nothing recorded for \"m-quiet\"."));

    // Back to the problems: the field empties and the header switches at once.
    activity.backButton()->click();
    EXPECT_TRUE(activity.searchField()->text().isEmpty());
    EXPECT_EQ(activity.header(), QStringLiteral("What went wrong in the last 30 days"));
    EXPECT_FALSE(activity.backButton()->isVisibleTo(&activity));
    // The look-up of m-quiet had no events, so a size of 3 can only come from the list of
    // problems.
    ASSERT_TRUE(waitUntil([&] { return activity.events()->size() == 3 && !activity.person(); }, 20000));
}

TEST_F(AdminMacsActivityTest, LookUpsTrimTheirTextAndShortOnesListTheProblems)
{
    sql(QStringLiteral("INSERT INTO downloads (id, visitor, device, anyway, came_from, country, at) VALUES"
                       " ('d1', 'v1', 'windows', FALSE, 'FRIEND7', 'NL', %1), ('d2', 'v2', 'android', TRUE, NULL, NULL, %2)")
            .arg(at(noonMs - dayMs), at(noonMs - 2 * dayMs)));
    sql(QStringLiteral("INSERT INTO bug_reports (id, happened, expected, version, system, reply_to, machine, remote, received)"
                       " VALUES ('b1', 'Froze', '', '2.0', '', 'bob@example.org', '', '127.0.0.1', %1)")
            .arg(at(noonMs - 3 * dayMs)));
    AdminActivity activity(admin.get());
    ASSERT_TRUE(waitUntil([&] { return activity.events().has_value(); }, 20000));
    // Newest first: the two downloads, then the report. The second download has neither source nor
    // country and so no details; the report's empty system leaves its separator at the end.
    ASSERT_EQ(activity.events()->size(), 3);
    EXPECT_EQ(AdminActivity::details(activity.events()->at(0)), QStringLiteral("from FRIEND7 · country NL"));
    EXPECT_TRUE(AdminActivity::details(activity.events()->at(1)).isEmpty());
    EXPECT_EQ(AdminActivity::details(activity.events()->at(2)), QStringLiteral("bob@example.org · Worklark 2.0 · "));
    // Another person's address is a link that looks them up.
    QPushButton *link = activity.list()->findChild<QPushButton *>(QStringLiteral("lookUpLink"));
    ASSERT_NE(link, nullptr);
    render(activity, QStringLiteral("activity-problems"));
    link->click();
    EXPECT_EQ(activity.searchField()->text(), QStringLiteral("bob@example.org"));
    ASSERT_TRUE(waitUntil([&] { return activity.person() == QStringLiteral("bob@example.org"); }, 20000));
    // On Bob's own page his address is plain text.
    EXPECT_EQ(activity.list()->findChild<QPushButton *>(QStringLiteral("lookUpLink")), nullptr);

    activity.searchField()->setText(QStringLiteral("  friend7 "));
    activity.lookUp();
    // The search runs with the trimmed text, while the field keeps what was typed. Case does not
    // matter: friend7 finds the download that came from FRIEND7.
    ASSERT_TRUE(waitUntil([&] { return activity.person() == QStringLiteral("friend7"); }, 20000));
    EXPECT_EQ(activity.searchField()->text(), QStringLiteral("  friend7 "));
    EXPECT_EQ(activity.events()->size(), 1);

    // Trimmed, this is two characters, too short for a look-up. The page goes back to the three
    // problems instead of searching.
    activity.searchField()->setText(QStringLiteral("  ab "));
    activity.lookUp();
    EXPECT_FALSE(activity.person().has_value()); // at once, before the problems come
    ASSERT_TRUE(waitUntil([&] { return activity.events()->size() == 3; }, 20000));
}

} // namespace
} // namespace wl::test
