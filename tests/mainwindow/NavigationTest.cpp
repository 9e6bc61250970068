/*
 * These tests cover the value types and rules behind navigation without opening a window.
 * Navigator is watched through signal spies to separate changes that are announced from those that
 * are dropped. Destination and DropTarget are compared by kind and payload, and periods are turned
 * into UTC time spans from a moment, a locale and a time zone. Every input is passed in
 * explicitly, so the period results do not depend on the clock or the settings of the machine.
 */
#include "mainwindow/DropTarget.h"
#include "mainwindow/Navigator.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace wl {
namespace {

// Selection and new-group signals are sent only when the value differs from the old one. A summary
// is a request, so sending the same one twice must be announced twice.
TEST(Navigator, notifiesOnlyRealChangesButEverySummary)
{
    Navigator navigator;
    QSignalSpy selections(&navigator, &Navigator::selectionChanged);
    QSignalSpy groups(&navigator, &Navigator::wantsNewGroupChanged);
    QSignalSpy summaries(&navigator, &Navigator::summaryChanged);

    EXPECT_EQ(navigator.selection(), Destination::page(Destination::Kind::overview));
    navigator.setSelection(Destination::page(Destination::Kind::overview));
    EXPECT_EQ(selections.count(), 0);
    // Clearing the selection and then choosing the overview gives two signals, because no
    // selection is a state of its own.
    navigator.setSelection(std::nullopt);
    navigator.setSelection(Destination::page(Destination::Kind::overview));
    EXPECT_EQ(selections.count(), 2) << "absent and overview differ";

    navigator.setWantsNewGroup(false);
    EXPECT_EQ(groups.count(), 0);
    navigator.setWantsNewGroup(true);
    EXPECT_EQ(groups.count(), 1);

    const SummaryRequest first {QUuid::createUuid(), Period::lastWeek, std::nullopt};
    navigator.setSummary(first);
    navigator.setSummary(first);
    EXPECT_EQ(summaries.count(), 2);
}

TEST(Destination, comparesCaseAndPayload)
{
    const QUuid id = QUuid::createUuid();
    EXPECT_EQ(Destination::project(id), Destination::project(id));
    EXPECT_NE(Destination::project(id), Destination::group(id));
    EXPECT_EQ(qHash(Destination::project(id)), qHash(Destination::project(id)));
    // Unequal values may share a hash in general; this pair checks that the kind is mixed in,
    // since the identifier is the same.
    EXPECT_NE(qHash(Destination::project(id)), qHash(Destination::group(id)));
    EXPECT_EQ(Destination::forTeam(QStringLiteral("t-1")), Destination::forTeam(QStringLiteral("t-1")));
    // Team identifiers are compared with regard to case.
    EXPECT_NE(Destination::forTeam(QStringLiteral("t-1")), Destination::forTeam(QStringLiteral("T-1")));
}

// One row of the interval table: the moment asked about and the expected span. The end is
// exclusive, being the first moment of the next period.
struct IntervalCase
{
    const char *name;
    Period period;
    QDateTime now;
    QDateTime start; // local wall time in the zone
    QDateTime end;
};

TEST(Period, intervalsFollowTheLocaleWeekAndTheZone)
{
    const QTimeZone amsterdam("Europe/Amsterdam");
    ASSERT_TRUE(amsterdam.isValid());
    const QLocale mondayFirst(QLocale::Dutch, QLocale::Netherlands);
    // The expected weeks below depend on this, so the test stops here if the locale data says
    // otherwise.
    ASSERT_EQ(mondayFirst.firstDayOfWeek(), Qt::Monday);
    const auto at = [&](int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0), amsterdam); };

    // With Monday first, Sunday 8 March 2026 still belongs to the week of 2 March, which ends as 9
    // March begins; the week before it runs from 23 February to 2 March. On 31 March, last month
    // must come out as the whole of February although February has no 31st day.
    const QList<IntervalCase> cases {
        {"today", Period::today, at(2026, 3, 4, 15), at(2026, 3, 4), at(2026, 3, 5)},
        {"Sunday ends a Monday week", Period::thisWeek, at(2026, 3, 8, 23), at(2026, 3, 2), at(2026, 3, 9)},
        {"last week", Period::lastWeek, at(2026, 3, 8, 12), at(2026, 2, 23), at(2026, 3, 2)},
        {"1 January: last month is December", Period::lastMonth, at(2026, 1, 1, 0), at(2025, 12, 1), at(2026, 1, 1)},
        {"1 January: last year", Period::lastYear, at(2026, 1, 1, 0), at(2025, 1, 1), at(2026, 1, 1)},
        {"this year", Period::thisYear, at(2026, 6, 30, 12), at(2026, 1, 1), at(2027, 1, 1)},
        {"this month", Period::thisMonth, at(2026, 2, 28, 23), at(2026, 2, 1), at(2026, 3, 1)},
        {"31 March: last month is February", Period::lastMonth, at(2026, 3, 31, 12), at(2026, 2, 1), at(2026, 3, 1)},
        // The clocks go forward on 29 March 2026: the day is 23 hours long.
        {"daylight saving day", Period::today, at(2026, 3, 29, 12), at(2026, 3, 29), at(2026, 3, 30)},
    };
    for (const IntervalCase &item : cases) {
        // The moment goes in as UTC, so the zone has to be applied before the calendar date is
        // read. Midnight on 1 January in Amsterdam is 23:00 UTC on 31 December; reading the UTC
        // date would make last month November instead of December.
        const TimeSpan span = periodInterval(item.period, item.now.toUTC(), mondayFirst, amsterdam);
        EXPECT_EQ(span.start, item.start.toUTC()) << item.name;
        EXPECT_EQ(span.end, item.end.toUTC()) << item.name;
    }
    // Both ends are local midnights, so adding a fixed 24 hours to the start would overshoot by
    // one hour on this day.
    EXPECT_EQ(periodInterval(Period::today, at(2026, 3, 29, 12).toUTC(), mondayFirst, amsterdam).seconds(), 23 * 3600);

    const QLocale sundayFirst(QLocale::English, QLocale::UnitedStates);
    // The same Sunday now opens the week instead of closing it, so only the locale moves the start
    // from 2 March to 8 March.
    const TimeSpan week = periodInterval(Period::thisWeek, at(2026, 3, 8, 12).toUTC(), sundayFirst, amsterdam);
    EXPECT_EQ(week.start, at(2026, 3, 8).toUTC());

    // All time is still a span with two valid ends, wide enough to hold any realistic entry.
    const TimeSpan all = periodInterval(Period::allTime, at(2026, 3, 8).toUTC(), mondayFirst, amsterdam);
    EXPECT_LT(all.start, QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_GT(all.end, QDateTime(QDate(3000, 1, 1), QTime(0, 0), Qt::UTC));
}

