/*
 * Checks the staff list of teams against the fixture's service: rows go in by SQL, the page loads
 * them, and a new limit is sent back and read again. Loading and saving finish later, so the tests
 * wait on teams() or note() before reading the page. A change through the question runs askLimit,
 * the field's text, then saveLimit or cancelLimit; changeLimit takes a team and a number directly.
 */
#include "StaffPageFixture.h"

#include "staff/AdminTeams.h"
#include "staff/StaffForm.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace wl::test {
namespace {

using AdminTeamsTest = StaffPageFixture;

TEST_F(AdminTeamsTest, TeamsWithTheirLimitAndTheLimitChangedOnTheService)
{
    sql(QStringLiteral("INSERT INTO teams (id, name, people_limit, created) VALUES ('t1', 'Studio', 5, %1)").arg(at(noonMs - 30 * dayMs)));
    // Makes every account of the fixture a member; the "1 of 5 people" below therefore relies on
    // there being exactly one account.
    sql(QStringLiteral("INSERT INTO team_members (team_id, account_id, role, joined) SELECT 't1', id, 'owner', 0 FROM accounts"));
    sql(QStringLiteral("INSERT INTO team_invites (id, team_id, email, token_hash, created, expires) VALUES ('i1', 't1', 'a@b.c', 'x', 0, %1)")
            .arg(at(noonMs + dayMs)));

    AdminTeams page(admin.get());
    ASSERT_TRUE(waitUntil([&] { return page.teams().has_value(); }, 20000));
    EXPECT_EQ(page.header(), QStringLiteral("1 team"));
    const J studio = page.teams()->at(0);
    EXPECT_TRUE(AdminTeams::meta(studio).startsWith(QStringLiteral("ops@example.com · 1 of 5 people · 1 open invite · since ")));

    // "Change limit" on the row: the question names the team and starts at its limit.
    QPushButton *change = nullptr;
    for (QPushButton *button : page.findChildren<QPushButton *>()) {
        if (button->text() == QLatin1String("Change limit")) {
            change = button;
        }
    }
    ASSERT_NE(change, nullptr);
    change->click();
    EXPECT_TRUE(page.limitDialog()->isVisible());
    EXPECT_EQ(page.question(), QStringLiteral("How many people may Studio have?"));
    EXPECT_EQ(page.limitField()->text(), QStringLiteral("5"));
    render(page, QStringLiteral("teams"));

    // Entries out of range or not whole numbers close the question and send nothing.
    for (const char *typed : {"0", "501", "-3", "7.5", "seven", ""}) {
        page.askLimit(studio);
        page.limitField()->setText(QString::fromLatin1(typed));
        page.saveLimit();
        EXPECT_FALSE(page.changing().has_value()) << typed;
    }
    // Shows that the log does record admin calls, so the zero on the next line means that no limit
    // was sent.
    EXPECT_GT(service.logCount(QStringLiteral("admin teams")), 0);
    EXPECT_EQ(service.logCount(QStringLiteral("admin team_limit")), 0);

    page.askLimit(studio);
    // Space and tab around the number are dropped: " \t12 " is sent as 12.
    page.limitField()->setText(QStringLiteral(" \t12 "));
    page.saveLimit();
    ASSERT_TRUE(waitUntil([&] { return AdminTeams::meta(page.teams()->at(0)).contains(QLatin1String("1 of 12 people")); }, 20000));
    // Kept by the service: a page built anew reads it back.
    AdminTeams again(admin.get());
    ASSERT_TRUE(waitUntil([&] { return again.teams().has_value(); }, 20000));
    EXPECT_EQ(again.teams()->at(0)["people_limit"].toInt(), 12);

    // `studio` was copied before the change and still says 5, which doesn't matter here as the
    // typed text replaces the field's.
    page.askLimit(studio);
    page.limitField()->setText(QStringLiteral("+7"));
    page.cancelLimit();
    EXPECT_EQ(page.limitField()->text(), QStringLiteral("+7")); // kept until the next question
    EXPECT_EQ(AdminTeams::readLimit(QStringLiteral("+7")), 7);
    // 500 is the highest limit taken; 501 was refused above.
    EXPECT_EQ(AdminTeams::readLimit(QStringLiteral("500")), 500);
}

TEST_F(AdminTeamsTest, AFailedChangeShowsItsMessageAboveTheList)
{
    AdminTeams page(admin.get());
    ASSERT_TRUE(waitUntil([&] { return page.teams().has_value(); }, 20000));
    EXPECT_EQ(page.header(), QStringLiteral("0 teams"));
    // A team with an id that isn't in the table, so the refusal comes from the service and leaves
    // the list loaded and empty.
    page.changeLimit(J(QJsonObject {{QStringLiteral("id"), QStringLiteral("gone")}}), 8);
    ASSERT_TRUE(waitUntil([&] { return page.note().has_value(); }, 20000));
    EXPECT_EQ(*page.note(), QStringLiteral("There is no such team."));
    EXPECT_TRUE(page.teams()->isEmpty());
}

} // namespace
} // namespace wl::test
