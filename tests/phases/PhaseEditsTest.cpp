/*
 * Checks the phase edits that work on a plain Database or Project value, with no store involved.
 * Each test builds a small database from numbered records, runs an edit and compares the project's
 * listing, the sessions' phases and the current phase afterwards. These three refer to phases by
 * id only, so an id can name a phase that has no record or that the project does not list. Many
 * cases therefore cover missing parents, unknown ids and a second project's records that must stay
 * as they were.
 */
#include "PhaseFixture.h"

#include "phases/PhaseEdits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace wl;
using namespace wl::test;
namespace Edits = wl::PhaseEdits;

// Keeps the given order, so comparing with the result checks the order of a listing as well as its
// members.
QList<QUuid> idsOf(std::initializer_list<int> numbers)
{
    QList<QUuid> result;
    for (int number : numbers) {
        result.append(id(number));
    }
    return result;
}

std::optional<QUuid> optionalID(std::optional<int> number)
{
    return number ? std::optional<QUuid>(id(*number)) : std::nullopt;
}

TEST(PhaseLooks, TitlesJoinAnExistingParentsName)
{
    Database db;
    // Phase 3 names parent 50, which has no record, so its title falls back to its own name
    // instead of failing.
    db.phases = { phase(1, "Post"), phase(2, "Edit", 1), phase(3, "Grade", 50) };
    EXPECT_EQ(Edits::phaseTitle(db, id(1)), QStringLiteral("Post"));
    EXPECT_EQ(Edits::phaseTitle(db, id(2)), QStringLiteral("Post · Edit"));
    EXPECT_EQ(Edits::phaseTitle(db, id(3)), QStringLiteral("Grade"));
    EXPECT_EQ(Edits::phaseTitle(db, id(4)), std::nullopt);
    EXPECT_EQ(Edits::phaseTitle(db, std::nullopt), std::nullopt);
}

TEST(PhaseLooks, LinesShowSubPhasesUnderTheirListedParentWithItsTotal)
{
    Database db;
    db.phases
        = { phase(1, "Post"), phase(2, "Edit", 1), phase(3, "Grade", 1), phase(4, "Sound", 40), phase(5, "Write") };
    // Only the first four and the last two sessions belong to project 1. Their lengths of 10, 20,
    // 30, 5, 7 and 11 minutes all differ, so a wrong sum shows which session was counted.
    db.sessions = {
        session(1, 1, "x", 0, 10, 1), session(2, 1, "x", 10, 20, 2), session(3, 1, "x", 30, 30, 3),
        session(4, 1, "x", 60, 5, 4), session(5, 2, "x", 70, 60, 1), // another project's
        session(6, 1, "x", 80, 7), session(7, 1, "x", 90, 11, 77), // no phase; a phase not listed
    };
    // The sub-phase 2 is listed before its parent 1, and 99 has no record. The lines must still
    // put Edit below Post, and 99 gives no line. Sound names the missing parent 40 and is shown as
    // a top-level phase.
    Project listing = project(1, { 2, 1, 99, 4, 5 });
    // Entry 0 is Edit, which comes out as the second line, so the plan has to follow the phase id
    // and not the position.
    listing.phases[0].plannedDays = 2.5;
    const QList<PhaseLine> lines = Edits::phaseLines(db, listing);
    QStringList shown;
    for (const PhaseLine &line : lines) {
        // A parent's time includes its listed sub-phases: Post has 10 minutes of its own and 20
        // from Edit, which gives 30. Edit's 20 are shown again on its own line.
        shown.append(QStringLiteral("%1%2 %3 %4")
                         .arg(line.isSub ? QStringLiteral("  ") : QString(), line.phase.name)
                         .arg(line.seconds / 60)
                         .arg(line.plan.plannedDays));
    }
    // Grade is not listed by the project, so its time is not the parent's.
    EXPECT_EQ(shown,
        (QStringList { QStringLiteral("Post 30 0"), QStringLiteral("  Edit 20 2.5"), QStringLiteral("Sound 5 0"),
            QStringLiteral("Write 0 0") }));
    // Outside: no phase (7), a phase not listed (11) and Grade's 30, which the project doesn't list.
    EXPECT_DOUBLE_EQ(Edits::secondsOutsidePhases(db, listing), (7 + 11 + 30) * 60.0);
}

