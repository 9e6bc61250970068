/*
 * Turns phases on for every project, off again and on once more, comparing the store with values
 * taken at the start. runPhaseSelfTestIfRequested freezes writes, builds its own store and hands
 * it to run, which prints a sentence per check and returns the exit status. The steps depend on
 * each other: the checks after the first round of templates need the phases in place, the undo
 * check has to leave them there for removeEveryPhase, and the last round puts them back so that
 * the old reader meets sessions with phases.
 */
#include "PhaseSelfTest.h"

#include "PhaseOperations.h"
#include "PhaseRules.h"
#include "PhaseSelfTestChecks.h"
#include "PhaseTemplate.h"

#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"

#include <QHash>

#include <cstdio>

namespace wl::PhaseSelfTest {

namespace {

using namespace PhaseSelfTestChecks;

// Seconds per project over all time.
QHash<QUuid, double> secondsByProject(const Database &db)
{
    // Dividing by 1000.0 keeps parts of a second: 1500 ms adds 1.5. A project without sessions
    // gets no entry. run compares the sums exactly, which needs the same sessions in the same
    // order.
    QHash<QUuid, double> seconds;
    for (const Session &session : db.sessions) {
        seconds[session.projectID] += session.start.msecsTo(session.end) / 1000.0;
    }
    return seconds;
}

void applyEveryTemplate(Store &store, const QList<InstalledApp> &apps)
{
    // The ids are copied first, because applyTemplate may change the project list that a loop over
    // the store would be walking.
    QList<QUuid> projects;
    for (const Project &project : store.db().projects) {
        projects.append(project.id);
    }
    for (const QUuid &projectID : std::as_const(projects)) {
        for (const PhaseTemplate &phaseTemplate : PhaseTemplate::all()) {
            applyTemplate(store, phaseTemplate, projectID, apps);
        }
    }
}

bool samePayAndNames(const QList<Project> &now, const QList<Project> &before)
{
    // Projects are paired by position over the shared length: of 3 and 2 projects, two pairs are
    // compared. A lost or added project shows in the encoded lists that run compares too.
    const qsizetype paired = std::min(now.size(), before.size());
    for (qsizetype index = 0; index < paired; ++index) {
        const Project &a = now.at(index);
        const Project &b = before.at(index);
        if (a.pay != b.pay || a.rate != b.rate || a.dayRate != b.dayRate || a.budgetDays != b.budgetDays
            || a.budgetTotal != b.budgetTotal || a.hoursPerDay != b.hoursPerDay || a.name != b.name) {
            return false;
        }
    }
    return true;
}

bool sameSessionTimes(const QList<Session> &now, const QList<Session> &before)
{
    // Paired by position as above; phaseID is left out, since it is what the templates change.
    const qsizetype paired = std::min(now.size(), before.size());
    for (qsizetype index = 0; index < paired; ++index) {
        const Session &a = now.at(index);
        const Session &b = before.at(index);
        if (a.id != b.id || a.projectID != b.projectID || a.start != b.start || a.end != b.end
            || a.bundleID != b.bundleID) {
            return false;
        }
    }
    return true;
}

QByteArray projectsWithoutPhases(QList<Project> projects)
{
    // The list came by value, so the store's own projects keep their phases.
    for (Project &project : projects) {
        project.phases.clear();
        project.currentPhaseID.reset();
    }
    return encodeProjects(projects);
}

QByteArray sessionsWithoutPhases(QList<Session> sessions)
{
    for (Session &session : sessions) {
        session.phaseID.reset();
    }
    return encodeSessions(sessions);
}

bool everySessionInItsNarrowestPhase(const Database &db)
{
    return std::all_of(db.sessions.cbegin(), db.sessions.cend(),
        [&db](const Session &session) { return sitsInNarrowestPhase(session, db); });
}

bool undoPutsARemovedPhaseBack(Store &store)
{
    // Copies to compare with later; first points into one of them and so stays valid while the
    // store changes.
    const QList<Project> projectsBefore = store.db().projects;
    const QList<Session> sessionsBefore = store.db().sessions;
    // Closes any open edit, so the removal becomes a step of its own and undo takes back just
    // that.
    store.commitPendingEdit();
    if (!projectsBefore.isEmpty()) {
        const Project &first = projectsBefore.first();
        const QUuid phaseID = first.phases.isEmpty() ? QUuid::createUuid() : first.phases.first().phaseID;
        removePhaseTree(store, phaseID, first.id);
    }
    store.commitPendingEdit();
    store.undo();
    return encodeProjects(store.db().projects) == encodeProjects(projectsBefore)
        && encodeSessions(store.db().sessions) == encodeSessions(sessionsBefore);
}

void removeEveryPhase(Store &store)
{
    QList<QUuid> projects;
    for (const Project &project : store.db().projects) {
        projects.append(project.id);
    }
    for (const QUuid &projectID : std::as_const(projects)) {
        // Looked up afresh each time, as earlier removals may have changed the list.
        const auto project = std::find_if(store.db().projects.cbegin(), store.db().projects.cend(),
            [&projectID](const Project &p) { return p.id == projectID; });
        if (project == store.db().projects.cend()) {
            continue;
        }
        // A copy, because removePhaseTree may take entries out of the project's list during the
        // loop.
        const QList<ProjectPhase> entries = project->phases;
        for (const ProjectPhase &entry : entries) {
            // Looked up just before use: an entry whose phase already went with an earlier tree
            // has none here and is still passed on.
            const std::optional<Phase> listed = phase(store, entry.phaseID);
            // Sub-phases go with their parent.
            if (!listed || !listed->parentID) {
                removePhaseTree(store, entry.phaseID, projectID);
            }
        }
    }
}

void printToStandardOutput(const QString &line)
{
    // Written by length, not as a format, so a percent sign in a name prints as it is. The flush
    // keeps earlier results if a later check crashes.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

} // namespace

bool requested()
{
    // WORKLARK_DATA counts as set even with an empty value.
    return qEnvironmentVariable("WORKLARK_SELFTEST") == QLatin1String("phases")
        && qEnvironmentVariableIsSet("WORKLARK_DATA");
}

void report(bool passed, const QString &sentence, int &failures, const Output &print)
{
    print((passed ? QStringLiteral("PASS") : QStringLiteral("FAIL")) + QStringLiteral("  ") + sentence);
    if (!passed) {
        ++failures;
    }
}

int run(Store &store, const AppsSource &apps, const Output &print)
{
    // run may get a store built elsewhere, so it freezes writes itself.
    freezeWrites();
    int failures = 0;
    const auto check
        = [&failures, &print](bool passed, const QString &sentence) { report(passed, sentence, failures, print); };

    // db is a reference and shows the store after each step; the values ending in 0 are taken
    // before the first change and must stay ahead of applyEveryTemplate.
    const Database &db = store.db();
    const QByteArray projects0 = encodeProjects(db.projects);
    const QByteArray sessions0 = encodeSessions(db.sessions);
    const QByteArray rules0 = encodeRules(db.rules);
    const QHash<QUuid, double> hours0 = secondsByProject(db);
    const QList<std::optional<QString>> icons0 = projectIcons(db);
    const QList<Project> projectList0 = db.projects;
    const QList<Session> sessionList0 = db.sessions;
    const qsizetype sessionCount0 = db.sessions.size();

    print(QStringLiteral("Data: %1 projects, %2 sessions, %3 app rules")
              .arg(db.projects.size())
              .arg(db.sessions.size())
              .arg(db.rules.size()));

    const QList<InstalledApp> appList = apps ? apps() : QList<InstalledApp>();
    applyEveryTemplate(store, appList);

    const auto sorted = std::count_if(
        db.sessions.cbegin(), db.sessions.cend(), [](const Session &session) { return session.phaseID.has_value(); });
    print(QStringLiteral("With all templates: %1 phases, %2 sessions sorted into a phase")
              .arg(db.phases.size())
              .arg(sorted));
    for (const Project &project : db.projects) {
        print(QStringLiteral("  ") + project.name + QStringLiteral(": ") + phaseCounts(project, db));
    }

    check(everySessionInItsNarrowestPhase(db),
        QStringLiteral("earlier time sits in the narrowest phase that uses its app"));
    check(secondsByProject(db) == hours0, QStringLiteral("hours per project unchanged with phases"));
    check(encodeRules(db.rules) == rules0, QStringLiteral("project apps unchanged with phases"));
    check(projectIcons(db) == icons0, QStringLiteral("project icons unchanged with phases"));
    check(samePayAndNames(db.projects, projectList0), QStringLiteral("pay, budget and names unchanged with phases"));
    check(sameSessionTimes(db.sessions, sessionList0),
        QStringLiteral("every session's project, app and times unchanged with phases"));
    // The bytes from the start are not stripped of phases, so this and the next check presume data
    // that begins without them.
    check(projectsWithoutPhases(db.projects) == projects0,
        QStringLiteral("synced project records identical to before phases"));
    check(sessionsWithoutPhases(db.sessions) == sessions0,
        QStringLiteral("synced session records identical to before phases"));
    check(undoPutsARemovedPhaseBack(store), QStringLiteral("undo puts a removed phase back exactly"));

    removeEveryPhase(store);
    check(encodeProjects(db.projects) == projects0, QStringLiteral("projects byte-identical after removing phases"));
    check(encodeSessions(db.sessions) == sessions0, QStringLiteral("sessions byte-identical after removing phases"));
    check(encodeRules(db.rules) == rules0, QStringLiteral("apps byte-identical after removing phases"));
    check(secondsByProject(db) == hours0, QStringLiteral("hours per project identical after removing phases"));

    // Sessions need their phases back for the old-reader check. An unreadable list gives nothing,
    // which equals no count and so fails.
    applyEveryTemplate(store, appList);
    check(readAsOldSessions(encodeSessions(db.sessions)) == sessionCount0,
        QStringLiteral("an older version still reads every session"));

    print(failures == 0 ? QStringLiteral("ALL PASSED") : QString::number(failures) + QStringLiteral(" FAILED"));
    return failures == 0 ? 0 : 1;
}

} // namespace wl::PhaseSelfTest

namespace wl {

int runPhaseSelfTestIfRequested(const PhaseSelfTest::AppsSource &apps)
{
    if (!PhaseSelfTest::requested()) {
        return -1;
    }
    // Before the store loads: nothing of this run may ever reach the data file.
    freezeWrites();
    // Declared before the store that gets its address, so it is destroyed after it.
    SystemClock clock;
    Store store(&clock);
    // Repairs made while loading are their own step, apart from the test's.
    store.commitPendingEdit();
    return PhaseSelfTest::run(store, apps, PhaseSelfTest::printToStandardOutput);
}

} // namespace wl
