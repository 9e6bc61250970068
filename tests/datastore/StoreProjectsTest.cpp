/*
 * Exercises the store's project, client and group calls: look-ups, defaults, deletion, inherited
 * terms, setters and refused changes. Tests seed records through the fixture, make a call, then
 * compare the records, the revision, the undo depth or the pending flags with what they were.
 * Edits made within one turn share an undo step, so a test that counts steps ends the turn after
 * seeding. Tests that read the pending flags call settle first, because seeding is itself an edit.
 */
#include "StoreFixture.h"

#include "datastore/ProjectColour.h"

#include <cmath>
#include <limits>

using namespace wl;

namespace {

class StoreProjectsTest : public test::StoreFixture
{
protected:
    // Saves what is pending and closes the turn, so a test can see whether a call writes at all.
    void settle()
    {
        // Committing comes first so that no edit is left open when the save starts. Afterwards
        // both hasPendingEdit and savePending are false, and a flag seen later belongs to the call
        // under test.
        endTurn();
        store().saveNow();
        store().waitForWrites();
    }
};

} // namespace

TEST_F(StoreProjectsTest, lookUpsTakeTheFirstRecordAndListsKeepStoredOrder)
{
    const Project a = makeProject(QStringLiteral("A"));
    const Project archived = makeProject(QStringLiteral("Old"), [](Project &p) { p.archived = true; });
    const ProjectGroup group = store().addGroup(QStringLiteral("Films"));
    const Project grouped = makeProject(QStringLiteral("G"), [&group](Project &p) { p.groupID = group.id; });
    // The twin has A's id but comes after it in the list. A look-up by id must stop at the first
    // match, while the lists below still return both records.
    store().update([&a](Database &db) {
        Project twin = a;
        twin.name = QStringLiteral("Second with the same id");
        db.projects.append(twin);
    });

    EXPECT_EQ(store().project(a.id)->name, QStringLiteral("A"));
    EXPECT_EQ(store().project(archived.id)->name, QStringLiteral("Old"));
    // An unknown id gives an empty result, not a default-built record.
    EXPECT_FALSE(store().project(QUuid::createUuid()));
    EXPECT_FALSE(store().client(QUuid::createUuid()));
    EXPECT_EQ(store().group(group.id)->name, QStringLiteral("Films"));

    const QList<Project> active = store().activeProjects();
    // The stored order is A, Old, G, twin. Leaving out the archived project gives A, G, twin,
    // hence three.
    ASSERT_EQ(active.size(), 3);
    EXPECT_EQ(active[0].name, QStringLiteral("A"));
    EXPECT_EQ(active[1].name, QStringLiteral("G"));

    // Here nullopt means "in no group" rather than "in whichever group", so G is left out.
    const QList<Project> ungrouped = store().projectsInGroup(std::nullopt);
    ASSERT_EQ(ungrouped.size(), 2); // A and its twin; not the archived one
    EXPECT_EQ(store().projectsInGroup(group.id).size(), 1);
}

TEST_F(StoreProjectsTest, recentProjectsByLatestSessionEnd)
{
    EXPECT_TRUE(store().recentProjects(4).isEmpty());
    const Project a = makeProject(QStringLiteral("A"));
    const Project b = makeProject(QStringLiteral("B"));
    const Project c = makeProject(QStringLiteral("C"));
    const Project old = makeProject(QStringLiteral("Old"), [](Project &p) { p.archived = true; });
    makeProject(QStringLiteral("No sessions"));
    makeSession(a.id, at(2, 9), at(2, 12));
    makeSession(b.id, at(2, 8), at(2, 10));
    makeSession(c.id, at(2, 10), at(2, 12)); // ends with A: A was stored first
    makeSession(old.id, at(2, 13), at(2, 14));
    // Stored last but ending a day earlier. B is ranked by its latest end, 10:00 on the 2nd, and
    // must appear once although it has two sessions.
    makeSession(b.id, at(1, 8), at(1, 9));

    const auto names = [](const QList<Project> &projects) {
        QStringList result;
        for (const Project &project : projects) {
            result.append(project.name);
        }
        return result;
    };
    // A and C both end at 12:00, B at 10:00. Old is archived and the fifth project has no session
    // to rank by, so even a limit of 20 gives three names.
    EXPECT_EQ(names(store().recentProjects(20)), (QStringList{QStringLiteral("A"), QStringLiteral("C"),
                                                              QStringLiteral("B")}));
    // The archived project's newer session does not use up the limit.
    EXPECT_EQ(names(store().recentProjects(1)), QStringList{QStringLiteral("A")});
    // A limit of zero means no projects, not an unlimited list.
    EXPECT_TRUE(store().recentProjects(0).isEmpty());
}