TEST(PhaseLooks, TopLevelSubPhasesAndUseCount)
{
    Database db;
    db.phases = { phase(1, "A"), phase(2, "A1", 1), phase(3, "B"), phase(4, "A2", 1) };
    Project archived = project(2, { 1 });
    archived.archived = true;
    db.projects = { project(1, { 1, 3 }), archived, project(3, { 3 }) };
    EXPECT_EQ(ids(Edits::topLevelPhases(db)), idsOf({ 1, 3 }));
    EXPECT_EQ(ids(Edits::subPhases(db, id(1))), idsOf({ 2, 4 }));
    // Both projects that list phase 1 count, the archived one included.
    EXPECT_EQ(Edits::phaseUseCount(db, id(1)), 2);
    // Listing the parent does not count as a use of the sub-phase; only an entry of its own would.
    EXPECT_EQ(Edits::phaseUseCount(db, id(2)), 0);
}

TEST(PhaseChanges, NewPhasesTakeAFreeColourOrTheirParents)
{
    Database db;
    EXPECT_EQ(Edits::addPhase(db, QStringLiteral("First"), std::nullopt, {}, std::nullopt).color, 1);
    db.phases.clear();
    // Phases 1 to 7 take one colour each and 8 to 10 share colour 1, so none of the seven is free.
    for (int number = 1; number <= 10; ++number) {
        Phase used = phase(number, "Used");
        used.color = number <= 7 ? number : 1;
        db.phases.append(used);
    }
    // With nothing free the colour follows from the number of phases: 10 % 7 is 3, plus 1 gives 4.
    EXPECT_EQ(Edits::colourForNewPhase(db, std::nullopt), 1 + 10 % 7);
    db.phases[2].color = 0; // 3 is free now
    EXPECT_EQ(Edits::colourForNewPhase(db, std::nullopt), 3);
    // A sub-phase takes its parent's colour even though that colour is in use and 3 is free.
    EXPECT_EQ(Edits::colourForNewPhase(db, id(5)), 5);
    EXPECT_EQ(Edits::colourForNewPhase(db, id(50)), 3); // a missing parent gives nothing
}

TEST(PhaseChanges, ANewSubPhaseJoinsEveryProjectAfterItsParentsFamily)
{
    Database db;
    db.phases = { phase(1, "Post"), phase(2, "Edit", 1), phase(3, "Write") };
    // The three listings differ in what they hold of the family: parent and sub-phase, a sub-phase
    // alone, and nothing. The first two get the new phase right after the last family member; the
    // third stays as it is.
    db.projects = { project(1, { 1, 2, 3 }), project(2, { 3, 2 }), project(3, { 3 }) };
    const Phase added
        = Edits::addPhase(db, QStringLiteral("Grade"), id(1), { phaseApp("grader") }, QStringLiteral("film"));
    EXPECT_EQ(db.phases.last(), added);
    EXPECT_EQ(added.parentID, id(1));
    EXPECT_EQ(added.templateID, QStringLiteral("film"));
    EXPECT_EQ(entryIDs(db.projects[0]), (QList<QUuid> { id(1), id(2), added.id, id(3) }));
    EXPECT_EQ(entryIDs(db.projects[1]), (QList<QUuid> { id(3), id(2), added.id }));
    EXPECT_EQ(entryIDs(db.projects[2]), idsOf({ 3 }));
    // The entry added to a listing starts without a plan.
    EXPECT_EQ(db.projects[0].phases[2].plannedDays, 0);
}

TEST(PhaseChanges, PhaseAndAppChangesFindThePhaseOrDoNothing)
{
    Database db;
    // The app "x" appears twice with "y" between, so the removal below can show that it takes out
    // each match and not just the first.
    db.phases = { phase(1, "A", {}, { phaseApp("x"), phaseApp("y"), phaseApp("x", { QStringLiteral("s.com") }) }) };
    const Database before = db;
    EXPECT_FALSE(Edits::renamePhase(db, id(2), QStringLiteral("B")));
    EXPECT_FALSE(Edits::setPhaseColor(db, id(2), 3));
    EXPECT_FALSE(Edits::removePhaseApp(db, id(2), QStringLiteral("x")));
    // The phase exists but has no app "z", which counts as not found just like an unknown phase.
    EXPECT_FALSE(Edits::updatePhaseApp(db, id(1), QStringLiteral("z"), [](PhaseApp &) {}));
    EXPECT_EQ(db.phases, before.phases);

    EXPECT_TRUE(Edits::updatePhaseApp(
        db, id(1), QStringLiteral("x"), [](PhaseApp &app) { app.sites.append(QStringLiteral("new.com")); }));
    EXPECT_EQ(db.phases[0].apps[0].sites, QStringList { QStringLiteral("new.com") });
    EXPECT_TRUE(Edits::removePhaseApp(db, id(1), QStringLiteral("x")));
    EXPECT_EQ(db.phases[0].apps, QList<PhaseApp> { phaseApp("y") });
}

