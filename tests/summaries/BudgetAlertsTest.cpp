/*
 * Checks when BudgetAlerts tells the user that the running project nears or passes its budget, at
 * 80% and at 100%. A test adds worked hours to the store, names the running project and calls
 * check(), which compares the work with the budget. A mark in the settings for each project and
 * threshold keeps an alert from being sent again. The tests read both the posted notifications and
 * those marks, which are cleared once the work falls clearly below the threshold.
 */
#include "NudgeFixture.h"

#include "summaries/BudgetAlerts.h"

namespace wl::test {

class BudgetAlertsTest : public NudgeFixture
{
protected:
    // The alerts get a function rather than a value, so a test can change running between two
    // checks and the next check sees it.
    BudgetAlertsTest()
        : alerts(&store(), [this] { return running; }, &settings, &sim.notifications)
    {
    }

    // Counts hours on the project, in one session that ended before now.
    void work(const QUuid &project, double hours)
    {
        // Every session ends at the same moment, so repeated calls give sessions that overlap.
        // Their hours still add up: 63.9 and then 0.1 count as 64.
        const QDateTime end = local(3, 1, 0);
        addSession(project, end.addSecs(qint64(-hours * 3600)), end);
    }

    void setBudgetDays(const QUuid &project, double days)
    {
        // Changes the project in the store only. A Project the test already holds keeps its old
        // days, so use just its id afterwards.
        store().updateProject(project, [days](Project &p) { p.budgetDays = days; });
    }

    bool marked(const QUuid &project, double threshold) const
    {
        return settings.boolValue(BudgetAlerts::markKey(project, threshold));
    }

    // The budget is 10 days of 8 hours, 80 hours in all: 64 hours reach the first threshold and 80
    // the second.
    Project daily(const QString &name = QStringLiteral("Brochure"))
    {
        return addProject(name, [](Project &p) {
            p.pay = PayKind::Daily;
            p.budgetDays = 10;
            p.hoursPerDay = 8;
        });
    }

