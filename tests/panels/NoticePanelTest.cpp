/*
 * Checks how long a switch notice is shown, where it sits and what takes it away. The first two
 * tests call plain functions for widths, frame and time; the others drive a NoticePanel that
 * follows the notice held by the tracker. A test posts a notice to the tracker, lets the panel see
 * it, then moves the test clock and ticks the panel by hand. Fades are ended by calling
 * finishFade(), so another event can be put between the start of a fade and its end.
 */
#include "CornerCardFixture.h"

#include "panels/FloatingWindow.h"
#include "panels/NoticePanel.h"
#include "panels/NoticeTiming.h"
#include "panels/NoticeView.h"

#include <QLabel>
#include <QPushButton>

namespace wl::test {
namespace {

TEST(NoticeTiming, SharesAnOverlongRowBetweenNameAndDetail)
{
    struct Case
    {
        int name, detail, available;
        NoticeTextWidths expected;
    };
    // Each row is name, detail, available and the expected pair. In {100, 600, 500} the name needs
    // less than half of 500, so it keeps 100 and the detail gets the other 400.
    const Case cases[] = {
        {100, 200, 500, {100, 200}}, // fits: natural widths
        {100, 600, 500, {100, 400}}, // short name keeps its width
        {600, 100, 500, {400, 100}}, // short detail keeps its width
        {400, 400, 500, {250, 250}}, // both long: halves
        {10, 10, -5, {0, 0}},        // no room at all
    };
    for (const Case &c : cases) {
        EXPECT_EQ(noticeTextWidths(c.name, c.detail, c.available), c.expected) << c.name << ' ' << c.detail;
    }
}

TEST(NoticeTiming, CentresBelowTheTopOfTheVisibleFrame)
{
    // Centred across: 0 + (1440 - 300) / 2 = 570, and 8 below the frame's top: 25 + 8 = 33. The
    // second frame starts at 1440, so x is 1440 + (1920 - 200) / 2 = 2300.
    EXPECT_EQ(noticeFrame(QRect(0, 25, 1440, 875), QSize(300, 60)), QRect(570, 33, 300, 60));
    EXPECT_EQ(noticeFrame(QRect(1440, 0, 1920, 1080), QSize(200, 50)), QRect(2300, 8, 200, 50));
    EXPECT_EQ(noticeHideMilliseconds(false), 4000);
    EXPECT_EQ(noticeHideMilliseconds(true), 8000);
}

class NoticePanelTest : public FloatingFixture
{
protected:
    Notice notice(const QString &detail, bool correction = false)
    {
        Notice made;
        made.id = QUuid::createUuid();
        made.projectID = poster;
        made.project = QStringLiteral("Poster");
        made.detail = detail;
        if (correction) {
            made.correction = SwitchPrompt {};
            made.correction->since = clock.now();
            made.correction->label = QStringLiteral("flyer.psd");
        }
        return made;
    }
    void post(const Notice &made)
    {
        tracker->setNotice(made);
        settle();
    }
    // The clock moves before the tick, because the panel measures the notice's time by this clock.
    void pass(double seconds)
    {
        clock.advance(seconds);
        panel.tick();
    }

