/*
 * Builds the records the phase tests share and turns lists of phases or entries into plain id
 * lists for comparing. The helpers check nothing: a parent or a listed phase may lack a record,
 * repeat or form a loop, and several tests rely on that.
 */
#pragma once

#include "datastore/Database.h"

#include <QDateTime>

#include <ostream>

// GoogleTest picks this up when a comparison fails. The quotes make leading spaces and empty texts
// visible.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace wl {

inline void PrintTo(const QUuid &id, std::ostream *out)
{
    *out << id.toString().toStdString();
}

} // namespace wl

namespace wl::test {

// Small databases for the phase tests: ids are readable numbers so failures say which record.
inline QUuid id(int number)
{
    // The number fills the last twelve digits, so id(7) ends in 000000000007. Phase 1, project 1
    // and session 1 share the same id; use different numbers where mixed-up arguments must show.
    return QUuid(QStringLiteral("00000000-0000-0000-0000-%1").arg(number, 12, 10, QLatin1Char('0')));
}

// The name is the bundle id in capitals, so "figma" is named "FIGMA" and a test can tell where a
// name came from.
inline PhaseApp phaseApp(const char *bundleID, QStringList sites = {}, AppRole role = AppRole::Work)
{
    return PhaseApp { QString::fromLatin1(bundleID), QString::fromLatin1(bundleID).toUpper(), role, sites };
}

inline Phase phase(int number, const char *name, std::optional<int> parent = std::nullopt, QList<PhaseApp> apps = {})
{
    Phase result;
    result.id = id(number);
    result.name = QString::fromUtf8(name);
    result.parentID = parent ? std::optional<QUuid>(id(*parent)) : std::nullopt;
    result.apps = apps;
    return result;
}

inline Project project(int number, QList<int> phases = {})
{
    Project result;
    result.id = id(number);
    result.name = QStringLiteral("Project %1").arg(number);
    for (int listed : phases) {
        // Each entry starts with no planned days; tests set a plan on the entry afterwards.
        result.phases.append(ProjectPhase { id(listed), 0 });
    }
    return result;
}

// A session of the project, `minutes` long, starting `at` minutes into the first of May 2026.
inline Session session(int number, int projectNumber, const char *bundleID, int at = 0, int minutes = 10,
    std::optional<int> phaseNumber = std::nullopt, const char *appName = nullptr)
{
    // Offsets count from 09:00 UTC: `at` 20 with 10 minutes runs from 09:20 to 09:30. A fixed time
    // in UTC keeps the results independent of the machine's clock and time zone.
    const QDateTime base(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);
    Session result;
    result.id = id(number);
    result.projectID = id(projectNumber);
    result.bundleID = QString::fromLatin1(bundleID);
    // Without a name the bundle id stands in. Names are read as UTF-8 because some contain the "·"
    // before a host.
    result.appName = appName ? QString::fromUtf8(appName) : result.bundleID;
    result.start = base.addSecs(at * 60);
    result.end = result.start.addSecs(minutes * 60);
    result.phaseID = phaseNumber ? std::optional<QUuid>(id(*phaseNumber)) : std::nullopt;
    return result;
}

inline AppRule rule(
    int projectNumber, const char *bundleID, const char *appName, QStringList sites = {}, AppRole role = AppRole::Work)
{
    return AppRule { QString::fromLatin1(bundleID), QString::fromLatin1(appName), id(projectNumber), role, sites };
}

inline QList<QUuid> ids(const QList<Phase> &phases)
{
    QList<QUuid> result;
    for (const Phase &phase : phases) {
        result.append(phase.id);
    }
    return result;
}

// The phase ids of a project's listing, in its order.
inline QList<QUuid> entryIDs(const Project &listing)
{
    QList<QUuid> result;
    for (const ProjectPhase &entry : listing.phases) {
        result.append(entry.phaseID);
    }
    return result;
}

} // namespace wl::test
