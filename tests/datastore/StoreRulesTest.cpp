/*
 * Exercises the store's handling of application rules, learned places, time added by hand and
 * recorded application usage. The tests set up projects and sessions through the fixture, or write
 * straight into the database where the store's own methods would not allow the state, and then
 * compare what is stored. endTurn separates undo steps, so it has to run before a step count is
 * taken. An unchanged revision is the sign that a call was ignored.
 */
#include "ScopedTimeZone.h"
#include "StoreFixture.h"

#include "datastore/DayKey.h"

#include "platform/InstalledApp.h"

#include <limits>

using namespace wl;

namespace {

const QString editor = QStringLiteral("com.example.editor");

class StoreRulesTest : public test::StoreFixture
{
protected:
    // The application's name is the last dot-separated part of its bundle ID, so
    // "com.example.editor" becomes "editor". The rule test relies on this when it checks the
    // stored name.
    static InstalledApp app(const QString &bundleID)
    {
        return InstalledApp{bundleID, bundleID.section(QLatin1Char('.'), -1), QUrl()};
    }
    // Keeps the order of the list, because the callers check the order as well as the content.
    QStringList names(const QList<Project> &projects) const
    {
        QStringList result;
        for (const Project &project : projects) {
            result.append(project.name);
        }
        return result;
    }
    // Reads the project afresh at each call, since the copies returned by makeProject do not
    // follow later changes. The id must belong to a stored project, as the result is dereferenced
    // unchecked.
    QStringList knownAs(const QUuid &id) { return store().project(id)->knownAs; }
};

} // namespace

TEST_F(StoreRulesTest, oneRulePerProjectAndAppAndARoleChangeDropsTheSites)
{
    const Project p = makeProject(QStringLiteral("P"));
    const Project q = makeProject(QStringLiteral("Q"));
    // The same application may serve two projects; a rule is unique per pair of application and
    // project, not per application.
    store().addRule(app(editor), p.id, AppRole::Work);
    store().addRule(app(editor), q.id, AppRole::Work);
    store().setRuleSites({QStringLiteral("example.com")}, editor, p.id, AppRole::Work);
    EXPECT_EQ(store().db().rules.first().sites, QStringList{QStringLiteral("example.com")});

    // Adding the pair again with another role replaces its rule instead of adding a third. The new
    // rule goes to the end of the list, behind Q's, and starts without the site that was set
    // above.
    store().addRule(app(editor), p.id, AppRole::Helper);
    ASSERT_EQ(store().db().rules.size(), 2);
    const AppRule &moved = store().db().rules.last();
    EXPECT_EQ(moved.projectID, p.id);
    EXPECT_EQ(moved.role, AppRole::Helper);
    EXPECT_EQ(moved.appName, QStringLiteral("editor"));
    EXPECT_TRUE(moved.sites.isEmpty());

    endTurn();
    const quint64 revision = store().revision();
    // There is no rule for this application, so there is nothing to set sites on and the revision
    // must not move.
    store().setRuleSites({QStringLiteral("x.org")}, QStringLiteral("com.example.other"), p.id, AppRole::Work);
    EXPECT_EQ(store().revision(), revision);

    // No role is given: the application and the project are enough to find P's rule, which is a
    // Helper rule by now.
    store().removeRule(editor, p.id);
    ASSERT_EQ(store().db().rules.size(), 1);
    EXPECT_EQ(store().db().rules.first().projectID, q.id);
}

TEST_F(StoreRulesTest, sitesGoToTheRuleOfTheGivenRoleOnly)
{
    const Project p = makeProject(QStringLiteral("P"));
    const QString browser = QStringLiteral("com.google.Chrome");
    // Stored data can hold an application in both roles of one project.
    store().update([&](Database &db) {
        // Two addRule calls would leave only the later role, as the test above shows, so both
        // rules are written straight into the database.
        db.rules.append(AppRule{browser, QStringLiteral("Chrome"), p.id, AppRole::Work, {}});
        db.rules.append(AppRule{browser, QStringLiteral("Chrome"), p.id, AppRole::Helper, {}});
    });
    // The Work rule comes first in the list, so a search by application and project alone would
    // stop at the wrong one.
    store().setRuleSites({QStringLiteral("figma.com")}, browser, p.id, AppRole::Helper);
    EXPECT_TRUE(store().db().rules.at(0).sites.isEmpty());
    EXPECT_EQ(store().db().rules.at(1).sites, QStringList{QStringLiteral("figma.com")});
}

