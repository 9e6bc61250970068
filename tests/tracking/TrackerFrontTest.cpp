/*
 * Checks how the tracker reacts when another app comes to the front: which app it remembers, which
 * trips lead to an app suggestion, when it raises the start prompt or starts without asking, and
 * when a project coming back is offered a new round. The tests drive it through the sim workspace,
 * with pass in between to let seconds go by. Asking first is the default, so SetUp already leaves
 * a prompt for Photoshop behind. Tests about a running project call start themselves instead of
 * answering it.
 */
#include "TrackerFixture.h"

#include "platform/Settings.h"

namespace wl::test {
namespace {

class FrontTest : public TrackerTest
{
protected:
    void SetUp() override
    {
        for (const RunningApp &app : {photoshop, keynote, notes, mail, finder, chrome}) {
            open(app);
        }
        activate(photoshop);
        makeTracker();
    }

    // From the project's app to another app for some seconds, and back.
    void trip(const RunningApp &app, double seconds, const RunningApp &back)
    {
        // Only pass moves the clock, so the trip lasts exactly the given seconds, from one
        // activation to the other.
        activate(app);
        pass(seconds);
        activate(back);
    }
};

TEST_F(FrontTest, theProgramItselfNeverBecomesTheFrontApp)
{
    const RunningApp self {knownApps::ownBundleID(), QStringLiteral("Worklark"), 1, true};
    activate(notes);
    activate(self);
    EXPECT_EQ(tracker->frontBundleID(), notes.bundleID);
}

TEST_F(FrontTest, anotherAppDropsThePendingSwitchQuestionAndItsPlace)
{
    tracker->start(poster, photoshop.bundleID);
    const Place place = Place::folder(QStringLiteral("/work/unknown"));
    tracker->setOpenPlaces({{photoshop.bundleID, place}});
    tracker->setSwitchPrompt(SwitchPrompt {InstalledApp {photoshop.bundleID, photoshop.name, {}}, place, at(0), {}});
    // Photoshop is the app the question is about, so its own activation must leave the card up.
    activate(photoshop);
    EXPECT_TRUE(tracker->switchPrompt());
    activate(notes);
    EXPECT_FALSE(tracker->switchPrompt());
    EXPECT_FALSE(tracker->openPlaces().contains(photoshop.bundleID));
}

TEST_F(FrontTest, threeTripsOfThreeSecondsOrMoreOfferTheApp)
{
    tracker->start(poster, photoshop.bundleID);
    trip(notes, 2, photoshop); // too short
    trip(notes, 3, photoshop);
    activate(notes); // on to a third app: no trip
    activate(mail);
    pass(5);
    activate(photoshop);
    trip(notes, 4, finder); // back to the file manager ends a trip too
    // Two trips count so far, the one of 3 s and the one of 4 s that ended in Finder. The next is
    // the third.
    EXPECT_FALSE(tracker->appSuggestion());
    activate(photoshop);
    trip(notes, 3, photoshop);
    ASSERT_TRUE(tracker->appSuggestion());
    EXPECT_EQ(tracker->appSuggestion()->projectID, poster);
    EXPECT_EQ(tracker->appSuggestion()->app.bundleID, notes.bundleID);
    EXPECT_EQ(tracker->appSuggestion()->app.name, QStringLiteral("Notes"));
    EXPECT_EQ(tracker->appSuggestion()->with, QStringLiteral("Photoshop"));

    tracker->setAppSuggestion(std::nullopt);
    // Three good trips would be enough for an offer, so only the memory of the earlier one can
    // hold it back.
    for (int index = 0; index < 3; ++index) {
        trip(notes, 3, photoshop);
    }
    EXPECT_FALSE(tracker->appSuggestion()); // already offered in this run
}

TEST_F(FrontTest, tripsOlderThanTenMinutesAndAppsThatMayNotBeSuggestedDoNotCount)
{
    tracker->start(poster, photoshop.bundleID);
    trip(notes, 3, photoshop);
    // The first trip comes back at 3 s and this wait ends at 598, so the next two come back at 601
    // and 604. At 604 the first is more than 600 s old and two remain.
    pass(595);
    trip(notes, 3, photoshop);
    trip(notes, 3, photoshop); // the first came back 601 s before this one
    EXPECT_FALSE(tracker->appSuggestion());

    for (int index = 0; index < 3; ++index) {
        trip(chrome, 3, photoshop); // a browser
    }
    EXPECT_FALSE(tracker->appSuggestion());

    // The same list that declineSuggestion writes to, filled by hand here.
    edit([&](Database &db) { db.projects[0].declinedApps.append(mail.bundleID); });
    for (int index = 0; index < 3; ++index) {
        trip(mail, 3, photoshop);
    }
    EXPECT_FALSE(tracker->appSuggestion());
}

TEST_F(FrontTest, theStartQuestion)
{
    // Asked by default, even with one candidate.
    activate(notes);
    // Photoshop was in front already, so the test steps out to Notes and back to make its arrival
    // a change of front app.
    activate(photoshop);
    ASSERT_TRUE(tracker->prompt());
    EXPECT_EQ(tracker->prompt()->bundleID, photoshop.bundleID);
    EXPECT_EQ(tracker->prompt()->name, QStringLiteral("Photoshop"));
    tracker->answerPrompt(std::nullopt); // "Not now"
    activate(notes);
    activate(photoshop);
    EXPECT_FALSE(tracker->prompt()); // declined until it quits
    // Quitting is what clears the decline. Photoshop has to be opened again before it can come to
    // the front.
    sim.workspace.terminate(photoshop.bundleID);
    open(photoshop);
    activate(photoshop);
    EXPECT_TRUE(tracker->prompt());
    tracker->setPrompt(std::nullopt);

    // Apps no project uses are asked about only when they are on the always-ask list.
    activate(mail);
    EXPECT_FALSE(tracker->prompt());
    edit([&](Database &db) { db.preferences.alwaysAsk.append(AlwaysAskApp {mail.bundleID, mail.name}); });
    activate(notes);
    activate(mail);
    EXPECT_TRUE(tracker->prompt());
}

TEST_F(FrontTest, withoutAskingOneCandidateOrTheFittingPlaceStartsAtOnce)
{
    edit([&](Database &db) { db.preferences.askBeforeStarting = false; });
    tracker->setPrompt(std::nullopt); // raised at launch, when asking was still on
    activate(notes);
    activate(photoshop);
    EXPECT_EQ(tracker->activeProjectID(), poster);
    EXPECT_EQ(tracker->runApp(), photoshop.bundleID);
    // A stop by the user would mark Photoshop as declined and keep the next activations from
    // asking. The silent stop leaves no such mark.
    tracker->stop(Tracker::StopMode::silent);

    addRule(quarterly, photoshop, AppRole::Work);
    activate(notes);
    activate(photoshop);
    EXPECT_FALSE(tracker->activeProjectID());
    EXPECT_TRUE(tracker->prompt()); // two candidates, no fitting place
    tracker->setPrompt(std::nullopt);

    const Place place = Place::folder(QStringLiteral("/work/quarterly"));
    // Photoshop is still a work app of both projects. The place open in it belongs to Quarterly,
    // and that settles the choice without a question.
    store->learnPlace(place, quarterly);
    tracker->setOpenPlaces({{photoshop.bundleID, place}});
    activate(notes);
    activate(photoshop);
    EXPECT_EQ(tracker->activeProjectID(), quarterly);
}

TEST_F(FrontTest, aProjectBackAfterTwoDaysOffersANewRoundOncePerBreak)
{
    // An hour of work that ended two days and one minute before the clock's start: the start lies
    // 3600 s further back than the end. The break is just long enough, and the offer below reports
    // it as 2.
    addSession(poster, at(-2 * 86400 - 60 - 3600), 3600);
    tracker->start(poster, photoshop.bundleID);
    ASSERT_TRUE(tracker->roundAsk());
    EXPECT_EQ(*tracker->roundAsk(), (RoundAsk {poster, 2, at(0), 1}));
    // The offer leaves a mark in the settings under the project's id.
    EXPECT_TRUE(settings->contains(QStringLiteral("roundAsked.") + uuidText(poster)));

    tracker->setRoundAsk(std::nullopt);
    tracker->stop(Tracker::StopMode::silent);
    tracker->start(poster, photoshop.bundleID);
    EXPECT_FALSE(tracker->roundAsk()); // the same break is asked about once
}

TEST_F(FrontTest, noRoundOfferForAShortBreakOrLittleWork)
{
    // Each case fails one condition only: 47 hours is too short a break although an hour was
    // worked, and 59 minutes is too little work although the break lasted three days.
    const struct {
        double endedAgo;
        double seconds;
    } cases[] = {{47 * 3600, 3600}, {3 * 86400, 59 * 60}};
    for (const auto &c : cases) {
        // A new project for each case, so the sessions of one cannot count as work or as a break
        // in the other.
        const QUuid project = addProject(QStringLiteral("Case"));
        addSession(project, at(-c.endedAgo - c.seconds), c.seconds);
        tracker->start(project);
        EXPECT_FALSE(tracker->roundAsk()) << c.endedAgo << " " << c.seconds;
        tracker->stop(Tracker::StopMode::silent);
    }
}

} // namespace
} // namespace wl::test