TEST_F(StoreProjectsTest, newProjectsGetDefaultsOrTheTermsOfTheGroupsLastActiveProject)
{
    const Project plain = store().addProject();
    EXPECT_EQ(plain.name, QStringLiteral("New project"));
    EXPECT_EQ(plain.color, 1);
    EXPECT_EQ(plain.pay, PayKind::Hourly);
    EXPECT_EQ(plain.hoursPerDay, 8);
    EXPECT_TRUE(plain.followsClientRate);
    EXPECT_FALSE(plain.groupID);
    // A new project has no people list at all, which the type keeps apart from a list that is
    // empty.
    EXPECT_FALSE(plain.people);
    EXPECT_EQ(store().db().projects.last(), plain);
    // Project colours start at 1 and move on with the next project, whereas the first client gets
    // colour 0.
    EXPECT_EQ(store().addProject().color, 2);

    const ProjectGroup group = store().addGroup(QStringLiteral("Films"));
    EXPECT_EQ(group.symbol, QStringLiteral("folder"));
    EXPECT_FALSE(group.image);
    const Client client = makeClient(QStringLiteral("Client"));
    // Builds a set-up function whose values differ from the defaults, so a copied term can be told
    // from a fresh one. The inner lambda outlives this call and therefore takes rate, pay and
    // archived by value; group and client live as long as the test and can be referenced. The day
    // rate is eight times the rate whatever hoursPerDay says: 50 gives 400.
    const auto terms = [&](double rate, PayKind pay, bool archived) {
        return [=, &group, &client](Project &p) {
            p.groupID = group.id;
            p.rate = rate;
            p.pay = pay;
            p.dayRate = rate * 8;
            p.hoursPerDay = 6;
            p.budgetDays = 9;
            p.clientID = client.id;
            p.followsClientRate = false;
            p.archived = archived;
        };
    };
    // Every project of the group archived: plain defaults.
    const Project archivedMember = makeProject(QStringLiteral("Archived"), terms(99, PayKind::Fixed, true));
    const Project first = store().addProject(group.id);
    // The archived member's rate of 99, its fixed pay and its six hours must not come through; the
    // new project takes only the group.
    EXPECT_EQ(first.rate, 0);
    EXPECT_EQ(first.pay, PayKind::Hourly);
    EXPECT_EQ(first.hoursPerDay, 8);
    EXPECT_EQ(first.groupID, group.id);

    const Project older = makeProject(QStringLiteral("Older"), terms(50, PayKind::Daily, false));
    makeProject(QStringLiteral("Newer"), terms(70, PayKind::Hourly, false));
    // Move the older member to the end: the last in stored order gives its terms, not the newest.
    store().update([&older](Database &db) {
        // Members go from Archived, first, Older, Newer to Archived, first, Newer, Older. Without
        // the move, the newest active project would also be the last one stored, and the test
        // could not tell the two rules apart.
        const auto position = std::find_if(db.projects.begin(), db.projects.end(), [&](const Project &p) {
            return p.id == older.id;
        });
        db.projects.move(position - db.projects.begin(), db.projects.size() - 1);
    });
    // The just-added first project is a member too, so drop it to test the copy from "Older".
    store().deleteProject(first.id);
    const Project copied = store().addProject(group.id);
    EXPECT_EQ(copied.rate, 50);
    EXPECT_EQ(copied.pay, PayKind::Daily);
    EXPECT_EQ(copied.dayRate, 400);
    EXPECT_EQ(copied.hoursPerDay, 6);
    // Only pay terms are copied. Older's nine budget days and its client stay behind, and
    // followsClientRate is back to true although Older had it false.
    EXPECT_EQ(copied.budgetDays, 0);
    EXPECT_FALSE(copied.clientID);
    EXPECT_TRUE(copied.followsClientRate);
    Q_UNUSED(archivedMember);
}

