/*
 * Decides what becomes of the count when a project's last work application quits. If none of its
 * helpers is open, the count stops; otherwise a helper run begins and the user is asked whether
 * the work goes on. Later quits and launches are judged against that run, which ends when a work
 * application returns, the helpers are gone or the user stops it. m_helperRun holds the run and
 * m_stillWorking its open question. Stops made here are remembered in m_restartable, so that a
 * quick relaunch can resume the same sitting.
 */
#include "Tracker.h"

#include "CountingRules.h"
#include "KnownApps.h"
#include "TrackerTexts.h"

#include "datastore/SiteCoverage.h"
#include "datastore/Store.h"
#include "phases/PhaseRules.h"

#include <QCoreApplication>

#include <algorithm>

namespace wl {

namespace {

// Expects at least one open helper: appQuit stops the count instead when the list is empty.
// Singular and plural are whole sentences, so each can be translated on its own.
QString quitText(const QString &quitName, const QStringList &open)
{
    return open.size() == 1
        ? QCoreApplication::translate("Tracker", "%1 closed, but %2 is still open.").arg(quitName, listText(open))
        : QCoreApplication::translate("Tracker", "%1 closed, but %2 are still open.").arg(quitName, listText(open));
}

QString helperClosedText(const QStringList &closed, const QStringList &open)
{
    return open.size() == 1
        ? QCoreApplication::translate("Tracker", "%1 closed. %2 is still open.").arg(listText(closed), listText(open))
        : QCoreApplication::translate("Tracker", "%1 closed. %2 are still open.").arg(listText(closed), listText(open));
}

QString checkInText(const QString &quitName, const QString &label, int minutes)
{
    // Passing the three strings to one arg() call fills the markers in a single pass, so a percent
    // marker inside an application's name is not replaced in turn.
    return QCoreApplication::translate("Tracker",
                                       "%1 is closed, and you've been in %2 for %3 min. Was that for this project?")
        .arg(quitName, label, QString::number(minutes));
}

// A working window: an ordinary window on this desktop, bigger than a badge or a strip.
bool isAppWindow(const WindowInfo &window)
{
    // Both sides must be larger than the limit, so a wide but very low strip fails on its height.
    return window.normal && window.onCurrentDesktop && !window.minimized
        && window.frame.width() > counting::smallestWindow && window.frame.height() > counting::smallestWindow;
}

} // namespace

void Tracker::appQuit(const QString &bundleID)
{
    // Quitting ends an earlier "Not now", so the application can be asked about again after its
    // next launch.
    m_declined.remove(bundleID);
    if (m_prompt && m_prompt->bundleID == bundleID) {
        setPrompt(std::nullopt);
    }
    if (!m_activeProjectID) {
        return;
    }
    const QUuid project = *m_activeProjectID;
    // During a run the work applications have already quit, so what matters is which helpers
    // remain.
    if (m_helperRun) {
        checkHelpers(bundleID, clockNow());
        return;
    }
    // A helper that quits while no helper run is on does not affect the count.
    if (!isWorkApp(bundleID, project)) {
        return;
    }
    const QList<RunningApp> running = m_platform.workspace ? m_platform.workspace->runningApps() : QList<RunningApp>();
    const bool otherWorkApp = std::any_of(running.begin(), running.end(), [&](const RunningApp &app) {
        // The quitting application may still be in the running list, so it is left out by its
        // identifier.
        return app.bundleID != bundleID && isWorkApp(app.bundleID, project);
    });
    if (otherWorkApp) {
        return;
    }
    const QStringList open = openHelpers(project, bundleID);
    if (open.isEmpty()) {
        // Saved before stop(), so that a relaunch can restore the start of this sitting.
        const QDateTime sitting = m_sittingStart;
        stop(StopMode::tracker);
        rememberRestartable(project, bundleID, sitting, clockNow());
        return;
    }
    QString quitName;
    // The name comes from the running list if the application is still there, then from its work
    // rule, and as a last resort is the identifier.
    if (const std::optional<RunningApp> app = runningApp(bundleID); app && !app->name.isEmpty()) {
        quitName = app->name;
    } else {
        const QList<AppRule> rules = workRules(project);
        const auto rule =
            std::find_if(rules.begin(), rules.end(), [&](const AppRule &r) { return r.bundleID == bundleID; });
        quitName = rule != rules.end() ? rule->appName : bundleID;
    }
    const QDateTime now = clockNow();
    m_helperRun = HelperRun {project, bundleID, quitName, open, now, now, false};
    m_lastHelperCheck = now;
    m_runApp.reset();
    // Not a check-in, and its span begins at the quit: if the user answers that the work is over,
    // the time from here on is left out.
    setStillWorking(StillWorkingAsk {project, quitText(quitName, open), {}, now, false, 0, now});
}

// The cases are tried in order: a work application returning to a helper run, an application of
// some project ending a run whose question was answered, and a quick relaunch after a stop. The
// first match ends the method.
void Tracker::appLaunched(const QString &bundleID)
{
    if (m_helperRun && m_helperRun->project == m_activeProjectID && isWorkApp(bundleID, m_helperRun->project)) {
        // The work app came back: the run goes on as if it had never quit.
        m_helperRun.reset();
        setStillWorking(std::nullopt);
        m_runApp = bundleID;
        return;
    }
    // While the question is open, such a launch leaves the run alone. Once the user has chosen to
    // go on, opening another project application is taken as a change of work.
    if (m_helperRun && !m_stillWorking && !m_store->projectsForApp(bundleID).isEmpty()) {
        stopAfterHelpers();
        const std::optional<RunningApp> front = m_platform.workspace ? m_platform.workspace->frontApp() : std::nullopt;
        // If the new application is not in front yet, the prompt is left to appActivated.
        if (front && front->bundleID == bundleID) {
            considerPrompt(*front);
        }
        return;
    }
    if (!m_restartable || m_restartable->app != bundleID || m_activeProjectID) {
        return;
    }
    const QDateTime now = clockNow();
    // A gap of exactly relaunchSeconds is already too long. The project may also have been deleted
    // since the stop.
    if (m_restartable->at.msecsTo(now) >= qint64(counting::relaunchSeconds * 1000)
        || !m_store->project(m_restartable->project)) {
        return;
    }
    // Taking the value out empties m_restartable, so one stop can be resumed once.
    const Restartable resumed = *std::exchange(m_restartable, std::nullopt);
    start(resumed.project, bundleID);
    // Set after start(), so the sitting keeps its earlier beginning whatever start() put there.
    m_sittingStart = resumed.sittingStart;
}

void Tracker::checkHelpers(const std::optional<QString> &quitApp, const QDateTime &now)
{
    if (!m_helperRun) {
        return;
    }
    // Without a newly quit application, the one that began the run is left out of the search.
    const QStringList open = openHelpers(m_helperRun->project, quitApp.value_or(m_helperRun->quitApp));
    if (open.isEmpty()) {
        stopAfterHelpers();
        return;
    }
    QStringList closed;
    // Compares labels, so closing a browser's last tab on a project site counts as a helper
    // closing even if the browser stays open. The old list has to be read before it is replaced
    // below.
    for (const QString &label : std::as_const(m_helperRun->open)) {
        if (!open.contains(label)) {
            closed.append(label);
        }
    }
    m_helperRun->open = open;
    // A newly opened helper updates the list without a question.
    if (closed.isEmpty()) {
        return;
    }
    m_helperRun->helperClosed = true;
    // An unanswered question keeps its start. If it was raised for 14:00 and a helper closes at
    // 14:05, the new one still covers the time since 14:00; starting at 14:05 would take five
    // unconfirmed minutes out of the question.
    const QDateTime since = m_stillWorking ? m_stillWorking->since : now;
    setStillWorking(StillWorkingAsk {m_helperRun->project, helperClosedText(closed, open), {}, since, false, 0, now});
}

// Returns display labels, not identifiers. A browser is listed just when its rule names sites and
// one of its tabs is on a host the rule covers; other helpers need only be running.
QStringList Tracker::openHelpers(const QUuid &project, const QString &excluded) const
{
    QSet<QString> running;
    if (m_platform.workspace) {
        for (const RunningApp &app : m_platform.workspace->runningApps()) {
            if (app.bundleID != excluded) {
                running.insert(app.bundleID);
            }
        }
    }
    QSet<QString> work;
    for (const AppRule &rule : workRules(project)) {
        work.insert(rule.bundleID);
    }
    QStringList labels;
    for (const AppRule &rule : appRules(*m_store, project)) {
        if (work.contains(rule.bundleID) || !running.contains(rule.bundleID)
            || knownApps::isFileManager(rule.bundleID) || rule.bundleID == knownApps::ownBundleID()) {
            continue;
        }
        if (!knownApps::isBrowser(rule.bundleID)) {
            labels.append(rule.appName);
            continue;
        }
        if (rule.sites.isEmpty()) {
            continue;
        }
        const QStringList hosts = m_tabs->tabHosts(rule.bundleID);
        // The first covered host is enough, so a browser rule gives one label however many of its
        // tabs match.
        const auto host =
            std::find_if(hosts.begin(), hosts.end(), [&](const QString &candidate) { return covers(rule, candidate); });
        if (host != hosts.end()) {
            labels.append(siteInBrowser(*host, rule.appName));
        }
    }
    return labels;
}

void Tracker::askStillWorking(const HelperRun &run, const QDateTime &now)
{
    // Adds up the project's time since the last answer, leaving out the part of a session that
    // lies before it.
    double counted = 0;
    for (const Session &session : m_store->db().sessions) {
        if (session.projectID == run.project) {
            counted += counting::secondsAfter(session.start, session.end, run.answered);
        }
    }
    QString label;
    if (m_frontAppName) {
        // A tab's label is made by siteInBrowser from a host and the browser's name. Built with an
        // empty host, the text serves as the ending by which the front browser's label is found.
        const QString inFront = siteInBrowser(QString(), *m_frontAppName);
        const auto match = std::find_if(run.open.begin(), run.open.end(), [&](const QString &open) {
            return open == *m_frontAppName || open.endsWith(inFront);
        });
        if (match != run.open.end()) {
            label = *match;
        }
    }
    // If the front application is not one of the open helpers, the question names all of them.
    if (label.isEmpty()) {
        label = listText(run.open);
    }
    const QString detail = checkInText(run.quitName, label, counting::checkInMinutes(counted));
    // As a check-in it holds two moments, the last answer and now, which lets answerStillWorking
    // end the count at either.
    setStillWorking(StillWorkingAsk {run.project, detail, {}, run.answered, true, counted, now});
}

void Tracker::stopAfterHelpers()
{
    if (!m_helperRun) {
        return;
    }
    // Run and sitting are copied because they are needed after stop().
    const HelperRun run = *m_helperRun;
    const QDateTime sitting = m_sittingStart;
    // The span the open question asks about is not counted unless the user says so.
    const std::optional<QDateTime> end = m_stillWorking ? std::optional<QDateTime>(m_stillWorking->since) : std::nullopt;
    stop(StopMode::tracker, end);
    // The relaunch period starts now, even when the counted time was ended earlier.
    rememberRestartable(run.project, run.quitApp, sitting, clockNow());
}

// Several processes can share one identifier, so the windows of each are looked at until one
// qualifies.
bool Tracker::hasWindowOnScreen(const QString &bundleID) const
{
    QList<qint64> pids;
    if (m_platform.workspace) {
        for (const RunningApp &app : m_platform.workspace->runningApps()) {
            if (app.bundleID == bundleID) {
                pids.append(app.pid);
            }
        }
    }
    // Without a process or a readable window list, counting goes on rather than pausing.
    if (pids.isEmpty() || !m_platform.windows || !m_platform.windows->trusted()
        || !m_platform.windows->windowListAvailable()) {
        return true;
    }
    for (const qint64 pid : std::as_const(pids)) {
        const QList<WindowInfo> windows = m_platform.windows->windowsOf(pid);
        if (std::any_of(windows.begin(), windows.end(), isAppWindow)) {
            return true;
        }
    }
    return false;
}

// Replaces what was remembered before, so just the latest stop can be resumed by appLaunched.
void Tracker::rememberRestartable(const QUuid &project, const QString &app, const QDateTime &sittingStart,
                                  const QDateTime &at)
{
    m_restartable = Restartable {project, app, sittingStart, at};
}

} // namespace wl
