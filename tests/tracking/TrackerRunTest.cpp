/*
 * Exercises how a tracking run starts and what its end leaves behind. The fixture opens three apps
 * and builds a tracker with no project running, so each test issues its own start, moves simulated
 * time forward and then stops. The checks read the sessions in the store, the summary or notice
 * offered afterwards, and the list of declined apps. Times are written as offsets in seconds from
 * at(0), the moment the test begins.
 */
#include "TrackerFixture.h"

namespace wl::test {
namespace {

class RunTest : public TrackerTest
{
protected:
    void SetUp() override
    {
        open(photoshop);
        open(keynote);
        open(notes);
        activate(photoshop);
        makeTracker();
    }
};

TEST_F(RunTest, aSittingSpansSeveralRunsAndItsSummaryListsTheBiggestFirst)
{
    // The sitting holds 120 s of poster followed by 30 s of quarterly. The stopped project is the
    // one that ran last, even though it comes second in the summary for having less time.
    tracker->start(poster, photoshop.bundleID);
    EXPECT_EQ(tracker->sittingStart(), at(0));
    pass(120);
    activate(keynote);
    tracker->start(quarterly, keynote.bundleID);
    EXPECT_EQ(tracker->sittingStart(), at(0)); // a start while another project runs keeps the sitting
    pass(30);
    tracker->stop(Tracker::StopMode::user);

    ASSERT_TRUE(tracker->summary());
    const RunSummary summary = *tracker->summary();
    EXPECT_EQ(summary.stoppedProject, quarterly);
    ASSERT_EQ(summary.lines.size(), 2);
    EXPECT_EQ(summary.lines.at(0).projectID, poster);
    EXPECT_DOUBLE_EQ(summary.lines.at(0).sitting, 120);
    EXPECT_DOUBLE_EQ(summary.lines.at(1).sitting, 30);
    EXPECT_DOUBLE_EQ(summary.lines.at(1).today, 30);
    EXPECT_FALSE(tracker->activeProjectID());
    EXPECT_TRUE(tracker->declined().contains(keynote.bundleID));
}

TEST_F(RunTest, aStopWithNothingCountedShowsTheStoppedNotice)
{
    tracker->start(poster, photoshop.bundleID);
    // No time passes between start and stop, so there is nothing to sum up and the notice takes
    // the summary's place.
    tracker->stop(Tracker::StopMode::tracker);
    EXPECT_FALSE(tracker->summary());
    ASSERT_TRUE(tracker->notice());
    EXPECT_EQ(tracker->notice()->project, QStringLiteral("Poster"));
    EXPECT_EQ(tracker->notice()->color, 1);
    EXPECT_EQ(tracker->notice()->detail, QStringLiteral("Stopped"));
    EXPECT_FALSE(tracker->declined().contains(photoshop.bundleID));
}

TEST_F(RunTest, aSilentStopShowsNothingAndDeclinesNothing)
{
    tracker->start(poster, photoshop.bundleID);
    pass(60);
    // Time was counted, so it is the silent mode that holds back the summary; the session itself
    // stays in the store.
    tracker->stop(Tracker::StopMode::silent);
    EXPECT_FALSE(tracker->summary());
    EXPECT_FALSE(tracker->notice());
    EXPECT_TRUE(tracker->declined().isEmpty());
    EXPECT_EQ(sessions().size(), 1);
}

TEST_F(RunTest, aStopWithAnEarlierEndTrimsOnlyWhatThisRunCounted)
{
    const Session earlier = addSession(poster, at(-3600), 600);
    tracker->start(poster, photoshop.bundleID);
    pass(20 * 60);
    // Added by hand (or received from another computer) inside the span that is taken back.
    const Session added = addSession(poster, at(15 * 60), 120, QStringLiteral("manual"));
    activate(notes);
    pass(60);
    activate(photoshop);
    pass(5 * 60);

    // The run counted 0 to 1200 s and, after a minute in another app, 1260 to 1560 s. Ending it at
    // 600 s shortens the first session and removes the second. The manual session at 900 s stays
    // because this run did not count it, so the sitting is 600 + 120 = 720 s, without the 600 s
    // from before the start.
    tracker->stop(Tracker::StopMode::user, at(10 * 60));
    const QList<Session> left = sessionsOf(poster);
    ASSERT_EQ(left.size(), 3);
    EXPECT_EQ(left.at(0), earlier);
    EXPECT_EQ(left.at(1).start, at(0));
    EXPECT_EQ(left.at(1).end, at(10 * 60));
    EXPECT_EQ(left.at(2), added);
    ASSERT_TRUE(tracker->summary());
    EXPECT_DOUBLE_EQ(tracker->summary()->lines.at(0).sitting, 10 * 60 + 120);
}

TEST_F(RunTest, aProjectThatIsGoneOrArchivedDoesNotStart)
{
    // The edit archives by position, so this relies on poster being the first project in the
    // fixture's database. The second start uses a fresh id that no project has.
    edit([&](Database &db) { db.projects[0].archived = true; });
    tracker->start(poster, photoshop.bundleID);
    tracker->start(QUuid::createUuid(), photoshop.bundleID);
    pass(30);
    EXPECT_FALSE(tracker->activeProjectID());
    EXPECT_TRUE(sessions().isEmpty());
}

TEST_F(RunTest, startLearnsThePlaceOpenInTheFrontWorkApp)
{
    const Place folderPlace = Place::folder(QStringLiteral("/work/poster"));
    // The open places have to be known before the start, because the test expects the start itself
    // to record the folder's key on the project.
    tracker->setOpenPlaces({{photoshop.bundleID, folderPlace}});
    tracker->start(poster, photoshop.bundleID);
    EXPECT_TRUE(store->db().projects.at(0).knownAs.contains(folderPlace.key()));
}

} // namespace
} // namespace wl::test
