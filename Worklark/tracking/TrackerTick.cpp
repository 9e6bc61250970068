/*
 * Runs the regular step that turns the present moment into counted time. tick first brings the
 * clock, idle state, app usage and place up to date, then momentContext decides whether the moment
 * counts for the active project, phaseOfMoment picks its phase, and keepSessions extends, closes
 * or opens a session to match. Sessions are found by id, with m_sessionHint as a shortcut that the
 * helpers here renew or drop when the list changes.
 */
#include "Tracker.h"

#include "CountingRules.h"
#include "KnownApps.h"

#include "datastore/SiteCoverage.h"
#include "datastore/Store.h"
#include "phases/PhaseRules.h"
#include "platform/Clock.h"

namespace wl {

// What the present moment counts as, inside one tick.
struct Tracker::Context
{
    QUuid project;
    QString bundleID;
    // Becomes the session's application name, with the host added for a covered site, so moving to
    // another site starts a new session.
    QString name;
    std::optional<QString> host;
};

void Tracker::tick()
{
    const QDateTime now = clockNow();
    const double idleSeconds = m_platform.idle ? m_platform.idle->secondsSinceLastInput() : 0;
    const double awayThreshold = m_store->db().preferences.awayMinutes * 60.0;

    // Measured before m_lastTick is overwritten. On a first tick that time is not valid yet, and
    // msecsTo then gives 0, not a huge gap.
    const double gap = m_lastTick.msecsTo(now) / 1000.0;
    m_lastTick = now;
    setNow(now);

    // The old value is needed by checkAway, which acts on the change between idle and active.
    const bool wasIdle = m_isIdle;
    // Setting the preference to 5 minutes makes the person idle from 300 seconds without input.
    setIsIdle(idleSeconds >= awayThreshold);
    const bool slept = counting::isGap(gap);

    checkAway(wasIdle, now, slept, idleSeconds);
    countAppUsage(now, slept);
    // Comes before the moment is judged, so a switch made here already counts for the new project
    // in this tick.
    evaluate(now);

    if (m_helperRun && m_lastHelperCheck.msecsTo(now) >= qint64(counting::helperCheckSeconds * 1000)) {
        m_lastHelperCheck = now;
        checkHelpers(std::nullopt, now);
        // The helper check can end the helper run, and then the rest of this tick is skipped.
        if (!m_helperRun) {
            return;
        }
    }
    if (m_helperRun && !m_stillWorking && !m_isIdle && !m_paused && now >= m_helperRun->nextAsk) {
        askStillWorking(*m_helperRun, now);
    }

    // Reasons from the last tick are wiped first; momentContext sets at most one of them again.
    setFrontHost(std::nullopt);
    setBlockedBrowser(std::nullopt);
    setFrontElsewhere(false);

    const std::optional<Context> context = momentContext();
    std::optional<QUuid> phase;
    bool guessedPhase = false;
    if (context) {
        phase = phaseOfMoment(*context, guessedPhase);
    }
    keepSessions(context, phase, guessedPhase, now, slept, idleSeconds);
}

// Gives nothing when the moment must not be counted, leaving behind the reason that statusLine
// shows if there is one to name.
std::optional<Tracker::Context> Tracker::momentContext()
{
    if (m_paused || m_asleep || m_isIdle || !m_activeProjectID || !m_frontBundleID) {
        return std::nullopt;
    }
    const QUuid project = *m_activeProjectID;
    const QString bundleID = *m_frontBundleID;
    const QList<AppRule> rules = appRules(*m_store, project);
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const AppRule &r) { return r.bundleID == bundleID; });
    const bool fileManager = knownApps::isFileManager(bundleID);

    if ((rule != rules.end() || fileManager) && !hasWindowOnScreen(bundleID)) {
        // The project's application stays in front while the user looks at another desktop.
        setFrontElsewhere(true);
        return std::nullopt;
    }
    const QString name = m_frontAppName.value_or(bundleID);
    // A file manager counts for whichever project is running, with no rule needed.
    if (fileManager) {
        return Context {project, bundleID, name, std::nullopt};
    }
    if (rule == rules.end()) {
        return std::nullopt;
    }
    // Without a list of sites, or where tabs cannot be read, the whole application counts.
    if (rule->sites.isEmpty() || !knownApps::canReadTabs(bundleID)) {
        return Context {project, bundleID, name, std::nullopt};
    }
    const FrontTab tab = m_tabs->frontTabHost(bundleID);
    switch (tab.kind) {
    case FrontTab::Kind::nothing:
        return std::nullopt;
    case FrontTab::Kind::notAllowed:
        setBlockedBrowser(name);
        return std::nullopt;
    case FrontTab::Kind::host:
        break;
    }
    if (covers(*rule, tab.host)) {
        return Context {project, bundleID, name + QStringLiteral(" · ") + tab.host, tab.host};
    }
    // The host is kept so that the status can name the site that paused the counting.
    setFrontHost(tab.host);
    return std::nullopt;
}

