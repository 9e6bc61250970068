#include "PanelFixture.h"

#include "look/CardBackground.h"
#include "panels/CardFrame.h"
#include "panels/FloatingWindow.h"
#include "panels/PromptPanel.h"
#include "panels/PromptView.h"
#include "platform/linux/CompositorWatch.h"

#include <QCoreApplication>
#include <QDialog>
#include <QVariantAnimation>
#include <QWindow>

namespace wl::test {

TEST(FloatingPlacement, PanelSitsAboveTheCentreOfTheVisibleFrame)
{
    struct Case
    {
        QRect visible;
        QSize size;
        QRect expected;
    };
    const Case cases[] = {
        // 1000 tall: centre 500 less half of 200, raised by 60.
        {QRect(0, 0, 1000, 1000), QSize(400, 200), QRect(300, 340, 400, 200)},
        // A menu bar of 25 on top: the visible frame starts lower.
        {QRect(0, 25, 1440, 875), QSize(472, 300), QRect(484, 260, 472, 300)},
        // A second screen to the right.
        {QRect(1440, 0, 1920, 1080), QSize(500, 400), QRect(2150, 275, 500, 400)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(promptPanelFrame(c.visible, c.size), c.expected) << c.visible.x() << "," << c.visible.y();
    }
}

TEST(FloatingPlacement, MainScreenAndUpwardCoordinates)
{
    const ScreenInfo left {QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), false};
    const ScreenInfo right {QRect(1440, 0, 1920, 1080), QRect(1440, 0, 1920, 1080), true};
    EXPECT_EQ(mainScreen({left, right})->frame, right.frame);
    EXPECT_EQ(mainScreen({left})->frame, left.frame);
    EXPECT_FALSE(mainScreen({}).has_value());

    const QRect desktop = desktopFrame({left, right});
    EXPECT_EQ(desktop, QRect(0, 0, 3360, 1080));
    // A 100-tall window with its bottom 40 above the desktop's bottom edge.
    const QPointF topLeft = toTopLeft(QPointF(10, 40), 100, desktop);
    EXPECT_EQ(topLeft, QPointF(10, 940));
    EXPECT_EQ(toBottomLeft(topLeft, 100, desktop), QPointF(10, 40));
}

class PromptPanelTest : public PanelTest
{
protected:
    void SetUp() override
    {
        poster = addProject(QStringLiteral("Poster"));
        addRule(poster, photoshop, AppRole::Work);
    }
    QUuid poster;
};

TEST_F(PromptPanelTest, ComesWithTheQuestionAndGoesWithTheLast)
{
    PromptPanel panel(context, &sim.screens);
    EXPECT_FALSE(panel.panel()->isVisible());
    EXPECT_FALSE(panel.backdrop()->isVisible());

    tracker->setPrompt(photoshop);
    ASSERT_TRUE(panel.panel()->isVisible());
    EXPECT_TRUE(panel.backdrop()->isVisible());
    EXPECT_EQ(panel.backdrop()->geometry(), QRect(0, 0, 1440, 900));
    const QRect frame = panel.panel()->geometry();
    EXPECT_EQ(frame, promptPanelFrame(QRect(0, 25, 1440, 875), panel.view()->sizeHint()));
    EXPECT_EQ(panel.view()->kind(), PromptView::Kind::Question);

    // A summary waits behind the prompt and comes up once the prompt is answered.
    RunSummary summary;
    summary.lines = {{poster, 600, 600}};
    tracker->setSummary(summary);
    EXPECT_EQ(panel.view()->kind(), PromptView::Kind::Question);
    tracker->setPrompt(std::nullopt);
    EXPECT_TRUE(panel.panel()->isVisible());
    EXPECT_EQ(panel.view()->kind(), PromptView::Kind::Summary);
    EXPECT_EQ(panel.panel()->size(), panel.view()->sizeHint());

    tracker->setSummary(std::nullopt);
    EXPECT_FALSE(panel.panel()->isVisible());
    EXPECT_FALSE(panel.backdrop()->isVisible());
}

// Only a dialog that blocks every window of the program sends the panel aside: under it the
// panel could be seen but not answered. A sheet blocks only its window and leaves it up.
TEST_F(PromptPanelTest, StepsAsideOnlyForADialogThatBlocksTheProgram)
{
    PromptPanel panel(context, &sim.screens);
    tracker->setPrompt(photoshop);
    ASSERT_TRUE(panel.panel()->isVisible());
    ASSERT_TRUE(panel.backdrop()->isVisible());
    QWidget window;
    window.show();

    QDialog sheet(&window);
    sheet.open();
    EXPECT_EQ(sheet.windowModality(), Qt::WindowModal);
    EXPECT_TRUE(panel.panel()->isVisible()) << "a sheet sent the panel aside";
    sheet.close();

    auto question = std::make_unique<QDialog>();
    question->setWindowModality(Qt::ApplicationModal);
    question->show();
    EXPECT_FALSE(panel.panel()->isVisible());
    EXPECT_FALSE(panel.backdrop()->isVisible());
    // A second one over it: the panel comes back only after the last.
    QDialog file(&window);
    file.setWindowModality(Qt::ApplicationModal);
    file.show();
    question->hide();
    EXPECT_FALSE(panel.panel()->isVisible());
    file.hide();
    EXPECT_TRUE(panel.panel()->isVisible());
    EXPECT_TRUE(panel.backdrop()->isVisible());

    // A question answered while the panel is aside is gone when the dialog goes, and so is the
    // panel; a dialog deleted while up lets the panels back like one that closes.
    question->show();
    tracker->setPrompt(std::nullopt);
    question.reset();
    EXPECT_FALSE(panel.panel()->isVisible());
    EXPECT_FALSE(panel.backdrop()->isVisible());
    tracker->setPrompt(photoshop);
    EXPECT_TRUE(panel.panel()->isVisible());
}

TEST_F(PromptPanelTest, ShowsAQuestionPendingAtCreationOnTheMainScreenOnly)
{
    const ScreenInfo other {QRect(0, 0, 1280, 800), QRect(0, 0, 1280, 800), false};
    const ScreenInfo main {QRect(1280, 0, 1920, 1200), QRect(1280, 30, 1920, 1170), true};
    sim.screens.setScreens({other, main});
    tracker->setPrompt(photoshop);
    PromptPanel panel(context, &sim.screens);
    ASSERT_TRUE(panel.panel()->isVisible());
    EXPECT_EQ(panel.backdrop()->geometry(), main.frame);
    EXPECT_TRUE(main.frame.contains(panel.panel()->geometry()));
}

TEST_F(PromptPanelTest, WithoutAScreenNothingShowsUntilTheNextChange)
{
    sim.screens.setScreens({});
    PromptPanel panel(context, &sim.screens);
    tracker->setPrompt(photoshop);
    EXPECT_FALSE(panel.panel()->isVisible());
    EXPECT_FALSE(panel.backdrop()->isVisible());

    sim.screens.setScreens({ScreenInfo {QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875), true}});
    tracker->setSummary(RunSummary {{{poster, 60, 60}}, poster, std::nullopt});
    EXPECT_TRUE(panel.panel()->isVisible());
}