// A project is offered for an application only if it is active and has a Work rule for it. Without
// any sessions the stored order stands: A, B, C.
TEST_F(StoreRulesTest, projectsForAnAppCountWorkRulesOfActiveProjectsLastWorkedOnFirst)
{
    const Project a = makeProject(QStringLiteral("A"));
    const Project b = makeProject(QStringLiteral("B"));
    const Project helperOnly = makeProject(QStringLiteral("Helper"));
    const Project archived = makeProject(QStringLiteral("Archived"), [](Project &p) { p.archived = true; });
    const Project c = makeProject(QStringLiteral("C"));
    for (const Project &project : {a, b, archived, c}) {
        store().addRule(app(editor), project.id, AppRole::Work);
    }
    store().addRule(app(editor), helperOnly.id, AppRole::Helper);
    EXPECT_EQ(names(store().projectsForApp(editor)),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));

    // A was worked on after B, but in the browser, and that does not put it ahead of B for the
    // editor. The still later session of the project with only a Helper rule does not affect the
    // order either.
    makeSession(b.id, at(2, 9), at(2, 10));
    makeSession(a.id, at(2, 10), at(2, 11), QStringLiteral("com.example.browser"));
    makeSession(helperOnly.id, at(2, 11), at(2, 12));
    EXPECT_EQ(names(store().projectsForApp(editor)),
              (QStringList{QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("C")}));
    // The archived project has a Work rule but is not in the list. With its session as the latest
    // one, B loses its lead and the stored order returns.
    makeSession(archived.id, at(2, 12), at(2, 13));
    EXPECT_EQ(names(store().projectsForApp(editor)),
              (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    EXPECT_TRUE(store().projectsForApp(QStringLiteral("com.example.unknown")).isEmpty());
}

// Learning a place takes its key away from every other project, archived ones included, and gives
// it to the chosen one. Keys are compared without regard to case but stored as given: "/Work/FILM"
// and "/work/film" both give way to "/Work/Film".
TEST_F(StoreRulesTest, aLearnedPlaceBelongsToOneProjectOnly)
{
    const Project a = makeProject(QStringLiteral("A"), [](Project &p) {
        p.knownAs = {QStringLiteral("folder:/Work/FILM"), QStringLiteral("Brand Film")};
    });
    const Project archived = makeProject(QStringLiteral("Archived"), [](Project &p) {
        p.archived = true;
        p.knownAs = {QStringLiteral("folder:/work/film")};
    });
    const Project b = makeProject(QStringLiteral("B"));

    store().learnPlace(Place::folder(QStringLiteral("/Work/Film")), b.id);
    // Learning the same place twice must not leave a second entry.
    store().learnPlace(Place::folder(QStringLiteral("/Work/Film")), b.id);
    EXPECT_EQ(knownAs(a.id), QStringList{QStringLiteral("Brand Film")});
    EXPECT_TRUE(knownAs(archived.id).isEmpty());
    EXPECT_EQ(knownAs(b.id), QStringList{QStringLiteral("folder:/Work/Film")});

    // New documents are never learned; an unknown project still takes the key from the others.
    store().learnPlace(Place::newFile(), b.id);
    EXPECT_EQ(knownAs(b.id), QStringList{QStringLiteral("folder:/Work/Film")});
    // The key "brand film" matches A's "Brand Film", and the random id belongs to no project, so
    // afterwards nobody holds it.
    store().learnPlace(Place::project(QStringLiteral("brand film")), QUuid::createUuid());
    EXPECT_TRUE(knownAs(a.id).isEmpty());

    // addKnownAs appends without a check.
    store().addKnownAs(b.id, Place::folder(QStringLiteral("/Work/Film")));
    EXPECT_EQ(knownAs(b.id).size(), 2);
}

// Places are matched by project name or by folder. An exact or enclosing learned folder beats a
// folder that is merely nearby, and among enclosing folders the deepest one decides.
TEST_F(StoreRulesTest, projectForPlaceWalksActiveProjectsInStoredOrder)
{
    const QString home = homeFolder();
    // Stored first and knowing the same folder as Film, this project would win the folder cases if
    // archived projects were not skipped.
    const Project archived = makeProject(QStringLiteral("Archived"), [](Project &p) {
        p.archived = true;
        p.knownAs = {QStringLiteral("folder:/Srv/Clients/Film")};
    });
    const Project film = makeProject(QStringLiteral("Film"), [&home](Project &p) {
        // Film's folder lies inside the one Second learns, so "/Srv/Clients/Film/Footage/Day 2" is
        // inside both and has to go to Film, the deeper match.
        p.knownAs = {QStringLiteral("Brand Film"), QStringLiteral("folder:/Srv/Clients/Film"),
                     QStringLiteral("folder:") + home + QStringLiteral("/Documents/Offer")};
    });
    const Project second = makeProject(QStringLiteral("Second"), [](Project &p) {
        p.knownAs = {QStringLiteral("folder:/Srv/Clients")};
    });
    // The project only has to be in the store; its id is not needed by the cases.
    Q_UNUSED(archived);

    struct Case
    {
        // An empty project means that no project may claim the place. "/Srv/Other" still goes to
        // Second, as it lies beside the learned "/Srv/Clients", while "Invoice" beside the learned
        // "Offer" in the home folder's Documents goes to nobody.
        Place place;
        std::optional<QUuid> project;
    };
    const Case cases[] = {
        {Place::project(QStringLiteral("BRAND FILM")), film.id},
        {Place::folder(QStringLiteral("/Srv/Clients/Film/Footage/Day 2")), film.id},
        // Above both learned folders, held by neither: the first project in stored order wins.
        {Place::folder(QStringLiteral("/Srv")), film.id},
        // A folder a project learned, or one inside it, is that project's, the deepest one winning.
        {Place::folder(QStringLiteral("/Srv/Clients")), second.id},
        {Place::folder(QStringLiteral("/Srv/Clients/Stills")), second.id},
        {Place::folder(QStringLiteral("/Srv/Other")), second.id},
        {Place::folder(QStringLiteral("/Archive")), std::nullopt},
        {Place::folder(home + QStringLiteral("/Documents/Invoice")), std::nullopt},
        {Place::newFile(), std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<Project> found = store().projectForPlace(c.place);
        // Reduces the found project to its id, so that "none found" and "found" can be compared
        // with the expected value in one step.
        EXPECT_EQ(found ? std::optional<QUuid>(found->id) : std::nullopt, c.project)
            << qPrintable(c.place.description());
    }
}

// The learned folder is "/Srv/Work/Film/Cut/Reel". "/Srv/Work/Film" is two levels above it and
// still matches; "/Srv/Work" is three levels above it and does not.
TEST_F(StoreRulesTest, projectForPlaceStopsThreeLevelsAboveALearnedFolder)
{
    const Project deep = makeProject(QStringLiteral("Deep"), [](Project &p) {
        p.knownAs = {QStringLiteral("folder:/Srv/Work/Film/Cut/Reel")};
    });
    EXPECT_EQ(store().projectForPlace(Place::folder(QStringLiteral("/Srv/Work/Film")))->id, deep.id);
    EXPECT_FALSE(store().projectForPlace(Place::folder(QStringLiteral("/Srv/Work"))));
}

// addTime never overlaps counted time, whichever project that belongs to. Asked for 10:00 to 11:00
// around a session from 10:20 to 10:59:30, it adds 10:00 to 10:20 and drops the last 30 seconds as
// too short.
TEST_F(StoreRulesTest, addedTimeFillsOnlyTheGapsOfAMinuteOrMore)
{
    const Project p = makeProject(QStringLiteral("P"), [](Project &project) {
        // A phase of its own shows that the added session takes over the project's current phase.
        project.currentPhaseID = QUuid::createUuid();
    });
    const Project other = makeProject(QStringLiteral("Other"));
    makeSession(other.id, at(2, 10, 20), at(2, 10, 59, 30));
    // Stored after the 10:20 session although it starts earlier, so the list is out of order until
    // addTime sorts it.
    makeSession(other.id, at(2, 8), at(2, 9));
    // Ends the setup's step, so that the step counted below belongs to addTime alone.
    endTurn();
    const qsizetype steps = undoSteps();

    store().addTime(p.id, QStringLiteral("away"), QStringLiteral("Away"), at(2, 10), at(2, 11));
    endTurn();
    EXPECT_EQ(undoSteps(), steps + 1);
    const QList<Session> &sessions = store().db().sessions;
    ASSERT_EQ(sessions.size(), 3);
    // Sorted by start afterwards.
    EXPECT_EQ(sessions[0].start, at(2, 8));
    const Session &added = sessions[1];
    EXPECT_EQ(added.projectID, p.id);
    EXPECT_EQ(added.start, at(2, 10));
    EXPECT_EQ(added.end, at(2, 10, 20));
    EXPECT_EQ(added.bundleID, QStringLiteral("away"));
    EXPECT_EQ(added.appName, QStringLiteral("Away"));
    EXPECT_EQ(added.phaseID, store().project(p.id)->currentPhaseID);

    // Three gaps: 9:00-9:30 (kept), 9:30:30-9:31 (too short), 9:35-9:50 (kept), around two sessions.
    makeSession(other.id, at(2, 9, 30), at(2, 9, 30, 30));
    makeSession(other.id, at(2, 9, 31), at(2, 9, 35));
    store().addTime(p.id, QStringLiteral("away"), QStringLiteral("Away"), at(2, 9), at(2, 9, 50));
    const QList<Session> periodSessions = store().sessionsIn(TimeSpan{at(2, 9), at(2, 9, 50)});
    QList<TimeSpan> ours;
    for (const Session &session : periodSessions) {
        if (session.projectID == p.id) {
            // sessionsIn returns the latest session first; prepending turns the list into
            // ascending order for the comparison.
            ours.prepend(TimeSpan{session.start, session.end});
        }
    }
    EXPECT_EQ(ours, (QList<TimeSpan>{{at(2, 9), at(2, 9, 30)}, {at(2, 9, 35), at(2, 9, 50)}}));
}

// The hour from 9:30 to 10:30 lies inside the project's own session, so no gap is left to fill.
// Empty and reversed spans add nothing either.
TEST_F(StoreRulesTest, addedTimeOverCountedTimeAddsNothingButSorts)
{
    const Project p = makeProject(QStringLiteral("P"));
    makeSession(p.id, at(2, 12), at(2, 13));
    makeSession(p.id, at(2, 9), at(2, 11));
    const quint64 revision = store().revision();
    store().addTime(p.id, editor, QStringLiteral("Editor"), at(2, 9, 30), at(2, 10, 30));
    store().addTime(p.id, editor, QStringLiteral("Editor"), at(2, 10), at(2, 10)); // empty span
    store().addTime(p.id, editor, QStringLiteral("Editor"), at(2, 11), at(2, 10)); // reversed span
    EXPECT_EQ(store().db().sessions.size(), 2);
    // Each of the three calls still counts as a change, even though no session was added; the
    // sorting happens within them.
    EXPECT_EQ(store().revision(), revision + 3);
    EXPECT_EQ(store().db().sessions.first().start, at(2, 9));
    // No project check: time for an unknown id is added, without a phase.
    store().addTime(QUuid::createUuid(), editor, QStringLiteral("Editor"), at(2, 14), at(2, 15));
    EXPECT_EQ(store().db().sessions.size(), 3);
    EXPECT_FALSE(store().db().sessions.last().phaseID);
}

TEST_F(StoreRulesTest, appUsageCreditsTheDayOfTheMomentAndJoinsActivityBlocks)
{
    // Pins the local time zone, because usage is filed under the local date and the result would
    // otherwise depend on the machine.
    const test::ScopedTimeZone zone("Europe/Amsterdam");
    const auto local = [](int day, int hour, int minute, int second) {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second), Qt::LocalTime);
    };
    endTurn();
    const qsizetype steps = undoSteps();

    // The moment is the end of the five seconds, so the block starts at 23:59:58 on the day
    // before. The seconds are not split at midnight: all five go to the day of the moment, March
    // 3.
    store().recordAppUsage(editor, local(3, 0, 0, 3), 5);
    EXPECT_EQ(store().db().appUsage.value(QStringLiteral("2026-03-03")).value(editor), 5);
    EXPECT_FALSE(store().db().appUsage.contains(QStringLiteral("2026-03-02")));

    store().recordAppUsage(editor, local(3, 0, 0, 8), 5);   // continues the block
    store().recordAppUsage(editor, local(3, 0, 0, 32), 5);  // starts 19 s after its end: continues
    store().recordAppUsage(editor, local(3, 0, 0, 57), 5);  // starts 20 s after: a new block
    store().recordAppUsage(QStringLiteral("mail"), local(3, 0, 1, 2), 5);
    store().recordAppUsage(editor, local(3, 0, 1, 7), 5);   // another app in between: a new block
    // Five editor calls of 5 seconds each; the mail call is counted under its own key.
    EXPECT_EQ(store().db().appUsage.value(QStringLiteral("2026-03-03")).value(editor), 25);
    // A block runs from its first start to its last end, pauses included. The first one therefore
    // covers 34 seconds, from 23:59:58 to 0:00:32, although only 15 were recorded.
    const QList<ActivityBlock> expected = {
        {editor, local(2, 23, 59, 58), local(3, 0, 0, 32)},
        {editor, local(3, 0, 0, 52), local(3, 0, 0, 57)},
        {QStringLiteral("mail"), local(3, 0, 0, 57), local(3, 0, 1, 2)},
        {editor, local(3, 0, 1, 2), local(3, 0, 1, 7)},
    };
    EXPECT_EQ(store().db().activity, expected);
    endTurn();
    // Recording usage changes the database without leaving anything to undo.
    EXPECT_EQ(undoSteps(), steps);

    // Ignored applications, the program itself and its pseudo applications, and unsavable numbers.
    const quint64 revision = store().revision();
    for (const QString &ignored : {QStringLiteral("com.apple.loginwindow"), QStringLiteral("nl.tobrindunhaveld.worklark"),
                                   QStringLiteral("nl.tobrindunhaveld.worklark.away"), QStringLiteral("xscreensaver")}) {
        store().recordAppUsage(ignored, local(3, 0, 2, 0), 5);
    }
    store().recordAppUsage(editor, local(3, 0, 2, 0), std::numeric_limits<double>::quiet_NaN());
    store().recordAppUsage(editor, local(3, 0, 2, 0), std::numeric_limits<double>::infinity());
    // None of the six calls above may count as a change.
    EXPECT_EQ(store().revision(), revision);
}