TEST(PhaseChanges, UsingAPhaseAppendsItAndItsMissingSubPhases)
{
    Database db;
    db.phases = { phase(1, "Post"), phase(2, "Edit", 1), phase(3, "Grade", 1), phase(4, "Write") };
    db.projects = { project(1, { 4, 2 }) };
    db.projects[0].phases[1].plannedDays = 3;
    // The listing { 4, 2 } already holds the sub-phase 2. It keeps its place and its planned days,
    // while the parent 1 and the missing sub-phase 3 are appended in that order.
    EXPECT_TRUE(Edits::usePhase(db, id(1), id(1), false));
    EXPECT_EQ(entryIDs(db.projects[0]), idsOf({ 4, 2, 1, 3 }));
    EXPECT_EQ(db.projects[0].phases[1].plannedDays, 3);
    // An unknown id in either position makes the call return false.
    EXPECT_FALSE(Edits::usePhase(db, id(9), id(1), false));
    EXPECT_FALSE(Edits::usePhase(db, id(1), id(9), false));
}

TEST(PhaseChanges, SortingFilesSessionsWithoutAPhaseAndRepairsTheCurrentPhase)
{
    Database db;
    db.phases = {
        phase(1, "Post", {}, { phaseApp("cutter") }),
        phase(2, "Edit", 1, { phaseApp("cutter") }),
        phase(
            3, "Research", {}, { phaseApp("org.mozilla.firefox", { QStringLiteral("wiki.org") }), phaseApp("notes") }),
        phase(4, "Browse", {}, { phaseApp("org.mozilla.firefox") }),
    };
    // Project 2 lists phases that use "cutter" too, yet its session 6 must stay unfiled because
    // only project 1 is sorted.
    db.projects = { project(1, { 1, 2, 3, 4 }), project(2, { 1, 2 }) };
    db.sessions = {
        session(1, 1, "cutter"),
        session(2, 1, "cutter", 10, 10, 3), // already filed
        session(3, 1, "org.mozilla.firefox", 20, 10, std::nullopt, "Firefox · en.wiki.org"),
        session(4, 1, "org.mozilla.firefox", 30, 10, std::nullopt, "Firefox"),
        session(5, 1, "other"),
        session(6, 2, "cutter"),
    };
    // Session 1 fits both Post and Edit and goes to the sub-phase Edit. Session 3 reaches Research
    // because its host en.wiki.org lies under wiki.org. Session 4 has no host, and Browse names
    // the browser without any sites, which is not enough to match.
    EXPECT_TRUE(Edits::sortSessionsIntoPhases(db, id(1)));
    QList<std::optional<QUuid>> filed;
    for (const Session &sorted : std::as_const(db.sessions)) {
        filed.append(sorted.phaseID);
    }
    EXPECT_EQ(filed, (QList<std::optional<QUuid>> { id(2), id(3), id(3), std::nullopt, std::nullopt, std::nullopt }));
    EXPECT_EQ(db.projects[0].currentPhaseID, id(3)); // the newest filed session's

    // Each row gives the current phase before the call, the project's listing, whether filed
    // sessions exist, and the current phase expected afterwards.
    const struct
    {
        std::optional<int> current;
        QList<int> listed;
        bool sessions;
        std::optional<int> repaired;
    } cases[] = {
        { 2, { 1, 2 }, true, 2 }, // listed: stays
        { 9, { 1, 2 }, true, 3 }, // not listed: the newest session's phase, listed or not
        { std::nullopt, { 4, 1 }, false, 4 }, // no filed session: the first entry
        { 9, {}, false, std::nullopt },
    };
    for (const auto &item : cases) {
        Database repair;
        repair.phases = db.phases;
        repair.projects = { project(1, item.listed) };
        repair.projects[0].currentPhaseID = optionalID(item.current);
        if (item.sessions) {
            // The newest session belongs to project 2 and must be ignored, so project 1's newest
            // is the one in phase 3. All of them are filed already, which leaves only the current
            // phase to repair.
            repair.sessions
                = { session(1, 1, "a", 0, 10, 2), session(2, 1, "a", 10, 10, 3), session(3, 2, "a", 20, 10, 1) };
        }
        Edits::sortSessionsIntoPhases(repair, id(1));
        EXPECT_EQ(repair.projects[0].currentPhaseID, optionalID(item.repaired));
    }
}

