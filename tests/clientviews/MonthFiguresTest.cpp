/*
 * Checks the arithmetic behind the monthly chart without showing a widget. The steps build on one
 * another: month spans are cut from the first session, the chosen interval and the current time,
 * then sessions are summed into those spans as hours and money, and the best month, the average
 * and the axis marks are derived from the sums. The current time and the time zone are passed in,
 * so the results do not depend on when or where the tests run.
 */
#include "ChartFixture.h"

#include "clientviews/ChartScale.h"
#include "clientviews/MonthlyChart.h"
#include "datastore/Period.h"

#include <QLocale>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Midnight UTC, the exact start of a month when no day is given.
QDateTime utc(int year, int month, int day = 1)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0), Qt::UTC);
}

// The months run from the later of first session and interval start to the earlier of interval end
// and now. With now in June 2026 and a first session in March, "this year" gives March to June, 4
// months. All time from January 2019 is cut to 60 months counted from the oldest, so it ends in
// December 2023.
TEST(MonthSpans, FromTheLaterStartToTheEarlierEnd)
{
    struct Case
    {
        const char *what;
        std::optional<QDateTime> earliest;
        TimeSpan interval;
        QDateTime now;
        qsizetype count;
        QDateTime first;
        QDateTime last;
    };
    const QDateTime now = ChartFixture::at(2026, 6, 15);
    const Case cases[] {
        {"no session", std::nullopt, allTime, now, 0, {}, {}},
        {"within one month", utc(2020, 1), {utc(2026, 6, 15), utc(2026, 6, 16)}, now, 1, utc(2026, 6), utc(2026, 6)},
        {"week across months, now in the next", utc(2020, 1), {utc(2026, 5, 28), utc(2026, 6, 4)},
         ChartFixture::at(2026, 6, 2), 2, utc(2026, 5), utc(2026, 6)},
        {"this year, first session in March", ChartFixture::at(2026, 3, 10), {utc(2026, 1), utc(2027, 1)}, now, 4,
         utc(2026, 3), utc(2026, 6)},
        {"last year", utc(2020, 1), {utc(2025, 1), utc(2026, 1)}, now, 12, utc(2025, 1), utc(2025, 12)},
        {"last year, first session in May", ChartFixture::at(2025, 5, 20), {utc(2025, 1), utc(2026, 1)}, now, 8,
         utc(2025, 5), utc(2025, 12)},
        {"all time over more than five years", ChartFixture::at(2019, 1, 5), allTime, now, 60, utc(2019, 1),
         utc(2023, 12)},
        {"first session after the end", utc(2026, 2), {utc(2025, 1), utc(2026, 1)}, now, 0, {}, {}},
        {"interval not begun", utc(2020, 1), {utc(2026, 7), utc(2026, 8)}, now, 0, {}, {}},
    };
    for (const Case &c : cases) {
        const QList<TimeSpan> spans = MonthlyChart::monthSpans(c.earliest, c.interval, c.now, QTimeZone::utc());
        // The count must hold before first() and last() are used, as neither may be called on an
        // empty list; rows expecting no months skip them.
        ASSERT_EQ(spans.size(), c.count) << c.what;
        if (c.count > 0) {
            EXPECT_EQ(spans.first().start, c.first) << c.what;
            EXPECT_EQ(spans.last().start, c.last) << c.what;
            // The last span is a whole month even where the interval or now falls inside it: 15 to
            // 16 June gives 1 June to 1 July.
            EXPECT_EQ(spans.last().end, c.last.addMonths(1)) << c.what;
        }
    }
}

TEST(MonthSpans, WholeMonthsOfTheLocalCalendar)
{
    const QTimeZone amsterdam("Europe/Amsterdam");
    ASSERT_TRUE(amsterdam.isValid());
    // Local midnight of 1 March is 23:00 UTC the day before; of 1 April (summer time) 22:00.
    const QDateTime firstLocal(QDate(2026, 3, 1), QTime(0, 30), amsterdam);
    // The first session is at 00:30 local time on 1 March, which is still 28 February in UTC. Two
    // spans, March and April, show that the local calendar decides; UTC months would add February.
    const QList<TimeSpan> spans =
        MonthlyChart::monthSpans(firstLocal, allTime, QDateTime(QDate(2026, 4, 2), QTime(0, 0), Qt::UTC), amsterdam);
    ASSERT_EQ(spans.size(), 2);
    EXPECT_EQ(spans[0].start, QDateTime(QDate(2026, 2, 28), QTime(23, 0), Qt::UTC));
    EXPECT_EQ(spans[0].end, QDateTime(QDate(2026, 3, 31), QTime(22, 0), Qt::UTC));
    EXPECT_EQ(spans[1].end, QDateTime(QDate(2026, 4, 30), QTime(22, 0), Qt::UTC));
}

