/*
 * Checks how the store appends feedback rounds and splits a project's counted time among them.
 * Each test fills a project through the fixture, calls the store and reads the stored result back.
 */
#include "StoreFixture.h"

using namespace wl;

namespace {

class StoreRoundsTest : public test::StoreFixture
{
};

} // namespace

TEST_F(StoreRoundsTest, newRoundsAreNumberedByCountWhateverTheyAreCalled)
{
    const Project project = makeProject(QStringLiteral("P"), [](Project &p) {
        p.rounds = {FeedbackRound{QUuid::createUuid(), QStringLiteral("Renamed"), at(1, 9)}};
    });
    // Closes the setup's undo step, so that the round added next is counted on its own.
    endTurn();
    const qsizetype steps = undoSteps();
    store().addFeedbackRound(project.id, at(2, 9));
    endTurn();
    EXPECT_EQ(undoSteps(), steps + 1);
    const QList<FeedbackRound> rounds = store().project(project.id)->rounds;
    ASSERT_EQ(rounds.size(), 2);
    // The number is the round count plus one: one stored round, even though it is called
    // "Renamed", gives 2.
    EXPECT_EQ(rounds.last().name, QStringLiteral("Feedback round 2"));
    EXPECT_EQ(rounds.last().start, at(2, 9));
    EXPECT_NE(rounds.last().id, rounds.first().id);

    const quint64 revision = store().revision();
    store().addFeedbackRound(QUuid::createUuid(), at(2, 9));
    EXPECT_EQ(store().revision(), revision);
}

TEST_F(StoreRoundsTest, figuresReadTheStoredSessions)
{
    const Project project = makeProject(QStringLiteral("P"));
    makeSession(project.id, at(2, 9), at(2, 11));
    store().addFeedbackRound(project.id, at(2, 10));
    // The round starts halfway through the session, which splits its 7200 seconds into 3600 before
    // and 3600 after.
    EXPECT_EQ(store().timeByRound(*store().project(project.id)),
              (QList<RoundTime>{{QStringLiteral("Edit"), 3600}, {QStringLiteral("Feedback round 1"), 3600}}));
    makeSession(project.id, at(3, 9), at(3, 10));
    EXPECT_EQ(store().roundDays(project.id, 6), (QList<DayTime>{{at(3, 9), 3600}}));
    EXPECT_TRUE(store().roundDays(QUuid::createUuid(), 6).isEmpty());
}
