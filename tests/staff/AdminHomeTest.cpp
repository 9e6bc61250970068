/*
 * Checks the admin's start page: its summary line, the four tiles, the list of things that need
 * attention and the downloads. Rows go into the service's database first, then loaded() builds the
 * page and waits for its load to end, so later rows would not be seen. Most times are set relative
 * to noonMs, which keeps the limits of a day and a week at known places. The last test stops the
 * service before building a second page, to see a first load that fails.
 */
#include "StaffPageFixture.h"

#include "staff/AdminHome.h"
#include "staff/StaffForm.h"

#include <QAbstractButton>
#include <QSignalSpy>

namespace wl::test {
namespace {

class AdminHomeTest : public StaffPageFixture
{
protected:
    // The number keeps the id, the text and the machine of each report distinct. The last two
    // values go in with a single arg() call, so a percent sign in replyTo is not taken for a
    // placeholder.
    void bugReport(int number, qint64 when, const QString &replyTo = QStringLiteral(""))
    {
        sql(QStringLiteral("INSERT INTO bug_reports (id, happened, expected, version, system, reply_to, machine, remote, received)"
                           " VALUES ('b%1', 'Panel stuck %1', '', '2.1', 'Debian 12', '%2', 'mac-%1', '127.0.0.1', %3)")
                .arg(number)
                .arg(replyTo, at(when)));
    }

    std::unique_ptr<AdminHome> loaded()
    {
        auto page = std::make_unique<AdminHome>(admin.get(), clock);
        EXPECT_TRUE(waitUntil([&] { return page->loadEnded(); }, 20000));
        return page;
    }
};

// The accounts page lists the newest few hundred; the tile counts them all.
TEST_F(AdminHomeTest, TheAccountsTileCountsEveryAccount)
{
    // Adds accounts 1 to 700, of which the multiples of 7 want news: 700 / 7 = 100. The fixture's
    // own account makes 701 and does not want news here.
    sql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 700)"
                       " INSERT INTO accounts (id, email, news, created) SELECT 'x' || i, 'p' || i || '@example.org', i % 7 = 0, i FROM n"));
    auto page = loaded();
    const auto tiles = page->tiles();
    ASSERT_FALSE(tiles.isEmpty());
    EXPECT_EQ(tiles.at(0).value, QStringLiteral("701"));
    EXPECT_EQ(tiles.at(0).sub, QStringLiteral("100 want news"));
}

