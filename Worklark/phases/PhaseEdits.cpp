/*
 * Reads and edits the phases of a Database value in memory: phases live in db.phases and form a
 * tree through parentID, while a project holds only entries that refer to them by ID and sessions
 * carry an optional phaseID. The edits therefore often touch three places together: the project's
 * entries, its current phase and its sessions. Making a phase, adding it to a project and sorting
 * sessions into it are separate steps, which applyTemplate chains in that order. The matching of
 * sessions to phases comes from PhaseRules; nothing here writes to a store, so callers decide from
 * the returned bool whether to keep the changed value.
 */
#include "PhaseEdits.h"

#include "PhaseRules.h"

#include "datastore/ProjectColour.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace wl::PhaseEdits {

namespace {

// The non-const begin() detaches a shared list first, so the pointer leads into this Database's
// own data and not into a copy that shares it. It stays usable only until db.projects is next
// resized or replaced.
Project *findProject(Database &db, const QUuid &projectID)
{
    const auto found = std::find_if(db.projects.begin(), db.projects.end(),
        [&projectID](const Project &project) { return project.id == projectID; });
    return found == db.projects.end() ? nullptr : &*found;
}

Phase *findMutablePhase(Database &db, const QUuid &phaseID)
{
    const auto found = std::find_if(
        db.phases.begin(), db.phases.end(), [&phaseID](const Phase &phase) { return phase.id == phaseID; });
    return found == db.phases.end() ? nullptr : &*found;
}

double sessionSeconds(const Session &session)
{
    // Dividing by 1000.0 keeps fractions: 1500 ms gives 1.5 seconds, where an integer division
    // would give 1.
    return session.start.msecsTo(session.end) / 1000.0;
}

bool listsPhase(const Project &project, const QUuid &phaseID)
{
    return std::any_of(project.phases.cbegin(), project.phases.cend(),
        [&phaseID](const ProjectPhase &entry) { return entry.phaseID == phaseID; });
}

QSet<QUuid> listedIDs(const Project &project)
{
    QSet<QUuid> ids;
    for (const ProjectPhase &entry : project.phases) {
        ids.insert(entry.phaseID);
    }
    return ids;
}

// False for a phase ID that db.phases doesn't hold, so stale project entries count as nobody's
// children.
bool hasParent(const Database &db, const QUuid &phaseID, const QUuid &parentID)
{
    const Phase *phase = findPhase(db, phaseID);
    return phase && phase->parentID == parentID;
}

} // namespace

QList<Phase> topLevelPhases(const Database &db)
{
    QList<Phase> result;
    std::copy_if(db.phases.cbegin(), db.phases.cend(), std::back_inserter(result),
        [](const Phase &phase) { return !phase.parentID.has_value(); });
    return result;
}

// Gives direct children only, in the order of db.phases. usePhase and removePhaseTree take their
// sub-phases from here, so they reach one level down.
QList<Phase> subPhases(const Database &db, const QUuid &phaseID)
{
    QList<Phase> result;
    std::copy_if(db.phases.cbegin(), db.phases.cend(), std::back_inserter(result),
        [&phaseID](const Phase &phase) { return phase.parentID == phaseID; });
    return result;
}

// Counts projects, not entries: a project that lists the phase twice still adds one.
int phaseUseCount(const Database &db, const QUuid &phaseID)
{
    return int(std::count_if(db.projects.cbegin(), db.projects.cend(),
        [&phaseID](const Project &project) { return listsPhase(project, phaseID); }));
}

std::optional<QString> phaseTitle(const Database &db, const std::optional<QUuid> &phaseID)
{
    const Phase *phase = phaseID ? findPhase(db, *phaseID) : nullptr;
    if (!phase) {
        return std::nullopt;
    }
    // A parent ID that leads to no phase is treated like no parent, and the plain name is
    // returned. With a parent "Edit" and a phase "Colour" the title is "Edit · Colour".
    const Phase *parent = phase->parentID ? findPhase(db, *phase->parentID) : nullptr;
    if (!parent) {
        return phase->name;
    }
    return parent->name + QStringLiteral(" · ") + phase->name;
}

