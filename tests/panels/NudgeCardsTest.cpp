/*
 * Checks the cards that ask for a break, recap a day or ask for a review, and then the focus
 * timer's line and button. In the first half a test sets the state of Wellbeing or ReviewAsk, lets
 * the corner card settle, finds the card shown, and answers it or lets its time run out; the
 * result is read back from the service. In the second half Focus holds the timer, and FocusLine
 * shows its phase and passes clicks back to it. Time comes from a test clock, so each step in time
 * is made by the test itself.
 */
#include "CornerCardFixture.h"

#include "panels/CornerCard.h"
#include "panels/FloatingWindow.h"
#include "panels/FocusLine.h"
#include "panels/NudgeCardSources.h"

#include "look/CapsuleButton.h"
#include "menubar/FocusState.h"
#include "menubar/NowCard.h"
#include "platform/linux/CompositorWatch.h"
#include "summaries/Focus.h"
#include "summaries/ReviewAsk.h"
#include "summaries/Wellbeing.h"

#include "TestSupport.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>

namespace wl::test {
namespace {

// The corner card with the break, recap and review sources, as the program adds them.
class NudgeCardsTest : public CornerFixture
{
protected:
    NudgeCardsTest()
    {
        // The expected texts hold times such as 9:12 AM, so the locale is fixed before any card is
        // built.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        corner = std::make_unique<CornerCard>(store.get(), tracker.get(), nullptr, &sim.screens, &clock);
        corner->addSource(new BreakCardSource(&wellbeing, corner.get()));
        corner->addSource(new RecapCardSource(&wellbeing, &clock, corner.get()));
        // The actions count calls instead of opening anything, so a test can tell which button ran
        // which action.
        ReviewCard::Actions actions;
        actions.openReviewPage = [this] { ++reviewPages; };
        actions.writeToUs = [this] { ++mails; };
        corner->addSource(new ReviewCardSource(&review, actions, corner.get()));
    }

    // The corner belongs to the base fixture, whose members are destroyed after the ones declared
    // here. Left to itself it would outlive wellbeing and review, which its sources point to.
    ~NudgeCardsTest() override
    {
        corner.reset(); // before the services its cards answer
        QLocale::setDefault(m_savedLocale);
    }

    // A click can change or replace the card, so look it up again with cardOf() afterwards rather
    // than keep an old pointer.
    void click(QAbstractButton *button)
    {
        button->click();
        settle();
    }