TEST_F(StoreProjectsTest, clientsTakeColoursByCountAndKeepThemWhenOthersGo)
{
    QList<Client> clients;
    for (int i = 0; i < 9; ++i) {
        clients.append(store().addClient(QStringLiteral("C%1").arg(i)));
    }
    EXPECT_EQ(clients[0].color, 0);
    EXPECT_EQ(clients[1].color, 1);
    EXPECT_EQ(clients[7].color, 7);
    // The colour is the number of clients already present, wrapped at eight: the ninth client has
    // eight before it, and 8 % 8 is 0.
    EXPECT_EQ(clients[8].color, 0);
    EXPECT_EQ(clients[8].hoursPerDay, 8);
    EXPECT_FALSE(clients[8].hasRate);
    EXPECT_TRUE(clients[8].contact.isEmpty());

    store().deleteClient(clients[3].id);
    EXPECT_EQ(store().db().clients.size(), 8);
    // C5 has moved from index 5 to index 4 but keeps colour 5, so the colour is stored with the
    // client and not worked out from its position.
    EXPECT_EQ(store().client(clients[5].id)->color, 5);
    // Colour 3, freed by the deletion, is not handed out again.
    EXPECT_EQ(store().addClient(QStringLiteral("Next")).color, 0); // eight clients before it
}

TEST_F(StoreProjectsTest, deletingAProjectTakesItsRulesAndSessionsInOneUndoStep)
{
    const Project doomed = makeProject(QStringLiteral("Doomed"), [](Project &p) {
        p.phases.append(ProjectPhase{QUuid::createUuid(), 1});
    });
    const Project kept = makeProject(QStringLiteral("Kept"));
    // Both rules name the same app, so only the project id can decide which one goes. The phase
    // and the app usage are not owned by the project and have to outlive it, even though the
    // project refers to that phase.
    store().update([&](Database &db) {
        db.phases.append(Phase{doomed.phases.first().phaseID, QStringLiteral("Edit"), 1, std::nullopt, {}, std::nullopt});
        db.rules.append(AppRule{QStringLiteral("com.example.editor"), QStringLiteral("Editor"), doomed.id, AppRole::Work, {}});
        db.rules.append(AppRule{QStringLiteral("com.example.editor"), QStringLiteral("Editor"), kept.id, AppRole::Work, {}});
        db.appUsage[QStringLiteral("2026-03-02")][QStringLiteral("com.example.editor")] = 60;
    });
    makeSession(doomed.id, at(2, 9), at(2, 10));
    makeSession(kept.id, at(2, 10), at(2, 11));
    // Closes the seeding turn. Otherwise the deletion would join the same edit and the step count
    // could not show what it added.
    endTurn();
    // A full copy by value, so the deletion cannot alter what the later checks compare with.
    const Database before = store().db();
    const qsizetype steps = undoSteps();

    store().deleteProject(doomed.id);
    endTurn();
    EXPECT_FALSE(store().project(doomed.id));
    EXPECT_EQ(store().db().rules.size(), 1);
    EXPECT_EQ(store().db().sessions.size(), 1);
    EXPECT_EQ(store().db().sessions.first().projectID, kept.id);
    EXPECT_EQ(store().db().phases.size(), 1);
    EXPECT_EQ(store().db().appUsage, before.appUsage);
    EXPECT_EQ(undoSteps(), steps + 1);

    // The project, its rule and its session left in a single step, so one undo has to restore all
    // three lists, order included.
    store().undo();
    EXPECT_EQ(store().db().projects, before.projects);
    EXPECT_EQ(store().db().rules, before.rules);
    EXPECT_EQ(store().db().sessions, before.sessions);
}

TEST_F(StoreProjectsTest, deletingAClientOrGroupDetachesTheirProjects)
{
    const Client client = makeClient(QStringLiteral("Client"), [](Client &c) {
        c.hasRate = true;
        c.rate = 120;
    });
    const ProjectGroup group = store().addGroup(QStringLiteral("Films"));
    const Project a = makeProject(QStringLiteral("A"), [&](Project &p) {
        p.clientID = client.id;
        p.groupID = group.id;
        p.rate = 40;
    });
    const Project b = makeProject(QStringLiteral("B"), [&](Project &p) {
        p.clientID = client.id;
        p.groupID = group.id;
    });
    // Confirms that A does follow the client beforehand, so the empty rateClient further down is
    // the result of the deletion.
    EXPECT_EQ(store().rateClient(a)->id, client.id);
    endTurn();
    const qsizetype steps = undoSteps();

    store().deleteClient(client.id);
    store().deleteGroup(group.id);
    endTurn();
    // Both deletions fall in one turn and so add one step between them, not two.
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_TRUE(store().db().clients.isEmpty());
    EXPECT_TRUE(store().db().groups.isEmpty());
    for (const QUuid &id : {a.id, b.id}) {
        const Project project = *store().project(id);
        EXPECT_FALSE(project.clientID);
        EXPECT_FALSE(project.groupID);
        // The flag stays set. The absence of a client is enough to stop the project from
        // inheriting terms.
        EXPECT_TRUE(project.followsClientRate);
        EXPECT_FALSE(store().rateClient(project));
    }
    // A falls back to its own rate of 40. The client's 120 was only ever applied on reading and
    // never written into the project.
    EXPECT_EQ(store().projectWithClientTerms(*store().project(a.id)).rate, 40);
}

