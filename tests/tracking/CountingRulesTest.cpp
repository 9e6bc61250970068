/*
 * Checks the time arithmetic behind tracking, along with the texts, ordering and equality of the
 * values used to ask the user about it. The counting rules are called as plain functions with
 * every time passed in, so no test waits or reads the clock. Most cases sit on or next to a limit,
 * where a changed comparison or a lost clamp would show first.
 */
#include "tracking/CountingRules.h"
#include "tracking/TrackerQuestions.h"
#include "tracking/TrackerTexts.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

// A fixed UTC instant keeps the results independent of the machine's time zone and daylight
// saving. Other times are offsets from it.
const QDateTime nine(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);

TEST(CountingRules, gapsLongerThanThirtySecondsBreakCounting)
{
    EXPECT_FALSE(counting::isGap(5));
    // The limit itself still counts as continuous; a gap starts above 30.
    EXPECT_FALSE(counting::isGap(30));
    EXPECT_TRUE(counting::isGap(31));
}

TEST(CountingRules, switchWaitNeverDropsBelowOneAndAHalfSeconds)
{
    const struct {
        int delay;
        double wait;
    } cases[] = {{0, 1.5}, {1, 1.5}, {-3, 1.5}, {2, 2}, {10, 10}};
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(counting::switchWait(c.delay), c.wait) << c.delay;
    }
}

TEST(CountingRules, closingEndTakesLastInputOrOldEndButNeverBeforeStart)
{
    const QDateTime start = nine;
    const QDateTime end = nine.addSecs(60);
    const QDateTime now = nine.addSecs(120);
    // With both flags false the end is now. The first flag keeps the old end, even with the second
    // set and 100 idle seconds given. With only the second, the idle time is taken off now: 120 -
    // 100 leaves start + 20 s, while 120 - 500 would fall before the start and is held there.
    EXPECT_EQ(counting::closingEnd(start, end, now, false, false, 0), now);
    EXPECT_EQ(counting::closingEnd(start, end, now, true, true, 100), end);
    EXPECT_EQ(counting::closingEnd(start, end, now, false, true, 100), nine.addSecs(20));
    EXPECT_EQ(counting::closingEnd(start, end, now, false, true, 500), start);
}

TEST(CountingRules, usageCreditIsCappedAtTenSeconds)
{
    EXPECT_DOUBLE_EQ(counting::usageCredit(nine, nine.addSecs(5)), 5);
    EXPECT_DOUBLE_EQ(counting::usageCredit(nine, nine.addSecs(10)), 10);
    EXPECT_DOUBLE_EQ(counting::usageCredit(nine, nine.addSecs(25)), 10);
}

TEST(CountingRules, checkInNamesWholeMinutesAndAtLeastOne)
{
    // Seconds are divided down to whole minutes, so 899 gives 14, and anything under a minute is
    // raised to 1.
    EXPECT_EQ(counting::checkInMinutes(0), 1);
    EXPECT_EQ(counting::checkInMinutes(30), 1);
    EXPECT_EQ(counting::checkInMinutes(119), 1);
    EXPECT_EQ(counting::checkInMinutes(120), 2);
    EXPECT_EQ(counting::checkInMinutes(899), 14);
}

TEST(CountingRules, checkInIntervals)
{
    const struct {
        bool later;
        bool closed;
        int open;
        double interval;
    } cases[] = {
        {false, false, 1, 120}, {false, false, 2, 900}, {false, true, 2, 120},
        {true, false, 1, 600},  {true, true, 3, 600},
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(counting::checkInInterval(c.later, c.closed, c.open), c.interval)
            << c.later << c.closed << c.open;
    }
}

TEST(CountingRules, secondsAfterCountsOnlyThePartAfterTheMark)
{
    EXPECT_DOUBLE_EQ(counting::secondsAfter(nine, nine.addSecs(60), nine.addSecs(20)), 40);
    // A mark before the start must not lengthen the span: the result stays 60, not 80.
    EXPECT_DOUBLE_EQ(counting::secondsAfter(nine, nine.addSecs(60), nine.addSecs(-20)), 60);
    EXPECT_DOUBLE_EQ(counting::secondsAfter(nine, nine.addSecs(60), nine.addSecs(60)), 0);
}

TEST(TrackerTexts, listTextJoinsNamesAsASentence)
{
    EXPECT_EQ(listText({}), QString());
    EXPECT_EQ(listText({QStringLiteral("Figma")}), QStringLiteral("Figma"));
    EXPECT_EQ(listText({QStringLiteral("Figma"), QStringLiteral("Notes")}), QStringLiteral("Figma and Notes"));
    EXPECT_EQ(listText({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}), QStringLiteral("A, B and C"));
    EXPECT_EQ(siteInBrowser(QStringLiteral("figma.com"), QStringLiteral("Chrome")),
              QStringLiteral("figma.com in Chrome"));
}

TEST(TrackerQuestions, sittingLinesSortBiggestFirstAndKeepTies)
{
    const QUuid a = QUuid::createUuid(), b = QUuid::createUuid(), c = QUuid::createUuid();
    // a and c tie at 30 seconds and must keep their order. The ids are random, so a sort that
    // broke ties by id would pass or fail by chance.
    QList<RunSummary::Line> lines {{a, 30, 0}, {b, 120, 0}, {c, 30, 0}};
    sortSittingLines(lines);
    EXPECT_EQ(lines.at(0).projectID, b);
    EXPECT_EQ(lines.at(1).projectID, a);
    EXPECT_EQ(lines.at(2).projectID, c);
}

TEST(TrackerQuestions, noticesWithTheSameTextStayDifferent)
{
    const QUuid project = QUuid::createUuid();
    const Notice first {QUuid::createUuid(), project, QStringLiteral("P"), 1, QStringLiteral("Stopped"), std::nullopt};
    Notice second = first;
    EXPECT_EQ(first, second);
    // Only the id changes here, so the inequality below proves that the id takes part in the
    // comparison.
    second.id = QUuid::createUuid();
    EXPECT_NE(first, second);
    // NaN is unequal even to itself, so an ask holding one differs from itself when its members
    // are compared. Code that looks for changes with != would see one every time.
    StillWorkingAsk nan {project, {}, {}, nine, true, std::numeric_limits<double>::quiet_NaN(), nine};
    EXPECT_NE(nan, nan);
}

} // namespace
} // namespace wl
