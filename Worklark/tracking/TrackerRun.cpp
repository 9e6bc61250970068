/*
 * Begins and ends a run and works out what is told about it afterwards. start clears what the last
 * run left behind before it ticks; stop clears the active project, ticks, trims the sessions and
 * only then builds the summary, so its figures include the last cut. m_runSessions marks the
 * sessions a trim may touch, while m_guessed lists those whose phase still has to be asked about.
 * The sitting can span several projects, as its start is set only when nothing was running.
 */
#include "Tracker.h"

#include "CountingRules.h"

#include "datastore/Store.h"
#include "phases/PhaseOperations.h"
#include "platform/Log.h"

#include <QCoreApplication>

namespace wl {

void Tracker::start(const QUuid &project, const std::optional<QString> &app)
{
    if (!isLiveProject(project)) {
        // A card may name a project that was deleted or archived while it was open.
        logLine(QStringLiteral("not starting a project that no longer runs: ") + project.toString(QUuid::WithoutBraces));
        return;
    }
    const QDateTime now = clockNow();
    m_decideAgainFor.reset(); // a project started by hand stays, whatever the front app shows
    m_phaseKey.clear();
    setPhaseKnown(false);
    m_guessed.clear();
    // Going straight from one project to another keeps the earlier start, so the final summary
    // covers both.
    if (!m_activeProjectID) {
        m_sittingStart = now;
    }
    setActiveProjectID(project);
    m_runApp = app;
    m_runSessions.clear();

    m_helperRun.reset();
    setStillWorking(std::nullopt);
    setSummary(std::nullopt);
    setSwitchPrompt(std::nullopt);
    m_ignoredPlaces.clear();
    m_answeredFor.reset();
    setPaused(false);
    setPrompt(std::nullopt);
    resetTrips();
    offerRound(project, now);

    // What the front application already shows is taken as belonging to the project just started,
    // provided it is one of the project's work applications.
    if (m_frontBundleID && m_openPlaces.contains(*m_frontBundleID) && isFrontWorkApp(project)) {
        const Place place = m_openPlaces.value(*m_frontBundleID);
        if (place.kind != Place::Kind::NewFile) {
            m_store->learnPlace(place, project);
        }
    } else if (!app && m_frontBundleID && m_openPlaces.contains(*m_frontBundleID)
               && heldByOtherProject(m_openPlaces.value(*m_frontBundleID))) {
        // Started by hand while the front application, not one this project works in, shows
        // another project's place: that place decides again at the next reading, as when
        // the person comes back to the application.
        m_decideAgainFor = *m_frontBundleID;
    }
    quietTick();
}

void Tracker::stop(StopMode mode, const std::optional<QDateTime> &end)
{
    if (!m_activeProjectID) {
        return;
    }
    const QUuid project = *m_activeProjectID;
    // An application whose project was stopped by hand is remembered as declined; other ways of
    // stopping leave no such mark.
    if (mode == StopMode::user && m_runApp) {
        m_declined.insert(*m_runApp);
    }
    // Cleared before the tick: without an active project momentContext gives nothing, and
    // keepSessions then closes the open session.
    setActiveProjectID(std::nullopt);
    m_answeredFor.reset();
    m_runApp.reset();
    m_helperRun.reset();
    setStillWorking(std::nullopt);
    setSwitchPrompt(std::nullopt);
    resetTrips();
    quietTick();

    // Trimming follows the tick, so an end that the tick has just written is cut back as well.
    if (end) {
        trimSessions(project, *end);
    }
    // Has to be built before the two lines below wipe the phase state it reads.
    const std::optional<PhaseAsk> phaseAsk = makePhaseAsk(project);
    setPhaseKnown(false);
    m_guessed.clear();
    // A silent stop has done all the tidying by now and skips only the summary and the notice.
    if (mode == StopMode::silent) {
        return;
    }
    const QList<RunSummary::Line> lines = sittingLines();
    if (!lines.isEmpty()) {
        setSummary(RunSummary {lines, project, phaseAsk});
    } else {
        noticeFor(project, QCoreApplication::translate("Tracker", "Stopped"));
    }
}

void Tracker::trimSessions(const QUuid &project, const QDateTime &end)
{
    // Only the sessions this run counted: time added by hand or received from another
    // computer after the end time is not the tracker's to take back.
    const QList<Session> &sessions = m_store->db().sessions;
    // The ids are collected first because removing sessions inside the loop would change the list
    // being walked. With an end of 10:30, a session from 10:35 to 10:45 goes and one from 10:00 to
    // 10:45 is cut to 10:30.
    QList<QUuid> removed;
    for (const Session &session : sessions) {
        if (session.projectID == project && m_runSessions.contains(session.id) && session.start >= end) {
            removed.append(session.id);
        }
    }
    if (!removed.isEmpty()) {
        removeSessions(removed);
    }
    // Copied again after the removal, so that the indexes match the store's list; writing an end
    // moves no session.
    const QList<Session> remaining = m_store->db().sessions;
    for (int index = 0; index < remaining.size(); ++index) {
        const Session &session = remaining.at(index);
        if (session.projectID == project && m_runSessions.contains(session.id) && session.end > end) {
            writeSessionEnd(index, end);
        }
    }
    m_sessionHint = -1;
}

std::optional<PhaseAsk> Tracker::makePhaseAsk(const QUuid &project) const
{
    // No question is needed once a phase was chosen or the application itself pointed to one.
    if (m_phaseKnown) {
        return std::nullopt;
    }
    const std::optional<Project> record = m_store->project(project);
    if (!record || record->phases.isEmpty()) {
        return std::nullopt;
    }
    const QSet<QUuid> ids(m_guessed.begin(), m_guessed.end());
    double seconds = 0;
    for (const Session &session : m_store->db().sessions) {
        if (ids.contains(session.id)) {
            seconds += session.start.msecsTo(session.end) / 1000.0;
        }
    }
    // Too little guessed time is not worth a question.
    if (seconds < counting::phaseAskSeconds) {
        return std::nullopt;
    }
    return PhaseAsk {project, m_guessed, seconds, std::nullopt};
}

QList<RunSummary::Line> Tracker::sittingLines() const
{
    // A hash has no fixed order, so this list keeps the order in which projects first appear; the
    // stable sort then relies on it for equal sittings.
    QList<QUuid> order;
    QHash<QUuid, double> totals;
    for (const Session &session : m_store->db().sessions) {
        // A session that ended before the sitting began is left out, while one that reaches into
        // it is considered.
        if (session.end <= m_sittingStart) {
            continue;
        }
        if (!totals.contains(session.projectID)) {
            order.append(session.projectID);
        }
        totals[session.projectID] += counting::secondsAfter(session.start, session.end, m_sittingStart);
    }
    const QDateTime now = clockNow();
    QList<RunSummary::Line> lines;
    for (const QUuid &project : order) {
        const double sitting = totals.value(project);
        // Less than a second of work gives no line, so a sitting of 0.6 seconds leaves the list
        // empty and stop shows the short notice instead.
        if (sitting >= 1) {
            lines.append(RunSummary::Line {project, sitting, secondsOnDay(project, now)});
        }
    }
    sortSittingLines(lines);
    return lines;
}

void Tracker::setPhase(const QUuid &phase)
{
    if (!m_activeProjectID) {
        return;
    }
    const QUuid project = *m_activeProjectID;
    setCurrentPhase(*m_store, project, phase);
    // The sessions counted on a guess get the chosen phase too. The list is then emptied and the
    // phase marked as known, so stopping does not ask about them again.
    assignPhase(*m_store, phase, m_guessed, project);
    m_guessed.clear();
    setPhaseKnown(true);
    quietTick();
}

// Says why nothing is being counted, and is empty while a session is open or no project runs. The
// first reason that applies wins, so a pause by hand hides the rest. The browser, host and desktop
// reasons are the ones momentContext left in the last tick.
std::optional<QString> Tracker::statusLine() const
{
    if (!m_activeProjectID || m_currentSessionID) {
        return std::nullopt;
    }
    if (m_paused) {
        return QCoreApplication::translate("Tracker", "Paused");
    }
    if (m_isIdle) {
        return QCoreApplication::translate("Tracker", "Paused while you're away");
    }
    if (m_blockedBrowser) {
        return QCoreApplication::translate("Tracker", "Allow Worklark to see %1's tabs").arg(*m_blockedBrowser);
    }
    if (m_frontHost) {
        return QCoreApplication::translate("Tracker", "Paused on %1").arg(*m_frontHost);
    }
    if (m_frontElsewhere && m_frontAppName) {
        return QCoreApplication::translate("Tracker", "Paused: %1 is on another desktop").arg(*m_frontAppName);
    }
    if (m_frontAppName) {
        return QCoreApplication::translate("Tracker", "Paused while you're in %1").arg(*m_frontAppName);
    }
    return QCoreApplication::translate("Tracker", "Waiting for one of its apps");
}

double Tracker::secondsOnDay(const QUuid &project, const QDateTime &date) const
{
    return m_store->secondsByProjectOnDay(date).value(project, 0);
}

std::optional<Session> Tracker::currentSession() const
{
    if (!m_currentSessionID) {
        return std::nullopt;
    }
    // The id can outlive its session, for example after a removal, so a failed search gives no
    // session.
    const int index = sessionIndex(*m_currentSessionID);
    if (index < 0) {
        return std::nullopt;
    }
    return m_store->db().sessions.at(index);
}

void Tracker::noticeFor(const QUuid &project, const QString &detail)
{
    const std::optional<Project> record = m_store->project(project);
    if (!record) {
        return;
    }
    setNotice(Notice {QUuid::createUuid(), record->id, record->name, int(record->color), detail, std::nullopt});
}

bool Tracker::isLiveProject(const QUuid &project) const
{
    const std::optional<Project> record = m_store->project(project);
    return record && !record->archived;
}

} // namespace wl