TEST_F(AdminHomeTest, SummaryTilesAndNeedsFromTheService)
{
    sql(QStringLiteral("INSERT INTO downloads (id, visitor, device, at) VALUES ('d1', 'v1', 'mac', %1)").arg(at(noonMs - 3600000)));
    sql(QStringLiteral("INSERT INTO downloads (id, visitor, device, at) VALUES ('d2', 'v2', 'mac', %1)").arg(at(noonMs - 7200000)));
    // A bot's visit to the download page on a phone: a download, but neither counted as a problem nor listed.
    sql(QStringLiteral("INSERT INTO downloads (id, visitor, device, anyway, at) VALUES ('d3', 'v3', 'iphone', TRUE, %1)").arg(at(noonMs - 60000)));
    // The limit of 1 is reached by the only account, which joins below, so the team counts as
    // full. The invite runs out a day after noon and is therefore still waiting.
    sql(QStringLiteral("INSERT INTO teams (id, name, people_limit, created) VALUES ('t1', 'Studio', 1, %1)").arg(at(noonMs - 9 * dayMs)));
    sql(QStringLiteral("INSERT INTO team_members (team_id, account_id, role, joined) SELECT 't1', id, 'owner', 0 FROM accounts"));
    sql(QStringLiteral("INSERT INTO team_invites (id, team_id, email, token_hash, created, expires) VALUES ('i1', 't1', 'a@b.c', 'x', 0, %1)")
            .arg(at(noonMs + dayMs)));
    sql(QStringLiteral("INSERT INTO payouts (id, name, email, iban, amount_cents, asked) VALUES ('p1', 'Ada', 'ada@x.org', 'NL91', 2550, %1)")
            .arg(at(noonMs - 2 * dayMs)));
    for (int number = 1; number <= 7; ++number) {
        bugReport(number, noonMs - number * 3600000, number == 1 ? QStringLiteral("ada@x.org") : QStringLiteral(""));
    }
    bugReport(8, noonMs - 7 * dayMs); // exactly a week old: not this week
    sql(QStringLiteral("UPDATE accounts SET news = TRUE"));

    auto page = loaded();
    EXPECT_EQ(page->summary(), QStringLiteral("Today: 3 downloads, 7 problems this week"));
    const auto tiles = page->tiles();
    ASSERT_EQ(tiles.size(), 4);
    EXPECT_EQ(tiles.at(0).value, QStringLiteral("1"));
    EXPECT_EQ(tiles.at(0).sub, QStringLiteral("1 want news"));
    EXPECT_EQ(tiles.at(1).value, QStringLiteral("1"));
    EXPECT_EQ(tiles.at(2).value, QStringLiteral("€25.50"));
    EXPECT_EQ(tiles.at(2).sub, QStringLiteral("1 payout to send"));
    EXPECT_TRUE(tiles.at(2).warn);
    EXPECT_EQ(tiles.at(3).value, QStringLiteral("0"));
    EXPECT_EQ(tiles.at(3).sub, QStringLiteral("0 this week"));

    const auto needs = page->needs();
    // One payout, one full team, six bug reports and one closing line. Seven reports fall within
    // the week and six are listed singly, so the closing line at index 8 stands for 7 - 6 = 1
    // more.
    ASSERT_EQ(needs.size(), 1 + 1 + 6 + 1);
    EXPECT_EQ(needs.at(0).what, QStringLiteral("Send €25.50 to Ada"));
    EXPECT_TRUE(needs.at(0).meta.startsWith(QLatin1String("Referral payout, asked ")));
    EXPECT_EQ(needs.at(1).what, QStringLiteral("Studio is full"));
    EXPECT_EQ(needs.at(1).meta, QStringLiteral("1 of 1 people, 1 invite waiting"));
    EXPECT_EQ(needs.at(2).what, QStringLiteral("Bug report: \"Panel stuck 1\""));
    EXPECT_TRUE(needs.at(2).bad);
    // Only the first report was given a reply address, so this line shows where the address goes,
    // before the machine.
    EXPECT_TRUE(needs.at(2).meta.endsWith(QStringLiteral(" · ada@x.org · Mac mac-1"))) << needs.at(2).meta.toStdString();
    EXPECT_EQ(needs.at(8).what, QStringLiteral("1 more problem this week"));
    EXPECT_EQ(needs.at(8).meta, QStringLiteral("See Activity"));
    EXPECT_FALSE(needs.at(8).bad);
    EXPECT_EQ(page->downloadsSection()->rows().size(), 6);
    EXPECT_EQ(staffValueOf(page->downloadsSection()->rows().at(2))->text(), QStringLiteral("3"));

    // Tiles and entries open their pages.
    QSignalSpy chosen(page.get(), &AdminHome::sectionChosen);
    // The buttons come in the order of the tiles, so index 2 is the payout tile, which leads to
    // growth. Row 1 of the needs is the full team, which leads to teams. The spy has to exist
    // before the clicks, as it records only later signals.
    const auto buttons = page->tileGrid()->findChildren<QAbstractButton *>();
    ASSERT_EQ(buttons.size(), 4);
    buttons.at(2)->click();
    qobject_cast<QAbstractButton *>(page->needsSection()->rows().at(1))->click();
    ASSERT_EQ(chosen.size(), 2);
    EXPECT_EQ(chosen.at(0).at(0).toString(), QStringLiteral("growth"));
    EXPECT_EQ(chosen.at(1).at(0).toString(), QStringLiteral("teams"));

    render(*page, QStringLiteral("home"));
}

TEST_F(AdminHomeTest, CalmServiceAndAFailedLoad)
{
    auto page = loaded();
    // Without any report the summary says "no problems" rather than a zero, while downloads keep
    // their 0.
    EXPECT_EQ(page->summary(), QStringLiteral("Today: 0 downloads, no problems this week"));
    ASSERT_EQ(page->needsSection()->rows().size(), 1);
    EXPECT_EQ(qobject_cast<QLabel *>(page->needsSection()->rows().at(0))->text(), QStringLiteral("Nothing. All calm."));
    EXPECT_EQ(page->tiles().at(2).sub, QStringLiteral("Nothing to pay"));
    EXPECT_FALSE(page->tiles().at(2).warn);

    // The service gone: the first visit shows the failure, no tile and no figures.
    service.stop();
    AdminHome failed(admin.get(), clock);
    // A new page has no earlier figures to fall back on. The wait is longer than the 20 seconds
    // used for loads that succeed, as it has to last until the request gives up.
    ASSERT_TRUE(waitUntil([&] { return failed.failure().has_value(); }, 35000));
    EXPECT_TRUE(failed.failure()->startsWith(QLatin1String("Couldn't reach ")));
    EXPECT_EQ(failed.summary(), QStringLiteral("Today"));
    EXPECT_TRUE(failed.tiles().isEmpty());
    EXPECT_TRUE(failed.needsSection()->rows().isEmpty());
    // The page is never shown here, so isVisible() would be false for any section. isVisibleTo
    // tells whether this one was hidden itself.
    EXPECT_FALSE(failed.downloadsSection()->isVisibleTo(&failed));
}

} // namespace
} // namespace wl::test
