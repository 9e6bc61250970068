#pragma once

#include "PhaseTemplate.h"
#include "datastore/Database.h"
#include "datastore/PhaseLine.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

namespace wl {

// The phase operations as changes of a Database value. Each returns whether it
// found something to work on; the Store forms write the result as one edit.
namespace PhaseEdits {

QList<Phase> topLevelPhases(const Database &db);
QList<Phase> subPhases(const Database &db, const QUuid &phaseID);
int phaseUseCount(const Database &db, const QUuid &phaseID);
std::optional<QString> phaseTitle(const Database &db, const std::optional<QUuid> &phaseID);
QList<PhaseLine> phaseLines(const Database &db, const Project &project);
double secondsOutsidePhases(const Database &db, const Project &project);

// The colour a new phase gets: its parent's, else the first palette colour no phase uses.
qint64 colourForNewPhase(const Database &db, const std::optional<QUuid> &parentID);

bool updatePhase(Database &db, const QUuid &phaseID, const std::function<void(Phase &)> &change);
bool renamePhase(Database &db, const QUuid &phaseID, const QString &name);
bool setPhaseColor(Database &db, const QUuid &phaseID, qint64 color);
bool removePhaseApp(Database &db, const QUuid &phaseID, const QString &bundleID);
bool updatePhaseApp(
    Database &db, const QUuid &phaseID, const QString &bundleID, const std::function<void(PhaseApp &)> &change);

Phase addPhase(Database &db, const QString &name, const std::optional<QUuid> &parentID, const QList<PhaseApp> &apps,
    const std::optional<QString> &templateID);
bool usePhase(Database &db, const QUuid &phaseID, const QUuid &projectID, bool sortNow);
bool sortSessionsIntoPhases(Database &db, const QUuid &projectID);
bool assignPhase(
    Database &db, const std::optional<QUuid> &phaseID, const QList<QUuid> &sessionIDs, const QUuid &projectID);
bool removePhaseFromProject(Database &db, const QUuid &phaseID, const QUuid &projectID);
bool removePhaseTree(Database &db, const QUuid &phaseID, const QUuid &projectID);
bool movePhase(Database &db, const QUuid &phaseID, int offset, const QUuid &projectID);

// The phase made earlier from the template for this part name under that parent.
std::optional<Phase> templatePhase(
    const Database &db, const QString &name, const std::optional<QUuid> &parentID, const PhaseTemplate &phaseTemplate);
// Makes the template's phases that don't exist yet, adds the missing ones to the
// project and sorts its sessions without a phase into them.
void applyTemplate(
    Database &db, const PhaseTemplate &phaseTemplate, const QUuid &projectID, const QList<InstalledApp> &apps);

// Changes of one project.
void removePhaseEntry(Project &project, const QUuid &phaseID, const QUuid &parentID);
void setPlannedDays(Project &project, const QUuid &phaseID, double days);
void setCurrentPhase(Project &project, const std::optional<QUuid> &phaseID);

} // namespace PhaseEdits

} // namespace wl