TEST(PhaseChanges, AssigningTouchesOnlyTheProjectsListedSessions)
{
    Database db;
    // Neither phase 7 nor project 1 has a record here: assigning goes by the ids stored in the
    // sessions alone.
    db.sessions = { session(1, 1, "a", 0, 10, 5), session(2, 1, "a"), session(3, 2, "a"), session(4, 1, "a") };
    // Session 3 is named but belongs to project 2, and session 4 belongs to project 1 but is not
    // named. Both conditions must hold for a session to change.
    EXPECT_TRUE(Edits::assignPhase(db, id(7), idsOf({ 1, 2, 3 }), id(1)));
    EXPECT_EQ(db.sessions[0].phaseID, id(7));
    EXPECT_EQ(db.sessions[1].phaseID, id(7));
    EXPECT_EQ(db.sessions[2].phaseID, std::nullopt);
    EXPECT_EQ(db.sessions[3].phaseID, std::nullopt);
    // Passing no phase takes the session out of its phase and still counts as a change.
    EXPECT_TRUE(Edits::assignPhase(db, std::nullopt, idsOf({ 1 }), id(1)));
    EXPECT_EQ(db.sessions[0].phaseID, std::nullopt);
    // The only session named is another project's, so nothing changes and the result is false.
    EXPECT_FALSE(Edits::assignPhase(db, id(7), idsOf({ 3 }), id(1)));
}

TEST(PhaseChanges, RemovingATreeLeavesItsTimeWithoutAPhase)
{
    Database db;
    db.phases = { phase(1, "Post"), phase(2, "Edit", 1), phase(3, "Write"), phase(4, "Grade", 1) };
    db.projects = { project(1, { 1, 2, 3 }), project(2, { 1, 2 }) };
    db.projects[0].currentPhaseID = id(2);
    db.sessions = { session(1, 1, "a", 0, 10, 1), session(2, 1, "a", 0, 10, 4), session(3, 1, "a", 0, 10, 3),
        session(4, 2, "a", 0, 10, 2) };
    EXPECT_TRUE(Edits::removePhaseTree(db, id(1), id(1)));
    EXPECT_EQ(entryIDs(db.projects[0]), idsOf({ 3 }));
    // The current phase was the sub-phase Edit, which went with the tree. It is cleared and does
    // not move on to Write, although Write is still listed and has a session.
    EXPECT_EQ(db.projects[0].currentPhaseID, std::nullopt);
    EXPECT_EQ(db.sessions[0].phaseID, std::nullopt);
    EXPECT_EQ(db.sessions[1].phaseID, std::nullopt); // a sub-phase the project did not list
    EXPECT_EQ(db.sessions[2].phaseID, id(3));
    // Project 2 keeps both its session and its listing, because the removal is limited to one
    // project.
    EXPECT_EQ(db.sessions[3].phaseID, id(2));
    EXPECT_EQ(entryIDs(db.projects[1]), idsOf({ 1, 2 }));
    // Only the entries go; the phase records stay in the database for other projects.
    EXPECT_EQ(db.phases.size(), 4);
    EXPECT_FALSE(Edits::removePhaseTree(db, id(1), id(9)));
}

TEST(PhaseChanges, RemovingASubPhaseHandsItsTimeAndCurrencyToTheParent)
{
    Database db;
    db.phases = { phase(1, "Post"), phase(2, "Edit", 1), phase(3, "Grade", 1) };
    db.projects = { project(1, { 2, 3 }) }; // the parent is not listed
    db.projects[0].currentPhaseID = id(2);
    db.sessions = { session(1, 1, "a", 0, 10, 2), session(2, 1, "a", 0, 10, 3), session(3, 2, "a", 0, 10, 2) };
    EXPECT_TRUE(Edits::removePhaseFromProject(db, id(2), id(1)));
    EXPECT_EQ(entryIDs(db.projects[0]), idsOf({ 3 }));
    // The current phase and the session's phase both move to the parent, even though the project
    // does not list it.
    EXPECT_EQ(db.projects[0].currentPhaseID, id(1));
    EXPECT_EQ(db.sessions[0].phaseID, id(1));
    EXPECT_EQ(db.sessions[1].phaseID, id(3));
    EXPECT_EQ(db.sessions[2].phaseID, id(2));

    // A top-level phase goes with its sub-phases.
    EXPECT_TRUE(Edits::removePhaseFromProject(db, id(1), id(1)));
    // Phase 1 had no entry of its own. The last entry, Grade, goes because it is a sub-phase of
    // it.
    EXPECT_TRUE(db.projects[0].phases.isEmpty());
}

