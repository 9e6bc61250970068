/*
 * Runs Focus through rounds and breaks on a test clock, so no real time passes. startFocus() and
 * startBreak() set a start and an end from the settings, and tick() acts once the clock is past
 * that end. A finished round leads into a break, and a finished break stops and offers the next
 * round. The tests follow the phase, the count of rounds, the notifications, the haptics and the
 * fallback sound.
 */
#include "NudgeFixture.h"

#include "summaries/Focus.h"

namespace wl::test {

class FocusTest : public NudgeFixture
{
protected:
    FocusTest()
        : focus(&settings, &clock(), &sim.notifications, &sim.haptics)
    {
        focus.setFallbackSound([this] { ++sounds; });
    }

    // Lets the current round or break run to its end, noticed `late` seconds after it.
    void runOut(double late = 0.5)
    {
        // The clock must move before tick(), which is called by hand here. By default the end is
        // noticed 500 ms late.
        clock().set(focus.endsAt().addMSecs(qint64(late * 1000)));
        focus.tick();
    }

    // Measures the whole planned length, from start to end, whatever the clock says now.
    qint64 minutesLeft() const { return focus.startedAt().secsTo(focus.endsAt()) / 60; }

    Focus focus;
    int sounds = 0;
};

TEST_F(FocusTest, LengthsComeFromTheSettingsAtEachStart)
{
    const struct
    {
        QVariant stored;
        int minutes;
    } cases[] = {{QVariant(), 25}, {QVariant(0), 25}, {QVariant(-3), 25}, {QVariant(40), 40}};
    // The invalid QVariant stores nothing and so tests the missing setting. Zero and negative
    // lengths fall back to the same defaults, 25 minutes for a round and 5 for a break.
    for (const auto &c : cases) {
        if (c.stored.isValid()) {
            settings.setValue(QStringLiteral("focusMinutes"), c.stored);
            settings.setValue(QStringLiteral("focusBreakMinutes"), c.stored);
        }
        focus.startFocus();
        EXPECT_EQ(minutesLeft(), c.minutes) << c.stored.toString().toStdString();
        focus.startBreak();
        EXPECT_EQ(minutesLeft(), c.minutes == 25 ? 5 : 40);
    }
}

TEST_F(FocusTest, EveryFourthRoundEndsInALongBreak)
{
    for (int round = 1; round <= 8; ++round) {
        focus.startFocus();
        runOut();
        ASSERT_EQ(focus.phase(), Focus::Phase::onBreak);
        EXPECT_EQ(focus.rounds(), round);
        EXPECT_EQ(focus.startedAt(), clock().now()) << "the break starts when the end is noticed";
        const bool longBreak = round % 4 == 0;
        EXPECT_EQ(minutesLeft(), longBreak ? 15 : 5);
        // Only the newest notification stays: from the second round on, the one for the end of the
        // last break is gone by now.
        ASSERT_EQ(sim.notifications.posted().size(), 1);
        const SimNotifications::Posted posted = sim.notifications.posted().first();
        EXPECT_EQ(posted.identifier, QStringLiteral("focus-done"));
        EXPECT_EQ(posted.title, longBreak ? QStringLiteral("Time for a longer break") : QStringLiteral("Time for a break"));
        EXPECT_EQ(posted.body, longBreak ? QStringLiteral("15 minutes. Stand up, look away from the screen.")
                                         : QStringLiteral("5 minutes. Stand up, look away from the screen."));
        EXPECT_TRUE(posted.sound);
        runOut();
    }
    // Eight rounds and eight breaks ended, with one haptic for each end.
    EXPECT_EQ(sim.haptics.performed().size(), 16);
}

TEST_F(FocusTest, TheEndOfABreakStopsAndOffersTheNextRound)
{
    focus.startFocus();
    runOut();
    // 119 seconds late still counts as an end noticed in time; at 121 seconds the end passes
    // quietly instead.
    runOut(119);
    EXPECT_EQ(focus.phase(), std::nullopt);
    EXPECT_TRUE(focus.breakOver());
    EXPECT_FALSE(focus.timerRunning());
    ASSERT_EQ(sim.notifications.posted().size(), 1) << "the round's notification gave way";
    EXPECT_EQ(sim.notifications.posted().first().identifier, QStringLiteral("focus-break-over"));
    EXPECT_EQ(sim.notifications.posted().first().title, QStringLiteral("Break's over"));
    EXPECT_EQ(sim.notifications.posted().first().body, QStringLiteral("Click to start the next 25 minutes."));

    focus.stop();
    EXPECT_FALSE(focus.breakOver());
    EXPECT_TRUE(sim.notifications.posted().isEmpty());
}

TEST_F(FocusTest, AnEndNoticedTooLateStopsQuietly)
{
    focus.startFocus();
    runOut(121);
    EXPECT_EQ(focus.phase(), std::nullopt);
    EXPECT_FALSE(focus.breakOver());
    EXPECT_EQ(focus.rounds(), 0);
    EXPECT_TRUE(sim.notifications.posted().isEmpty());
    EXPECT_FALSE(focus.timerRunning());
}

TEST_F(FocusTest, ASeriesEndsAfterHalfAnHourWithoutFocus)
{
    focus.startFocus();
    runOut();
    runOut();
    // The half hour runs from the end of the break, not of the round. Here the round ended about
    // 34 minutes ago, yet the series goes on.
    clock().advance(29 * 60);
    focus.startFocus();
    EXPECT_EQ(focus.rounds(), 1);
    runOut();
    runOut();
    clock().advance(31 * 60);
    focus.startFocus();
    EXPECT_EQ(focus.rounds(), 0);
}

TEST_F(FocusTest, AnEarlyBreakDoesNotCountTheRound)
{
    // Four full rounds come first, so the count is 4 when the fifth is broken off after a minute.
    // It stays 4, and the break is therefore the long one.
    for (int round = 0; round < 4; ++round) {
        focus.startFocus();
        runOut();
        runOut();
    }
    focus.startFocus();
    clock().advance(60);
    focus.startBreak();
    EXPECT_EQ(focus.rounds(), 4);
    EXPECT_EQ(minutesLeft(), 15);
}

TEST_F(FocusTest, WithoutNotificationsEachEndPlaysTheSound)
{
    sim.notifications.setAllowed(false);
    focus.startFocus();
    runOut();
    EXPECT_EQ(sounds, 1);
    // The end of the break plays the sound as well, not just the end of the round.
    runOut();
    EXPECT_EQ(sounds, 2);
    EXPECT_TRUE(sim.notifications.posted().isEmpty());
}

TEST_F(FocusTest, ProgressStaysBetweenZeroAndOne)
{
    EXPECT_EQ(focus.progress(clock().now().addSecs(10)), 0) << "no length yet";
    focus.startFocus();
    EXPECT_EQ(focus.progress(clock().now().addSecs(-10)), 0);
    // 5 of 25 minutes is 0.2. Times before the start or after the end are held at 0 and 1.
    EXPECT_DOUBLE_EQ(focus.progress(clock().now().addSecs(5 * 60)), 0.2);
    EXPECT_EQ(focus.progress(clock().now().addSecs(40 * 60)), 1);
}

} // namespace wl::test
