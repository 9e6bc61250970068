/*
 * Checks how the tracker follows the place shown by the app in front, be it a folder, a new file
 * or an editor's project. A test puts a place into places, and evaluate or a tick reads it through
 * the fixture's reader. Usually the tracker acts only when the place has stood for the switch
 * delay: it names it in a notice, switches to the project that knows it, or asks. Time is then
 * counted from the moment the place appeared, so sessions are split at that moment or moved whole.
 * What a project has learned is kept in the store, while open and ignored places are kept in the
 * tracker.
 */
#include "TrackerFixture.h"

#include "platform/Log.h"

namespace wl::test {
namespace {

class PlacesTest : public TrackerTest
{
protected:
    void SetUp() override
    {
        open(photoshop);
        open(notes);
        activate(photoshop);
        makeTracker();
        // Set after makeTracker, so lines logged while the tracker is being made are not caught.
        previousSink = setLogSink([this](const QString &line) { logged.append(line); });
    }
    // The sink above captures this test object, so it has to be taken out before the object is
    // destroyed.
    void TearDown() override { setLogSink(previousSink); }

    // What the front app shows from now on, read at once.
    void show(const std::optional<Place> &place, const std::optional<QString> &label = std::nullopt)
    {
        // Stored under Photoshop, so it is read only while Photoshop is the app in front. The
        // clock does not move here: a place that is new starts its delay at this moment.
        places.insert(photoshop.bundleID, {place, label});
        tracker->evaluate(clock.now());
    }

