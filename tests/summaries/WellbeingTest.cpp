/*
 * Drives the tracker of active time by hand: a test moves the test clock, sets the simulated idle
 * time or microphone, and ticks, so the result depends on the seconds since the last step. From
 * these steps the tracker keeps the active seconds per day and one unbroken stretch of work, from
 * which the break nudge is timed. A stretch starts at the moment of its first counted step, so the
 * nudge tests take one step before they measure. Options and saved totals pass through the shared
 * settings, where a second tracker finds them.
 */
#include "NudgeFixture.h"

#include "summaries/Focus.h"
#include "summaries/Wellbeing.h"

#include "datastore/DayKey.h"
#include "texts/DurationText.h"

namespace wl::test {

class WellbeingTest : public NudgeFixture
{
protected:
    WellbeingTest()
    {
        // With an empty name no nudge shows, so the nudge tests need one.
        settings.setValue(QStringLiteral("userName"), QStringLiteral("Ana"));
        settings.setValue(QStringLiteral("morningRecap"), false);
        wellbeing = std::make_unique<Wellbeing>(&settings, &clock(), &sim.idle, &sim.microphone, &sim.workspace, &focus);
        wellbeing->start(&store());
    }

    // One step `seconds` after the last, with that much idle time.
    void step(double seconds, double idle = 0)
    {
        clock().advance(seconds);
        sim.idle.setSeconds(idle);
        wellbeing->tick();
    }

    // Ten-second steps of active use until the nudge shows or the minutes are up;
    // answers the minutes it took.
    double workUntilNudge(double minutes)
    {
        const QDateTime from = clock().now();
        // Six steps make a minute, so 200 minutes allow 1200 steps. The nudge is looked at before
        // each step, so one that already shows gives 0.
        for (int i = 0; i < minutes * 6 && !wellbeing->breakNudge(); ++i) {
            step(10);
        }
        return from.secsTo(clock().now()) / 60.0;
    }

    double today() const { return wellbeing->activeByDay().value(QStringLiteral("2025-03-05")); }

    void remindAfter(const QVariant &minutes)
    {
        // An invalid QVariant means that the setting is missing, which is a different case from a
        // stored 0.
        if (minutes.isValid()) {
            settings.setValue(QStringLiteral("breakAfterMinutes"), minutes);
        } else {
            settings.remove(QStringLiteral("breakAfterMinutes"));
        }
    }

