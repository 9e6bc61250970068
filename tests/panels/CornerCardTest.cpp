/*
 * Checks how the corner window picks one card among several waiting ones and how that card leaves:
 * by an answer, a time-out or a more urgent card. The choice, time-outs and frame are tested as
 * plain functions first. The other tests change the tracker, the queue or a fake source, let
 * settle() run the queued reaction, and move time with pass(), which advances the test clock and
 * ticks the corner. The end of a fade is called by hand, so nothing waits in real time.
 */
#include "CornerCardFixture.h"

#include "panels/AppSuggestionCard.h"
#include "panels/AskCard.h"
#include "panels/AwayCard.h"
#include "panels/CornerCard.h"
#include "panels/CornerCardSource.h"
#include "panels/FloatingWindow.h"
#include "watchers/Asks.h"

#include "look/CapsuleButton.h"

#include <QLabel>

namespace wl::test {
namespace {

TEST(CornerCardChoice, TakesTheFirstSourceInOrder)
{
    struct Case
    {
        bool away, ask, suggestion;
        QList<bool> others;
        std::optional<CornerPick> expected;
    };
    // Going down the rows, the leading source drops out and the next one takes over. In the fourth
    // row the first of the others has nothing, so the pick carries index 1.
    const Case cases[] = {
        {true, true, true, {true}, CornerPick {CornerSlot::Away}},
        {false, true, true, {true}, CornerPick {CornerSlot::Ask}},
        {false, false, true, {true}, CornerPick {CornerSlot::AppSuggestion}},
        {false, false, false, {false, true, true}, CornerPick {CornerSlot::Other, 1}},
        {false, false, false, {false, false}, std::nullopt},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pickCornerCard(c.away, c.ask, c.suggestion, c.others), c.expected);
    }
    EXPECT_EQ(cornerTimeoutSeconds(CornerSlot::Away), 240);
    EXPECT_EQ(cornerTimeoutSeconds(CornerSlot::AppSuggestion), 60);
    // No value means no time-out: an ask waits until it is answered.
    EXPECT_EQ(cornerTimeoutSeconds(CornerSlot::Ask), std::nullopt);
    // The card keeps 12 from the right edge and 8 from the top of the usable area: 1440 - 12 - 340
    // = 1088 and 25 + 8 = 33.
    EXPECT_EQ(cornerCardFrame(QRect(0, 25, 1440, 875), QSize(340, 150)), QRect(1088, 33, 340, 150));
}

// Another service's card: present while `present`, with the given time-out.
class FakeSource final : public CornerCardSource
{
public:
    bool hasCard() const override { return present; }
    QWidget *makeCard() override
    {
        ++made;
        auto *card = new QLabel(QStringLiteral("break"));
        // A fixed size lets a test work out the window's exact geometry.
        card->setFixedSize(200, 80);
        return card;
    }
    std::optional<int> timeoutSeconds() const override { return timeout; }
    void timedOut() override
    {
        ++timeouts;
        // Withdrawn before the signal goes out, so whoever asks hasCard() in reaction finds the
        // card gone.
        present = false;
        Q_EMIT changed();
    }

    bool present = false;
    std::optional<int> timeout = 120;
    int made = 0;
    int timeouts = 0;
};

class CornerCardTest : public CornerFixture
{
protected:
    // The corner is made here and not in the base fixture because it needs the queue and the
    // source, which are members of this class.
    CornerCardTest()
    {
        corner = std::make_unique<CornerCard>(store.get(), tracker.get(), &asks, &sim.screens, &clock);
        corner->addSource(&source);
    }
    // The base class owns the corner and would destroy it only after asks and source are gone, so
    // it is released here while both still exist.
    ~CornerCardTest() override { corner.reset(); }

