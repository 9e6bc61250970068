/*
 * Checks how the tracker handles counted work whose phase it can only guess. Sessions in an app
 * that tells no phase are gathered as guessed; when the user stops the run, the summary asks for
 * their phase if they come to a minute or more, and the answer is written into those sessions.
 * Work in one of the phase's apps, or a phase chosen by hand, makes the phase known and leaves
 * nothing to ask.
 */
#include "TrackerFixture.h"

namespace wl::test {
namespace {

// Poster uses one phase, Layout, done in Illustrator; Photoshop tells no phase.
class PhaseTest : public TrackerTest
{
protected:
    void SetUp() override
    {
        addRule(poster, illustrator, AppRole::Work);
        edit([&](Database &db) {
            Phase phase;
            phase.id = layout;
            phase.name = QStringLiteral("Layout");
            phase.apps = {PhaseApp {illustrator.bundleID, illustrator.name, AppRole::Work, {}}};
            db.phases.append(phase);
            // The project refers to the phase by its id, so this entry and the one in db.phases
            // must carry the same layout id.
            db.projects[0].phases = {ProjectPhase {layout, 0}};
        });
        for (const RunningApp &app : {photoshop, illustrator, notes}) {
            open(app);
        }
        activate(photoshop);
        makeTracker();
        tracker->start(poster, photoshop.bundleID);
    }

    // Work in the app for a while, then step out so the session closes.
    void workIn(const RunningApp &app, double seconds)
    {
        activate(app);
        pass(seconds);
        // Notes has no rule in this test, so stepping into it ends the counting for Poster.
        activate(notes);
        pass(5);
    }

    const QUuid layout = QUuid::createUuid();
    const RunningApp illustrator {QStringLiteral("com.adobe.illustrator"), QStringLiteral("Illustrator"), 140, true};
};

TEST_F(PhaseTest, aMinuteOfGuessedWorkAsksForThePhase)
{
    // Three sessions of 20 s make exactly the 60 s needed.
    for (int index = 0; index < 3; ++index) {
        workIn(photoshop, 20);
    }
    EXPECT_EQ(tracker->guessed().size(), 3);
    tracker->stop(Tracker::StopMode::user);
    ASSERT_TRUE(tracker->summary());
    ASSERT_TRUE(tracker->summary()->phaseAsk);
    EXPECT_DOUBLE_EQ(tracker->summary()->phaseAsk->seconds, 60);
    EXPECT_EQ(tracker->summary()->phaseAsk->sessions, (QList<QUuid> {sessions().at(0).id, sessions().at(1).id,
                                                                       sessions().at(2).id}));

    tracker->answerPhase(layout);
    EXPECT_EQ(tracker->summary()->phaseAsk->answer, layout);
    EXPECT_EQ(store->db().projects.at(0).currentPhaseID, layout);
    for (const Session &session : sessions()) {
        EXPECT_EQ(session.phaseID, layout);
    }
}

TEST_F(PhaseTest, lessThanAMinuteAsksNothing)
{
    // 3 × 19 = 57 s, just below the minute.
    for (int index = 0; index < 3; ++index) {
        workIn(photoshop, 19);
    }
    tracker->stop(Tracker::StopMode::user);
    ASSERT_TRUE(tracker->summary());
    EXPECT_FALSE(tracker->summary()->phaseAsk);
}

TEST_F(PhaseTest, aPhaseAppOrAChosenPhaseMakesThePhaseKnown)
{
    // This minute alone would be enough for the question. The 20 s in Illustrator, an app of
    // Layout, are what keep it away.
    workIn(photoshop, 60);
    workIn(illustrator, 20);
    EXPECT_TRUE(tracker->phaseKnown());
    tracker->stop(Tracker::StopMode::user);
    EXPECT_FALSE(tracker->summary()->phaseAsk);

    tracker->start(poster, photoshop.bundleID);
    workIn(photoshop, 60);
    // Choosing the phase also reaches back: the session already closed gets it, and the list of
    // guessed ones is emptied.
    tracker->setPhase(layout);
    EXPECT_TRUE(tracker->guessed().isEmpty());
    EXPECT_EQ(sessions().last().phaseID, layout);
    tracker->stop(Tracker::StopMode::user);
    EXPECT_FALSE(tracker->summary()->phaseAsk);
}

} // namespace
} // namespace wl::test