// Pins the order of allPeriods() as well as the wording, since the titles are collected in that
// order.
TEST(Period, titlesAndEmptyPhrases)
{
    const QStringList titles {QStringLiteral("Today"), QStringLiteral("This week"), QStringLiteral("Last week"),
                              QStringLiteral("This month"), QStringLiteral("Last month"), QStringLiteral("This year"),
                              QStringLiteral("Last year"), QStringLiteral("All time")};
    QStringList shown;
    for (const Period period : allPeriods()) {
        shown.append(periodTitle(period));
    }
    EXPECT_EQ(shown, titles);
    EXPECT_EQ(periodEmptyPhrase(Period::thisWeek), QStringLiteral("this week"));
    EXPECT_EQ(periodEmptyPhrase(Period::allTime), QStringLiteral("of all time"));
}

// The first argument tells entering from leaving. Entering overwrites the state; leaving clears it
// only when the state still equals the target being left. This matters when the new target's enter
// arrives before the old target's leave.
TEST(DropTarget, hoverKeepsTheTargetEnteredLast)
{
    const QUuid group = QUuid::createUuid();
    const QUuid client = QUuid::createUuid();
    std::optional<DropTarget> state = DropTarget::group(group);

    trackDropTarget(true, state, DropTarget::client(client));
    EXPECT_EQ(state, DropTarget::client(client)) << "entering replaces";
    trackDropTarget(false, state, DropTarget::group(group));
    EXPECT_EQ(state, DropTarget::client(client)) << "a late leave of the old target keeps the new one";

    state = DropTarget::archive();
    trackDropTarget(false, state, DropTarget::archive());
    EXPECT_FALSE(state);
    // A second leave finds no target and must change nothing.
    trackDropTarget(false, state, DropTarget::archive());
    EXPECT_FALSE(state);

    state = DropTarget::forTeam(QStringLiteral("t"));
    trackDropTarget(false, state, DropTarget::forTeam(QStringLiteral("t")));
    EXPECT_FALSE(state) << "the same team identifier is the same target";
}

} // namespace
} // namespace wl