    const Place posterFolder = Place::folder(QStringLiteral("/work/poster"));
    const Place quarterlyFolder = Place::folder(QStringLiteral("/work/quarterly"));
    const Place unknownFolder = Place::folder(QStringLiteral("/work/clients/new"));
    QStringList logged;
    LogSink previousSink;
};

TEST_F(PlacesTest, aPlaceActsOnlyAfterTheSwitchDelay)
{
    store->learnPlace(posterFolder, poster);
    tracker->start(poster, photoshop.bundleID);
    show(posterFolder, QStringLiteral("a.psd"));
    // 9.9 s is just short of the ten seconds a place has to stand here, and the 0.1 s below
    // completes them.
    clock.advance(9.9);
    show(posterFolder, QStringLiteral("a.psd"));
    EXPECT_FALSE(tracker->notice());
    clock.advance(0.1);
    show(posterFolder, QStringLiteral("a.psd"));
    ASSERT_TRUE(tracker->notice()); // a place of the running project: only a notice naming it
    EXPECT_EQ(tracker->notice()->detail, QStringLiteral("a.psd"));
    EXPECT_EQ(tracker->openPlaces().value(photoshop.bundleID), posterFolder);

    // Another document open for four seconds and closed again switches nothing.
    tracker->setNotice(std::nullopt);
    show(unknownFolder, QStringLiteral("b.psd"));
    clock.advance(4);
    show(posterFolder, QStringLiteral("a.psd"));
    // The folder has its full ten seconds again, but it is the place already open, so not even a
    // new notice comes.
    clock.advance(10);
    show(posterFolder, QStringLiteral("a.psd"));
    EXPECT_FALSE(tracker->switchPrompt());
    EXPECT_FALSE(tracker->notice());
    EXPECT_EQ(tracker->activeProjectID(), poster);
}

TEST_F(PlacesTest, shortSwitchDelaysWaitOneAndAHalfSeconds)
{
    // A delay of 0 does not mean at once: the place still has to stand for 1.5 s, so 1.4 is too
    // early and another 0.1 is enough.
    edit([](Database &db) { db.preferences.switchDelay = 0; });
    tracker->start(poster, photoshop.bundleID);
    show(unknownFolder);
    clock.advance(1.4);
    show(unknownFolder);
    EXPECT_FALSE(tracker->switchPrompt());
    clock.advance(0.1);
    show(unknownFolder);
    EXPECT_TRUE(tracker->switchPrompt());
}

TEST_F(PlacesTest, aFolderOfAnotherProjectSwitchesFromTheMomentItAppeared)
{
    store->learnPlace(quarterlyFolder, quarterly);
    tracker->start(poster, photoshop.bundleID);
    pass(100);
    // The folder appears at 100 s and has settled at 110. The switch is dated back, so Poster ends
    // at 100 and Quarterly already has the ten seconds of waiting.
    show(quarterlyFolder, QStringLiteral("cut.psd"));
    pass(10); // the tick reads the place again; it has settled

    EXPECT_EQ(tracker->activeProjectID(), quarterly);
    ASSERT_EQ(sessions().size(), 2);
    EXPECT_EQ(sessions().at(0).projectID, poster);
    EXPECT_EQ(sessions().at(0).end, at(100));
    EXPECT_EQ(sessions().at(1).projectID, quarterly);
    EXPECT_EQ(sessions().at(1).start, at(100));
    EXPECT_EQ(sessions().at(1).end, at(110));
    ASSERT_TRUE(tracker->notice());
    EXPECT_EQ(tracker->notice()->project, QStringLiteral("Quarterly"));
    EXPECT_EQ(tracker->notice()->detail, QStringLiteral("Recognised cut.psd"));
    ASSERT_TRUE(tracker->notice()->correction);
    EXPECT_EQ(tracker->notice()->correction->since, at(100));
    EXPECT_TRUE(logged.contains(QStringLiteral("folder(\"/work/quarterly\") is Quarterly's: switching from Poster")));
    // The app the place was recognised in became one of Quarterly's work apps.
    EXPECT_TRUE(tracker->isFrontWorkApp(quarterly));
}

TEST_F(PlacesTest, theFewSecondsInAnAppBeforeItsPlaceSwitchesAreDroppedLikeAnyShortSession)
{
    // Without this rule Poster would not go on in Notes, and there would be no short stretch to
    // drop.
    addRule(poster, notes, AppRole::Work);
    store->learnPlace(quarterlyFolder, quarterly);
    tracker->start(poster, photoshop.bundleID);
    pass(100);
    activate(notes); // Poster goes on in Notes from here
    pass(5);
    // Brings the clock to 107 s, where the place appears. Poster would have 7 s in Notes, from 100
    // to 107, too few for a session of its own. So Poster ends at 100, Quarterly begins at 107,
    // and the seconds between count to neither.
    clock.advance(2);
    places.insert(notes.bundleID, {quarterlyFolder, QStringLiteral("plan.txt")});
    tracker->evaluate(clock.now());
    pass(10);

    ASSERT_EQ(tracker->activeProjectID(), quarterly);
    ASSERT_EQ(sessions().size(), 2);
    EXPECT_EQ(sessions().at(0).projectID, poster);
    EXPECT_EQ(sessions().at(0).end, at(100));
    EXPECT_EQ(sessions().at(1).projectID, quarterly);
    EXPECT_EQ(sessions().at(1).bundleID, notes.bundleID);
    EXPECT_EQ(sessions().at(1).start, at(107));
}

TEST_F(PlacesTest, aNearbyFolderIsTheSameWorkOnlyWhileNoOtherProjectHoldsIt)
{
    // Client folders side by side under one work folder, the common layout.
    const QString work = QStringLiteral("/srv/Work/");
    enum class Holder { nobody, poster, quarterly };
    struct Case {
        const char *what;
        QString folder;
        Holder heldBy;
        bool switches;
    };
    // The shown folder lies beside or below Client A's neighbours, and only the holder decides:
    // Quarterly's folder switches, while one known to nobody or to Poster stays with Poster
    // without a question.
    const QList<Case> cases {
        {"a sibling another project learned", QStringLiteral("Client B"), Holder::quarterly, true},
        {"inside a folder another project learned", QStringLiteral("Client B/drafts"), Holder::quarterly, true},
        {"a sibling no project knows", QStringLiteral("Client C"), Holder::nobody, false},
        {"a sibling the running project learned", QStringLiteral("Client B"), Holder::poster, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        tracker->start(poster, photoshop.bundleID); // (learns the folder still open from the case before)
        // Forgets what the case before taught, for all projects. This has to follow start, which
        // may itself learn the folder still open.
        edit([](Database &db) {
            for (Project &project : db.projects) {
                project.knownAs.clear();
            }
        });
        const Place clientA = Place::folder(work + QStringLiteral("Client A"));
        store->learnPlace(clientA, poster);
        if (c.heldBy != Holder::nobody) {
            // Takes the first part of the path only: for "Client B/drafts" the project learns
            // "Client B", and the folder shown later lies inside it.
            const QString learned = work + c.folder.section(QLatin1Char('/'), 0, 0);
            store->learnPlace(Place::folder(learned), c.heldBy == Holder::poster ? poster : quarterly);
        }
        show(clientA, QStringLiteral("a.psd"));
        // Client A has to settle as the open place first, since the next folder is judged as its
        // neighbour.
        pass(10);
        ASSERT_EQ(tracker->openPlaces().value(photoshop.bundleID), clientA);

        show(Place::folder(work + c.folder), QStringLiteral("b.psd"));
        pass(10);
        EXPECT_EQ(tracker->activeProjectID(), c.switches ? quarterly : poster);
        EXPECT_FALSE(tracker->switchPrompt());
        tracker->stop(Tracker::StopMode::silent);
        show(std::nullopt);
        pass(10);
    }
}

TEST_F(PlacesTest, goingBackToAnAppBringsBackTheProjectOfWhatItShows)
{
    open(keynote);
    store->learnPlace(posterFolder, poster);
    store->learnPlace(quarterlyFolder, quarterly);
    // Each app keeps showing its own place for the whole test, so what changes the project is only
    // which app is in front.
    places.insert(photoshop.bundleID, {posterFolder, QStringLiteral("a.psd")});
    places.insert(keynote.bundleID, {quarterlyFolder, QStringLiteral("deck.key")});
    tracker->start(poster, photoshop.bundleID);
    pass(20);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        activate(keynote);
        pass(20);
        EXPECT_EQ(tracker->activeProjectID(), quarterly);
        activate(photoshop);
        pass(20);
        EXPECT_EQ(tracker->activeProjectID(), poster);
    }
    // Each stretch counts to its own project from the moment its app came to the front.
    const auto seconds = [this](const QUuid &project) {
        qint64 total = 0;
        for (const Session &session : sessionsOf(project)) {
            total += session.start.secsTo(session.end);
        }
        return total;
    };
    // Poster has 20 s at first and 20 in each of three rounds, 80 in all; Quarterly has 3 × 20 =
    // 60. The tracker needs part of each stretch to recognise the place, but the switch is dated
    // back, so no seconds go to the wrong project.
    EXPECT_EQ(seconds(poster), 80);
    EXPECT_EQ(seconds(quarterly), 60);

    // A project started by hand stays, whatever the app in front shows.
    tracker->start(quarterly, photoshop.bundleID);
    // Photoshop still shows Poster's folder all this time, well over the switch delay, so a switch
    // back would have had time to happen.
    pass(20);
    EXPECT_EQ(tracker->activeProjectID(), quarterly);
}

TEST_F(PlacesTest, aProjectStartedByHandWhereAnotherProjectsPlaceIsInFrontGivesWayAtTheNextReading)
{
    // Keynote shows Quarterly's folder; for Poster it is only a helper.
    open(keynote);
    addRule(poster, keynote, AppRole::Helper);
    store->learnPlace(quarterlyFolder, quarterly);
    places.insert(keynote.bundleID, {quarterlyFolder, QStringLiteral("deck.key")});
    activate(keynote);
    // Lets Quarterly's folder settle in Keynote while no project runs. The prompt this may leave
    // is then cleared, so that the start below is not an answer to it.
    pass(20);
    tracker->setPrompt(std::nullopt);
    ASSERT_EQ(tracker->openPlaces().value(keynote.bundleID), quarterlyFolder);

    tracker->start(poster, std::nullopt); // the menu, a shortcut or `worklark start Poster`
    pass(20);
    EXPECT_EQ(tracker->activeProjectID(), quarterly);
    // The place was in front before Poster started, so Poster keeps no time at all.
    EXPECT_TRUE(sessionsOf(poster).isEmpty()) << "Poster counted in Quarterly's document";
    ASSERT_TRUE(tracker->notice());
    EXPECT_TRUE(tracker->notice()->correction.has_value()) << "the switch can be undone";

    // Started by hand in one of its own work apps, the project takes the place (it learns it).
    addRule(poster, keynote, AppRole::Work);
    // The same call as before with the opposite result: Keynote is now a work app of Poster, so
    // Poster learns the folder and no longer has to give way.
    tracker->start(poster, std::nullopt);
    pass(20);
    EXPECT_EQ(tracker->activeProjectID(), poster);
}

TEST_F(PlacesTest, theStartQuestionAnsweredBeforeThePlaceSettledLearnsThePlaceShown)
{
    ASSERT_TRUE(tracker->prompt());
    show(unknownFolder, QStringLiteral("brief.psd"));
    // Three seconds is less than the switch delay, so the folder has not settled when the answer
    // comes and must be learned all the same.
    clock.advance(3);
    tracker->answerPrompt(poster);
    // When no project knows the place, value_or supplies an empty project, so the comparison fails
    // instead of reading an empty optional.
    EXPECT_EQ(store->projectForPlace(unknownFolder).value_or(Project()).id, poster);

    // Once the place settles it is the running project's: no second question about it.
    pass(20);
    EXPECT_FALSE(tracker->switchPrompt());
    EXPECT_EQ(tracker->activeProjectID(), poster);
}

TEST_F(PlacesTest, aNewProjectNamedForAnAppNothingWasReadInLearnsThePlaceItShowsNext)
{
    // Notes is only on the always-ask list: no project uses it, so nothing is read in it.
    tracker->setPrompt(std::nullopt);
    edit([&](Database &db) { db.preferences.alwaysAsk.append(AlwaysAskApp {notes.bundleID, notes.name}); });
    const Place document = Place::folder(QStringLiteral("/home/ana/notes"));
    places.insert(notes.bundleID, {document, QStringLiteral("notes-a.txt")});
    activate(notes);
    ASSERT_TRUE(tracker->prompt());
    EXPECT_EQ(reads, 0);

    // The card's new project: a work rule for the app, then the answer.
    const QUuid created = addProject(QStringLiteral("Notes"));
    // The rule comes before the answer, as on the card. Without a work rule nothing is read in
    // Notes, and there would be no place to learn.
    store->addRule(InstalledApp {notes.bundleID, notes.name, QUrl()}, created, AppRole::Work);
    tracker->answerPrompt(created);
    pass(20);
    EXPECT_FALSE(tracker->switchPrompt()) << "asked again about the place the answer was about";
    EXPECT_EQ(tracker->activeProjectID(), created);
    EXPECT_EQ(store->projectForPlace(document).value_or(Project()).id, created);

    // A document opened after that is asked about as before.
    places.insert(notes.bundleID, {unknownFolder, QStringLiteral("b.txt")});
    // The answer covered only the first place read after it. This second folder is unknown, so it
    // raises the question again.
    pass(20);
    EXPECT_TRUE(tracker->switchPrompt());
}

TEST_F(PlacesTest, whileTheProgramsOwnWindowIsInFrontThePlaceIsReadInTheProcessBeforeIt)
{
    // A second process of the front application, as each terminal window may be.
    const RunningApp secondWindow {photoshop.bundleID, photoshop.name, 201, true};
    // Both Photoshop processes have the same bundle id and name and differ only in the pid, 201
    // against 101. The tracker therefore has to remember the process and not just the application.
    activate(secondWindow);
    activate(RunningApp {knownApps::ownBundleID(), QStringLiteral("Worklark"), 300, true});
    std::optional<RunningApp> readIn;
    // Replaces the fixture's reader with one that only notes which process it was asked about and
    // closes the read without a place.
    tracker->setPlaceReader([&readIn](Tracker *reader, const RunningApp &app) {
        readIn = app;
        reader->setReading(false);
    });
    tracker->evaluate(clock.now());
    EXPECT_EQ(readIn, std::optional<RunningApp>(secondWindow));
}

TEST_F(PlacesTest, aSessionStartedAfterThePlaceAppearedMovesWhole)
{
    store->learnPlace(quarterlyFolder, quarterly);
    // Shown before the start, so the place is at least as old as the session. There is nothing to
    // split, and the whole session goes to Quarterly.
    show(quarterlyFolder);
    tracker->start(poster, photoshop.bundleID);
    pass(10);
    ASSERT_FALSE(sessions().isEmpty());
    EXPECT_EQ(sessions().at(0).projectID, quarterly);
    EXPECT_EQ(sessions().at(0).start, at(0));
    EXPECT_TRUE(sessionsOf(poster).isEmpty());
    // No label was given with this place, so the notice cannot name a document as it does with
    // "Recognised cut.psd".
    EXPECT_EQ(tracker->notice()->detail, QStringLiteral("Now counting"));
}

TEST_F(PlacesTest, anUnknownFolderAsksWhichProjectUntilDismissed)
{
    tracker->start(poster, photoshop.bundleID);
    show(unknownFolder, QStringLiteral("brief.pdf"));
    pass(10);
    ASSERT_TRUE(tracker->switchPrompt());
    EXPECT_EQ(tracker->switchPrompt()->place, unknownFolder);
    EXPECT_EQ(tracker->switchPrompt()->since, at(0));
    EXPECT_EQ(tracker->switchPrompt()->label, QStringLiteral("brief.pdf"));
    EXPECT_TRUE(logged.contains(QStringLiteral("place changed to folder(\"/work/clients/new\") while Poster runs")));

    tracker->dismissSwitch();
    // Two levels below the dismissed folder: dismissing a folder covers what lies inside it as
    // well.
    show(Place::folder(QStringLiteral("/work/clients/new/a/b")));
    pass(10);
    EXPECT_FALSE(tracker->switchPrompt()); // inside a dismissed place

    // Another folder in between, so that unknownFolder is a change of place again when it is shown
    // below.
    show(Place::folder(QStringLiteral("/srv/other")));
    pass(10);
    tracker->setSwitchPrompt(std::nullopt);
    tracker->start(poster, photoshop.bundleID); // a new run forgets what was dismissed
    show(unknownFolder);
    pass(10);
    EXPECT_TRUE(tracker->switchPrompt());
}

TEST_F(PlacesTest, newDocumentsNeverSwitchAndKeepingTheProjectIgnoresThem)
{
    tracker->start(poster, photoshop.bundleID);
    show(Place::newFile(), QStringLiteral("Untitled 1"));
    pass(10);
    ASSERT_TRUE(tracker->switchPrompt());
    // With a folder this answer would teach Poster the place. A new file could belong to any
    // project, so it is put among the ignored places instead.
    tracker->answerSwitch(poster);
    EXPECT_FALSE(tracker->switchPrompt());
    EXPECT_EQ(tracker->ignoredPlaces(), QList<Place> {Place::newFile()});
    // Place::newFile() carries no document name, so Untitled 2 is the same place as Untitled 1 and
    // the earlier answer covers it.
    show(Place::newFile(), QStringLiteral("Untitled 2"));
    pass(10);
    EXPECT_FALSE(tracker->switchPrompt());
}

TEST_F(PlacesTest, nothingHappensWhileTheStartQuestionIsUp)
{
    tracker->start(poster, photoshop.bundleID);
    tracker->setPrompt(InstalledApp {notes.bundleID, notes.name, {}});
    show(unknownFolder);
    // Long enough for the folder to settle, so it is the open start prompt that holds the switch
    // question back.
    pass(10);
    EXPECT_FALSE(tracker->switchPrompt());
}

TEST_F(PlacesTest, appsWithoutWorkRulesOrWithSwitchingOffAreNeverRead)
{
    activate(notes);
    // Reset after the activation, so that only the evaluation below is counted.
    reads = 0;
    tracker->evaluate(clock.now());
    EXPECT_EQ(reads, 0);
    // Photoshop does have a work rule, so this setting is the only reason not to read it. The
    // counter is not reset again: it must stay at 0 through the activation too.
    edit([&](Database &db) { db.preferences.switchingOff.append(photoshop.bundleID); });
    activate(photoshop);
    tracker->evaluate(clock.now());
    EXPECT_EQ(reads, 0);
}

TEST_F(PlacesTest, evaluationsDuringAReadLeadToExactlyOneMoreRead)
{
    holdReads = true;
    reads = 0;
    // The first evaluation opens a read that holdReads keeps open. The other three find it running
    // and raise the same readAgain flag, so together they ask for one more read.
    for (int index = 0; index < 4; ++index) {
        tracker->evaluate(clock.now());
    }
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(tracker->readAgain());
    // Ends the held read, and the one still owed begins at once. That makes two, and the flag is
    // down again.
    tracker->finishRead(std::nullopt, std::nullopt, photoshop);
    EXPECT_EQ(reads, 2);
    EXPECT_FALSE(tracker->readAgain());
}

TEST_F(PlacesTest, theVideoEditorsProjectIsTakenAtOnce)
{
    const RunningApp resolve {QStringLiteral("resolve"), QStringLiteral("DaVinci Resolve"), 130, true};
    addRule(quarterly, resolve, AppRole::Work);
    open(resolve);
    store->learnPlace(Place::project(QStringLiteral("Launch Film")), quarterly);
    tracker->start(poster, photoshop.bundleID);
    std::optional<QString> loaded = QStringLiteral("Launch Film");
    // Names the loaded project at the first call and nothing after that, because exchange leaves
    // the optional empty.
    tracker->setEditorProjects([&] { return std::exchange(loaded, std::nullopt); });
    // One evaluation with the clock standing still is enough: the editor's project does not wait
    // for the switch delay as a folder does.
    tracker->evaluate(clock.now());
    EXPECT_EQ(tracker->activeProjectID(), quarterly);
    EXPECT_EQ(tracker->openPlaces().value(resolve.bundleID), Place::project(QStringLiteral("Launch Film")));
}

} // namespace
} // namespace wl::test