// The limit is measured from the newly appended block, and pruning is tied to appending, so a
// block past the limit stays for as long as the last one is merely extended.
TEST_F(StoreRulesTest, activityOlderThanThirtyDaysGoesOnlyWhenABlockIsAppended)
{
    const QDateTime start = at(1, 9);
    store().recordAppUsage(editor, start, 5);
    // 2592000 seconds are 30 days of 86400 seconds.
    const QDateTime month = start.addSecs(2592000);
    store().update([&](Database &db) {
        // Written directly, so that recordAppUsage does not append it and the later call finds a
        // mail block to extend.
        db.activity.append(ActivityBlock{QStringLiteral("mail"), month.addSecs(-10), month});
    });
    // Extending the last block prunes nothing, however old the first one is.
    store().recordAppUsage(QStringLiteral("mail"), month.addSecs(10), 5);
    ASSERT_EQ(store().db().activity.size(), 2);
    EXPECT_EQ(store().db().activity.last().end, month.addSecs(10));
    // An appended block drops every block that ended more than 30 days before it.
    store().recordAppUsage(editor, month.addSecs(20), 5);
    // Still two blocks: the editor block from the first call ended 30 days and 20 seconds before
    // this moment and is dropped, while the new one is added.
    ASSERT_EQ(store().db().activity.size(), 2);
    EXPECT_EQ(store().db().activity.first().bundleID, QStringLiteral("mail"));
    // appUsage itself is never pruned.
    EXPECT_TRUE(store().db().appUsage.contains(DayKey::of(start)));
}