// Builds the rows in two passes: first one line per listed phase that still exists, with its own
// seconds, then the same lines regrouped so that each top line is followed by its subs. Both
// passes keep the order of the project's entries.
QList<PhaseLine> phaseLines(const Database &db, const Project &project)
{
    QHash<QUuid, double> totals;
    for (const Session &session : db.sessions) {
        // Sessions of other projects are left out because several projects can share one phase,
        // and their time must not show up here.
        if (session.projectID == project.id && session.phaseID) {
            totals[*session.phaseID] += sessionSeconds(session);
        }
    }
    QList<PhaseLine> pairs;
    // Filled completely before the grouping starts, since a sub may stand before its parent in the
    // project's entries.
    QSet<QUuid> listed;
    for (const ProjectPhase &entry : project.phases) {
        if (const Phase *phase = findPhase(db, entry.phaseID)) {
            pairs.append(PhaseLine { *phase, entry, false, totals.value(phase->id) });
            listed.insert(phase->id);
        }
    }
    QList<PhaseLine> lines;
    for (const PhaseLine &pair : std::as_const(pairs)) {
        // A sub whose parent the project doesn't list passes this test and becomes a top line, so
        // its time isn't lost from view.
        if (pair.phase.parentID && listed.contains(*pair.phase.parentID)) {
            continue; // shown under its parent
        }
        QList<PhaseLine> subs;
        for (const PhaseLine &candidate : std::as_const(pairs)) {
            if (candidate.phase.parentID == pair.phase.id) {
                subs.append(PhaseLine { candidate.phase, candidate.plan, true, candidate.seconds });
            }
        }
        // Only the copy gets the subs' time added; the lines in pairs keep their own seconds. A
        // phase with 600 s and subs of 300 s and 120 s shows 1020 s, and the subs still show 300
        // and 120. Adding up all lines would therefore count sub time twice; a project total needs
        // the top lines only.
        PhaseLine top = pair;
        for (const PhaseLine &sub : std::as_const(subs)) {
            top.seconds += sub.seconds;
        }
        lines.append(top);
        lines.append(subs);
    }
    return lines;
}

double secondsOutsidePhases(const Database &db, const Project &project)
{
    const QSet<QUuid> listed = listedIDs(project);
    double seconds = 0;
    for (const Session &session : db.sessions) {
        // A session can carry a phase that its project doesn't list; its time counts as outside
        // just like that of a session without a phase.
        if (session.projectID == project.id && (!session.phaseID || !listed.contains(*session.phaseID))) {
            seconds += sessionSeconds(session);
        }
    }
    return seconds;
}

qint64 colourForNewPhase(const Database &db, const std::optional<QUuid> &parentID)
{
    if (parentID) {
        if (const Phase *parent = findPhase(db, *parentID)) {
            return parent->color;
        }
    }
    QSet<qint64> used;
    for (const Phase &phase : db.phases) {
        used.insert(phase.color);
    }
    // The search starts at 1, so colour 0 is never picked from the palette, though a sub-phase can
    // still inherit it from its parent.
    for (qint64 colour = 1; colour < projectColourCount; ++colour) {
        if (!used.contains(colour)) {
            return colour;
        }
    }
    // With every colour taken, the number of phases picks one in turn and the result stays within
    // 1 to projectColourCount - 1. If projectColourCount were 9, 20 phases would give 1 + 20 % 8 =
    // 5.
    return 1 + db.phases.size() % (projectColourCount - 1);
}

// The callback edits the phase in place inside db.phases. It must not keep the reference or add
// and remove phases, since that can move the element it is working on.
bool updatePhase(Database &db, const QUuid &phaseID, const std::function<void(Phase &)> &change)
{
    Phase *phase = findMutablePhase(db, phaseID);
    if (!phase) {
        return false;
    }
    change(*phase);
    return true;
}

