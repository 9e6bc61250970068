/*
 * Checks the floating timer window as a whole: when it shows, which of its inner timers run, where
 * it sits and whether its buttons reach the tracker. Tracker changes arrive through queued
 * reactions and need settle(), while a new mode or tray state is picked up by recheck(), which the
 * tests call themselves. Places are kept in the settings, so a second FloatingTimer over the same
 * settings behaves like the program after a restart.
 */
#include "CornerCardFixture.h"

#include "panels/FloatingTimer.h"
#include "panels/FloatingWindow.h"
#include "panels/NoticePanel.h"
#include "panels/NoticeView.h"
#include "panels/TimerBall.h"
#include "panels/TimerPill.h"
#include "platform/WholeSecondTimer.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace wl::test {
namespace {

class FloatingTimerTest : public FloatingFixture
{
protected:
    // The timer gets plain pointers to the fixture's objects, so it must not outlive them; the
    // tests hold it in a local variable for that reason.
    std::unique_ptr<FloatingTimer> makeTimer()
    {
        return std::make_unique<FloatingTimer>(store.get(), tracker.get(), settings.get(), &sim.screens, &sim.tray,
                                               &clock, &sim.haptics, [this] { ++opened; });
    }
    // Only writes the setting. A timer that already exists acts on it at its next recheck().
    void setMode(const char *mode) { settings->setValue(QStringLiteral("floatingTimerMode"), QString::fromLatin1(mode)); }

