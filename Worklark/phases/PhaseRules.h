#pragma once

#include "datastore/Database.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace wl {

class Store;

// Which applications count for a project, and which phase a moment of work
// belongs to. The Database forms read only; the Store forms are what the
// tracker and the views call.

// The first phase with that id, or none.
const Phase *findPhase(const Database &db, const QUuid &id);
std::optional<Phase> phase(const Store &store, const QUuid &id);

// Ascending by app name in the locale's case-insensitive order; equal names keep their order.
void sortRulesByAppName(QList<AppRule> &rules);

// The project's own rules by app name, then a helper rule for each app of its
// phases that no rule names yet (a browser's sites are joined into its rule).
QList<AppRule> appRules(const Database &db, const QUuid &projectID);
QList<AppRule> appRules(const Store &store, const QUuid &projectID);

// Whether a browser, whose phase entries only count for the sites they list.
bool isPhaseBrowser(const QString &bundleID);

// Whether one app entry of a phase counts for the app (and website host) in front.
bool phaseAppMatches(const PhaseApp &app, const QString &bundleID, const std::optional<QString> &host);

// The project's phases (in its list order) that use the app for that host.
QList<Phase> phasesUsing(
    const Database &db, const QString &bundleID, const std::optional<QString> &host, const Project &project);
QList<Phase> phasesUsing(
    const Store &store, const QString &bundleID, const std::optional<QString> &host, const Project &project);

// The phase of the project's newest session in that app whose phase is a candidate.
std::optional<QUuid> latestPhaseOfApp(
    const Database &db, const QString &bundleID, const QList<Phase> &candidates, const QUuid &projectID);

// The narrowest candidate, or the parent that several narrowest candidates share.
std::optional<QUuid> narrowestPhase(const Database &db, const QList<Phase> &candidates);

// What the choice of a moment's phase found, and whether it is the project's new current phase.
struct PhaseChoice
{
    std::optional<QUuid> phase;
    bool becomesCurrent = false;
};
PhaseChoice decidePhase(const Database &db, const QUuid &projectID, const QString &bundleID,
    const std::optional<QString> &host, bool keyChanged);

// The phase the moment belongs to. Looks only when the key changed, keeps a current
// phase that still fits, and stores a new current phase in the project.
std::optional<QUuid> choosePhase(
    Store &store, const QUuid &projectID, const QString &bundleID, const std::optional<QString> &host, bool keyChanged);

// The website host a session was counted on: the part after " · " in its app name.
std::optional<QString> hostOfAppName(const QString &appName);

} // namespace wl