    // Initialised before the constructor's body runs, so it holds the default locale from before
    // the test changed it.
    QLocale m_savedLocale;
    // Declared before wellbeing, which takes its address: focus is built first and destroyed last.
    Focus focus {settings.get(), &clock, &sim.notifications, &sim.haptics};
    Wellbeing wellbeing {settings.get(), &clock, &sim.idle, &sim.microphone, &sim.workspace, &focus};
    ReviewAsk review {settings.get(), &clock};
    int reviewPages = 0;
    int mails = 0;
};

TEST_F(NudgeCardsTest, BreakBeforeRecapBeforeReview)
{
    // Set in the reverse of the expected order, so the break card coming first shows a ranking and
    // not the order of arrival.
    review.setShowing(true);
    wellbeing.showSampleRecap();
    wellbeing.showSampleNudge();
    settle();
    ASSERT_NE(cardOf<BreakCard>(), nullptr);
    EXPECT_EQ(cardOf<BreakCard>()->lineLabel()->text(), QStringLiteral("Time for a breather"));
    EXPECT_EQ(cardOf<BreakCard>()->stretchLabel()->text(), QStringLiteral("2 h 05 m at your computer without a break."));
    savePicture(corner->card(), QStringLiteral("nudge-break"));

    // Unanswered for two minutes counts as a break taken.
    pass(120);
    EXPECT_FALSE(wellbeing.breakNudge());
    // With no breakAfterMinutes written by this test, the next break is due 120 minutes after the
    // nudge ran out.
    EXPECT_EQ(wellbeing.nextBreakAt(), clock.now().addSecs(120 * 60));
    // The recap was set 120 s ago and has a limit of 90 s, yet it is still there: a card's time
    // starts when it is shown, not while it waits behind another.
    ASSERT_NE(cardOf<RecapCard>(), nullptr);
    EXPECT_EQ(cardOf<RecapCard>()->details(), nullptr);
    savePicture(corner->card(), QStringLiteral("nudge-recap"));

    pass(90);
    EXPECT_FALSE(wellbeing.recap());
    ASSERT_NE(cardOf<ReviewCard>(), nullptr);
    savePicture(corner->card(), QStringLiteral("nudge-review"));
    pass(120);
    EXPECT_FALSE(review.showing());
    EXPECT_EQ(corner->state(), CornerCard::State::FadingOut);
    // Running out of time hides the review card without calling either of its actions.
    EXPECT_EQ(reviewPages + mails, 0);
}

TEST_F(NudgeCardsTest, BreakCardAnswers)
{
    wellbeing.showSampleNudge();
    settle();
    click(cardOf<BreakCard>()->laterButton());
    EXPECT_FALSE(wellbeing.breakNudge());
    // Later puts the break off by 900 s, a quarter of an hour, while taking one below starts a
    // whole interval from the setting.
    EXPECT_EQ(wellbeing.nextBreakAt(), clock.now().addSecs(900));

    settings->setValue(QStringLiteral("breakAfterMinutes"), 90);
    wellbeing.showSampleNudge();
    settle();
    click(cardOf<BreakCard>()->takingOneButton());
    EXPECT_FALSE(wellbeing.breakNudge());
    EXPECT_EQ(wellbeing.nextBreakAt(), clock.now().addSecs(90 * 60));
}

// The corner card shares the top-right corner with the buttons of a main window that fills
// the screen: it is shown below the toolbar, and back in the corner once the window goes.
TEST_F(NudgeCardsTest, CardsStayOffTheMainWindowsToolbar)
{
    QWidget mainWindow;
    mainWindow.setGeometry(0, 25, 1440, 875);
    mainWindow.show();
    const QRect toolbar(0, 25, 1440, 44);
    corner->keptClear()->follow(&mainWindow, [&] { return toolbar; });
    wellbeing.showSampleRecap();
    settle();
    QRect card = corner->window()->geometry();
    EXPECT_FALSE(card.intersects(toolbar));
    // QRect::bottom() is the last row inside the rectangle: 25 + 44 - 1 = 68. Adding 1 gives the
    // first free row, and the gap of 8 puts the card's top at 77.
    EXPECT_EQ(card.top(), toolbar.bottom() + 1 + 8);
    // right() is likewise the last column inside, so a margin of 12 gives 1440 - 12 - 1 = 1427.
    EXPECT_EQ(card.right(), 1440 - 12 - 1);

    mainWindow.hide();
    settle();
    EXPECT_EQ(corner->window()->geometry().top(), 25 + 8);
    mainWindow.show();
    settle();
    EXPECT_FALSE(corner->window()->geometry().intersects(toolbar));
}

// Without a compositor the window is cut to the card's shape: a card that folds out takes a
// shape that reaches its new buttons, or they could be neither seen nor clicked.
TEST_F(NudgeCardsTest, AnUnfoldedRecapIsShapedWholeWithoutACompositor)
{
    CompositorWatch *compositing = CompositorWatch::forProgram();
    compositing->setActive(false);
    wellbeing.showSampleRecap();
    settle();
    FloatingWindow *window = corner->window();
    // The mask is in window coordinates, so the button's centre is mapped to the window before the
    // test. A point outside the mask is neither drawn nor clickable.
    const auto shapeHolds = [&](QWidget *button) {
        return window->mask().contains(button->mapTo(window, button->rect().center()));
    };
    // An empty region is what mask() returns when no mask is set, so wait for a real one that
    // reaches the button before measuring the folded height.
    ASSERT_TRUE(waitUntil([&] { return !window->mask().isEmpty() && shapeHolds(cardOf<RecapCard>()->gotItButton()); }));
    const int folded = window->mask().boundingRect().height();
    click(cardOf<RecapCard>()->moreButton());
    ASSERT_NE(cardOf<RecapCard>()->details(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return shapeHolds(cardOf<RecapCard>()->gotItButton()) && shapeHolds(cardOf<RecapCard>()->moreButton()); }));
    EXPECT_GT(window->mask().boundingRect().height(), folded);
    EXPECT_GE(window->height(), cardOf<RecapCard>()->height());
    savePicture(window, QStringLiteral("nudge-recap-shaped"));
    click(cardOf<RecapCard>()->gotItButton());
    EXPECT_FALSE(wellbeing.recap());
    // The watch comes from a static call and not from the fixture, so its state would otherwise
    // carry over into later tests.
    compositing->setActive(true);
}

TEST_F(NudgeCardsTest, AnUnfoldedRecapStaysUntilDismissed)
{
    wellbeing.showSampleRecap();
    settle();
    EXPECT_EQ(cardOf<RecapCard>()->titleLabel()->text(), QStringLiteral("Yesterday: 6 h 40 m at your computer"));
    EXPECT_EQ(cardOf<RecapCard>()->subtitleLabel()->text(), QStringLiteral("4 h 55 m of it on projects."));
    EXPECT_EQ(cardOf<RecapCard>()->moreButton()->text(), QStringLiteral("More info"));
    pass(60);
    click(cardOf<RecapCard>()->moreButton());
    EXPECT_TRUE(wellbeing.recapExpanded());
    ASSERT_NE(cardOf<RecapCard>()->details(), nullptr);
    QStringList texts;
    // The labels are compared as one ordered list, so a row that moves fails the test just as a
    // changed word does.
    for (const QLabel *label : cardOf<RecapCard>()->details()->findChildren<QLabel *>()) {
        texts.append(label->text());
    }
    EXPECT_EQ(texts, (QStringList {QStringLiteral("From 9:12 AM to 6:47 PM"), QStringLiteral("DaVinci Resolve"),
                                   QStringLiteral("3 h 10 m"), QStringLiteral("Safari"), QStringLiteral("1 h 05 m"),
                                   QStringLiteral("Mail"), QStringLiteral("40 m"),
                                   QStringLiteral("Only time you're using your computer counts. Closing the lid or "
                                                  "stepping away stops it.")}));
    EXPECT_EQ(cardOf<RecapCard>()->moreButton()->text(), QStringLiteral("Less"));
    // While unfolded the card has no deadline at all, which is why the hour below leaves it
    // standing.
    EXPECT_EQ(corner->timeoutAt(), std::nullopt);
    savePicture(corner->card(), QStringLiteral("nudge-recap-details"));
    pass(3600);
    EXPECT_TRUE(wellbeing.recap());

    // Folded again, the minute and a half starts anew.
    click(cardOf<RecapCard>()->moreButton());
    // The 60 s spent before unfolding no longer count: if they did, the card would go after 30 s
    // more. It goes at 89 + 1 = 90.
    pass(89);
    EXPECT_TRUE(wellbeing.recap());
    pass(1);
    EXPECT_FALSE(wellbeing.recap());

    wellbeing.showSampleRecap();
    wellbeing.setRecapExpanded(true);
    settle();
    click(cardOf<RecapCard>()->gotItButton());
    EXPECT_FALSE(wellbeing.recap());
    // Dismissing also resets the unfolded state, so it does not carry over to the next recap.
    EXPECT_FALSE(wellbeing.recapExpanded());
}

TEST_F(NudgeCardsTest, EachReviewButtonHidesTheCard)
{
    const struct
    {
        // A function rather than a pointer, because the card does not exist until its round of the
        // loop has shown it.
        std::function<QAbstractButton *(ReviewCard *)> button;
        int pages;
        int mails;
    } cases[] = {
        {[](ReviewCard *card) { return card->notNowButton(); }, 0, 0},
        {[](ReviewCard *card) { return card->reviewButton(); }, 1, 0},
        {[](ReviewCard *card) { return card->tellUsButton(); }, 0, 1},
    };
    for (const auto &c : cases) {
        // Reset in each round, so the expected counts are for one click and not a running total.
        reviewPages = mails = 0;
        review.setShowing(true);
        settle();
        ASSERT_NE(cardOf<ReviewCard>(), nullptr);
        click(c.button(cardOf<ReviewCard>()));
        EXPECT_FALSE(review.showing());
        EXPECT_EQ(reviewPages, c.pages);
        EXPECT_EQ(mails, c.mails);
    }
}

class FocusLineTest : public FloatingFixture
{
protected:
    // Collects label texts in child order and leaves out empty ones. Buttons are not labels, so
    // their texts never appear here and are checked separately.
    QStringList shownTexts() const
    {
        QStringList texts;
        for (const QLabel *label : line.findChildren<QLabel *>()) {
            if (!label->text().isEmpty()) {
                texts.append(label->text());
            }
        }
        return texts;
    }