TEST_F(StoreProjectsTest, clientTermsApplyOnlyWhenTheProjectFollowsAClientWithRates)
{
    const Client daily = makeClient(QStringLiteral("Daily"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Daily;
        c.rate = 10;
        c.dayRate = 600;
        c.hoursPerDay = 6;
    });
    const Client fixed = makeClient(QStringLiteral("Fixed"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Fixed;
        c.hoursPerDay = 5;
    });
    // A rate alone is not enough: hasRate is left false, so projects of this client keep their own
    // terms despite the 500.
    const Client noRates = makeClient(QStringLiteral("No rates"), [](Client &c) { c.rate = 500; });

    struct Case
    {
        const char *name;
        std::optional<QUuid> clientID;
        PayKind pay;
        bool follows;
        // Empty when the project should keep its own terms; the row then expects the project back
        // unchanged.
        std::optional<QUuid> expectedClient;
    };
    // The project's own pay kind is looked at before the client's replaces it. A fixed project
    // therefore ignores a client with rates, while a daily project under a fixed client does take
    // over the fixed terms.
    const Case cases[] = {
        {"follows a daily client", daily.id, PayKind::Hourly, true, daily.id},
        {"fixed project", daily.id, PayKind::Fixed, true, std::nullopt},
        {"own terms", daily.id, PayKind::Hourly, false, std::nullopt},
        {"no client", std::nullopt, PayKind::Hourly, true, std::nullopt},
        {"missing client", QUuid::createUuid(), PayKind::Hourly, true, std::nullopt},
        {"client without rates", noRates.id, PayKind::Daily, true, std::nullopt},
        {"follows a fixed client", fixed.id, PayKind::Daily, true, fixed.id},
    };
    for (const Case &c : cases) {
        // This project is never added to the store: both calls work from the record passed in and
        // look up only the client.
        Project project;
        project.id = QUuid::createUuid();
        project.clientID = c.clientID;
        project.pay = c.pay;
        project.followsClientRate = c.follows;
        project.rate = 80;
        project.budgetDays = 4;
        project.budgetTotal = 900;
        const std::optional<Client> owner = store().rateClient(project);
        EXPECT_EQ(owner ? std::optional<QUuid>(owner->id) : std::nullopt, c.expectedClient) << c.name;
        const Project terms = store().projectWithClientTerms(project);
        if (!c.expectedClient) {
            EXPECT_EQ(terms, project) << c.name;
        } else {
            EXPECT_EQ(terms.pay, owner->pay) << c.name;
            EXPECT_EQ(terms.rate, owner->rate) << c.name;
            EXPECT_EQ(terms.dayRate, owner->dayRate) << c.name;
            EXPECT_EQ(terms.hoursPerDay, owner->hoursPerDay) << c.name;
            // Budgets remain the project's own. Under the daily client the rate goes from 80 to 10
            // and the day rate becomes 600, yet the 4 days and the 900 stay.
            EXPECT_EQ(terms.budgetDays, 4) << c.name;
            EXPECT_EQ(terms.budgetTotal, 900) << c.name;
        }
    }
}

