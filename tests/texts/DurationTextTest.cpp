/*
 * Pins the exact texts that the duration, clock, day and time-of-day formatters return for given
 * inputs. The fixture replaces the process-wide default locale with US English for the length of a
 * test, because the formatters that write decimals take their separators from that default. Most
 * tests hand a table of inputs and expected texts to one shared helper, while the locale and
 * out-of-range tests compare results directly. A test that needs another default sets it in its
 * own body and relies on the fixture to undo it.
 */
#include "texts/DurationText.h"

#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

#include <limits>

namespace {

class DurationTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // QLocale() copies the current default, so it has to be read before setDefault. In the
        // other order TearDown would put US English back instead of the locale that was there
        // before.
        m_saved = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // This also runs after a failed expectation, so the German default set in
    // numbersFollowTheLocale can't leak into later tests.
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

template<typename Input>
struct TextCase
{
    Input input;
    const char *text;
};

// Callers must name Input, since it can't be deduced from a nested braced list; Function is
// deduced. EXPECT_EQ doesn't stop at a failure, so each bad row is reported with its input.
template<typename Input, typename Function>
void expectTexts(Function format, std::initializer_list<TextCase<Input>> cases)
{
    for (const TextCase<Input> &c : cases) {
        EXPECT_EQ(format(c.input), QString::fromUtf8(c.text)) << "input " << c.input;
    }
}

} // namespace

TEST_F(DurationTextTest, shortDurationAtEachBoundary)
{
    // Values are cut, not rounded: 59.9 stays at 59 s and 3599 at 59 m. Negative spans are cut
    // towards zero (-90 gives -1 m) and don't switch to hours, so -7200 reads -120 m.
    expectTexts<double>(wl::formatShortDuration, {
                                                     {0, "0 s"},
                                                     {59.9, "59 s"},
                                                     {60, "1 m"},
                                                     {3599, "59 m"},
                                                     {3600, "1 h 00 m"},
                                                     {3725, "1 h 02 m"},
                                                     {90000, "25 h 00 m"},
                                                     {-59, "-59 s"},
                                                     {-59.9, "-59 s"},
                                                     {-90, "-1 m"},
                                                     {-7200, "-120 m"},
                                                 });
}

TEST_F(DurationTextTest, hoursWithOneFractionDigit)
{
    // One decimal, rounded: 179 s is 0.0497 h and gives 0.0, while 180 s is 0.05 h and gives 0.1.
    // The last row also pins the locale's thousands separator.
    expectTexts<double>(wl::formatHours, {
                                             {0, "0.0 h"},
                                             {6120, "1.7 h"},
                                             {36000, "10.0 h"},
                                             {179.0, "0.0 h"},
                                             {180.0, "0.1 h"},
                                             {3600.0 * 1234.5, "1,234.5 h"},
                                         });
}

TEST_F(DurationTextTest, clockTexts)
{
    // Hours don't wrap at midnight, so 90000 s reads 25:00. Started minutes are dropped, as 59.9
    // shows.
    expectTexts<double>(wl::formatClock, {{0, "0:00"}, {3725, "1:02"}, {90000, "25:00"}, {59.9, "0:00"}});
    expectTexts<double>(wl::formatClockWithSeconds,
                        {{3725, "1:02:05"}, {59.9, "0:00:59"}, {0, "0:00:00"}, {90061, "25:01:01"}});
}

TEST_F(DurationTextTest, daysSingularOnlyForExactlyOne)
{
    // The singular depends on the value, not on the rounded text: 1.04 prints as 1.0 but keeps
    // "days".
    expectTexts<double>(wl::formatDays, {
                                            {1, "1.0 day"},
                                            {2, "2.0 days"},
                                            {0.5, "0.5 days"},
                                            {0, "0.0 days"},
                                            {1.04, "1.0 days"},
                                        });
}

TEST_F(DurationTextTest, hoursFromMinutesDropATrailingZero)
{
    // The input is whole minutes. The zero is dropped after rounding: 3597 / 60 is 59.95, which
    // rounds to 60.0 and becomes "60 h".
    expectTexts<qint64>(wl::formatHoursFromMinutes, {
                                                        {60, "1 h"},
                                                        {90, "1.5 h"},
                                                        {100, "1.7 h"},
                                                        {0, "0 h"},
                                                        {3597, "60 h"},
                                                        {-90, "-1.5 h"},
                                                    });
}

TEST_F(DurationTextTest, numbersFollowTheLocale)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(wl::formatHours(6120), QStringLiteral("1,7 h"));
    EXPECT_EQ(wl::formatDays(0.5), QStringLiteral("0,5 days"));
    EXPECT_EQ(wl::formatHoursFromMinutes(90), QStringLiteral("1,5 h"));
    // Clock texts are not localised.
    EXPECT_EQ(wl::formatClockWithSeconds(3725), QStringLiteral("1:02:05"));
}

TEST_F(DurationTextTest, timesOfDayShowHoursAndMinutesInEveryLocale)
{
    // The C locale (LANG=C.UTF-8) and some others carry seconds in their short time.
    const struct
    {
        QLocale locale;
        const char *text;
    } cases[] = {
        {QLocale::c(), "14:05"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "2:05 PM"},
        {QLocale(QLocale::German, QLocale::Germany), "14:05"},
        {QLocale(QLocale::Finnish, QLocale::Finland), "14.05"},
    };
    for (const auto &example : cases) {
        // The 9 seconds are there so that a format that still carries seconds would show them and
        // fail the comparison.
        const QString text = wl::formatTimeOfDay(QTime(14, 5, 9), example.locale);
        EXPECT_EQ(text, QString::fromUtf8(example.text)) << example.locale.name().toStdString();
        // In a Qt time format "s" stands for seconds, so the pattern itself must not contain it.
        EXPECT_FALSE(wl::hoursAndMinutesFormat(example.locale).contains(QLatin1Char('s')));
    }
}

TEST_F(DurationTextTest, valuesOutsideTheRangeGiveSaneTexts)
{
    EXPECT_EQ(wl::formatShortDuration(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0 s"));
    EXPECT_EQ(wl::formatClock(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("0:00"));
    // Only the sign is checked, not the digits. Converting an infinite double straight to an
    // integer is undefined in C++ and could come out negative.
    EXPECT_FALSE(wl::formatClock(std::numeric_limits<double>::infinity()).startsWith(QLatin1Char('-')));
    // A negative span carries its sign once, in front, not on the minutes too.
    EXPECT_EQ(wl::formatClock(-3660), QStringLiteral("-1:01"));
    EXPECT_TRUE(wl::formatShortDuration(-std::numeric_limits<double>::infinity()).startsWith(QLatin1Char('-')));
}