// Site earns 100 an hour here and Other 50, so 2 hours of Site make 200 and the 10 hours of Other
// in November make 500.
TEST(Months, MoneyAndHoursOfTheChosenProjectsPerWholeMonth)
{
    ChartFixture f;
    const Project site = f.addProject(QStringLiteral("Site"));
    const Project other = f.addProject(QStringLiteral("Other"), 50);
    f.addSession(other.id, ChartFixture::at(2025, 11, 3), 10);
    f.addSession(site.id, ChartFixture::at(2026, 1, 31, 22), 4); // two hours in January, two in February
    f.addSession(site.id, ChartFixture::at(2026, 4, 2), 3);
    f.addSession(other.id, ChartFixture::at(2026, 4, 2), 2);

    // The interval reaches to 2027 but the list stops at June, the month of the fixture's clock.
    // Months without time stay in it as zeros.
    const TimeSpan thisYear {utc(2026, 1), utc(2027, 1)};
    const QList<MonthlyChart::Month> chosen =
        MonthlyChart::months(*f.store, QSet<QUuid> {site.id}, thisYear, f.clock.now(), QTimeZone::utc());
    const QList<MonthlyChart::Month> expected {{utc(2026, 1), 2, 200}, {utc(2026, 2), 2, 200}, {utc(2026, 3), 0, 0},
                                               {utc(2026, 4), 3, 300}, {utc(2026, 5), 0, 0}, {utc(2026, 6), 0, 0}};
    EXPECT_EQ(chosen, expected);

    const QList<MonthlyChart::Month> all =
        MonthlyChart::months(*f.store, std::nullopt, allTime, f.clock.now(), QTimeZone::utc());
    ASSERT_EQ(all.size(), 8);
    // The parentheses around the braced value keep its commas from being read as separate macro
    // arguments.
    EXPECT_EQ(all.first(), (MonthlyChart::Month {utc(2025, 11), 10, 500}));
    // November is index 0, so index 5 is April: 3 × 100 + 2 × 50 = 400 for 5 hours.
    EXPECT_EQ(all.at(5), (MonthlyChart::Month {utc(2026, 4), 5, 400}));

    // An empty set means no project at all, while nullopt above means all projects.
    EXPECT_TRUE(MonthlyChart::months(*f.store, QSet<QUuid> {}, allTime, f.clock.now(), QTimeZone::utc()).isEmpty());
}

TEST(Months, TimeOfAProjectNoLongerHeldCountsButEarnsNothing)
{
    ChartFixture f;
    const Project site = f.addProject(QStringLiteral("Site"));
    // This id is never added to the store as a project, so its session has no rate to earn by.
    const QUuid gone = QUuid::createUuid();
    f.addSession(gone, ChartFixture::at(2026, 3, 2), 5);
    f.addSession(site.id, ChartFixture::at(2026, 5, 2), 1);
    const QList<MonthlyChart::Month> all =
        MonthlyChart::months(*f.store, std::nullopt, allTime, f.clock.now(), QTimeZone::utc());
    // March to June: the month of the unknown project still sets where the list begins.
    ASSERT_EQ(all.size(), 4);
    EXPECT_EQ(all.first(), (MonthlyChart::Month {utc(2026, 3), 5, 0}));
    EXPECT_EQ(all.at(2).money, 100);
}

// A tie goes to the earlier month: with 300, 100, 300 the best is index 0. A month of nothing
// still counts in the divisor, so 100, 0, 300 average 400 / 3. Months without money give index 0,
// and only an empty list gives -1.
TEST(MonthSummary, BestIsTheFirstHighestAndAverageCountsEveryMonth)
{
    using Months = QList<MonthlyChart::Month>;
    struct Case { Months months; qsizetype best; double average; };
    const Case cases[] {
        {Months {{utc(2026, 1), 1, 100}, {utc(2026, 2), 0, 0}, {utc(2026, 3), 3, 300}}, 2, 400.0 / 3},
        {Months {{utc(2026, 1), 1, 300}, {utc(2026, 2), 2, 100}, {utc(2026, 3), 3, 300}}, 0, 700.0 / 3},
        {Months {{utc(2026, 1), 1, 0}, {utc(2026, 2), 2, 0}}, 0, 0},
        {Months {}, -1, 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(MonthlyChart::bestMonth(c.months), c.best);
        EXPECT_DOUBLE_EQ(MonthlyChart::averageMoney(c.months), c.average);
    }
}

TEST(MonthSummary, MonthAndYearInTheLocalesOrder)
{
    EXPECT_EQ(MonthlyChart::monthAndYear(QDate(2026, 3, 1), QLocale(QLocale::English, QLocale::UnitedStates)),
              QStringLiteral("March 2026"));
    const QString japanese = MonthlyChart::monthAndYear(QDate(2026, 3, 1), QLocale(QLocale::Japanese, QLocale::Japan));
    // Only the leading year is checked, since the rest of the text comes from the locale data.
    EXPECT_TRUE(japanese.startsWith(QStringLiteral("2026"))) << japanese.toStdString();
}

// The top is the first round mark that reaches the highest value: 4200 lies above 4000, so the
// scale goes on to 6000, while 80 is itself a mark and ends the scale. Without a positive value
// the top is 1, not 0, so a height can still be divided by it. NaN is passed over, leaving 90 to
// decide.
TEST(ChartScale, RoundMarksFromZeroToAtLeastTheHighest)
{
    struct Case { QList<double> values; double top; QList<double> marks; };
    const Case cases[] {
        {{1000, 300}, 1000, {0, 500, 1000}},
        {{4200}, 6000, {0, 2000, 4000, 6000}},
        {{3.5}, 4, {0, 1, 2, 3, 4}},
        {{80}, 80, {0, 20, 40, 60, 80}},
        {{0, 0}, 1, {0}},
        {{}, 1, {0}},
        {{std::numeric_limits<double>::quiet_NaN(), 90}, 100, {0, 50, 100}},
    };
    for (const Case &c : cases) {
        const ChartScale scale = chartScale(c.values);
        EXPECT_DOUBLE_EQ(scale.top, c.top);
        EXPECT_EQ(scale.marks, c.marks) << c.top;
    }
}

} // namespace
} // namespace wl::test