TEST_F(StoreProjectsTest, settersChangeOneFieldAndNothingAtAllForAnUnknownID)
{
    // These ids match no stored group or client. They are here so that "ungroup" and "detach" have
    // something to clear.
    const Project project = makeProject(QStringLiteral("P"), [](Project &p) {
        p.groupID = QUuid::createUuid();
        p.clientID = QUuid::createUuid();
    });
    const Client client = makeClient(QStringLiteral("C"));
    settle();

    struct Case
    {
        const char *name;
        // Takes the id as an argument so that the same action can run first on an unknown project
        // and then on the real one.
        std::function<void(const QUuid &)> call;
        std::function<bool(const Project &)> check;
    };
    // The rows share one project and run in order: "archive" has to come before "unarchive", which
    // would otherwise have nothing to undo. The "person" row also shows that a name is stored in
    // lower case.
    const Case cases[] = {
        {"rename", [this](const QUuid &id) { store().renameProject(id, QStringLiteral("  Spaced ")); },
         [](const Project &p) { return p.name == QStringLiteral("  Spaced "); }},
        {"colour", [this](const QUuid &id) { store().setProjectColor(id, 6); },
         [](const Project &p) { return p.color == 6; }},
        {"archive", [this](const QUuid &id) { store().archive(id); }, [](const Project &p) { return p.archived; }},
        {"unarchive", [this](const QUuid &id) { store().unarchive(id); },
         [](const Project &p) { return !p.archived; }},
        {"ungroup", [this](const QUuid &id) { store().ungroupProject(id); },
         [](const Project &p) { return !p.groupID; }},
        {"detach", [this](const QUuid &id) { store().detachClient(id); },
         [](const Project &p) { return !p.clientID; }},
        {"team", [this](const QUuid &id) { store().setProjectTeam(id, QStringLiteral("team-1")); },
         [](const Project &p) { return p.teamID == QStringLiteral("team-1"); }},
        {"person", [this](const QUuid &id) { store().setProjectPerson(id, QStringLiteral("Ana"), true); },
         [](const Project &p) { return p.people == QStringList{QStringLiteral("ana")}; }},
        {"update", [this](const QUuid &id) { store().updateProject(id, [](Project &p) { p.budgetDays = 3; }); },
         [](const Project &p) { return p.budgetDays == 3; }},
    };
    for (const Case &c : cases) {
        // The unknown id goes first, while nothing is pending. It must not raise the revision, ask
        // for a save or even open an edit.
        const quint64 revision = store().revision();
        c.call(QUuid::createUuid());
        EXPECT_EQ(store().revision(), revision) << c.name;
        EXPECT_FALSE(store().savePending()) << c.name;
        EXPECT_FALSE(store().hasPendingEdit()) << c.name;

        c.call(project.id);
        EXPECT_TRUE(c.check(*store().project(project.id))) << c.name;
        // Clears what the successful call raised; without it the next row would start with flags
        // already set.
        settle();
    }

    // The loop ended with settle, so a pending save here could only come from this call with an
    // unknown id.
    store().setClientTeam(QUuid::createUuid(), QStringLiteral("team-2"));
    EXPECT_FALSE(store().savePending());
    store().setClientTeam(client.id, QStringLiteral("team-2"));
    EXPECT_EQ(store().client(client.id)->teamID, QStringLiteral("team-2"));
    // Passing nullopt takes the client out of its team.
    store().setClientTeam(client.id, std::nullopt);
    EXPECT_FALSE(store().client(client.id)->teamID);
}

TEST_F(StoreProjectsTest, peopleAreKeptOncePerPersonAndNeverBecomeAbsent)
{
    const Project project = makeProject(QStringLiteral("P"));
    store().setProjectPerson(project.id, QStringLiteral("Ana@Example.com"), true);
    store().setProjectPerson(project.id, QStringLiteral("bo"), true);
    // Names are compared and stored in lower case, so this finds the first entry and adds nothing.
    // The list keeps the order in which people were first added.
    store().setProjectPerson(project.id, QStringLiteral("ANA@example.COM"), true);
    EXPECT_EQ(store().project(project.id)->people,
              (QStringList{QStringLiteral("ana@example.com"), QStringLiteral("bo")}));
    store().setProjectPerson(project.id, QStringLiteral("BO"), false);
    store().setProjectPerson(project.id, QStringLiteral("ana@EXAMPLE.com"), false);
    // An optional equals a plain value only if it holds one, so this passes for a present, empty
    // list and fails for an absent one.
    EXPECT_EQ(store().project(project.id)->people, QStringList());
}

TEST_F(StoreProjectsTest, deletingWhatIsNotThereSavesButMakesNoUndoStep)
{
    makeProject(QStringLiteral("P"));
    settle();
    const qsizetype steps = undoSteps();
    store().deleteClient(QUuid::createUuid());
    store().deleteProject(QUuid::createUuid());
    // Unlike the setters, a delete asks for a save even when no record matches. The records are
    // unchanged, though, so ending the turn adds no undo step.
    EXPECT_TRUE(store().savePending());
    endTurn();
    EXPECT_EQ(undoSteps(), steps);
}