    // The base fixture is built before this member and destroyed after it, so the tracker and
    // store outlive the panel that points to them.
    NoticePanel panel {tracker.get(), store.get(), &sim.screens, &clock};
};

TEST_F(NoticePanelTest, HidesAfterItsTimeAndTakesClicksOnlyWithACorrection)
{
    for (const bool correction : {false, true}) {
        SCOPED_TRACE(correction);
        post(notice(QStringLiteral("Switched to flyer.psd"), correction));
        ASSERT_EQ(panel.state(), NoticePanel::State::Showing);
        EXPECT_EQ(panel.window()->windowFlags().testFlag(Qt::WindowTransparentForInput), !correction);
        EXPECT_EQ(panel.view()->correctButton() != nullptr, correction);
        const double time = correction ? 8 : 4;
        pass(time - 0.1);
        EXPECT_EQ(panel.state(), NoticePanel::State::Showing);
        pass(0.1);
        EXPECT_EQ(panel.state(), NoticePanel::State::Fading);
        // The notice stays in the tracker through the fade and is removed when the fade ends.
        EXPECT_TRUE(tracker->notice().has_value());
        panel.finishFade();
        EXPECT_EQ(panel.state(), NoticePanel::State::Hidden);
        EXPECT_FALSE(tracker->notice().has_value());
        settle();
        EXPECT_FALSE(panel.window()->isVisible());
    }
}

TEST_F(NoticePanelTest, ANewNoticeReplacesTheShownOneAndGetsItsFullTime)
{
    post(notice(QStringLiteral("first")));
    pass(1);
    post(notice(QStringLiteral("second")));
    EXPECT_EQ(panel.view()->detailLabel()->text(), QStringLiteral("second"));
    // Now 4.5 s after the first notice but 3.5 s after the second: a deadline kept from the first
    // would already have started the fade.
    pass(3.5);
    EXPECT_EQ(panel.state(), NoticePanel::State::Showing);
    pass(0.5);
    EXPECT_EQ(panel.state(), NoticePanel::State::Fading);
}

TEST_F(NoticePanelTest, ClearedNoticeHidesAtOnce)
{
    post(notice(QStringLiteral("first")));
    tracker->setNotice(std::nullopt);
    settle();
    EXPECT_EQ(panel.state(), NoticePanel::State::Hidden);
    EXPECT_FALSE(panel.window()->isVisible());
}

TEST_F(NoticePanelTest, ANoticeArrivingDuringTheFadeSurvivesIt)
{
    // The fade ends before the panel has seen the newer notice.
    post(notice(QStringLiteral("first")));
    pass(4);
    const Notice second = notice(QStringLiteral("second"));
    tracker->setNotice(second);
    // The fade's end may remove just the notice that faded; clearing whatever the tracker holds
    // would lose the second one.
    panel.finishFade();
    EXPECT_EQ(tracker->notice(), second);
    settle();
    EXPECT_EQ(panel.state(), NoticePanel::State::Showing);
    EXPECT_EQ(panel.view()->detailLabel()->text(), QStringLiteral("second"));

    // The panel sees the newer notice first: the old fade's end changes nothing.
    pass(4);
    const Notice third = notice(QStringLiteral("third"));
    post(third);
    panel.finishFade();
    EXPECT_EQ(tracker->notice(), third);
    EXPECT_EQ(panel.state(), NoticePanel::State::Showing);
}

TEST_F(NoticePanelTest, WrongProjectHandsTheCorrectionToTheTracker)
{
    const Notice made = notice(QStringLiteral("Switched"), true);
    post(made);
    panel.view()->correctButton()->click();
    // The click clears the notice and sets the prompt in the tracker at once; the panel itself
    // hides after settling.
    EXPECT_FALSE(tracker->notice().has_value());
    EXPECT_EQ(tracker->switchPrompt(), made.correction);
    settle();
    EXPECT_EQ(panel.state(), NoticePanel::State::Hidden);
}

TEST_F(NoticePanelTest, WithoutAScreenTheNoticeStaysInTheTracker)
{
    sim.screens.setScreens({});
    post(notice(QStringLiteral("first")));
    EXPECT_EQ(panel.state(), NoticePanel::State::Hidden);
    // Ten seconds is longer than either show time, so a countdown begun without a screen would
    // have removed the notice.
    pass(10);
    EXPECT_TRUE(tracker->notice().has_value());
}

TEST_F(NoticePanelTest, LongTextsStopAtTheRowLimitOnTheMainScreen)
{
    sim.screens.setScreens({ScreenInfo {QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), false},
                            ScreenInfo {QRect(1440, 0, 1920, 1080), QRect(1440, 0, 1920, 1080), true}});
    Notice made = notice(QString(200, QLatin1Char('d')), true);
    made.project = QString(200, QLatin1Char('n'));
    made.projectID = QUuid::createUuid(); // a deleted project
    post(made);
    const QRect frame = panel.window()->geometry();
    EXPECT_LE(frame.width(), noticeRowMaximum + 2 * 16 + 2 * NoticeView::margin);
    EXPECT_GT(frame.width(), noticeRowMaximum);
    // QRect::center() rounds down, so an even width lands one pixel left of the middle: x 2300 and
    // width 200 give a right edge of 2499 and a centre of 2399, not 2400.
    EXPECT_EQ(frame.center().x(), 1440 + 960 - (frame.width() % 2 == 0 ? 1 : 0));
    EXPECT_EQ(frame.top(), 8);
    EXPECT_TRUE(panel.view()->nameLabel()->text().endsWith(QChar(0x2026)));
    EXPECT_TRUE(panel.view()->detailLabel()->text().endsWith(QChar(0x2026)));
}

TEST_F(NoticePanelTest, AnEmptyDetailKeepsNameAndDot)
{
    post(notice(QStringLiteral("Switched to flyer.psd"), true));
    savePicture(panel.view(), QStringLiteral("notice"));
    post(notice(QString()));
    EXPECT_EQ(panel.view()->nameLabel()->text(), QStringLiteral("Poster"));
    EXPECT_TRUE(panel.view()->isVisibleTo(panel.window()));
    savePicture(panel.view(), QStringLiteral("notice-empty"));
}

} // namespace
} // namespace wl::test
