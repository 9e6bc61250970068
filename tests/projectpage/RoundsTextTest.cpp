/*
 * Pins down the functions behind the round lines: the share of feedback, bar widths, durations,
 * dialog texts and the order of rounds. They are called directly with plain values, without a
 * store or widgets, and several tests run through a table of cases. The fixture sets the default
 * locale for each test and puts the earlier one back.
 */
#include "projectpage/RoundsText.h"

#include "texts/DurationText.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace wl {
namespace {

// Texts here are compared in English with a point for decimals.
class RoundsTextTest : public ::testing::Test
{
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    void TearDown() override { QLocale::setDefault(m_before); }

private:
    QLocale m_before;
};

// Turns hours into round lines in seconds. For the share of feedback, the first entry is the work
// before feedback and the later ones are rounds.
QList<RoundTime> linesOf(const QList<double> &hours)
{
    QList<RoundTime> lines;
    for (const double h : hours) {
        lines.append(RoundTime { QStringLiteral("line"), h * 3600 });
    }
    return lines;
}

TEST_F(RoundsTextTest, ShareOfFeedbackInWholePercent)
{
    struct Case
    {
        QList<double> hours;
        std::optional<qint64> percent;
    };
    // The share is the later lines over the whole: { 1, 0.5, 0.5 } gives 1 / 2 = 50%. Tracked time
    // without feedback is 0%, while no time at all has no share, which turns into an empty text.
    const QList<Case> cases {
        { { 3, 1 }, 25 },
        { { 2, 1 }, 33 },
        { { 1, 1 }, 50 },
        { { 7, 1 }, 13 }, // 12.5 rounds up
        { { 1, 0.5, 0.5 }, 50 },
        { { 2, 0 }, 0 },
        { { 0, 2 }, 100 },
        { { 0, 0 }, std::nullopt },
        { {}, std::nullopt },
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "case " << i);
        EXPECT_EQ(feedbackSharePercent(linesOf(cases.at(i).hours)), cases.at(i).percent);
    }
    EXPECT_EQ(feedbackShareText(linesOf({ 3, 1 })), QStringLiteral("Feedback took 25% of the time on this project."));
    EXPECT_EQ(feedbackShareText(linesOf({ 0, 0 })), QString());
}

TEST_F(RoundsTextTest, BarsCompareWithTheLongestLine)
{
    struct Case
    {
        double seconds;
        double longest;
        double width;
    };
    // Widths are for 200 available: 1800 of 3600 seconds gives 100, while 60 of 7200 would give
    // about 1.7 and is raised to 4.
    const QList<Case> cases {
        { 3600, 3600, 200 },
        { 1800, 3600, 100 },
        { 0, 3600, 4 }, // empty rounds still show
        { 60, 7200, 4 }, // too thin to see
        { 0.5, 1, 100 }, // no division when the longest is a second or less
        { 0, 0, 4 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_DOUBLE_EQ(roundBarWidth(c.seconds, c.longest, 200), c.width);
    }
    EXPECT_EQ(longestRoundLine(linesOf({ 1, 3, 2 })), 3 * 3600);
    // An empty list gives 1 rather than 0, so the result can be used as a divisor.
    EXPECT_EQ(longestRoundLine({}), 1);
}

TEST_F(RoundsTextTest, DurationsInDaysOnlyForDayTerms)
{
    struct Case
    {
        PayKind pay;
        double hoursPerDay;
        double seconds;
        QString text;
    };
    // Daily and fixed terms show days, here 12 / 8 = 1.5. With 0 hours per day there is nothing to
    // divide by, so the plain duration is shown.
    const QList<Case> cases {
        { PayKind::Daily, 8, 12 * 3600, QStringLiteral("1.5 days") },
        { PayKind::Fixed, 6, 6 * 3600, QStringLiteral("1.0 days") },
        { PayKind::Hourly, 8, 12 * 3600, formatShortDuration(12 * 3600) },
        { PayKind::Daily, 0, 12 * 3600, formatShortDuration(12 * 3600) },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(roundDurationText(c.pay, c.hoursPerDay, c.seconds), c.text);
    }
}

TEST_F(RoundsTextTest, StartTexts)
{
    EXPECT_EQ(startRoundButtonText(1), QStringLiteral("Start round 1"));
    EXPECT_EQ(startRoundTitle(3), QStringLiteral("Start feedback round 3 from when?"));
    // The name holds a "%2" of its own. Filling in the name first and the number afterwards would
    // replace that too; it has to come through unchanged.
    EXPECT_EQ(startRoundMessage(QStringLiteral("Logo %2 & co"), 2),
        QStringLiteral("Time on Logo %2 & co from then on counts toward round 2. Forgot to start it? Pick the "
                       "day the changes began."));
    const QDateTime start(QDate(2026, 3, 3), QTime(9, 30));
    EXPECT_EQ(roundDayText(DayTime { start.toUTC(), 2 * 3600 + 300 }),
        QStringLiteral("Tuesday 3 Mar · ") + formatShortDuration(2 * 3600 + 300));
}

TEST_F(RoundsTextTest, RoundPositionsFollowStartOrder)
{
    const QDateTime day(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    const FeedbackRound late { QUuid::createUuid(), QStringLiteral("late"), day.addDays(5) };
    const FeedbackRound early { QUuid::createUuid(), QStringLiteral("early"), day };
    const FeedbackRound sameStart { QUuid::createUuid(), QStringLiteral("same"), day };
    // Stored out of order, with two equal starts. Sorted by start, the equal ones keep their
    // stored order, giving early, same, late.
    const QList<FeedbackRound> stored { late, early, sameStart };

    EXPECT_EQ(roundIDAt(stored, 0), early.id);
    EXPECT_EQ(roundIDAt(stored, 1), sameStart.id);
    EXPECT_EQ(roundIDAt(stored, 2), late.id);
    EXPECT_EQ(roundIDAt(stored, 3), std::nullopt);
    EXPECT_EQ(roundIDAt(stored, -1), std::nullopt);
}

} // namespace
} // namespace wl
