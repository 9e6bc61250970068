/*
 * Checks the phase operations that run through a Store, where it matters not only what changes but
 * whether anything is written. Each test starts from a store that is filled and committed, calls
 * operations on it and then reads the database, the revision, the pending edit or the undo stack.
 * Pending edits are committed before undo steps are counted, so that each count covers finished
 * steps.
 */
#include "PhaseFixture.h"

#include "phases/PhaseOperations.h"
#include "phases/PhaseRules.h"

#include "datastore/Store.h"
#include "platform/Clock.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace wl;
using namespace wl::test;

class PhaseStore : public ::testing::Test
{
protected:
    PhaseStore()
        : m_store(&m_clock, m_dir.filePath(QStringLiteral("data.json")))
    {
        Database db;
        db.phases = { phase(1, "Post", {}, { phaseApp("cutter") }), phase(2, "Edit", 1, { phaseApp("cutter") }),
            phase(3, "Grade", 1, { phaseApp("cutter") }) };
        db.projects = { project(1, { 1, 2, 3 }), project(2) };
        db.sessions = { session(1, 1, "cutter", 0, 10, 2), session(2, 1, "cutter", 20) };
        m_store.setDb(db);
        // Closes the setup as an edit of its own, so a test starts with nothing pending and its
        // own changes are not mixed with the initial data.
        m_store.commitPendingEdit();
    }

    int undoSteps() const { return int(m_store.history().undoStack().size()); }

    // Members are built in this order and destroyed in reverse. The store takes its path from the
    // directory and a pointer to the clock, so it has to stay last.
    QTemporaryDir m_dir;
    TestClock m_clock;
    Store m_store;
};

TEST_F(PhaseStore, OperationsThatFindNothingWriteNothing)
{
    const quint64 revision = m_store.revision();
    renamePhase(m_store, id(9), QStringLiteral("New"));
    setPhaseColor(m_store, id(9), 4);
    updatePhase(m_store, id(9), [](Phase &) {});
    removePhaseApp(m_store, id(9), QStringLiteral("cutter"));
    updatePhaseApp(m_store, id(1), QStringLiteral("missing"), [](PhaseApp &) {});
    usePhase(m_store, id(1), id(9), true);
    sortSessionsIntoPhases(m_store, id(9));
    // Session 1 exists but belongs to project 1, so nothing matches for project 2.
    assignPhase(m_store, id(1), { id(1) }, id(2));
    removePhaseTree(m_store, id(1), id(9));
    removePhaseFromProject(m_store, id(2), id(9));
    // Post is the only top-level phase of the project, so there is no neighbour to move past.
    movePhase(m_store, id(1), 1, id(1));
    // Here the project id comes first and the phase id second, unlike assignPhase, which takes the
    // phase first.
    setPlannedDays(m_store, id(9), id(1), 2);
    setCurrentPhase(m_store, id(9), id(1));
    EXPECT_EQ(m_store.revision(), revision);
    EXPECT_FALSE(m_store.hasPendingEdit());
}

TEST_F(PhaseStore, ApplyingATemplateIsOneUndoStep)
{
    const Database before = m_store.db();
    const int steps = undoSteps();
    applyTemplate(m_store, PhaseTemplate::all().at(5), id(2), {});
    m_store.commitPendingEdit();
    EXPECT_EQ(undoSteps(), steps + 1);
    EXPECT_EQ(m_store.db().phases.size(), before.phases.size() + 6);
    // One undo must bring back both the phases and the project's listing, as the template changed
    // them in a single step.
    m_store.undo();
    EXPECT_EQ(m_store.db().phases, before.phases);
    EXPECT_EQ(m_store.db().projects, before.projects);
}

TEST_F(PhaseStore, ChoosingStoresANewCurrentPhaseOnlyWhenItMoves)
{
    quint64 revision = m_store.revision();
    // With an unchanged key the project's current phase is returned as it is, here none, and
    // nothing is stored.
    EXPECT_EQ(choosePhase(m_store, id(1), QStringLiteral("cutter"), std::nullopt, false), std::nullopt);
    EXPECT_EQ(m_store.revision(), revision);

    // The newest session of the app decides.
    EXPECT_EQ(choosePhase(m_store, id(1), QStringLiteral("cutter"), std::nullopt, true), id(2));
    // Session 2 is newer but has no phase, so session 1 decides with phase 2. Without that history
    // the two sub-phases would lead to their parent.
    EXPECT_EQ(m_store.db().projects[0].currentPhaseID, id(2));
    EXPECT_GT(m_store.revision(), revision);

    revision = m_store.revision();
    EXPECT_EQ(choosePhase(m_store, id(1), QStringLiteral("cutter"), std::nullopt, true), id(2));
    EXPECT_EQ(m_store.revision(), revision);

    // Inside a quiet block the tracker's choice makes no undo step.
    m_store.commitPendingEdit();
    m_clock.advance(10); // past the window in which equal steps merge
    const int steps = undoSteps();
    // Clears the current phase so that the choice below has something to store. This is the one
    // step counted at the end.
    setCurrentPhase(m_store, id(1), std::nullopt);
    m_store.commitPendingEdit();
    {
        Store::Quiet quiet(m_store);
        // Removes the only filed session. With no history left, Edit and Grade both match and the
        // choice falls to their parent, phase 1.
        m_store.update([](Database &db) { db.sessions.removeFirst(); });
        EXPECT_EQ(choosePhase(m_store, id(1), QStringLiteral("cutter"), std::nullopt, true), id(1));
    }
    m_store.commitPendingEdit();
    EXPECT_EQ(undoSteps(), steps + 1);
}

TEST_F(PhaseStore, ProjectEntryChangesGoThroughTheStore)
{
    setPlannedDays(m_store, id(1), id(2), -2);
    EXPECT_EQ(m_store.db().projects[0].phases[1].plannedDays, 0);
    setPlannedDays(m_store, id(1), id(2), 1.5);
    EXPECT_EQ(m_store.db().projects[0].phases[1].plannedDays, 1.5);
    setCurrentPhase(m_store, id(1), id(3));
    EXPECT_EQ(m_store.db().projects[0].currentPhaseID, id(3));
    assignPhase(m_store, id(3), { id(2) }, id(1));
    EXPECT_EQ(m_store.db().sessions[1].phaseID, id(3));
    // Grade is current and holds session 2 at this point, so both must pass to Post.
    removePhaseFromProject(m_store, id(3), id(1));
    EXPECT_EQ(m_store.db().projects[0].currentPhaseID, id(1));
    EXPECT_EQ(m_store.db().sessions[1].phaseID, id(1));
    EXPECT_EQ(phaseTitle(m_store, id(2)), QStringLiteral("Post · Edit"));
    // Removing the phase from the project leaves its record, so the name can still be read while
    // the use count drops to 0.
    EXPECT_EQ(phase(m_store, id(3))->name, QStringLiteral("Grade"));
    EXPECT_EQ(phaseUseCount(m_store, id(3)), 0);
}

} // namespace