bool renamePhase(Database &db, const QUuid &phaseID, const QString &name)
{
    return updatePhase(db, phaseID, [&name](Phase &phase) { phase.name = name; });
}

bool setPhaseColor(Database &db, const QUuid &phaseID, qint64 color)
{
    return updatePhase(db, phaseID, [color](Phase &phase) { phase.color = color; });
}

// The result says whether the phase exists; it is true even if no app had this bundleID. All
// entries with that bundleID go, whereas updatePhaseApp changes just the first.
bool removePhaseApp(Database &db, const QUuid &phaseID, const QString &bundleID)
{
    return updatePhase(db, phaseID, [&bundleID](Phase &phase) {
        phase.apps.removeIf([&bundleID](const PhaseApp &app) { return app.bundleID == bundleID; });
    });
}

bool updatePhaseApp(
    Database &db, const QUuid &phaseID, const QString &bundleID, const std::function<void(PhaseApp &)> &change)
{
    Phase *phase = findMutablePhase(db, phaseID);
    if (!phase) {
        return false;
    }
    const auto app = std::find_if(phase->apps.begin(), phase->apps.end(),
        [&bundleID](const PhaseApp &candidate) { return candidate.bundleID == bundleID; });
    if (app == phase->apps.end()) {
        return false;
    }
    change(*app);
    return true;
}

Phase addPhase(Database &db, const QString &name, const std::optional<QUuid> &parentID, const QList<PhaseApp> &apps,
    const std::optional<QString> &templateID)
{
    Phase phase;
    phase.id = QUuid::createUuid();
    phase.name = name;
    // Chosen before the append, so the new phase's own default colour doesn't count as used.
    phase.color = colourForNewPhase(db, parentID);
    phase.parentID = parentID;
    phase.apps = apps;
    phase.templateID = templateID;
    db.phases.append(phase);
    if (!parentID) {
        return phase;
    }
    // A new sub-phase joins every project that uses its parent, after the parent's family.
    for (Project &project : db.projects) {
        // Walking backwards finds the last member of the parent's family, and the break keeps it
        // to one insertion per project. For entries P, P1, Q a new sub P2 of P matches at P1
        // (index 1) and goes in at 2, giving P, P1, P2, Q. Projects without the parent or any of
        // its subs stay unchanged.
        for (qsizetype index = project.phases.size() - 1; index >= 0; --index) {
            const QUuid listed = project.phases.at(index).phaseID;
            if (listed == *parentID || hasParent(db, listed, *parentID)) {
                project.phases.insert(index + 1, ProjectPhase { phase.id, 0 });
                break;
            }
        }
    }
    return phase;
}

// Lists the phase together with its sub-phases, each with 0 planned days. Phases already listed
// keep their place and planned days, so calling it again is harmless and still returns true.
bool usePhase(Database &db, const QUuid &phaseID, const QUuid &projectID, bool sortNow)
{
    Project *project = findProject(db, projectID);
    const Phase *phase = findPhase(db, phaseID);
    if (!project || !phase) {
        return false;
    }
    QList<QUuid> toUse = { phase->id };
    for (const Phase &sub : subPhases(db, phase->id)) {
        toUse.append(sub.id);
    }
    for (const QUuid &id : std::as_const(toUse)) {
        if (!listsPhase(*project, id)) {
            project->phases.append(ProjectPhase { id, 0 });
        }
    }
    if (sortNow) {
        sortSessionsIntoPhases(db, projectID);
    }
    return true;
}