TEST_F(PromptPanelTest, CardsChooseInOrderWithThePromptFirst)
{
    PromptView view(context);
    EXPECT_EQ(view.kind(), PromptView::Kind::None);
    tracker->setSummary(RunSummary {{{poster, 60, 60}}, poster, std::nullopt});
    EXPECT_EQ(view.kind(), PromptView::Kind::Summary);
    tracker->setSwitchPrompt(SwitchPrompt {photoshop, Place::newFile(), start, std::nullopt});
    EXPECT_EQ(view.kind(), PromptView::Kind::Switch);
    tracker->setRoundAsk(RoundAsk {poster, 3, start, 2});
    EXPECT_EQ(view.kind(), PromptView::Kind::Round);
    StillWorkingAsk ask;
    ask.projectID = poster;
    tracker->setStillWorking(ask);
    EXPECT_EQ(view.kind(), PromptView::Kind::StillWorking);
    tracker->setPrompt(photoshop);
    EXPECT_EQ(view.kind(), PromptView::Kind::Question);
}

TEST_F(PromptPanelTest, BackdropFadesInOnlyWhenItComesUp)
{
    PromptPanel panel(context, &sim.screens);
    tracker->setPrompt(photoshop);
    EXPECT_EQ(panel.backdrop()->fade(), 0.0);
    panel.backdrop()->findChild<QVariantAnimation *>()->setCurrentTime(Backdrop::fadeMilliseconds);
    EXPECT_EQ(panel.backdrop()->fade(), 1.0);
    // Moving on to the next card leaves the backdrop as it is.
    tracker->setSummary(RunSummary {{{poster, 60, 60}}, poster, std::nullopt});
    tracker->setPrompt(std::nullopt);
    EXPECT_EQ(panel.backdrop()->fade(), 1.0);
}

TEST_F(PromptPanelTest, WithoutCompositingThereIsNoBackdropAndThePanelTakesTheCardsShape)
{
    CompositorWatch *compositing = CompositorWatch::forProgram();
    compositing->setActive(false);
    PromptPanel panel(context, &sim.screens);
    tracker->setPrompt(photoshop);
    ASSERT_TRUE(panel.panel()->isVisible());
    EXPECT_FALSE(panel.backdrop()->isVisible());
    EXPECT_FALSE(panel.panel()->windowHandle()->requestedFormat().hasAlpha()) << "opaque: shaped by its mask alone";
    QCoreApplication::processEvents();
    const QRegion shape = panel.panel()->mask();
    const QRect card = panel.panel()->rect();
    EXPECT_FALSE(shape.contains(card.topLeft())) << "rounded corners stay clear";
    EXPECT_TRUE(shape.contains(card.center()));
    // Once the card has been painted and has come fully in, the shape is still the card where it
    // is laid out in the window (not at the window's corner).
    const auto *background = panel.panel()->findChild<CardBackground *>();
    ASSERT_TRUE(background);
    panel.panel()->grab();
    panel.panel()->findChild<CardFrame *>()->findChild<QVariantAnimation *>()->setCurrentTime(CardFrame::appearMilliseconds);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.panel()->mask().boundingRect(), QRect(background->mapTo(panel.panel(), QPoint()), background->size()));

    // A compositing manager starts while the question is up: the dimming comes, the shape goes.
    // The panel is made again with a translucent window, in the same place, still above the backdrop.
    const QRect frame = panel.panel()->geometry();
    compositing->setActive(true);
    EXPECT_TRUE(panel.backdrop()->isVisible());
    EXPECT_TRUE(panel.panel()->mask().isEmpty());
    ASSERT_TRUE(panel.panel()->isVisible());
    EXPECT_TRUE(panel.panel()->windowHandle()->requestedFormat().hasAlpha());
    EXPECT_EQ(panel.panel()->geometry(), frame);
    EXPECT_EQ(panel.panel()->windowHandle()->transientParent(), panel.backdrop()->windowHandle());
    compositing->setActive(false);
    EXPECT_FALSE(panel.backdrop()->isVisible());
    EXPECT_TRUE(panel.panel()->isVisible());
    EXPECT_FALSE(panel.panel()->windowHandle()->requestedFormat().hasAlpha());
    compositing->setActive(true);
}

} // namespace wl::test
