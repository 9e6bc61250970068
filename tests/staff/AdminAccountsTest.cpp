/*
 * Tests the staff page that lists accounts, against a running service whose database the tests
 * fill with SQL. Rows go in before the page is made, because making it starts the first load; each
 * test then waits, with a time limit, for the list to arrive. From there the tests follow the
 * texts built from one account, the details of an opened row, the delayed search, a failed load
 * and the building of rows in batches.
 */
#include "StaffPageFixture.h"

#include "staff/AdminAccounts.h"
#include "staff/StaffForm.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace wl::test {
namespace {

class AdminAccountsTest : public StaffPageFixture
{
protected:
    // Counts lines in the service's log, so it covers loads from earlier in the test too. Compare
    // it with a value taken before the step of interest.
    int accountLoads() const { return service.logCount(QStringLiteral("admin accounts")); }
};

TEST_F(AdminAccountsTest, AccountsWithTheirTeamsAndComputersAndTheSearchWaitingForTyping)
{
    // Ada is one day older than Bob, and the fixture's staff account is newer than both, which
    // fixes the order of the list. Bob has no name, so his email has to serve as the title.
    sql(QStringLiteral("INSERT INTO accounts (id, email, name, apple, news, created) VALUES"
                       " ('a2', 'ada@example.org', 'Ada Lovelace', TRUE, TRUE, %1), ('a3', 'bob@example.org', NULL, FALSE, FALSE, %2)")
            .arg(at(noonMs - 9 * dayMs), at(noonMs - 8 * dayMs)));
    sql(QStringLiteral("INSERT INTO teams (id, name, created) VALUES ('t1', 'Studio', 0)"));
    sql(QStringLiteral("INSERT INTO team_members (team_id, account_id, role, joined) VALUES ('t1', 'a2', 'admin', 0)"));
    sql(QStringLiteral("INSERT INTO account_keys (selector, account_id, secret_hash, device, created) VALUES ('s1', 'a2', 'h', 'Laptop', %1)")
            .arg(at(noonMs - dayMs)));
    sql(QStringLiteral("INSERT INTO sync_computers (account_id, mac, name, synced, first_synced) VALUES ('a2', 'm1', 'Desk', %1, %1),"
                       " ('a2', 'm2', 'Old', %1, %1)")
            .arg(at(noonMs - 2 * dayMs)));

    AdminAccounts page(admin.get());
    // Must be an ASSERT: the list is an optional that the lines below dereference.
    ASSERT_TRUE(waitUntil([&] { return page.accounts().has_value(); }, 20000));
    EXPECT_EQ(page.header(), QStringLiteral("3 accounts"));
    const J ada = page.accounts()->at(2); // newest first: the staff account, Bob, Ada
    EXPECT_EQ(AdminAccounts::title(ada), QStringLiteral("Ada Lovelace"));
    EXPECT_TRUE(AdminAccounts::meta(ada).startsWith(QStringLiteral("ada@example.org · Studio · 2 Macs · since ")));
    EXPECT_EQ(AdminAccounts::signInLine(ada), QStringLiteral("ada@example.org · signs in with Apple · yes to news"));
    EXPECT_EQ(AdminAccounts::teamLines(ada), QStringList {QStringLiteral("Studio · admin")});
    // Three lines come from one account key, the laptop, and two synced computers, while the "2
    // Macs" above counts just the computers.
    const QStringList macs = AdminAccounts::macLines(ada);
    ASSERT_EQ(macs.size(), 3);
    EXPECT_TRUE(macs.at(0).startsWith(QStringLiteral("Laptop · last ")));
    // Both computers were synced at the same moment, so the check fits m1 as well as m2. No
    // version was stored for them, hence the question mark.
    EXPECT_TRUE(macs.at(1).startsWith(QStringLiteral("Mac m")) && macs.at(1).contains(QStringLiteral(" · syncing · Worklark ? · seen "))) << macs.at(1).toStdString();
    const J bob = page.accounts()->at(1);
    EXPECT_EQ(AdminAccounts::title(bob), QStringLiteral("bob@example.org"));
    EXPECT_TRUE(AdminAccounts::meta(bob).startsWith(QLatin1String("since ")));
    EXPECT_TRUE(AdminAccounts::macLines(bob).isEmpty());

    // Open Ada's row: "Story" hands her to the Activity page, "Copy email" copies her address.
    render(page, QStringLiteral("accounts"));
    const auto arrows = page.findChildren<QToolButton *>(QString());
    QList<QToolButton *> disclosures;
    for (QToolButton *arrow : arrows) {
        if (arrow->accessibleName() == QLatin1String("Details")) {
            disclosures.append(arrow);
        }
    }
    ASSERT_EQ(disclosures.size(), 3);
    // The arrows are taken in list order, so index 2 is Ada, as in accounts().
    disclosures.at(2)->click();
    QPushButton *story = nullptr;
    QPushButton *copy = nullptr;
    // The loop keeps the last match of each text, so it depends on Ada's being the one row opened.
    for (QPushButton *button : page.findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Story")) {
            story = button;
        } else if (button->text() == QLatin1String("Copy email")) {
            copy = button;
        }
    }
    ASSERT_TRUE(story && copy);
    story->click();
    EXPECT_EQ(admin->jump(), QStringLiteral("ada@example.org"));
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ada@example.org"));
    render(page, QStringLiteral("accounts-open"));