    std::optional<QUuid> running;
    BudgetAlerts alerts;
};

TEST_F(BudgetAlertsTest, DayBudgetSendsEightyThenHundredOnce)
{
    const Project brochure = daily();
    running = brochure.id;
    // 63.9 of 80 hours is 0.79875, just short of the first threshold; the 0.1 added later brings
    // it to exactly 0.8.
    work(brochure.id, 63.9);
    alerts.check();
    EXPECT_TRUE(sim.notifications.posted().isEmpty());

    work(brochure.id, 0.1);
    alerts.check();
    ASSERT_EQ(sim.notifications.posted().size(), 1);
    const SimNotifications::Posted eighty = sim.notifications.posted().first();
    const QString upper = brochure.id.toString(QUuid::WithoutBraces).toUpper();
    EXPECT_EQ(eighty.identifier, QStringLiteral("budget-") + upper + QStringLiteral("-80"));
    EXPECT_EQ(eighty.title, QStringLiteral("Brochure: 8.0 of 10 days"));
    EXPECT_EQ(eighty.body, QStringLiteral("That's 80% of the days agreed. Good moment to check how much is left to do."));
    EXPECT_TRUE(settings.contains(QStringLiteral("budgetAlert.") + upper + QStringLiteral(".80")));

    // Now 80 hours, exactly 10 days. Reaching the budget is enough for the "over" text.
    work(brochure.id, 16);
    alerts.check();
    ASSERT_EQ(sim.notifications.posted().size(), 2);
    EXPECT_EQ(sim.notifications.posted().last().title, QStringLiteral("Brochure is over its 10 days"));
    EXPECT_EQ(sim.notifications.posted().last().body,
              QStringLiteral("You've now worked 10.0 days on it. Time to talk to the client, or to wrap up."));

    // One more minute is still past both thresholds, but their marks are set, so nothing new is
    // posted.
    work(brochure.id, 1.0 / 60);
    alerts.check();
    EXPECT_EQ(sim.notifications.posted().size(), 2);
}

TEST_F(BudgetAlertsTest, MarksClearOnlyClearlyBelowTheirThreshold)
{
    const Project brochure = daily();
    running = brochure.id;
    work(brochure.id, 80); // 10 days
    alerts.check();
    ASSERT_TRUE(marked(brochure.id, 0.8) && marked(brochure.id, 1.0));

    // Each step sets the agreed days so that the 10 days worked make the fraction.
    const struct
    {
        // The 100% mark survives 0.96 and goes at 0.94; the 80% mark survives 0.77 and goes at
        // 0.74. The gap keeps a project that hovers around a threshold from sending the same alert
        // over and over.
        double fraction;
        bool eighty;
        bool hundred;
    } steps[] = {{0.96, true, true}, {0.94, true, false}, {0.77, true, false}, {0.74, false, false}};
    for (const auto &step : steps) {
        // More agreed days lower the fraction while the work stays at 10 days: for 0.94 the budget
        // becomes about 10.64 days.
        setBudgetDays(brochure.id, 10 / step.fraction);
        alerts.check();
        EXPECT_EQ(marked(brochure.id, 0.8), step.eighty) << step.fraction;
        EXPECT_EQ(marked(brochure.id, 1.0), step.hundred) << step.fraction;
    }
    EXPECT_EQ(sim.notifications.posted().size(), 2);

    setBudgetDays(brochure.id, 12.5); // back at 0.8: the alert comes again, in place of the first
    alerts.check();
    // The 80% alert has the same identifier as before, so it replaces the old one and moves to the
    // end. The list still holds two, now in the opposite order.
    EXPECT_EQ(postedTitles(), (QStringList {QStringLiteral("Brochure is over its 10 days"),
                                            QStringLiteral("Brochure: 10.0 of 12.5 days")}));
}

TEST_F(BudgetAlertsTest, FirstCheckPastTheBudgetSendsBothInOrder)
{
    const Project brochure = daily();
    running = brochure.id;
    // 100 hours are 12.5 days, past both thresholds at once. Neither alert is skipped, and the 80%
    // one comes first.
    work(brochure.id, 100);
    alerts.check();
    EXPECT_EQ(postedTitles(),
              (QStringList {QStringLiteral("Brochure: 12.5 of 10 days"), QStringLiteral("Brochure is over its 10 days")}));
}

TEST_F(BudgetAlertsTest, ProjectsWithoutABudgetTheAlertsReadGetNone)
{
    // An hourly project with agreed days keeps its marks as they are.
    const Project hourly = addProject(QStringLiteral("Hourly"), [](Project &p) { p.budgetDays = 1; });
    // The mark is set by hand, so that the test can tell a project that is passed over from one
    // that is measured and has its mark cleared.
    settings.setValue(BudgetAlerts::markKey(hourly.id, 0.8), true);
    running = hourly.id;
    work(hourly.id, 40);
    alerts.check();
    EXPECT_TRUE(marked(hourly.id, 0.8));

    // No working day: no days worked, and old marks go.
    const Project noHours = daily(QStringLiteral("No hours"));
    // Hours per day are the divisor for days worked, so zero needs its own answer: 200 hours count
    // as no days here.
    store().updateProject(noHours.id, [](Project &p) { p.hoursPerDay = 0; });
    settings.setValue(BudgetAlerts::markKey(noHours.id, 1.0), true);
    running = noHours.id;
    work(noHours.id, 200);
    alerts.check();
    EXPECT_FALSE(marked(noHours.id, 1.0));

    // A fixed price without agreed days and without an hourly rate has nothing to measure.
    const Project fixed = addProject(QStringLiteral("Fixed"), [](Project &p) {
        p.pay = PayKind::Fixed;
        p.budgetTotal = 1000;
    });
    running = fixed.id;
    work(fixed.id, 500);
    alerts.check();

    running = QUuid::createUuid(); // gone from the store
    alerts.check();
    running.reset();
    alerts.check();
    // Nothing is cleared between the cases, so this one line covers every check above.
    EXPECT_TRUE(sim.notifications.posted().isEmpty());
}

TEST_F(BudgetAlertsTest, FixedPriceWithoutDaysIsMeasuredAtItsHourlyRate)
{
    const Project fixed = addProject(QStringLiteral("Fixed"), [](Project &p) {
        p.pay = PayKind::Fixed;
        p.budgetTotal = 1000;
        p.rate = 100;
    });
    running = fixed.id;
    // 8 hours at 100 make 800 of 1000, or 80%; the 2 hours after that bring it to the full 1000.
    work(fixed.id, 8);
    alerts.check();
    work(fixed.id, 2);
    alerts.check();
    EXPECT_EQ(postedTitles(),
              (QStringList {QStringLiteral("Fixed is at 80% of its budget"), QStringLiteral("Fixed is over budget")}));
    EXPECT_EQ(sim.notifications.posted().first().body, QStringLiteral("Open Worklark to see where the time went."));
}

TEST_F(BudgetAlertsTest, AClientsTermsDecideTheDaysAndTheTexts)
{
    const Client client = addClient(QStringLiteral("Acme"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Daily;
        c.hoursPerDay = 4;
    });
    // The project sets no pay or hours of its own and takes them from the client. With 8-hour days
    // the 32 hours would be only 4 of 10 days, and no alert would come.
    const Project project = addProject(QStringLiteral("Follows"), [&](Project &p) {
        p.clientID = client.id;
        p.budgetDays = 10;
    });
    running = project.id;
    work(project.id, 32); // 8 of the client's 4-hour days
    alerts.check();
    EXPECT_EQ(postedTitles(), (QStringList {QStringLiteral("Follows: 8.0 of 10 days")}));
}

TEST_F(BudgetAlertsTest, ARefusedAlertIsNotRetried)
{
    const Project brochure = daily();
    running = brochure.id;
    work(brochure.id, 64);
    sim.notifications.setAllowed(false);
    alerts.check();
    // The mark is set even though the notification was refused, which is why the second check
    // stays silent once they are allowed.
    EXPECT_TRUE(marked(brochure.id, 0.8));
    sim.notifications.setAllowed(true);
    alerts.check();
    EXPECT_TRUE(sim.notifications.posted().isEmpty());
}

} // namespace wl::test