TEST_F(StoreProjectsTest, changesThatWouldMakeTheFileUnsavableAreRefused)
{
    const Project project = makeProject(QStringLiteral("P"), [](Project &p) {
        p.phases.append(ProjectPhase{QUuid::createUuid(), 2});
    });
    const quint64 revision = store().revision();
    // JSON has no number for infinity or NaN. The new name would be fine by itself but is refused
    // along with the rate: a change is taken whole or not at all.
    store().updateProject(project.id, [](Project &p) {
        p.name = QStringLiteral("Renamed");
        p.rate = std::numeric_limits<double>::infinity();
    });
    // The check also reaches numbers nested in the project's phases, not just its own fields.
    store().updateProject(project.id, [](Project &p) { p.phases.first().plannedDays = std::nan(""); });
    EXPECT_EQ(store().revision(), revision);
    EXPECT_EQ(*store().project(project.id), project);
}

TEST_F(StoreProjectsTest, groupsAndClientsAreChangedByIdentifierAndNeverLoseIt)
{
    const ProjectGroup first = store().addGroup(QStringLiteral("First"));
    const ProjectGroup second = store().addGroup(QStringLiteral("Second"));
    const Client client = makeClient(QStringLiteral("C"));
    settle();

    const quint64 revision = store().revision();
    // As with projects, an unknown id leaves the revision alone and asks for no save.
    store().updateGroup(QUuid::createUuid(), [](ProjectGroup &g) { g.name = QStringLiteral("Lost"); });
    store().updateClient(QUuid::createUuid(), [](Client &c) { c.name = QStringLiteral("Lost"); });
    EXPECT_EQ(store().revision(), revision);
    EXPECT_FALSE(store().savePending());

    // The second group, whatever its place in the list; a change to the identifier does not stick.
    store().updateGroup(second.id, [](ProjectGroup &g) {
        g.symbol = QStringLiteral("star");
        g.image = QByteArray("png");
        g.id = QUuid::createUuid();
    });
    // Comparing the whole record shows that no field of the first group changed, and its index
    // shows that the order held.
    EXPECT_EQ(store().db().groups.at(0), first);
    EXPECT_EQ(store().db().groups.at(1).id, second.id);
    EXPECT_EQ(store().db().groups.at(1).symbol, QStringLiteral("star"));
    EXPECT_EQ(store().db().groups.at(1).image, QByteArray("png"));

    store().updateClient(client.id, [](Client &c) {
        c.logo = QByteArray("jpeg");
        c.logoFraming = Framing {2, 0.25, 0};
        c.rate = 95;
    });
    EXPECT_EQ(store().client(client.id)->logoFraming, (Framing {2, 0.25, 0}));
    EXPECT_EQ(store().client(client.id)->rate, 95);
    // This flag was still clear after the calls with unknown ids, so the accepted updates are what
    // raised it.
    EXPECT_TRUE(store().savePending());
}

TEST_F(StoreProjectsTest, aClientChangeWithANumberThatCannotBeSavedIsRefusedWhole)
{
    const Client client = makeClient(QStringLiteral("C"));
    settle();
    const quint64 revision = store().revision();
    // Covers both signs of infinity and NaN across the rates, the hours and the logo framing,
    // where a bad value is tried in the first and in the last place.
    const std::function<void(Client &)> changes[] = {
        [](Client &c) { c.rate = std::numeric_limits<double>::infinity(); },
        [](Client &c) { c.dayRate = -std::numeric_limits<double>::infinity(); },
        [](Client &c) { c.hoursPerDay = std::nan(""); },
        [](Client &c) { c.logoFraming = Framing {std::nan(""), 0, 0}; },
        [](Client &c) { c.logoFraming = Framing {1, 0, std::numeric_limits<double>::infinity()}; },
    };
    for (const auto &change : changes) {
        // Each change also sets a valid name, so a partly applied update would show up as
        // "Renamed" in the final comparison. The rows need no reset between them, since a refused
        // change leaves the client as it was.
        store().updateClient(client.id, [&change](Client &c) {
            c.name = QStringLiteral("Renamed");
            change(c);
        });
    }
    EXPECT_EQ(store().revision(), revision);
    EXPECT_EQ(*store().client(client.id), client);
}
