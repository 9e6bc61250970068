#pragma once

#include "PhaseEdits.h"

#include "datastore/Store.h"

namespace wl {

// The phase operations on the store. Each change is one write of the store's
// database, so it is saved later and becomes (part of) one undo step; an
// operation that finds nothing to work on writes nothing.

QList<Phase> topLevelPhases(const Store &store);
QList<Phase> subPhases(const Store &store, const QUuid &phaseID);
int phaseUseCount(const Store &store, const QUuid &phaseID);
std::optional<QString> phaseTitle(const Store &store, const std::optional<QUuid> &phaseID);
QList<PhaseLine> phaseLines(const Store &store, const Project &project);
double secondsOutsidePhases(const Store &store, const Project &project);

void renamePhase(Store &store, const QUuid &phaseID, const QString &name);
void setPhaseColor(Store &store, const QUuid &phaseID, qint64 color);
void updatePhase(Store &store, const QUuid &phaseID, const std::function<void(Phase &)> &change);
void removePhaseApp(Store &store, const QUuid &phaseID, const QString &bundleID);
void updatePhaseApp(
    Store &store, const QUuid &phaseID, const QString &bundleID, const std::function<void(PhaseApp &)> &change);

Phase addPhase(Store &store, const QString &name, const std::optional<QUuid> &parentID, const QList<PhaseApp> &apps,
    const std::optional<QString> &templateID = std::nullopt);
void usePhase(Store &store, const QUuid &phaseID, const QUuid &projectID, bool sortNow);
void sortSessionsIntoPhases(Store &store, const QUuid &projectID);
void assignPhase(
    Store &store, const std::optional<QUuid> &phaseID, const QList<QUuid> &sessionIDs, const QUuid &projectID);

void removePhaseFromProject(Store &store, const QUuid &phaseID, const QUuid &projectID);
void removePhaseTree(Store &store, const QUuid &phaseID, const QUuid &projectID);
void movePhase(Store &store, const QUuid &phaseID, int offset, const QUuid &projectID);

// Changes of one project's phase entries.
void setPlannedDays(Store &store, const QUuid &projectID, const QUuid &phaseID, double days);
void setCurrentPhase(Store &store, const QUuid &projectID, const std::optional<QUuid> &phaseID);

std::optional<Phase> templatePhase(
    const Store &store, const QString &name, const std::optional<QUuid> &parentID, const PhaseTemplate &phaseTemplate);
void applyTemplate(
    Store &store, const PhaseTemplate &phaseTemplate, const QUuid &projectID, const QList<InstalledApp> &apps);

} // namespace wl
