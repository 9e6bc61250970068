/*
 * Checks what becomes of a run when its work app quits while helper apps of the same project are
 * still open. The tracker goes on counting and asks whether the user is still working; the answer
 * either sets when the next check-in comes or ends the run at a certain moment, and the last
 * helper closing ends it as well. Each test begins with Poster 60 seconds into a run in Photoshop,
 * so a quit made at once happens at at(60). The later tests cover relaunching soon after a stop,
 * browsers as helpers, and declines that last until the app quits.
 */
#include "TrackerFixture.h"

namespace wl::test {
namespace {

// Poster is worked on in Photoshop, with Notes and Preview as helpers.
class HelpersTest : public TrackerTest
{
protected:
    // Preview gets a helper rule but is not opened, so Notes is the only open helper until a test
    // opens Preview too. Photoshop is given to start as the run's app, and its quitting is what
    // begins a helper run.
    void SetUp() override
    {
        addRule(poster, notes, AppRole::Helper);
        addRule(poster, preview, AppRole::Helper);
        open(photoshop);
        open(notes);
        activate(photoshop);
        makeTracker();
        tracker->start(poster, photoshop.bundleID);
        pass(60);
    }

    void quitPhotoshop() { sim.workspace.terminate(photoshop.bundleID); }
    // Gives an empty text when no question is up, so a comparison fails with a readable message
    // instead of reading an empty optional.
    QString question() const { return tracker->stillWorking() ? tracker->stillWorking()->detail : QString(); }
};

TEST_F(HelpersTest, theWorkAppQuittingWithHelpersOpenAsksAndGoesOn)
{
    open(preview);
    quitPhotoshop();
    EXPECT_EQ(question(), QStringLiteral("Photoshop closed, but Notes and Preview are still open."));
    EXPECT_EQ(tracker->activeProjectID(), poster);
    EXPECT_FALSE(tracker->stillWorking()->checkIn);
    EXPECT_EQ(tracker->stillWorking()->since, at(60));

    // A helper closing while another stays open asks again about the same span.
    clock.advance(20);
    // Preview closes at 80 s, yet since stays at 60: the question still covers everything from
    // Photoshop's quit on.
    sim.workspace.terminate(preview.bundleID);
    EXPECT_EQ(question(), QStringLiteral("Preview closed. Notes is still open."));
    EXPECT_EQ(tracker->stillWorking()->since, at(60));
}

TEST_F(HelpersTest, oneHelperOpenIsNamedAlone)
{
    quitPhotoshop();
    EXPECT_EQ(question(), QStringLiteral("Photoshop closed, but Notes is still open."));
}

TEST_F(HelpersTest, theLastHelperClosingStopsAtTheQuestionOrAtTheQuit)
{
    quitPhotoshop();
    activate(notes);
    // This minute in Notes was never confirmed. When Notes closes it is dropped, and Poster's time
    // ends at 60, when Photoshop quit.
    pass(60);
    sim.workspace.terminate(notes.bundleID); // the question is still up
    EXPECT_FALSE(tracker->activeProjectID());
    EXPECT_EQ(sessionsOf(poster).last().end, at(60));
    ASSERT_TRUE(tracker->summary());
    ASSERT_TRUE(tracker->restartable());
    // The restart is offered for the app the run was started in, not for the helper whose closing
    // ended it.
    EXPECT_EQ(tracker->restartable()->app, photoshop.bundleID);
}

TEST_F(HelpersTest, theLastHelperClosingAfterAnAnswerStopsAtThatMoment)
{
    quitPhotoshop();
    activate(notes);
    // Code 0 confirms that the work goes on, so the minute in Notes that follows is kept: 60 + 60
    // gives the end at 120.
    tracker->answerStillWorking(0);
    pass(60);
    sim.workspace.terminate(notes.bundleID);
    EXPECT_FALSE(tracker->activeProjectID());
    EXPECT_EQ(sessionsOf(poster).last().end, at(120));
}

TEST_F(HelpersTest, theWorkAppComingBackEndsTheHelperRunWithoutAStop)
{
    quitPhotoshop();
    open(photoshop);
    EXPECT_FALSE(tracker->helperRun());
    EXPECT_FALSE(tracker->stillWorking());
    EXPECT_EQ(tracker->activeProjectID(), poster);
    EXPECT_FALSE(tracker->summary());
    EXPECT_EQ(tracker->runApp(), photoshop.bundleID);
}

TEST_F(HelpersTest, anotherProjectsWorkAppLaunchingStopsTheHelperRun)
{
    quitPhotoshop();
    tracker->answerStillWorking(0);
    activate(keynote); // launched and in front
    EXPECT_FALSE(tracker->activeProjectID());
    ASSERT_TRUE(tracker->summary());
    EXPECT_EQ(tracker->prompt()->bundleID, keynote.bundleID);
}

TEST_F(HelpersTest, checkInsComeAtTheIntervalTheAnswersSet)
{
    // With code 0 the wait depends on the helpers open at the answer: 120 s with one, 900 s with
    // two, and 120 s again when one of two has closed. Code 1 puts the next question off for ten
    // minutes, 600 s.
    const struct {
        bool secondHelper;
        bool closeOne;
        int code;
        int interval;
    } cases[] = {{false, false, 0, 120}, {true, false, 0, 900}, {true, true, 0, 120}, {false, false, 1, 600}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.interval);
        open(photoshop);
        activate(photoshop);
        tracker->start(poster, photoshop.bundleID);
        // Preview is left open at the end of the second case and closed by the third, so the
        // fourth has Notes as its only helper again. A new order of the cases would change which
        // helpers are open.
        if (c.secondHelper) {
            open(preview);
        }
        quitPhotoshop();
        if (c.closeOne) {
            sim.workspace.terminate(preview.bundleID);
        }
        activate(notes);
        const QDateTime answered = clock.now();
        tracker->answerStillWorking(c.code);
        EXPECT_EQ(tracker->notice()->detail, c.code == 1 ? QStringLiteral("Asking again in 10 minutes")
                                                         : QStringLiteral("Still counting"));
        // Stops one tick short, so the check-in may not come early. For 120 s that means silence
        // up to 115 and the question at 120.
        pass(c.interval - 5);
        EXPECT_FALSE(tracker->stillWorking());
        pass(5);
        ASSERT_TRUE(tracker->stillWorking());
        EXPECT_TRUE(tracker->stillWorking()->checkIn);
        EXPECT_EQ(tracker->stillWorking()->since, answered);
        tracker->stop(Tracker::StopMode::silent);
        open(notes);
    }
}

TEST_F(HelpersTest, aCheckInNamesTheHelperInFrontAndAtLeastOneMinute)
{
    quitPhotoshop();
    activate(notes);
    tracker->answerStillWorking(1);
    pass(600);
    ASSERT_TRUE(tracker->stillWorking());
    // The check-in comes before the tick's own counting: it reports what was counted until then.
    EXPECT_EQ(question(),
              QStringLiteral("Photoshop is closed, and you've been in Notes for 9 min. Was that for this project?"));
    // 595 s is 9 minutes and 55 seconds, and the text rounds down to 9.
    EXPECT_DOUBLE_EQ(tracker->stillWorking()->counted, 595);

    // Begins a new span of 120 s, as one helper is open. All of it passes in Mail, yet the text
    // still names Notes and says 1 min.
    tracker->answerStillWorking(0);
    activate(mail); // nothing is counted in an app outside the project
    pass(120);
    EXPECT_EQ(question(),
              QStringLiteral("Photoshop is closed, and you've been in Notes for 1 min. Was that for this project?"));
}

TEST_F(HelpersTest, stopAnswersTrimToTheirMoment)
{
    // Stop and count keeps the time up to the check-in; stop and skip drops everything it asked about.
    for (const int code : {2, 3}) {
        SCOPED_TRACE(code);
        open(photoshop);
        activate(photoshop);
        tracker->start(poster, photoshop.bundleID);
        pass(60);
        quitPhotoshop();
        activate(notes);
        const QDateTime quit = clock.now();
        // Answered at the moment of the quit, so the span asked about next begins there, and the
        // check-in comes 120 s later.
        tracker->answerStillWorking(0);
        pass(120);
        ASSERT_TRUE(tracker->stillWorking());
        const QDateTime asked = tracker->stillWorking()->asked;
        // A quarter of an hour goes by with the question unanswered, and neither answer keeps it.
        // Code 2 ends the session 120 s after the quit, code 3 at the quit itself.
        pass(15 * 60);
        tracker->answerStillWorking(code);
        EXPECT_FALSE(tracker->activeProjectID());
        EXPECT_EQ(sessionsOf(poster).last().end, code == 2 ? asked : quit);
        EXPECT_EQ(tracker->restartable()->at, code == 2 ? asked : quit);
    }
}

TEST_F(HelpersTest, aRelaunchWithinAMinuteResumesTheSitting)
{
    sim.workspace.terminate(notes.bundleID);
    quitPhotoshop(); // no helper open: the run stops
    EXPECT_FALSE(tracker->activeProjectID());
    // 59 s is just inside the limit, the 60 s further down just outside it. The resumed sitting
    // keeps its first start at 0, although the run had stopped at 60 s.
    clock.advance(59);
    open(photoshop);
    EXPECT_EQ(tracker->activeProjectID(), poster);
    EXPECT_EQ(tracker->sittingStart(), at(0));

    quitPhotoshop();
    clock.advance(60);
    open(photoshop);
    EXPECT_FALSE(tracker->activeProjectID());
}

TEST_F(HelpersTest, aRelaunchWhileAnotherProjectCountsResumesNothing)
{
    sim.workspace.terminate(notes.bundleID);
    quitPhotoshop();
    open(keynote);
    activate(keynote);
    tracker->start(quarterly, keynote.bundleID);
    // Ten seconds would be soon enough to resume Poster, so only Quarterly's run stands in the
    // way.
    clock.advance(10);
    open(photoshop);
    EXPECT_EQ(tracker->activeProjectID(), quarterly);
}

TEST_F(HelpersTest, aBrowserHelperCountsOnlyWithSitesOpenInIt)
{
    sim.workspace.terminate(notes.bundleID);
    addRule(poster, chrome, AppRole::Helper);
    open(chrome);
    tabs.tabs.insert(chrome.bundleID, {QStringLiteral("news.example"), QStringLiteral("www.figma.com")});
    EXPECT_TRUE(tracker->openHelpers(poster, QString()).isEmpty()); // no sites: never a helper
    // The last rule is the one just added for Chrome.
    edit([&](Database &db) { db.rules.last().sites = {QStringLiteral("figma.com")}; });
    // Replaces the earlier list of tabs. One of the two hosts is a site of the rule, and the
    // helper is named by that site and its browser.
    tabs.tabs.insert(chrome.bundleID, {QStringLiteral("news.example"), QStringLiteral("figma.com")});
    EXPECT_EQ(tracker->openHelpers(poster, QString()), QStringList {QStringLiteral("figma.com in Chrome")});
}

TEST_F(HelpersTest, aQuitOfAnUnrelatedAppOnlyForgetsItsDecline)
{
    open(mail);
    tracker->stop(Tracker::StopMode::silent);
    tracker->start(poster, mail.bundleID);
    // A stop by the user declines the app the run was started in, here Mail, although no rule ties
    // Mail to Poster.
    tracker->stop(Tracker::StopMode::user);
    EXPECT_TRUE(tracker->declined().contains(mail.bundleID));
    tracker->start(poster, photoshop.bundleID);
    sim.workspace.terminate(mail.bundleID);
    EXPECT_FALSE(tracker->declined().contains(mail.bundleID));
    EXPECT_EQ(tracker->activeProjectID(), poster);
    EXPECT_FALSE(tracker->stillWorking());
}

} // namespace
} // namespace wl::test