// Gives a phase to the project's sessions that have none and then makes sure the project has a
// fitting current phase. Sessions that already have a phase are never moved, so repeated calls
// keep earlier assignments made by hand.
bool sortSessionsIntoPhases(Database &db, const QUuid &projectID)
{
    const Project *found = findProject(db, projectID);
    if (!found) {
        return false;
    }
    const Project project = *found;
    QList<Session> sessions = db.sessions;
    for (Session &session : sessions) {
        if (session.projectID != projectID || session.phaseID) {
            continue;
        }
        const QList<Phase> candidates = phasesUsing(db, session.bundleID, hostOfAppName(session.appName), project);
        // Without candidates this is nullopt, and the session stays unsorted for a later call, for
        // instance after more phases were added.
        session.phaseID = narrowestPhase(db, candidates);
    }
    db.sessions = sessions;

    Project *stored = findProject(db, projectID);
    // A current phase the project still lists wins over anything the sorting found.
    if (stored->currentPhaseID && listedIDs(project).contains(*stored->currentPhaseID)) {
        return true;
    }
    // Must run after the sorted sessions were stored, because a session sorted just now may be the
    // one that decides. Newest means last in db.sessions; no times are compared.
    const auto newest = std::find_if(db.sessions.crbegin(), db.sessions.crend(),
        [&projectID](const Session &session) { return session.projectID == projectID && session.phaseID; });
    if (newest != db.sessions.crend()) {
        stored->currentPhaseID = newest->phaseID;
    } else if (!project.phases.isEmpty()) {
        stored->currentPhaseID = project.phases.first().phaseID;
    } else {
        stored->currentPhaseID.reset();
    }
    return true;
}

// An empty phaseID takes the sessions out of their phase. Session IDs that belong to another
// project are skipped, and false means that none matched.
bool assignPhase(
    Database &db, const std::optional<QUuid> &phaseID, const QList<QUuid> &sessionIDs, const QUuid &projectID)
{
    const QSet<QUuid> ids(sessionIDs.cbegin(), sessionIDs.cend());
    bool found = false;
    for (Session &session : db.sessions) {
        if (session.projectID == projectID && ids.contains(session.id)) {
            session.phaseID = phaseID;
            found = true;
        }
    }
    return found;
}

// Takes the phase and its subs out of one project only. The phases stay in db.phases, so other
// projects that list them keep their entries and sessions, and the phase can be used here again.
bool removePhaseTree(Database &db, const QUuid &phaseID, const QUuid &projectID)
{
    Project *project = findProject(db, projectID);
    if (!project) {
        return false;
    }
    QSet<QUuid> removed = { phaseID };
    for (const Phase &sub : subPhases(db, phaseID)) {
        removed.insert(sub.id);
    }
    project->phases.removeIf([&removed](const ProjectPhase &entry) { return removed.contains(entry.phaseID); });
    if (project->currentPhaseID && removed.contains(*project->currentPhaseID)) {
        project->currentPhaseID.reset();
    }
    for (Session &session : db.sessions) {
        if (session.projectID == projectID && session.phaseID && removed.contains(*session.phaseID)) {
            session.phaseID.reset();
        }
    }
    return true;
}

// A sub-phase hands its sessions and its role as current phase up to its parent, so no time falls
// out of the phases. A top-level or unknown phase has no parent to take them, so removePhaseTree
// clears them instead.
bool removePhaseFromProject(Database &db, const QUuid &phaseID, const QUuid &projectID)
{
    const Phase *phase = findPhase(db, phaseID);
    if (!phase || !phase->parentID) {
        return removePhaseTree(db, phaseID, projectID);
    }
    const QUuid parentID = *phase->parentID;
    Project *project = findProject(db, projectID);
    if (!project) {
        return false;
    }
    removePhaseEntry(*project, phaseID, parentID);
    for (Session &session : db.sessions) {
        if (session.projectID == projectID && session.phaseID == phaseID) {
            session.phaseID = parentID;
        }
    }
    return true;
}