std::optional<QUuid> Tracker::phaseOfMoment(const Context &context, bool &guessedPhase)
{
    const QString key = uuidText(context.project) + QLatin1Char('/') + context.name;
    // Compared before the key is replaced below. The name includes the host, so changing site
    // counts as a change as well.
    const bool keyChanged = key != m_phaseKey;
    const std::optional<QUuid> phase = choosePhase(*m_store, context.project, context.bundleID, context.host, keyChanged);
    m_phaseKey = key;

    guessedPhase = false;
    const std::optional<Project> project = m_store->project(context.project);
    if (project && !project->phases.isEmpty()) {
        // If a phase of the project uses this application or site, the phase counts as known, and
        // later moments are no longer guesses. Otherwise the choice is a guess until then, and its
        // session may be asked about at the end.
        if (!phasesUsing(*m_store, context.bundleID, context.host, *project).isEmpty()) {
            setPhaseKnown(true);
        } else {
            guessedPhase = !m_phaseKnown;
        }
    }
    return phase;
}

int Tracker::sessionIndex(const QUuid &id) const
{
    const QList<Session> &sessions = m_store->db().sessions;
    // The id is checked as well as the range, so an outdated hint costs a search but never gives
    // the wrong session.
    if (m_sessionHint >= 0 && m_sessionHint < sessions.size() && sessions.at(m_sessionHint).id == id) {
        return m_sessionHint;
    }
    // The session being counted is nearly always one of the last: search from the end.
    for (int index = int(sessions.size()) - 1; index >= 0; --index) {
        if (sessions.at(index).id == id) {
            m_sessionHint = index;
            return index;
        }
    }
    return -1;
}

void Tracker::writeSessionEnd(int index, const QDateTime &end)
{
    if (m_store->quietDepth() > 0) {
        m_store->extendSession(index, end);
    } else {
        m_store->update([&](Database &db) { db.sessions[index].end = end; });
    }
}

void Tracker::appendSession(const Session &session)
{
    m_store->addCountedSession(session);
    m_sessionHint = int(m_store->db().sessions.size()) - 1;
}

void Tracker::removeSessionAt(int index)
{
    m_store->removeCountedSession(index);
    m_sessionHint = -1;
}

void Tracker::closeSessionAt(int index, const QDateTime &end)
{
    // A session shorter than the minimum is removed, not closed, and this shifts the later ones:
    // indexes taken before the call must not be used after it.
    if (m_store->db().sessions.at(index).start.msecsTo(end) < qint64(counting::shortestSession * 1000)) {
        removeSessionAt(index);
    } else {
        writeSessionEnd(index, end);
    }
}

void Tracker::removeSessions(const QList<QUuid> &ids)
{
    const QSet<QUuid> gone(ids.begin(), ids.end());
    m_store->update([&](Database &db) {
        db.sessions.removeIf([&](const Session &session) { return gone.contains(session.id); });
    });
    m_sessionHint = -1;
}