TEST(PhaseChanges, MovingSwapsTopLevelPhasesWithTheirFamilies)
{
    Database db;
    db.phases = { phase(1, "A"), phase(2, "A sub", 1), phase(3, "B"), phase(4, "C"), phase(5, "C sub", 4) };
    // The families are { 1, 2 }, { 3 } and { 4, 5 }, and an offset counts families, not entries.
    // Moving 4 by -2 trades places with the first family and leaves 3 in the middle; moving it to
    // the front by insertion would give 4, 5, 1, 2, 3 instead.
    const struct
    {
        int phaseNumber;
        int offset;
        QList<int> order;
    } cases[] = {
        { 3, -1, { 3, 1, 2, 4, 5 } },
        { 1, 1, { 3, 1, 2, 4, 5 } },
        { 4, -2, { 4, 5, 3, 1, 2 } },
        { 1, -1, { 1, 2, 3, 4, 5 } }, // first up: nothing
        { 4, 1, { 1, 2, 3, 4, 5 } }, // last down: nothing
        { 2, 1, { 1, 2, 3, 4, 5 } }, // a sub-phase shown under its parent: nothing
        { 9, 1, { 1, 2, 3, 4, 5 } },
    };
    for (const auto &item : cases) {
        db.projects = { project(1, { 1, 2, 3, 4, 5 }) };
        // A plan on the sub-phase's entry shows that entries are moved whole and not rebuilt from
        // their phase ids.
        db.projects[0].phases[1].plannedDays = 4;
        Edits::movePhase(db, id(item.phaseNumber), item.offset, id(1));
        QList<QUuid> expected;
        for (int number : item.order) {
            expected.append(id(number));
        }
        EXPECT_EQ(entryIDs(db.projects[0]), expected) << item.phaseNumber << " by " << item.offset;
        // Every expected order contains phase 2, so the search finds an entry and can be
        // dereferenced below.
        const auto sub = std::find_if(db.projects[0].phases.cbegin(), db.projects[0].phases.cend(),
            [](const ProjectPhase &entry) { return entry.phaseID == id(2); });
        EXPECT_EQ(sub->plannedDays, 4);
    }
    // An entry whose phase is gone is not carried over.
    db.projects = { project(1, { 1, 99, 3 }) };
    EXPECT_TRUE(Edits::movePhase(db, id(3), -1, id(1)));
    EXPECT_EQ(entryIDs(db.projects[0]), idsOf({ 3, 1 }));
}

TEST(PhaseChanges, PlannedDaysAreNeverNegativeOrNotANumber)
{
    const std::pair<double, double> cases[] = {
        { 3.5, 3.5 },
        { 0, 0 },
        { -2, 0 },
        { std::numeric_limits<double>::quiet_NaN(), 0 },
        { std::numeric_limits<double>::infinity(), 0 },
        { -std::numeric_limits<double>::infinity(), 0 },
    };
    for (const auto &[days, stored] : cases) {
        // Phase 1 is listed twice; only its first entry takes the new value, and the last one
        // stays at 0.
        Project listing = project(1, { 1, 2, 1 });
        // Starting from 9 makes sure that a stored 0 was really written and is not just the
        // default.
        listing.phases[0].plannedDays = 9;
        Edits::setPlannedDays(listing, id(1), days);
        EXPECT_EQ(listing.phases[0].plannedDays, stored) << days;
        EXPECT_EQ(listing.phases[2].plannedDays, 0);
    }
    Project listing = project(1, { 1 });
    // Phase 5 is not listed, so no entry is changed.
    Edits::setPlannedDays(listing, id(5), 2);
    EXPECT_EQ(listing.phases[0].plannedDays, 0);
}

TEST(PhaseChanges, RemovingAnEntryMovesTheCurrentPhaseToTheParent)
{
    Project listing = project(1, { 1, 2, 2 });
    listing.currentPhaseID = id(2);
    // Both entries of phase 2 go. The parent id is passed in because a Project holds no phase
    // records to look it up in.
    Edits::removePhaseEntry(listing, id(2), id(1));
    EXPECT_EQ(entryIDs(listing), idsOf({ 1 }));
    EXPECT_EQ(listing.currentPhaseID, id(1));
    Edits::setCurrentPhase(listing, std::nullopt);
    EXPECT_EQ(listing.currentPhaseID, std::nullopt);
}

} // namespace
