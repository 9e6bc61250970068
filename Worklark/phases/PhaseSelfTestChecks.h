#pragma once

#include "datastore/Database.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace wl::PhaseSelfTestChecks {

// Whether the session sits in the phase the phase rules allow for it: the
// narrowest of its project's phases that use its app, or the parent several of
// them share; no phase when none uses the app.
bool sitsInNarrowestPhase(const Session &session, const Database &db);

// Per project (list order): the bundle id of its first own work rule by app name.
QList<std::optional<QString>> projectIcons(const Database &db);

// "Name count" per phase of the project's sessions, sorted and joined with ", ", or "none".
QString phaseCounts(const Project &project, const Database &db);

// Lists encoded exactly as the data file holds them.
QByteArray encodeProjects(const QList<Project> &projects);
QByteArray encodeSessions(const QList<Session> &sessions);
QByteArray encodeRules(const QList<AppRule> &rules);

// How many sessions a reader that knows no phases finds, or nothing when it can't read them all.
std::optional<qsizetype> readAsOldSessions(const QByteArray &encodedSessions);

} // namespace wl::PhaseSelfTestChecks
