/*
 * Checks the line of pay terms or budget shown for a project, and the width of the bar that
 * pictures the used share. The tests write terms into the fixture's store and pass the worked time
 * as an argument, so no sessions are needed. What the line says depends first on the kind of pay,
 * then on which budget fields are set.
 */
#include "OverviewFixture.h"

#include "overview/PayLine.h"
#include "overview/ProjectLine.h"

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// One row of terms with the expected line. An empty used means that no budget applies, which
// differs from 0.0, a budget nobody has drawn on; above 1.0 the budget is exceeded.
struct PayCase
{
    const char *what;
    PayKind pay;
    double rate, dayRate, hoursPerDay, budgetDays, budgetTotal, hours;
    QString text; // after the money prefix, when money shows
    std::optional<double> used;
    bool over;
};

TEST(PayLine, TermsOrBudgetByKind)
{
    OverviewFixture f;
    const Project base = f.addProject(QStringLiteral("Site"));
    const QString hundred = f.store->money(100);
    // Days are hours divided by hoursPerDay: 100 / 8 = 12.5 of 10, a share of 1.25 and 2.5 over.
    // With zero hours per day the count stays 0.0 instead of dividing by zero.
    const QList<PayCase> cases {
        {"hourly ignores budgets", PayKind::Hourly, 100, 0, 8, 10, 500, 5, hundred + " per hour · no budget", {}, false},
        {"hourly without rate", PayKind::Hourly, 0, 0, 8, 10, 0, 5, "No rate set", {}, false},
        {"days over", PayKind::Daily, 0, 800, 8, 10, 0, 100, "12.5 of 10 days · 2.5 over", 1.25, true},
        {"days left", PayKind::Daily, 0, 800, 8, 10, 0, 40, "5.0 of 10 days · 5.0 left", 0.5, false},
        {"exactly used is not over", PayKind::Daily, 0, 800, 8, 10, 0, 80, "10.0 of 10 days · 0.0 left", 1.0, false},
        {"no hours per day counts no days", PayKind::Fixed, 0, 0, 0, 10, 0, 40, "0.0 of 10 days · 10.0 left", 0.0, false},
        {"fixed total without days", PayKind::Fixed, 0, 0, 8, 0, 1000, 40,
         f.store->money(0) + " of " + f.store->money(1000), 0.0, false},
        {"fixed without budget", PayKind::Fixed, 0, 0, 8, 0, 0, 40, "Fixed · no budget set", {}, false},
        {"daily without days", PayKind::Daily, 0, 100, 8, 0, 0, 40, hundred + " per day · no days agreed", {}, false},
    };
    for (const PayCase &c : cases) {
        // The same project serves each row, so the terms are set in full, or a value from the row
        // before would leak in.
        f.changeProject(base.id, [&c](Project &p) {
            p.pay = c.pay;
            p.rate = c.rate;
            p.dayRate = c.dayRate;
            p.hoursPerDay = c.hoursPerDay;
            p.budgetDays = c.budgetDays;
            p.budgetTotal = c.budgetTotal;
        });
        const PayLine line = payLineFor(*f.store, *f.store->project(base.id), c.hours * 3600);
        EXPECT_EQ(line.text, c.text) << c.what;
        EXPECT_EQ(line.used, c.used) << c.what;
        EXPECT_EQ(line.over(), c.over) << c.what;
    }
}

TEST(PayLine, ClientTermsSetTheRateButTheBudgetStaysTheProjects)
{
    OverviewFixture f;
    const Client client = f.store->addClient(QStringLiteral("Acme"));
    f.store->update([&](Database &db) {
        for (Client &c : db.clients) {
            c.pay = PayKind::Hourly;
            c.rate = 70;
            c.hasRate = true;
        }
    });
    const Project project = f.addProject(QStringLiteral("Site"));
    f.changeProject(project.id, [&](Project &p) {
        p.pay = PayKind::Daily;
        p.budgetDays = 10;
        p.clientID = client.id;
        p.followsClientRate = true;
    });
    // The client's hourly kind replaces the project's daily one, so its ten budget days do not
    // show either.
    EXPECT_EQ(payLineFor(*f.store, *f.store->project(project.id), 3600).text,
              f.store->money(70) + QStringLiteral(" per hour · no budget"));
}

TEST(UsageBar, FillIsFullWhenOverAndNeverThinnerThanTheBar)
{
    EXPECT_EQ(UsageBar::fillWidth(1.25, 200), 200);
    EXPECT_EQ(UsageBar::fillWidth(0.5, 200), 100);
    EXPECT_EQ(UsageBar::fillWidth(1.0, 200), 200);
    // An unused budget still gets a fill as wide as the bar is high; at the other end 1.25 is held
    // to the full 200.
    EXPECT_EQ(UsageBar::fillWidth(0.0, 200), ProjectLine::barHeight);
}

} // namespace
} // namespace wl::test