    void setAway(double seconds)
    {
        // The absence ends now and began the given number of seconds ago, so its length is exactly
        // what the title should show.
        tracker->setAwayReturn(AwayReturn {poster, clock.now().addSecs(-qint64(seconds)), clock.now()});
        settle();
    }
    QUuid askCall()
    {
        Asks::Ask ask;
        ask.id = QUuid::createUuid();
        ask.kind = Asks::Call {QStringLiteral("Meet"), QStringLiteral("org.meet")};
        ask.start = clock.now().addSecs(-600);
        ask.end = clock.now();
        asks.add(ask);
        settle();
        return ask.id;
    }
    void offerApp()
    {
        AppSuggestion offer;
        offer.projectID = poster;
        offer.app.bundleID = QStringLiteral("org.gimp.GIMP");
        offer.app.name = QStringLiteral("GIMP");
        offer.with = QStringLiteral("Photoshop");
        tracker->setAppSuggestion(offer);
        settle();
    }
    QList<std::tuple<QUuid, QDateTime, QDateTime>> added;
    Asks asks {settings.get(), [this](const QUuid &project, const QString &, const QString &, const QDateTime &from,
                                      const QDateTime &to) { added.append({project, from, to}); }};
    FakeSource source;
};

TEST_F(CornerCardTest, AwayCardComesFirstAndTheQuestionFollowsWithoutFading)
{
    // The ask arrives first, so the away card can only be on top because of its rank.
    askCall();
    setAway(65 * 60);
    ASSERT_NE(cardOf<AwayCard>(), nullptr);
    EXPECT_EQ(corner->state(), CornerCard::State::Showing);
    EXPECT_EQ(cardOf<AwayCard>()->titleLabel()->text(), QStringLiteral("You were away 1 h 05 m"));
    const QRect frame = corner->window()->geometry();
    EXPECT_EQ(frame.width(), 340);
    // QRect::right() is the last column inside the rectangle, so one is added to get the edge.
    EXPECT_EQ(frame.right() + 1, 1440 - 12);
    EXPECT_EQ(frame.top(), 25 + 8);
    savePicture(corner->card(), QStringLiteral("away"));

    cardOf<AwayCard>()->yesButton()->click();
    settle();
    ASSERT_NE(cardOf<AskCard>(), nullptr);
    // Still Showing without a fade in between: the window stays up and only its card is exchanged.
    EXPECT_EQ(corner->state(), CornerCard::State::Showing);
    EXPECT_TRUE(corner->window()->isVisible());
    // The away card's 240 s must not carry over to the ask.
    EXPECT_EQ(corner->timeoutAt(), std::nullopt);
    ASSERT_EQ(store->db().sessions.size(), 1);
    savePicture(corner->card(), QStringLiteral("ask"));
}

TEST_F(CornerCardTest, AwayTimeOutRestartsOnAnyChangeAndCountsNothing)
{
    setAway(300);
    pass(200);
    askCall(); // a change of another source starts the 240 s again
    // 400 s have passed since the away card appeared, more than its 240, so it is still there only
    // because the ask restarted the count.
    pass(200);
    ASSERT_NE(cardOf<AwayCard>(), nullptr);
    // 200 + 40 reaches the limit exactly, and that is enough to end the card.
    pass(40);
    EXPECT_FALSE(tracker->awayReturn().has_value());
    EXPECT_TRUE(store->db().sessions.isEmpty());
    EXPECT_NE(cardOf<AskCard>(), nullptr);
    // The question stays however long it waits.
    pass(3600);
    EXPECT_NE(cardOf<AskCard>(), nullptr);
}

TEST_F(CornerCardTest, AnUnansweredSuggestionIsClearedWithoutDeclining)
{
    offerApp();
    ASSERT_NE(cardOf<AppSuggestionCard>(), nullptr);
    EXPECT_EQ(cardOf<AppSuggestionCard>()->titleLabel()->text(), QStringLiteral("Add GIMP to Poster?"));
    savePicture(corner->card(), QStringLiteral("suggestion"));
    pass(60);
    EXPECT_FALSE(tracker->appSuggestion().has_value());
    // Silence is not a no: the offer goes away, but the app is not put on the project's declined
    // list.
    EXPECT_TRUE(store->project(poster)->declinedApps.isEmpty());
    EXPECT_EQ(corner->state(), CornerCard::State::FadingOut);
    // The window is hidden only when the fade ends; this call takes the place of the animation's
    // end.
    corner->finishFadeOut();
    EXPECT_EQ(corner->state(), CornerCard::State::Hidden);
    EXPECT_FALSE(corner->window()->isVisible());
}

TEST_F(CornerCardTest, ACardChosenDuringTheFadeOutStaysShown)
{
    setAway(300);
    cardOf<AwayCard>()->noButton()->click();
    settle();
    ASSERT_EQ(corner->state(), CornerCard::State::FadingOut);
    offerApp();
    EXPECT_EQ(corner->state(), CornerCard::State::Showing);
    // The old fade may still report its end after a new card has come in. That must neither hide
    // the window nor leave it half transparent.
    corner->finishFadeOut();
    EXPECT_EQ(corner->state(), CornerCard::State::Showing);
    EXPECT_TRUE(corner->window()->isVisible());
    EXPECT_EQ(corner->window()->windowOpacity(), 1.0);
    EXPECT_NE(cardOf<AppSuggestionCard>(), nullptr);
}

TEST_F(CornerCardTest, OtherSourcesComeLastAndRunTheirOwnTimeOut)
{
    source.present = true;
    Q_EMIT source.changed();
    settle();
    EXPECT_EQ(corner->shown(), (CornerPick {CornerSlot::Other, 0}));
    EXPECT_EQ(corner->window()->geometry(), QRect(1440 - 12 - 200, 33, 200, 80));
    // A suggestion outranks the source's card, which comes back once the suggestion is cleared.
    offerApp();
    EXPECT_NE(cardOf<AppSuggestionCard>(), nullptr);
    tracker->setAppSuggestion(std::nullopt);
    settle();
    // The 120 s are the source's own: at 119 nothing happens, one second later it is told once.
    pass(119);
    EXPECT_EQ(source.timeouts, 0);
    pass(1);
    EXPECT_EQ(source.timeouts, 1);
    EXPECT_EQ(corner->state(), CornerCard::State::FadingOut);
}

TEST_F(CornerCardTest, WithoutAScreenTheCardStaysWithoutTimeOut)
{
    setAway(300);
    sim.screens.setScreens({});
    // With no screen left, this change makes the corner look again, and it must drop the running
    // time-out.
    askCall();
    EXPECT_EQ(corner->timeoutAt(), std::nullopt);
    // Well past the 240 s, yet the absence is neither cleared nor answered, since nobody could
    // have seen the card.
    pass(600);
    EXPECT_TRUE(tracker->awayReturn().has_value());
    EXPECT_NE(cardOf<AwayCard>(), nullptr);
}

TEST_F(CornerCardTest, NothingToShowWhileHiddenDoesNothing)
{
    // Called with no source offering a card, show() must not bring up an empty window.
    corner->show();
    EXPECT_EQ(corner->state(), CornerCard::State::Hidden);
    EXPECT_FALSE(corner->window()->isVisible());
}

} // namespace
} // namespace wl::test
