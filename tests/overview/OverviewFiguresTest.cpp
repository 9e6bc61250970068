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

QStringList names(const QList<Project> &projects)
{
    QStringList out;
    for (const Project &p : projects) {
        out.append(p.name);
    }
    return out;
}

Session session(const QDateTime &start, double hours)
{
    Session s;
    s.id = QUuid::createUuid();
    s.start = start;
    s.end = start.addSecs(qint64(hours * 3600));
    return s;
}

TEST(ListedProjects, MostSecondsFirstTiesInStoredOrderZeroAndMissingLeftOut)
{
    Project a = project("A"), b = project("B"), c = project("C"), d = project("D"), e = project("E");
    d.archived = true;
    const QHash<QUuid, double> totals {{a.id, 60}, {b.id, 600}, {c.id, 60}, {d.id, 120}, {e.id, 0},
                                       {QUuid::createUuid(), 9000}};
    EXPECT_EQ(names(listedProjects({a, b, c, d, e, project("F")}, totals)), QStringList({"B", "D", "A", "C"}));
    EXPECT_TRUE(listedProjects({a}, {}).isEmpty());
}

TEST(ShownSessions, LatestDayOnlyUntilEarlierDaysAreAsked)
{
    const QTimeZone utc = QTimeZone::utc();
    const QDateTime wed(QDate(2026, 3, 4), QTime(9, 0), Qt::UTC);
    // Newest start first, as the store hands them out; the last began before the period.
    const QList<Session> sessions {session(wed.addSecs(3600), 1), session(wed, 1), session(wed.addDays(-1), 1),
                                   session(wed.addDays(-3).addSecs(-36000), 20)};
    EXPECT_EQ(latestDay(sessions, utc), QDateTime(QDate(2026, 3, 4), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(latestDay({}, utc), std::nullopt);

    const QList<Session> latest = shownSessions(sessions, false, utc);
    ASSERT_EQ(latest.size(), 2);
    EXPECT_EQ(latest[0].id, sessions[0].id);
    EXPECT_EQ(shownSessions(sessions, true, utc), sessions);

    // The one session reaching in from before the period makes its start day the latest day.
    const QList<Session> early {sessions.last()};
    EXPECT_EQ(latestDay(early, utc)->date(), QDate(2026, 2, 28));
    EXPECT_EQ(shownSessions(early, false, utc).size(), 1);
}

TEST(ShownSessions, ToggleShowsWhileSomethingIsHiddenOrEverythingWasAsked)
{
    struct Case { qsizetype shown; qsizetype all; bool earlier; bool toggle; };
    for (const Case &c : {Case {2, 2, false, false}, Case {2, 3, false, true}, Case {3, 3, true, true},
                          Case {0, 0, false, false}}) {
        EXPECT_EQ(showsDaysToggle(c.shown, c.all, c.earlier), c.toggle) << c.shown << "/" << c.all;
    }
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