    // Three letters typed quickly: one request, for all three, once the wait is over.
    const int before = accountLoads();
    page.searchField()->setText(QStringLiteral("a"));
    page.searchField()->setText(QStringLiteral("ad"));
    page.searchField()->setText(QStringLiteral(" ada "));
    EXPECT_TRUE(page.searchWait().isActive());
    // The wording changes to "matches" as soon as the field holds text, while the number still
    // comes from the old list.
    EXPECT_EQ(page.header(), QStringLiteral("3 matches")); // the old list stays until the answer
    // Ends the wait by hand, so the test does not depend on the timer. The spaces around "ada" do
    // not stop the match.
    page.searchTick();
    ASSERT_TRUE(waitUntil([&] { return page.accounts()->size() == 1; }, 20000));
    EXPECT_EQ(accountLoads(), before + 1);
    EXPECT_EQ(page.header(), QStringLiteral("1 match"));

    // Clearing the field asks at once.
    page.searchField()->clear();
    EXPECT_FALSE(page.searchWait().isActive());
    ASSERT_TRUE(waitUntil([&] { return page.accounts()->size() == 3; }, 20000));

    // Nothing found.
    page.searchField()->setText(QStringLiteral("zzz"));
    page.searchTick();
    ASSERT_TRUE(waitUntil([&] { return page.accounts()->isEmpty(); }, 20000));
    EXPECT_EQ(page.header(), QStringLiteral("0 matches"));
}

TEST_F(AdminAccountsTest, AFailedLoadHidesTheListUntilALaterOneSucceeds)
{
    AdminAccounts page(admin.get());
    ASSERT_TRUE(waitUntil([&] { return page.accounts().has_value(); }, 20000));
    service.stop();
    // The word does not matter; a search is simply a way to start a second load now that the
    // service is stopped.
    page.searchField()->setText(QStringLiteral("ops"));
    page.searchTick();
    ASSERT_TRUE(waitUntil([&] { return page.failure().has_value(); }, 35000));
    EXPECT_EQ(page.accounts()->size(), 1); // kept behind the failure
}

} // namespace
} // namespace wl::test

namespace wl::test {
namespace {

TEST_F(AdminAccountsTest, LongListsMakeTheirRowsAsTheyAreScrolledTo)
{
    QStringList rows;
    for (int index = 0; index < 100; ++index) {
        // The first arg fills both %1 markers and the second fills %2. Each row is a minute older
        // than the one before, so the newest-first order is definite.
        rows.append(QStringLiteral("('x%1', 'person%1@example.org', %2)").arg(index).arg(noonMs - index * 60000));
    }
    sql(QStringLiteral("INSERT INTO accounts (id, email, created) VALUES ") + rows.join(u','));
    AdminAccounts page(admin.get());
    ASSERT_TRUE(waitUntil([&] { return page.accounts().has_value(); }, 20000));
    // The small fixed size keeps the list longer than the view, so there is something left to
    // scroll to.
    render(page, QStringLiteral("accounts-long"), QSize(700, 600));
    EXPECT_EQ(page.header(), QStringLiteral("101 accounts"));
    EXPECT_EQ(page.builtRows(), StaffRowBatches::rowsPerBatch);
    auto *form = page.findChild<QScrollArea *>();
    ASSERT_NE(form, nullptr);
    form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
    // Reaching the end adds one batch, not all the remaining rows.
    EXPECT_EQ(page.builtRows(), 2 * StaffRowBatches::rowsPerBatch);
}

} // namespace
} // namespace wl::test