void Tracker::refileSession(int index, const QUuid &project, const std::optional<QUuid> &phase)
{
    m_store->update([&](Database &db) { db.sessions[index].projectID = project; });
    m_store->update([&](Database &db) { db.sessions[index].phaseID = phase; });
}

void Tracker::keepSessions(const std::optional<Context> &context, const std::optional<QUuid> &phase,
                           bool guessedPhase, const QDateTime &now, bool slept, double idleSeconds)
{
    if (m_currentSessionID) {
        const int index = sessionIndex(*m_currentSessionID);
        if (index >= 0) {
            // A copy, since closing may remove the session from the list.
            const Session session = m_store->db().sessions.at(index);
            // Any difference in project, application, name or phase ends the session, and so does
            // a sleep, so one session never mixes two of them or spans a gap.
            if (!slept && context && session.projectID == context->project && session.bundleID == context->bundleID
                && session.appName == context->name && session.phaseID == phase) {
                // Plain counting: kept in the store's journal rather than the whole data file.
                m_store->extendSession(index, now);
                return;
            }
            const QDateTime end =
                counting::closingEnd(session.start, session.end, now, slept, m_isIdle, idleSeconds);
            closeSessionAt(index, end);
            setCurrentSessionID(std::nullopt);
        }
    }
    if (!context) {
        return;
    }
    Session session;
    session.id = QUuid::createUuid();
    session.projectID = context->project;
    session.bundleID = context->bundleID;
    session.appName = context->name;
    // A session starts with no length and grows at the next matching tick: opened at 10:00:00 and
    // extended at 10:00:01, it holds one second.
    session.start = now;
    session.end = now;
    session.phaseID = phase;
    appendSession(session);
    m_runSessions.insert(session.id);
    setCurrentSessionID(session.id);
    if (guessedPhase) {
        m_guessed.append(session.id);
    }
}

void Tracker::checkAway(bool wasIdle, const QDateTime &now, bool slept, double idleSeconds)
{
    // Sleep is not an absence to ask about, so one that had begun is forgotten.
    if (slept || m_asleep) {
        m_awaySince.reset();
        return;
    }
    // The moment of the last input: at 10:10:00 with 300 idle seconds it is 10:05:00. It serves as
    // the start of an absence when idling begins and as its end when input returns.
    const QDateTime inputMoment = now.addMSecs(-qint64(idleSeconds * 1000));
    if (wasIdle) {
        if (m_isIdle || !m_awaySince) {
            return;
        }
        const AwayStart away = *std::exchange(m_awaySince, std::nullopt);
        const QDateTime back = inputMoment;
        // The return is offered only if the same project still runs and exists, the absence was
        // not too long, and no call took place meanwhile.
        if (m_activeProjectID == away.project && away.start.msecsTo(back) <= qint64(counting::longestAway * 1000)
            && m_store->project(away.project) && !callDuring(away.start, back)) {
            setAwayReturn(AwayReturn {away.project, away.start, back});
        }
        return;
    }
    if (!m_isIdle || m_paused || !m_activeProjectID) {
        return;
    }
    m_awaySince = AwayStart {inputMoment, *m_activeProjectID};
}

void Tracker::countAppUsage(const QDateTime &now, bool slept)
{
    // The time goes to the application in the mark, not to the one in front now, which may have
    // come forward only this moment.
    if (m_store->db().preferences.trackAppUsage && m_usageMark && !slept && !m_asleep && !m_isIdle) {
        const double seconds = counting::usageCredit(m_usageMark->since, now);
        if (seconds > 0) {
            m_store->recordAppUsage(m_usageMark->bundleID, now, seconds);
        }
    }
    // The mark moves on even when nothing was credited, so idle or sleeping time is not added by a
    // later tick.
    if (m_frontBundleID) {
        m_usageMark = Mark {*m_frontBundleID, now};
    } else {
        m_usageMark.reset();
    }
}

} // namespace wl
