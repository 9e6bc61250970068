/*
 * Checks the figures and short texts that the phase views take from PhaseFigures: bar scale and
 * segment widths, planned against worked days, which sub-phases show, menu titles and sharing
 * sentences. Tests that need a store build projects, phases and sessions through the fixture and
 * call PhaseFigures::of again after changing a record, so that a reading reflects the new state.
 * The display rules that need no store are tested with hand-made lines or plain numbers.
 */
#include "PhaseViewsFixture.h"

#include "phaseviews/PhaseFigures.h"

#include "phases/PhaseOperations.h"
#include "phases/PhaseRules.h"
#include "texts/DurationText.h"

namespace wl::test {
namespace {

using PhaseFiguresTest = PhaseViewsTest;

// The number is rounded to one fraction digit and a zero digit is then dropped: 2.125 gives 2.1,
// while 2.0375 rounds to 2.0 and reads as 2. By the same rule 0.04 reads as 0.
TEST(DayNumberTest, WritesNoOrOneFractionDigit)
{
    const struct
    {
        double days;
        const char *text;
    } cases[] = {{3, "3"}, {2.5, "2.5"}, {2.125, "2.1"}, {2.0375, "2"}, {0, "0"}, {0.04, "0"}, {1234.56, "1234.6"}};
    for (const auto &c : cases) {
        EXPECT_EQ(formatDayNumber(c.days), QString::fromLatin1(c.text)) << c.days;
    }
}

TEST_F(PhaseFiguresTest, BarScaleIsTheLargerOfTimeAndPlanAndDaysReadAgainstThePlan)
{
    // The plan is 2 + 3 days at 8 hours, so 40 hours. Only 12 hours are recorded, which leaves the
    // plan as the larger of the two and therefore the scale.
    const QUuid project = addProject(QStringLiteral("Film"), 8);
    const QUuid shoot = addPhase(QStringLiteral("Shoot"), project, std::nullopt, 2);
    const QUuid edit = addPhase(QStringLiteral("Edit"), project, std::nullopt, 3);
    addSession(project, shoot, 12 * 3600);

    const PhaseFigures figures = *PhaseFigures::of(*store, project);
    EXPECT_DOUBLE_EQ(figures.scale, 40 * 3600.0);
    ASSERT_EQ(figures.lines.size(), 2);
    // 12 of 40 hours is 0.3 of a bar 300 wide, so 90. A phase without time gets width 0; the
    // minimum width checked further down applies to time above zero, where 60 seconds would come
    // to just 0.125 by proportion.
    EXPECT_DOUBLE_EQ(PhaseFigures::segmentWidth(figures.lines[0].seconds, 300, figures.scale), 90);
    EXPECT_DOUBLE_EQ(PhaseFigures::segmentWidth(figures.lines[1].seconds, 300, figures.scale), 0);
    // 12 hours at 8 hours per day make 1.5 days.
    EXPECT_EQ(figures.dayLine(figures.lines[0]).text, QStringLiteral("1.5 of 2 days"));
    EXPECT_FALSE(figures.dayLine(figures.lines[0]).overPlan);
    EXPECT_EQ(figures.dayLine(figures.lines[1]).text, QStringLiteral("0 of 3 days"));
    EXPECT_EQ(figures.lines[1].phase.id, edit);

    // Tiny time still shows; time past the plan widens the scale to the time.
    EXPECT_DOUBLE_EQ(PhaseFigures::segmentWidth(60, 300, figures.scale), 4);
    // Recorded time is now 12 + 40 hours, which passes the 40 planned hours, so the scale grows to
    // 52 hours and the segments still fit the bar.
    addSession(project, edit, 40 * 3600);
    EXPECT_DOUBLE_EQ(PhaseFigures::of(*store, project)->scale, 52 * 3600.0);
}

TEST_F(PhaseFiguresTest, DayLineAgainstPlanOrWithout)
{
    const struct
    {
        double planned;
        double hours;
        // A null text marks the row that is compared with formatDays, while the empty text expects
        // no day line at all.
        const char *text;
        // Over plan needs more than a rounding's worth of excess: at 8 hours per day 17 hours pass
        // the 2 planned days by 0.125 and count, 16.3 hours pass them by 0.0375 and don't.
        bool over;
    } cases[] = {
        {2, 17, "2.1 of 2 days", true},   // 2.125 days
        {2, 16.3, "2 of 2 days", false},  // 2.0375 days: within the margin
        {0, 4, nullptr, false},           // formatDays of half a day
        {0, 0, "", false},
    };
    const QUuid project = addProject(QStringLiteral("Film"), 8);
    for (const auto &c : cases) {
        // The line is made by hand and never stored. From the project the figures supply just the
        // 8 hours per day that turn its seconds into days.
        PhaseLine line;
        line.plan.plannedDays = c.planned;
        line.seconds = c.hours * 3600;
        const PhaseFigures figures = *PhaseFigures::of(*store, project);
        const PhaseFigures::DayLine day = figures.dayLine(line);
        // Without a plan the line gives the worked days alone: 4 hours at 8 per day are half a
        // day. Comparing with formatDays keeps its wording out of this table.
        EXPECT_EQ(day.text, c.text ? QString::fromLatin1(c.text) : formatDays(0.5)) << c.hours;
        EXPECT_EQ(day.overPlan, c.over) << c.hours;
    }
}

TEST_F(PhaseFiguresTest, DaysFollowTheClientsHoursPerDayUnlessTheProjectIsFixedPrice)
{
    const QUuid project = addProject(QStringLiteral("Film"), 8);
    Client client = store->addClient(QStringLiteral("Studio"));
    // The client's terms are set on the record inside the database, found by id, because changing
    // the local client object would not reach the store.
    store->update([&](Database &db) {
        for (Client &c : db.clients) {
            if (c.id == client.id) {
                c.hasRate = true;
                c.pay = PayKind::Hourly;
                c.hoursPerDay = 6;
            }
        }
    });
    store->updateProject(project, [&](Project &p) {
        p.clientID = client.id;
        p.pay = PayKind::Hourly;
        p.followsClientRate = true;
    });
    EXPECT_DOUBLE_EQ(PhaseFigures::of(*store, project)->hoursPerDay, 6);
    // The project still names the client and still follows its rate. The fixed price alone is
    // enough to bring back the project's own 8 hours.
    store->updateProject(project, [&](Project &p) { p.pay = PayKind::Fixed; });
    EXPECT_DOUBLE_EQ(PhaseFigures::of(*store, project)->hoursPerDay, 8);

    // No hours per day: no days, and the plan no longer widens the bar.
    store->updateProject(project, [&](Project &p) { p.hoursPerDay = 0; });
    const QUuid shoot = addPhase(QStringLiteral("Shoot"), project, std::nullopt, 5);
    addSession(project, shoot, 3600);
    const PhaseFigures figures = *PhaseFigures::of(*store, project);
    // 5 planned days at 0 hours add nothing to the scale, so the one recorded hour sets it.
    EXPECT_DOUBLE_EQ(figures.scale, 3600);
    // An hour of work can't be expressed in days of no length, so it reads as 0 and not as the
    // result of a division by zero. The planned days are still shown.
    EXPECT_EQ(figures.dayLine(figures.lines[0]).text, QStringLiteral("0 of 5 days"));
}

// The second argument of isShown is the current phase, the third the opened one. Either can reveal
// a sub-phase without time.
TEST(PhaseFiguresRules, EmptySubPhasesShowOnlyWhenCurrentOrOpened)
{
    const QUuid parent = QUuid::createUuid();
    PhaseLine sub;
    sub.phase.id = QUuid::createUuid();
    sub.phase.parentID = parent;
    sub.isSub = true;
    EXPECT_FALSE(PhaseFigures::isShown(sub, std::nullopt, std::nullopt));
    EXPECT_TRUE(PhaseFigures::isShown(sub, sub.phase.id, std::nullopt));
    // Opening the parent reveals its sub-phases, and an opened sub-phase keeps itself visible. An
    // unrelated opened phase does neither.
    EXPECT_TRUE(PhaseFigures::isShown(sub, std::nullopt, parent));
    EXPECT_TRUE(PhaseFigures::isShown(sub, std::nullopt, sub.phase.id));
    EXPECT_FALSE(PhaseFigures::isShown(sub, std::nullopt, QUuid::createUuid()));
    // A single second is enough, so recorded time is not hidden for being short.
    sub.seconds = 1;
    EXPECT_TRUE(PhaseFigures::isShown(sub, std::nullopt, std::nullopt));
}

TEST_F(PhaseFiguresTest, MenuTitlesNameUpToThreeAppsOfThePhaseAndItsSubPhases)
{
    // A is given twice but counts once. With C, D and E from the sub-phase there are five
    // different apps: three are named and the other two become +2.
    const QUuid edit = addPhase(QStringLiteral("Edit"), std::nullopt, std::nullopt, 0,
                                {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A")});
    addPhase(QStringLiteral("Grade"), std::nullopt, edit, 0, {QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
    const QUuid bare = addPhase(QStringLiteral("Shoot"));
    const QUuid few = addPhase(QStringLiteral("Sound"), std::nullopt, std::nullopt, 0, {QStringLiteral("A")});

    EXPECT_EQ(PhaseFigures::menuTitle(*store, *phase(*store, edit)), QStringLiteral("Edit (A, B, C +2)"));
    // Without apps the title is the bare name, with no empty brackets.
    EXPECT_EQ(PhaseFigures::menuTitle(*store, *phase(*store, bare)), QStringLiteral("Shoot"));
    EXPECT_EQ(PhaseFigures::menuTitle(*store, *phase(*store, few)), QStringLiteral("Sound (A)"));

    // Offered: top-level phases the project doesn't list yet, in stored order.
    const QUuid project = addProject(QStringLiteral("Film"));
    // Listing Shoot in the project takes it out of the offer. Grade is missing from the result
    // too, because it is a sub-phase of Edit.
    usePhase(*store, bare, project, false);
    QStringList offered;
    for (const Phase &p : PhaseFigures::offered(*store, *store->project(project))) {
        offered << p.name;
    }
    EXPECT_EQ(offered, QStringList({QStringLiteral("Edit"), QStringLiteral("Sound")}));
}

// The argument counts this project as well, so 4 means three others. A phase used by one project
// needs no sentence and gets an empty one.
TEST(PhaseFiguresRules, SharingSentences)
{
    EXPECT_EQ(PhaseFigures::sharingText(1), QString());
    EXPECT_EQ(PhaseFigures::sharingText(2), QStringLiteral("Shared with 1 other project: name and apps change there too."));
    EXPECT_EQ(PhaseFigures::sharingText(4), QStringLiteral("Shared with 3 other projects: name and apps change there too."));
}

} // namespace
} // namespace wl::test
