/*
 * Checks the reckoning behind the overview page without building a widget: which projects are
 * listed, which sessions a period shows and how the week's bars are scaled. Projects and totals
 * are plain values handed straight to the functions, while the session test goes through the
 * fixture's store, because those functions read the period's sessions from it. Totals and scales
 * are in seconds, and moments are in UTC, so day borders fall where the numbers say.
 */
#include "OverviewFixture.h"

#include "overview/OverviewFigures.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

Project project(const char *name)
{
    Project p;
    p.id = QUuid::createUuid();
    p.name = QString::fromLatin1(name);
    return p;
}

// Reduces a list to its names, so that one comparison covers both which projects are there and
// their order.
QStringList names(const QList<Project> &projects)
{
    QStringList out;
    for (const Project &p : projects) {
        out.append(p.name);
    }
    return out;
}

TEST(ListedProjects, MostSecondsFirstTiesInStoredOrderZeroAndMissingLeftOut)
{
    Project a = project("A"), b = project("B"), c = project("C"), d = project("D"), e = project("E");
    d.archived = true;
    // By seconds: B 600, D 120, then A and C tied at 60 in the order they are passed. E has zero,
    // F has no entry and the 9000 belong to an id outside the list, so none of these appear. D is
    // archived and still listed.
    const QHash<QUuid, double> totals {{a.id, 60}, {b.id, 600}, {c.id, 60}, {d.id, 120}, {e.id, 0},
                                       {QUuid::createUuid(), 9000}};
    EXPECT_EQ(names(listedProjects({a, b, c, d, e, project("F")}, totals)), QStringList({"B", "D", "A", "C"}));
    EXPECT_TRUE(listedProjects({a}, {}).isEmpty());
}

TEST(ShownSessions, LatestDaysUntilEarlierDaysAreAsked)
{
    test::OverviewFixture f;
    const QTimeZone utc = QTimeZone::utc();
    const QUuid project = QUuid::createUuid();
    const TimeSpan week {f.at(2, 0), f.at(9, 0)};
    // The last began before the period and reaches into it; one is empty, at midnight.
    f.addSession(project, f.at(4, 10), 3600);
    f.addSession(project, f.at(4, 9), 3600);
    f.addSession(project, f.at(4, 0), 0);
    f.addSession(project, f.at(3, 9), 3600);
    f.addSession(project, f.at(3, 8), 3600);
    // 14:00 on the 1st plus 20 hours ends at 10:00 on the 2nd, ten hours into the week.
    f.addSession(project, f.at(1, 14), 20 * 3600);
    const QList<Session> all = f.store->sessionsIn(week);
    ASSERT_EQ(all.size(), 6);

    const QList<Session> latest = shownSessions(*f.store, week, false, utc);
    ASSERT_EQ(latest.size(), 3);
    EXPECT_EQ(latest, all.mid(0, 3)) << "newest first, as the store hands them out";
    EXPECT_EQ(shownSessions(*f.store, week, true, utc), all);

    // The one session reaching in from before the period makes its start day the latest day.
    const TimeSpan monday {f.at(2, 0), f.at(3, 0)};
    const QList<Session> early = shownSessions(*f.store, monday, false, utc);
    ASSERT_EQ(early.size(), 1);
    EXPECT_EQ(early.first().start, f.at(1, 14));
    EXPECT_TRUE(shownSessions(*f.store, TimeSpan {f.at(20, 0), f.at(21, 0)}, false, utc).isEmpty());

    // Whole latest days of at least so many sessions, and whether earlier ones are left.
    const struct
    {
        qsizetype rows;
        qsizetype read;
        bool earlierLeft;
    } cases[] {{1, 3, true}, {3, 3, true}, {4, 5, true}, {5, 5, true}, {6, 6, false}, {50, 6, false}};
    // Days are never cut: four rows need more than the three sessions of the 4th, so both of the
    // 3rd come along and five are read.
    for (const auto &c : cases) {
        const QList<Session> read = latestDays(*f.store, week, c.rows, utc);
        EXPECT_EQ(read, all.mid(0, c.read)) << c.rows;
        EXPECT_EQ(hasEarlierDays(*f.store, week, read, utc), c.earlierLeft) << c.rows;
    }
    // Reaching in from before the period, the first session's day is no earlier day of it.
    EXPECT_FALSE(hasEarlierDays(*f.store, monday, early, utc));
    EXPECT_FALSE(hasEarlierDays(*f.store, week, {}, utc));
    EXPECT_TRUE(showsDaysToggle(false, true)) << "earlier days shown can be narrowed again";
}

TEST(WeekFigures, ScaleIsTheBusiestDayButAtLeastAnHour)
{
    EXPECT_EQ(weekScale({}), 3600);
    EXPECT_EQ(weekScale({1800, 0}), 3600);
    EXPECT_EQ(weekScale({18000, 9000}), 18000);
}

TEST(WeekFigures, BarProjectsInStoredOrderWithTime)
{
    const Project a = project("A"), b = project("B"), c = project("C");
    // C has more time than A and still comes second, because bars keep the stored order where the
    // project list sorts by time.
    EXPECT_EQ(names(barProjects({a, b, c}, {{c.id, 10}, {a.id, 5}, {b.id, 0}, {QUuid::createUuid(), 50}})),
              QStringList({"A", "C"}));
}

TEST(WeekFigures, SevenDaysFromTheWeeksStartAndOnlyLongPeriodsGetTheChart)
{
    const QTimeZone utc = QTimeZone::utc();
    const TimeSpan week {QDateTime(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC),
                         QDateTime(QDate(2026, 3, 9), QTime(0, 0), Qt::UTC)};
    const QList<QDate> days = daysOfWeek(week, utc);
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days.first(), QDate(2026, 3, 2));
    // The span's end is exclusive: it stops at midnight on the 9th, which is therefore not a day
    // of the week.
    EXPECT_EQ(days.last(), QDate(2026, 3, 8));

    QList<Period> long_;
    for (Period period : allPeriods()) {
        if (isLongPeriod(period)) {
            long_.append(period);
        }
    }
    EXPECT_EQ(long_, QList<Period>({Period::thisYear, Period::lastYear, Period::allTime}));
}

} // namespace
} // namespace wl