    int opened = 0;
};

TEST_F(FloatingTimerTest, ShowsWhileCountingAsTheModeAndTheTraySay)
{
    auto timer = makeTimer();
    setMode("always");
    timer->recheck();
    EXPECT_FALSE(timer->shown()); // nothing counted
    tracker->start(poster);
    settle();
    EXPECT_TRUE(timer->shown());
    EXPECT_TRUE(timer->window()->isVisible());

    setMode("never");
    timer->recheck();
    EXPECT_FALSE(timer->window()->isVisible());

    setMode("automatic");
    // In automatic mode an available tray makes the window unnecessary; once the tray is gone the
    // window has to step in.
    sim.tray.setAvailable(true);
    timer->recheck();
    EXPECT_FALSE(timer->shown());
    sim.tray.setAvailable(false);
    timer->recheck();
    EXPECT_TRUE(timer->shown());

    tracker->stop(Tracker::StopMode::user);
    settle();
    EXPECT_FALSE(timer->window()->isVisible());
}

// The pill's clock is the only thing that needs a second's timer; hidden, or as the ball, the
// program is not woken for it.
TEST_F(FloatingTimerTest, TheSecondsTimerRunsOnlyWhileThePillShows)
{
    // Set before the timer is made, so no recheck() is needed.
    setMode("always");
    auto timer = makeTimer();
    auto secondsTimerRuns = [&timer] {
        const auto timers = timer->findChildren<WholeSecondTimer *>();
        return std::any_of(timers.begin(), timers.end(), [](const WholeSecondTimer *each) {
            // The two-second recheck is a WholeSecondTimer as well, so the interval is what tells
            // them apart.
            return each->isActive() && each->interval() == 1000;
        });
    };
    EXPECT_FALSE(secondsTimerRuns()); // nothing counted, nothing shown
    tracker->start(poster);
    settle();
    ASSERT_NE(qobject_cast<TimerPill *>(timer->form()), nullptr);
    EXPECT_TRUE(secondsTimerRuns());

    const auto buttons = timer->form()->findChildren<QToolButton *>();
    // The button is found by its accessible name, so changing that text breaks this test.
    const auto fold = std::find_if(buttons.begin(), buttons.end(), [](const QToolButton *button) {
        return button->accessibleName() == QStringLiteral("Fold timer");
    });
    // Without a match the iterator below would point past the end of the list.
    ASSERT_NE(fold, buttons.end());
    QTest::mouseClick(*fold, Qt::LeftButton);
    settle();
    // Folding replaces the form, so it is asked for again and not kept from before the click.
    ASSERT_NE(qobject_cast<TimerBall *>(timer->form()), nullptr);
    EXPECT_FALSE(secondsTimerRuns());

    tracker->stop(Tracker::StopMode::user);
    settle();
    EXPECT_FALSE(secondsTimerRuns());
}

TEST_F(FloatingTimerTest, TheRecheckRunsOnlyWhileAProjectCounts)
{
    setMode("always");
    auto timer = makeTimer();
    auto recheckRuns = [&timer] {
        const auto timers = timer->findChildren<WholeSecondTimer *>();
        return std::any_of(timers.begin(), timers.end(), [](const WholeSecondTimer *each) {
            // 2000 ms marks the recheck; the pill's own timer runs at 1000.
            return each->isActive() && each->interval() == 2000;
        });
    };
    EXPECT_FALSE(recheckRuns());
    tracker->start(poster);
    settle();
    EXPECT_TRUE(recheckRuns());
    // Counting but kept out of sight by the mode: a change of mode still shows it.
    setMode("never");
    timer->recheck();
    // No form exists now, yet the recheck must go on: it is what would notice the mode being
    // changed back while the project still counts.
    ASSERT_EQ(timer->form(), nullptr);
    EXPECT_TRUE(recheckRuns());
    setMode("always");
    timer->recheck();
    EXPECT_NE(timer->form(), nullptr);

    tracker->stop(Tracker::StopMode::user);
    settle();
    EXPECT_FALSE(recheckRuns());
}

// Both sit at the top centre of the screen; the timer comes back to the front every two
// seconds, so a notice under it could never be read or answered.
TEST_F(FloatingTimerTest, NoticesStayClearOfTheTimer)
{
    tracker->start(poster);
    auto timer = makeTimer();
    NoticePanel notices(tracker.get(), store.get(), &sim.screens, &clock);
    // From here on the notices watch this window and keep out of its area.
    notices.keptClear()->follow(timer->window());
    Notice notice;
    notice.id = QUuid::createUuid();
    notice.projectID = poster;
    notice.project = QStringLiteral("Poster");
    notice.detail = QStringLiteral("Switched to flyer.psd");
    // The correction is what gives the notice its button; the test presses it at the end.
    notice.correction = SwitchPrompt {};
    notice.correction->since = clock.now();
    notice.correction->label = QStringLiteral("flyer.psd");
    tracker->setNotice(notice);
    settle();
    ASSERT_EQ(notices.state(), NoticePanel::State::Showing);
    const QRect pill = timer->window()->geometry();
    EXPECT_FALSE(notices.window()->geometry().intersects(pill));
    // QRect::bottom() is the last row inside, so one is added to reach the edge and 8 more for the
    // gap.
    EXPECT_EQ(notices.window()->geometry().top(), pill.bottom() + 1 + 8) << "just below the timer";

    // Moved away, the timer frees the top again; dragged over the notice, it pushes it down.
    timer->window()->move(100, 300);
    // Checked without settle(): the notice has to follow the move at once, back to 8 below the top
    // of the usable area.
    EXPECT_EQ(notices.window()->geometry().top(), 25 + 8);
    timer->window()->move(pill.topLeft());
    const QRect shown = notices.window()->geometry();
    EXPECT_FALSE(shown.intersects(timer->window()->geometry()));

    // The timer's re-check brings it to the front; the notice's button still takes the click.
    timer->recheck();
    QPushButton *wrong = notices.view()->correctButton();
    ASSERT_TRUE(wrong);
    // The button's centre is mapped into the notice window and then shifted by that window's place
    // on the screen, so it can be compared with the timer's geometry.
    const QPoint centre = wrong->mapTo(notices.window(), wrong->rect().center()) + shown.topLeft();
    EXPECT_FALSE(timer->window()->geometry().contains(centre));
    // QTest hands the click straight to the button, even if another window covers it. The check
    // above is what shows that a real click would get there.
    QTest::mouseClick(wrong, Qt::LeftButton);
    settle();
    EXPECT_FALSE(tracker->notice());
    // The button uses up the notice and turns its correction into a question about the switch.
    EXPECT_TRUE(tracker->switchPrompt());
}

TEST_F(FloatingTimerTest, EachFormKeepsItsOwnPlaceAcrossARestart)
{
    tracker->start(poster);
    auto timer = makeTimer();
    const QRect visible(0, 25, 1440, 875);
    QRect pill = timer->window()->geometry();
    // Halving whole pixels can leave the centre up to one off.
    EXPECT_NEAR(pill.x() + pill.width() / 2.0, visible.x() + visible.width() / 2.0, 1);
    EXPECT_EQ(pill.top(), 25 + 12);
    savePicture(timer->form(), QStringLiteral("timer-pill"));

    timer->window()->move(100, 300);
    // Saved before folding, because a place belongs to the form that is showing at that moment.
    timer->saveOrigin();
    timer->setCollapsed(true);
    settle();
    ASSERT_NE(qobject_cast<TimerBall *>(timer->form()), nullptr);
    QRect ball = timer->window()->geometry();
    EXPECT_EQ(ball.right() + 1, 1440 - 4);
    // The ball's lower edge is at half the usable height: 25 + 437 = 462.
    EXPECT_EQ(ball.bottom() + 1, 25 + 875 / 2);
    savePicture(timer->form(), QStringLiteral("timer-ball"));
    timer->window()->move(1200, 600);
    timer->saveOrigin();

    // The new timer is built before the old one is destroyed, so it can only know what
    // saveOrigin() and setCollapsed() have already stored.
    timer = makeTimer();
    EXPECT_TRUE(timer->collapsed());
    EXPECT_EQ(timer->window()->pos(), QPoint(1200, 600));
    timer->setCollapsed(false);
    settle();
    // Unfolding brings back the pill's own place, not the ball's.
    EXPECT_EQ(timer->window()->pos(), QPoint(100, 300));
}

TEST_F(FloatingTimerTest, APlaceOnAnUnpluggedScreenFallsBackToTheDefault)
{
    sim.screens.setScreens({ScreenInfo {QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), true},
                            ScreenInfo {QRect(1440, 0, 1920, 1080), QRect(1440, 0, 1920, 1080), false}});
    tracker->start(poster);
    auto timer = makeTimer();
    // x 2500 lies on the second screen, which spans 1440 to 3360 and is removed below.
    timer->window()->move(2500, 500);
    timer->saveOrigin();
    sim.screens.setScreens({ScreenInfo {QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), true}});
    timer->layout();
    // The saved place fits no remaining screen, so the pill returns to its default, 25 + 12 from
    // the top.
    EXPECT_EQ(timer->window()->geometry().top(), 37);
    EXPECT_LT(timer->window()->geometry().right(), 1440);
}

TEST_F(FloatingTimerTest, PillButtonsAnswerThroughTheTracker)
{
    tracker->start(poster);
    auto timer = makeTimer();
    auto *pill = qobject_cast<TimerPill *>(timer->form());
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->nameLabel()->text(), QStringLiteral("Poster"));
    EXPECT_EQ(pill->stopButton()->toolTip(), QStringLiteral("Stop Poster"));
    pill->pauseButton()->click();
    EXPECT_TRUE(tracker->paused());
    settle();
    // Fetched again, since the reaction to the pause may have replaced the form and left the old
    // pointer dangling.
    pill = qobject_cast<TimerPill *>(timer->form());
    ASSERT_NE(pill, nullptr);
    EXPECT_EQ(pill->pauseButton()->toolTip(), QStringLiteral("Resume"));
    pill->stopButton()->click();
    // Stopping works from the paused state too, and has taken effect when the click returns.
    EXPECT_FALSE(tracker->activeProjectID().has_value());
}

} // namespace
} // namespace wl::test