    Focus focus {settings.get(), &clock, &sim.notifications, &sim.haptics};
    // Declared after focus, so it is destroyed first and never points to a dead timer.
    FocusLine line {&focus, &clock, &sim.haptics};
};

TEST_F(FocusLineTest, ShowsTheRoundTheBreakAndTheOfferAfterIt)
{
    EXPECT_EQ(line.titleLabel(), nullptr) << "empty while idle";
    EXPECT_FALSE(line.redrawing());

    focus.startFocus();
    EXPECT_EQ(shownTexts(), (QStringList {QStringLiteral("Focus"), QStringLiteral("0:25:00")}));
    EXPECT_EQ(line.actionButton()->toolTip(), QStringLiteral("Take your break now"));
    EXPECT_EQ(line.closeButton()->toolTip(), QStringLiteral("Stop the focus timer"));
    EXPECT_TRUE(line.redrawing());
    clock.advance(61.5);
    line.refresh();
    // 1500 - 61.5 = 1438.5 s are left, shown as 0:23:58: the half second is dropped, not rounded
    // up. Moving the clock alone changes no text; refresh() reads it again.
    EXPECT_EQ(line.timeLabel()->text(), QStringLiteral("0:23:58"));
    line.resize(line.sizeHint().expandedTo(QSize(300, 20)));
    savePicture(&line, QStringLiteral("focus-line-focusing"));

    line.actionButton()->click();
    EXPECT_EQ(focus.phase(), Focus::Phase::onBreak);
    EXPECT_EQ(shownTexts(), (QStringList {QStringLiteral("Break"), QStringLiteral("0:05:00")}));
    EXPECT_EQ(line.actionButton(), nullptr);
    EXPECT_EQ(line.closeButton()->toolTip(), QStringLiteral("Skip the break"));
    // Thirty seconds past the end of a five minute break, where the plain difference would be -30
    // s.
    clock.advance(5 * 60 + 30);
    line.refresh();
    EXPECT_EQ(line.timeLabel()->text(), QStringLiteral("0:00:00")) << "never below zero";

    // Passing the end time does not change the phase by itself; tick() ends the break and brings
    // up the offer.
    focus.tick();
    EXPECT_TRUE(focus.breakOver());
    EXPECT_EQ(shownTexts(), (QStringList {QStringLiteral("Break's over")}));
    EXPECT_EQ(line.actionButton()->text(), QStringLiteral("Focus 25 min"));
    EXPECT_EQ(line.closeButton()->toolTip(), QStringLiteral("Not now"));
    EXPECT_FALSE(line.redrawing());
    line.resize(line.sizeHint().expandedTo(QSize(300, 20)));
    savePicture(&line, QStringLiteral("focus-line-break-over"));
    // Earlier clicks may have given feedback, so the count is compared with its value just before
    // this click.
    const qsizetype haptics = sim.haptics.performed().size();
    line.closeButton()->click();
    EXPECT_FALSE(focus.breakOver());
    EXPECT_EQ(line.titleLabel(), nullptr);
    EXPECT_EQ(sim.haptics.performed().size(), haptics) << "Not now gives no feedback";
}

TEST_F(FocusLineTest, TheFocusButtonStartsARound)
{
    // Written before the button is made, as its tooltip already names the length of the round.
    settings->setValue(QStringLiteral("focusMinutes"), 50);
    QWidget parent;
    QToolButton *button = makeFocusButton(&focus, &sim.haptics, &parent);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Focus for 50 minutes, then take a break"));
    button->click();
    EXPECT_EQ(focus.phase(), Focus::Phase::focusing);
    EXPECT_EQ(focus.startedAt().secsTo(focus.endsAt()), 50 * 60);
    EXPECT_EQ(sim.haptics.performed(), (QStringList {QStringLiteral("levelChange")}));
}

TEST_F(FocusLineTest, TheNowCardShowsTheButtonWhileIdleAndTheLineWhileARoundRuns)
{
    settings->setValue(QStringLiteral("focusTimer"), true);
    FocusState state;
    // The card is given a FocusState, not Focus itself, so each change is copied across. A running
    // break counts as focusing here too, since any phase at all maps to it. With state as the
    // context object, the connection ends when state is destroyed.
    QObject::connect(&focus, &Focus::changed, &state, [&] {
        state.setPhase(focus.phase() ? FocusPhase::focusing : FocusPhase::none);
        state.setBreakOver(focus.breakOver());
    });
    NowCardParts parts;
    parts.clock = &clock;
    parts.settings = settings.get();
    parts.focus = &state;
    // The card calls these with the parent widget when it needs a button or a line.
    parts.focusButton = [this](QWidget *parent) { return makeFocusButton(&focus, &sim.haptics, parent); };
    parts.focusLine = [this](QWidget *parent) { return new FocusLine(&focus, &clock, &sim.haptics, parent); };
    NowCard card(store.get(), tracker.get(), false, parts);
    card.resize(360, card.sizeHint().height());
    QToolButton *button = card.findChild<QToolButton *>(QStringLiteral("focusButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(card.findChild<FocusLine *>(), nullptr);

    button->click();
    settle();
    // The card has swapped its button for the line, so the pointer found earlier must not be used
    // from here on.
    EXPECT_EQ(card.findChild<QToolButton *>(QStringLiteral("focusButton")), nullptr);
    FocusLine *shown = card.findChild<FocusLine *>();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->titleLabel()->text(), QStringLiteral("Focus"));
    // Nine minutes into a 25 minute round, so the picture shows 0:16:00.
    clock.advance(9 * 60);
    shown->refresh();
    card.resize(360, card.sizeHint().height());
    savePicture(&card, QStringLiteral("now-card-focus"));
}

} // namespace
} // namespace wl::test
