/*
 * Checks the wording and rounding of the short texts about jobs, where a job compares the days
 * sold with the days really worked. Numbers are rounded before their sign, plural or wording is
 * judged by a reader, so the cases sit close to the borders.
 */
#include "lists/JobTexts.h"
#include "lists/JobsCard.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(JobTexts, DaysShortHaveAtMostOneFractionDigit)
{
    // The decimal sign depends on the default locale, so it is fixed before the texts are
    // compared.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case { double days; const char *text; };
    // 2.96 rounds to 3.0 and drops its fraction; -0.01 rounds to zero and must not keep its minus
    // sign.
    for (const Case &c : {Case {2.5, "2.5 d"}, Case {3, "3 d"}, Case {2.96, "3 d"}, Case {0.125, "0.1 d"},
                          Case {-0.01, "0 d"}}) {
        EXPECT_EQ(formatDaysShort(c.days), QString::fromUtf8(c.text)) << c.days;
    }
}

TEST(JobTexts, PercentChangeIsWholeWithPlusOnlyFromOne)
{
    struct Case { double difference; const char *text; };
    // Halves round away from zero: 12.5 becomes 13 on both sides, and 0.5 becomes +1%. What rounds
    // to zero has no sign.
    for (const Case &c : {Case {0.2, "+20%"}, Case {0.004, "0%"}, Case {-0.08, "-8%"}, Case {0.125, "+13%"},
                          Case {-0.125, "-13%"}, Case {0.005, "+1%"}, Case {-0.004, "0%"}, Case {0, "0%"}}) {
        EXPECT_EQ(formatPercentChange(c.difference), QString::fromUtf8(c.text)) << c.difference;
    }
}

TEST(JobsSummary, SaysAboutAsLongLessOrLonger)
{
    struct Case { qsizetype count; double average; const char *text; };
    // Under 5% either way counts as about as long; exactly 5% does not. The advice about the next
    // quote follows only when jobs take longer.
    const Case cases[] {
        {3, 0.049, "Your jobs take about as long as you sell them (3 jobs)."},
        {1, -0.049, "Your jobs take about as long as you sell them (1 job)."},
        {3, -0.25, "On average your jobs take 25% less time than sold (3 jobs)."},
        {1, 0.125, "On average your jobs take 13% longer than sold (1 job). Worth adding to your next quote."},
        {12, 0.05, "On average your jobs take 5% longer than sold (12 jobs). Worth adding to your next quote."},
        {2, -1, "On average your jobs take 100% less time than sold (2 jobs)."},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(JobsCard::summary(c.count, c.average), QString::fromUtf8(c.text)) << c.average;
    }
}

TEST(JobsSummary, AverageCountsEveryJobOnce)
{
    // The numbers are days sold, then days worked.
    const QList<JobsCard::Job> jobs {{QUuid(), {}, 10, 20}, {QUuid(), {}, 1, 0.5}, {QUuid(), {}, 0, 5}};
    // +100 %, −50 %, and 0 for nothing sold.
    EXPECT_DOUBLE_EQ(JobsCard::averageDifference(jobs), 0.5 / 3);
    // An empty list gives 0 and no division by zero.
    EXPECT_EQ(JobsCard::averageDifference({}), 0);
}

} // namespace
} // namespace wl
