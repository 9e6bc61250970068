/*
 * Connects the phase rules and edits to the Store. Reads pass the store's current database
 * straight on to the functions that work on a Database. Changes go through writeIfFound, directly
 * or by way of changeProject: the edit runs on a copy of the database, and its bool decides
 * whether that copy is written back. However many lists an edit touches, the store thus sees one
 * write.
 */
#include "PhaseOperations.h"

#include "PhaseRules.h"

namespace wl {

namespace {

// Runs the edit on a copy (unchanged lists stay shared) and writes it only when
// the edit found what it works on.
template <typename Edit> void writeIfFound(Store &store, Edit &&edit)
{
    // The copy is taken before the edit runs, so an edit must work through its Database argument
    // alone. A store write made from inside it would be missing from the copy that is then passed
    // to setDb.
    Database changed = store.db();
    if (std::forward<Edit>(edit)(changed)) {
        store.setDb(changed);
    }
}

// For edits that need only the Project: finds it in the copied database and changes it there. An
// unknown project ends in false, so nothing is written.
template <typename Change> void changeProject(Store &store, const QUuid &projectID, Change &&change)
{
    writeIfFound(store, [&](Database &db) {
        const auto project = std::find_if(
            db.projects.begin(), db.projects.end(), [&projectID](const Project &p) { return p.id == projectID; });
        if (project == db.projects.end()) {
            return false;
        }
        change(*project);
        return true;
    });
}

} // namespace

// Returns a copy, because the pointer from findPhase leads into the store's database and would not
// outlast a later write.
std::optional<Phase> phase(const Store &store, const QUuid &id)
{
    const Phase *found = findPhase(store.db(), id);
    return found ? std::optional<Phase>(*found) : std::nullopt;
}

QList<AppRule> appRules(const Store &store, const QUuid &projectID)
{
    return appRules(store.db(), projectID);
}

QList<Phase> phasesUsing(
    const Store &store, const QString &bundleID, const std::optional<QString> &host, const Project &project)
{
    return phasesUsing(store.db(), bundleID, host, project);
}

// Asks decidePhase and stores the answer only if it differs from the current phase, so calling
// this often for the same app causes no needless writes. The result can be the unchanged current
// phase, or nothing when the project is unknown or has no phases.
std::optional<QUuid> choosePhase(
    Store &store, const QUuid &projectID, const QString &bundleID, const std::optional<QString> &host, bool keyChanged)
{
    const PhaseChoice choice = decidePhase(store.db(), projectID, bundleID, host, keyChanged);
    if (choice.becomesCurrent) {
        setCurrentPhase(store, projectID, choice.phase);
    }
    return choice.phase;
}

QList<Phase> topLevelPhases(const Store &store)
{
    return PhaseEdits::topLevelPhases(store.db());
}

QList<Phase> subPhases(const Store &store, const QUuid &phaseID)
{
    return PhaseEdits::subPhases(store.db(), phaseID);
}

int phaseUseCount(const Store &store, const QUuid &phaseID)
{
    return PhaseEdits::phaseUseCount(store.db(), phaseID);
}

std::optional<QString> phaseTitle(const Store &store, const std::optional<QUuid> &phaseID)
{
    return PhaseEdits::phaseTitle(store.db(), phaseID);
}

QList<PhaseLine> phaseLines(const Store &store, const Project &project)
{
    return PhaseEdits::phaseLines(store.db(), project);
}

double secondsOutsidePhases(const Store &store, const Project &project)
{
    return PhaseEdits::secondsOutsidePhases(store.db(), project);
}

void renamePhase(Store &store, const QUuid &phaseID, const QString &name)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::renamePhase(db, phaseID, name); });
}

void setPhaseColor(Store &store, const QUuid &phaseID, qint64 color)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::setPhaseColor(db, phaseID, color); });
}

// The callback runs on the phase inside the copy, so other readers of the store don't see a
// half-finished change. It is not called when the phase is unknown.
void updatePhase(Store &store, const QUuid &phaseID, const std::function<void(Phase &)> &change)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::updatePhase(db, phaseID, change); });
}

void removePhaseApp(Store &store, const QUuid &phaseID, const QString &bundleID)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::removePhaseApp(db, phaseID, bundleID); });
}

void updatePhaseApp(
    Store &store, const QUuid &phaseID, const QString &bundleID, const std::function<void(PhaseApp &)> &change)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::updatePhaseApp(db, phaseID, bundleID, change); });
}

Phase addPhase(Store &store, const QString &name, const std::optional<QUuid> &parentID, const QList<PhaseApp> &apps,
    const std::optional<QString> &templateID)
{
    // Carries the new phase, with its fresh ID, out of the edit. The lambda always reports success
    // because adding needs nothing to be found first.
    Phase added;
    writeIfFound(store, [&](Database &db) {
        added = PhaseEdits::addPhase(db, name, parentID, apps, templateID);
        return true;
    });
    return added;
}

// With sortNow, listing the phase and sorting the sessions happen on the same copy and reach the
// store in one write.
void usePhase(Store &store, const QUuid &phaseID, const QUuid &projectID, bool sortNow)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::usePhase(db, phaseID, projectID, sortNow); });
}

void sortSessionsIntoPhases(Store &store, const QUuid &projectID)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::sortSessionsIntoPhases(db, projectID); });
}

void assignPhase(
    Store &store, const std::optional<QUuid> &phaseID, const QList<QUuid> &sessionIDs, const QUuid &projectID)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::assignPhase(db, phaseID, sessionIDs, projectID); });
}

void removePhaseFromProject(Store &store, const QUuid &phaseID, const QUuid &projectID)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::removePhaseFromProject(db, phaseID, projectID); });
}

void removePhaseTree(Store &store, const QUuid &phaseID, const QUuid &projectID)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::removePhaseTree(db, phaseID, projectID); });
}

void movePhase(Store &store, const QUuid &phaseID, int offset, const QUuid &projectID)
{
    writeIfFound(store, [&](Database &db) { return PhaseEdits::movePhase(db, phaseID, offset, projectID); });
}

// The project ID comes before the phase ID here and in setCurrentPhase, the reverse of the
// operations above. Both are QUuid, so the compiler won't notice a swap.
void setPlannedDays(Store &store, const QUuid &projectID, const QUuid &phaseID, double days)
{
    changeProject(store, projectID, [&](Project &project) { PhaseEdits::setPlannedDays(project, phaseID, days); });
}

void setCurrentPhase(Store &store, const QUuid &projectID, const std::optional<QUuid> &phaseID)
{
    changeProject(store, projectID, [&](Project &project) { PhaseEdits::setCurrentPhase(project, phaseID); });
}

std::optional<Phase> templatePhase(
    const Store &store, const QString &name, const std::optional<QUuid> &parentID, const PhaseTemplate &phaseTemplate)
{
    return PhaseEdits::templatePhase(store.db(), name, parentID, phaseTemplate);
}

// New phases, project entries and sorted sessions arrive together in a single write. The edit has
// no result of its own to report, so the write always happens.
void applyTemplate(
    Store &store, const PhaseTemplate &phaseTemplate, const QUuid &projectID, const QList<InstalledApp> &apps)
{
    writeIfFound(store, [&](Database &db) {
        PhaseEdits::applyTemplate(db, phaseTemplate, projectID, apps);
        return true;
    });
}

} // namespace wl