    // Made before the constructor's body passes its address on, and destroyed after the tracker
    // that holds it.
    Focus focus {&settings, &clock(), &sim.notifications, &sim.haptics};
    std::unique_ptr<Wellbeing> wellbeing;
};

TEST_F(WellbeingTest, StepsAddTheirTimeUpToALimitAndAGapEndsTheStretch)
{
    // A step is credited with at most 20 s (35 adds 20), and a clock set back adds nothing but
    // keeps the stretch. A gap of 61 s ends it; the next 10 s start another, for a total of 10 +
    // 20 + 0 + 0 + 10 = 40.
    const struct
    {
        double seconds;
        double added;
        bool stretch;
    } steps[] = {{10, 10, true}, {35, 20, true}, {-5, 0, true}, {61, 0, false}, {10, 10, true}};
    double expected = 0;
    for (const auto &s : steps) {
        step(s.seconds);
        expected += s.added;
        EXPECT_DOUBLE_EQ(today(), expected) << s.seconds;
        EXPECT_EQ(wellbeing->stretchStart().has_value(), s.stretch) << s.seconds;
    }
}

TEST_F(WellbeingTest, IdleTimeCountsWhileTheMicrophoneIsInUse)
{
    // There are two idle limits: from 120 s a step adds nothing, and from 300 s the stretch ends
    // too.
    const struct
    {
        double idle;
        bool microphone;
        double added;
        bool stretch;
    } steps[] = {{119, false, 10, true}, {120, false, 0, true}, {600, true, 10, true},
                 {299, false, 0, true},  {300, false, 0, false}};
    double expected = 0;
    for (const auto &s : steps) {
        sim.microphone.setApplications(s.microphone ? QStringList {QStringLiteral("zoom")} : QStringList());
        step(10, s.idle);
        expected += s.added;
        EXPECT_DOUBLE_EQ(today(), expected) << s.idle;
        EXPECT_EQ(wellbeing->stretchStart().has_value(), s.stretch) << s.idle;
    }
}

TEST_F(WellbeingTest, TheNudgeComesAfterTheChosenStretch)
{
    settings.setValue(QStringLiteral("breakReminder"), true);
    const struct
    {
        QVariant minutes;
        double expected;
    } cases[] = {{QVariant(), 120}, {QVariant(0), 120}, {QVariant(-5), 120}, {QVariant(90), 90}};
    // Missing, zero and negative minutes all fall back to 120. With 90 the nudge comes after 540
    // steps, at a stretch of 90 * 60 = 5400 s.
    for (const auto &c : cases) {
        remindAfter(c.minutes);
        step(10); // the stretch starts here
        EXPECT_EQ(workUntilNudge(200), c.expected) << c.minutes.toString().toStdString();
        ASSERT_TRUE(wellbeing->breakNudge());
        EXPECT_EQ(wellbeing->breakNudge()->stretch, c.expected * 60);
        step(10, 300); // a real pause takes the nudge away and ends the stretch
        EXPECT_FALSE(wellbeing->breakNudge());
    }
    remindAfter(120);
    step(10);
    workUntilNudge(200);
    EXPECT_EQ(breakStretchText(*wellbeing->breakNudge()), QStringLiteral("2 h 00 m at your computer without a break."));
}

TEST_F(WellbeingTest, LaterAndTakingOneMoveTheNextNudge)
{
    settings.setValue(QStringLiteral("breakReminder"), true);
    step(10);
    workUntilNudge(200);
    const QString first = wellbeing->breakNudge()->line;
    wellbeing->remindLater();
    EXPECT_EQ(workUntilNudge(60), 15);
    EXPECT_EQ(formatShortDuration(wellbeing->breakNudge()->stretch), QStringLiteral("2 h 15 m"));
    EXPECT_NE(wellbeing->breakNudge()->line, first);

    wellbeing->takeBreak();
    EXPECT_EQ(workUntilNudge(200), 120) << "the stretch goes on; the break length starts again";

    wellbeing->resetBreakTimer();
    EXPECT_FALSE(wellbeing->breakNudge());
    EXPECT_FALSE(wellbeing->nextBreakAt());
}

TEST_F(WellbeingTest, TheNudgeWaitsUntilEveryConditionHolds)
{
    remindAfter(1);
    step(10);
    // 60 s is still a step and not a gap, so the stretch reaches the one minute asked for and only
    // the switch holds the nudge back.
    step(60);
    EXPECT_FALSE(wellbeing->breakNudge()) << "the reminder is off until switched on";
    settings.setValue(QStringLiteral("breakReminder"), QStringLiteral("yes"));
    step(10);
    EXPECT_FALSE(wellbeing->breakNudge()) << "a value that is not a switch counts as off";
    settings.setValue(QStringLiteral("breakReminder"), true);

    const std::function<void(bool)> blockers[] = {
        [this](bool on) { settings.setValue(QStringLiteral("userName"), on ? QString() : QStringLiteral("Ana")); },
        [this](bool on) { sim.microphone.setApplications(on ? QStringList {QStringLiteral("zoom")} : QStringList()); },
        [this](bool on) { on ? focus.startFocus() : focus.stop(); },
    };
    for (const auto &block : blockers) {
        block(true);
        step(10);
        EXPECT_FALSE(wellbeing->breakNudge());
        block(false);
        step(10);
        ASSERT_TRUE(wellbeing->breakNudge());
        // Takes the nudge away but leaves the stretch, which is past its minute, so the next round
        // needs only its two steps of 10 s.
        wellbeing->resetBreakTimer();
    }
    // 150 s lies between the two idle limits: the stretch lives on, and the nudge is back with the
    // next active step.
    step(10, 150);
    EXPECT_FALSE(wellbeing->breakNudge()) << "not while away from the keyboard";
    step(10);
    EXPECT_TRUE(wellbeing->breakNudge());
}

TEST_F(WellbeingTest, AFocusBreakOrSleepEndsTheStretch)
{
    step(10);
    focus.startFocus();
    focus.startBreak();
    step(10);
    EXPECT_FALSE(wellbeing->stretchStart());
    focus.stop();
    step(10);
    EXPECT_EQ(wellbeing->stretchStart(), clock().now());

    Q_EMIT sim.workspace.screensDidSleep();
    EXPECT_FALSE(wellbeing->stretchStart());
    step(10);
    EXPECT_FALSE(wellbeing->stretchStart()) << "asleep: no step counts";
    // The hour asleep belongs to no stretch: the new one starts at the moment of waking.
    clock().advance(3600);
    Q_EMIT sim.workspace.didWake();
    EXPECT_EQ(wellbeing->stretchStart(), clock().now()) << "waking runs a step at once";
}

TEST_F(WellbeingTest, BreakLinesGoRoundAndANegativeIndexStillNamesOne)
{
    const QStringList lines = Wellbeing::breakLines();
    EXPECT_EQ(wellbeing->nextBreakLine(), QStringLiteral("Time for a breather"));
    for (int i = 1; i < 9; ++i) {
        wellbeing->nextBreakLine();
    }
    EXPECT_EQ(wellbeing->nextBreakLine(), QStringLiteral("The work will still be here"));
    // The index is stored unwrapped: after ten lines it is 10, and the next call takes 10 mod 10 =
    // 0, the first line.
    EXPECT_EQ(settings.intValue(QStringLiteral("breakLineIndex")), 10);
    EXPECT_EQ(wellbeing->nextBreakLine(), QStringLiteral("Time for a breather"));

    // -3 wraps to -3 + 10 = 7, and the index stored is the one after it.
    settings.setValue(QStringLiteral("breakLineIndex"), -3);
    EXPECT_EQ(wellbeing->nextBreakLine(), lines.at(7));
    EXPECT_EQ(settings.intValue(QStringLiteral("breakLineIndex")), 8);
}

TEST_F(WellbeingTest, TotalsGoToTheDayOfTheStepAndAreSavedEveryTenActiveMinutes)
{
    clock().set(local(3, 5, 23, 59, 55));
    // Takes a step at the new time, so that the ten seconds below are measured from 23:59:55 and
    // not from before the jump.
    wellbeing->didWake();
    step(10);
    EXPECT_EQ(wellbeing->activeByDay().value(QStringLiteral("2025-03-06")), 10);
    EXPECT_FALSE(wellbeing->activeByDay().contains(QStringLiteral("2025-03-05")));
    // With the step above these make 590 s, still unsaved; the sixtieth step reaches 600.
    for (int i = 0; i < 58; ++i) {
        step(10);
    }
    EXPECT_FALSE(settings.contains(QStringLiteral("activeSecondsPerDay")));
    step(10);
    EXPECT_TRUE(settings.contains(QStringLiteral("activeSecondsPerDay")));

    Wellbeing again(&settings, &clock(), &sim.idle, nullptr, nullptr, nullptr);
    again.start(&store());
    EXPECT_EQ(again.activeByDay().value(QStringLiteral("2025-03-06")), 600);

    settings.setValue(QStringLiteral("activeSecondsPerDay"),
                      QVariantMap {{QStringLiteral("2025-03-01"), 5}, {QStringLiteral("2025-03-02"), QStringLiteral("x")}});
    // One value that is not a number drops the whole map, the good day included.
    Wellbeing unreadable(&settings, &clock(), &sim.idle, nullptr, nullptr, nullptr);
    unreadable.start(&store());
    EXPECT_TRUE(unreadable.activeByDay().isEmpty());
}

TEST_F(WellbeingTest, SavingDropsOldDaysOnceThereAreFortyOne)
{
    for (const int days : {40, 41}) {
        QVariantMap stored;
        // Today is not among the stored days; the ticks below add it, so 40 means 39 old days and
        // today.
        for (int i = 1; i < days; ++i) {
            stored.insert(DayKey::of(clock().now().addDays(-i)), 100);
        }
        settings.setValue(QStringLiteral("activeSecondsPerDay"), stored);
        Wellbeing fresh(&settings, &clock(), &sim.idle, nullptr, nullptr, nullptr);
        fresh.start(&store());
        for (int i = 0; i < 60; ++i) { // ten active minutes: one save
            clock().advance(10);
            fresh.tick();
        }
        // At 40 days nothing is dropped; at 41 today and the 31 days before it remain, 32 in all.
        EXPECT_EQ(fresh.activeByDay().size(), days == 40 ? 40 : 32) << days;
        EXPECT_TRUE(fresh.activeByDay().contains(DayKey::of(clock().now().addDays(-31))));
    }
}

} // namespace wl::test
