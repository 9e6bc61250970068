/*
 * Drives the card that offers a new feedback round: an ask is put on the tracker, a PromptView is
 * built over it, and a key press or click answers it. The outcome is read back from the tracker
 * and the store. A second ask replaces the view, so the card has to be fetched again after it.
 */
#include "PanelFixture.h"

#include "panels/PromptView.h"
#include "panels/RoundCard.h"
#include "look/CapsuleButton.h"

#include "datastore/FeedbackRound.h"

#include <QLabel>
#include <QTest>

namespace wl::test {

class RoundCardTest : public PanelTest
{
protected:
    // The ask is set before the view is built, so the view's card is the RoundCard; for another
    // kind of card the cast gives null.
    RoundCard *ask(const QUuid &project, int number)
    {
        tracker->setRoundAsk(RoundAsk {project, 4, start, number});
        view = std::make_unique<PromptView>(context);
        return qobject_cast<RoundCard *>(view->card());
    }
    std::unique_ptr<PromptView> view;
};

TEST_F(RoundCardTest, ReturnStartsTheRoundAndEscapeCarriesOn)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    RoundCard *card = ask(poster, 3);
    EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("nowOn"))->text(), QStringLiteral("Now on Poster"));
    EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("title"))->text(),
              QStringLiteral("Back after 4 days. Feedback round 3?"));

    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_FALSE(tracker->roundAsk());
    const Project project = *store->project(poster);
    ASSERT_EQ(project.rounds.size(), 1);
    EXPECT_EQ(project.rounds.first().start, start);
    ASSERT_TRUE(tracker->notice());
    EXPECT_EQ(tracker->notice()->detail, QStringLiteral("Feedback round 3 started"));

    card = ask(poster, 4);
    QTest::keyClick(card, Qt::Key_Escape);
    EXPECT_FALSE(tracker->roundAsk());
    EXPECT_EQ(store->project(poster)->rounds.size(), 1);
    // One haptic came from Return and one from Escape, so declining is felt too.
    EXPECT_EQ(haptics(), (QStringList {QStringLiteral("levelChange"), QStringLiteral("levelChange")}));
}

TEST_F(RoundCardTest, AGoneProjectReadsThisProjectAndAddsNoRound)
{
    // A fresh id matches no project in the store, which makes the label fall back and leaves the
    // start button nothing to add a round to.
    RoundCard *card = ask(QUuid::createUuid(), 2);
    EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("nowOn"))->text(), QStringLiteral("Now on this project"));
    card->startButton()->click();
    EXPECT_FALSE(tracker->roundAsk());
    EXPECT_FALSE(tracker->notice());
}

} // namespace wl::test
