/*
 * Checks the rules behind the floating timer: whether it shows, where its two forms go, how a
 * place is kept as text and what its clock reads. They are free functions that get screens, sizes
 * and moments as arguments, so no window, settings or running clock is needed.
 */
#include "panels/FloatingTimerPlacement.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(FloatingTimerPlacement, ModesAndTheShowDecision)
{
    EXPECT_EQ(floatingTimerModeFromRawValue(QStringLiteral("always")), FloatingTimerMode::Always);
    EXPECT_EQ(floatingTimerModeFromRawValue(QStringLiteral("never")), FloatingTimerMode::Never);
    EXPECT_EQ(floatingTimerModeFromRawValue(QString()), FloatingTimerMode::Automatic);
    // The match is case-sensitive, and a word it does not know falls back to Automatic.
    EXPECT_EQ(floatingTimerModeFromRawValue(QStringLiteral("Always")), FloatingTimerMode::Automatic);
    struct Case
    {
        bool counting;
        FloatingTimerMode mode;
        bool room;
        bool shown;
    };
    // When nothing is counted even Always shows nothing. Automatic shows the timer just when there
    // is no room.
    const Case cases[] = {
        {false, FloatingTimerMode::Always, false, false}, {true, FloatingTimerMode::Never, false, false},
        {true, FloatingTimerMode::Always, true, true},    {true, FloatingTimerMode::Automatic, true, false},
        {true, FloatingTimerMode::Automatic, false, true},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(floatingTimerShouldShow(c.counting, c.mode, c.room), c.shown) << rawValue(c.mode).toStdString();
    }
}

TEST(FloatingTimerPlacement, DefaultOriginsAndTheFallbackWhenNoScreenHoldsTheWindow)
{
    const QRect visible(0, 25, 1440, 875);
    // Centred and 12 below the top: (1440 - 260) / 2 = 590 and 25 + 12 = 37.
    EXPECT_EQ(pillDefaultOrigin(visible, QSize(260, 52)), QPoint(590, 37));
    // 4 from the right edge, 1440 - 44 - 4 = 1392, with the ball's lower edge at half the usable
    // height, 875 / 2 cut to 437.
    EXPECT_EQ(ballDefaultOrigin(visible, QSize(44, 44)), QPoint(1392, 25 + 437 - 44));

    const QList<ScreenInfo> screens = {ScreenInfo {QRect(0, 0, 1440, 900), visible, true},
                                       ScreenInfo {QRect(1440, 0, 1920, 1080), QRect(1440, 0, 1920, 1080), false}};
    const QPoint fallback(590, 37);
    // The whole window has to lie on one screen. From 2000 it reaches 2260, inside the second;
    // from 1300 it reaches 1560, across the border at 1440; 4000 is beyond the last edge at 3360.
    EXPECT_EQ(floatingTimerOrigin(QPoint(2000, 500), QSize(260, 52), screens, fallback), QPoint(2000, 500));
    EXPECT_EQ(floatingTimerOrigin(QPoint(1300, 500), QSize(260, 52), screens, fallback), fallback); // across two
    EXPECT_EQ(floatingTimerOrigin(QPoint(4000, 500), QSize(260, 52), screens, fallback), fallback); // unplugged
    EXPECT_EQ(floatingTimerOrigin(std::nullopt, QSize(260, 52), screens, fallback), fallback);
}

TEST(FloatingTimerPlacement, PointTextsRoundTrip)
{
    EXPECT_EQ(pointText(QPointF(12, 34.5)), QStringLiteral("{12, 34.5}"));
    EXPECT_EQ(pointFromText(QStringLiteral("{12, 34.5}")), QPointF(12, 34.5));
    EXPECT_EQ(pointFromText(QStringLiteral("{-3,7}")), QPointF(-3, 7));
    // Qt reads "nan" as a valid number, so it has to be refused separately, or a window could be
    // sent to no real place.
    for (const char *broken : {"", "12, 34", "{a, b}", "{1, 2", "{nan, 1}"}) {
        EXPECT_EQ(pointFromText(QString::fromLatin1(broken)), std::nullopt) << broken;
    }
}

TEST(FloatingTimerPlacement, PillClockAdvancesBetweenTicks)
{
    const QDateTime end(QDate(2026, 3, 2), QTime(10, 0), Qt::UTC);
    EXPECT_EQ(timerPillClock(10 * 3600 + 5 * 60 + 7, std::nullopt, end), QStringLiteral("10:05:07"));
    EXPECT_EQ(timerPillClock(59, std::nullopt, end), QStringLiteral("0:00:59"));
    // The time since the session's end is added to the counted seconds: 59 + 3 gives 1:02, so the
    // clock moves on between updates.
    EXPECT_EQ(timerPillClock(59, end, end.addSecs(3)), QStringLiteral("0:01:02"));
    // A negative difference counts as zero, so the clock does not run backwards.
    EXPECT_EQ(timerPillClock(59, end.addSecs(4), end), QStringLiteral("0:00:59")); // session ahead of the moment
    // 59.9 + 0.05 is still short of a minute; parts of a second are cut, not rounded.
    EXPECT_EQ(timerPillClock(59.9, end, end.addMSecs(50)), QStringLiteral("0:00:59"));
}

} // namespace
} // namespace wl