// Swaps two top lines and carries their subs along; the offset counts top lines, not entries. It
// is an exchange and not a shift: in A, B, C moving A by 2 gives C, B, A.
bool movePhase(Database &db, const QUuid &phaseID, int offset, const QUuid &projectID)
{
    Project *project = findProject(db, projectID);
    if (!project) {
        return false;
    }
    QList<QUuid> topIDs;
    for (const PhaseLine &line : phaseLines(db, *project)) {
        if (!line.isSub) {
            topIDs.append(line.phase.id);
        }
    }
    const qsizetype from = topIDs.indexOf(phaseID);
    const qsizetype to = from + offset;
    // A sub shown under its parent isn't in topIDs, so from is -1 and the move is refused, as are
    // moves past either end.
    if (from < 0 || to < 0 || to >= topIDs.size()) {
        return false;
    }
    topIDs.swapItemsAt(from, to);
    QList<ProjectPhase> reordered;
    // Writes each top entry followed by its subs in their former order, so A, A1, B, B1 with B
    // moved by -1 becomes B, B1, A, A1. Whole entries are copied to keep their planned days.
    for (const QUuid &topID : std::as_const(topIDs)) {
        for (const ProjectPhase &entry : std::as_const(project->phases)) {
            if (entry.phaseID == topID) {
                reordered.append(entry);
            }
        }
        for (const ProjectPhase &entry : std::as_const(project->phases)) {
            if (hasParent(db, entry.phaseID, topID)) {
                reordered.append(entry);
            }
        }
    }
    project->phases = reordered;
    return true;
}

// All three must agree: template, parent and name, the name regardless of case. A phase that was
// renamed since no longer matches, so applying the template again makes a new one.
std::optional<Phase> templatePhase(
    const Database &db, const QString &name, const std::optional<QUuid> &parentID, const PhaseTemplate &phaseTemplate)
{
    const auto found = std::find_if(db.phases.cbegin(), db.phases.cend(), [&](const Phase &phase) {
        return phase.templateID == phaseTemplate.id && phase.parentID == parentID
            && phase.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == db.phases.cend() ? std::nullopt : std::optional<Phase>(*found);
}

void applyTemplate(
    Database &db, const PhaseTemplate &phaseTemplate, const QUuid &projectID, const QList<InstalledApp> &apps)
{
    for (const PhaseTemplate::Part &part : phaseTemplate.parts) {
        std::optional<Phase> partPhase = templatePhase(db, part.name, std::nullopt, phaseTemplate);
        if (!partPhase) {
            partPhase = addPhase(db, part.name, std::nullopt, phaseAppsForKinds(part.kinds, apps), phaseTemplate.id);
        }
        // The subs must exist before usePhase runs, since it collects them from db.phases. If the
        // project already lists the part's phase, addPhase itself puts a new sub into the project.
        for (const PhaseTemplate::Part &sub : part.subs) {
            if (!templatePhase(db, sub.name, partPhase->id, phaseTemplate)) {
                addPhase(db, sub.name, partPhase->id, phaseAppsForKinds(sub.kinds, apps), phaseTemplate.id);
            }
        }
        usePhase(db, partPhase->id, projectID, false);
    }
    // Sorting waits until every part is in the project. Sorting after each part would settle
    // sessions in the first part that fits, and later parts could no longer compete for them.
    sortSessionsIntoPhases(db, projectID);
}

// Leaves the sessions alone, because it sees only the project; removePhaseFromProject moves them
// to the parent afterwards.
void removePhaseEntry(Project &project, const QUuid &phaseID, const QUuid &parentID)
{
    project.phases.removeIf([&phaseID](const ProjectPhase &entry) { return entry.phaseID == phaseID; });
    if (project.currentPhaseID == phaseID) {
        project.currentPhaseID = parentID;
    }
}

void setPlannedDays(Project &project, const QUuid &phaseID, double days)
{
    const auto entry = std::find_if(project.phases.begin(), project.phases.end(),
        [&phaseID](const ProjectPhase &e) { return e.phaseID == phaseID; });
    if (entry == project.phases.end()) {
        return;
    }
    // Nothing negative, and nothing that is not a number a data file can hold.
    entry->plannedDays = std::isfinite(days) && days >= 0 ? days : 0;
}

void setCurrentPhase(Project &project, const std::optional<QUuid> &phaseID)
{
    project.currentPhaseID = phaseID;
}

} // namespace wl::PhaseEdits
