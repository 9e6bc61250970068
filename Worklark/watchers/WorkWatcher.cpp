/*
 * Samples the front application every five seconds and turns time spent on mail, documents or
 * notes into a question or into time for a project. Each tick takes the present context from
 * frontContext, closes the previous one through finish if it differs, and raises a question once a
 * context without a remembered answer has lasted long enough. m_current carries the open context
 * from tick to tick, so at most one is open at a time. Asks, Clock and Workspace must not be null;
 * Windows, IdleTime and Scripting may be.
 */
#include "WorkWatcher.h"

#include "Asks.h"
#include "BrowserTabs.h"
#include "FrontWindow.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/WholeSecondTimer.h"
#include "platform/Windows.h"
#include "platform/Workspace.h"

#include <QFileInfo>

namespace wl {

WorkWatcher::WorkWatcher(Asks *asks, const Clock *clock, const Workspace *workspace, const Windows *windows,
                         const IdleTime *idle, Scripting *scripting, Hooks hooks, QObject *parent)
    : QObject(parent)
    , m_asks(asks)
    , m_clock(clock)
    , m_workspace(workspace)
    , m_windows(windows)
    , m_idle(idle)
    , m_scripting(scripting)
    , m_hooks(std::move(hooks))
{
    m_timer.setInterval(tickMilliseconds);
    connect(&m_timer, &WholeSecondTimer::timeout, this, &WorkWatcher::tick);
    m_timer.start();
}

std::optional<WorkContext> WorkWatcher::frontContext() const
{
    const auto front = m_workspace->frontApp();
    if (!front || front->bundleID.isEmpty()) {
        return std::nullopt;
    }
    const QString &bundleID = front->bundleID;
    // A project counts this application itself, so returning none keeps its time from being asked
    // about as well.
    if (m_hooks.isWorkApplication && m_hooks.isWorkApplication(bundleID)) {
        return std::nullopt;
    }
    const auto workApp = WorkContext::workApps().constFind(bundleID);
    if (workApp != WorkContext::workApps().constEnd() && m_windows) {
        const FrontWindow window = focusedWindowInfo(*m_windows, *front);
        // Without a title the code goes on to the browser check. With a document path,
        // "/home/u/report.odt" gives "report.odt" as the raw title instead of the window's own
        // text.
        if (window.title) {
            const QString raw = window.documentPath ? QFileInfo(*window.documentPath).fileName() : *window.title;
            return WorkContext::make(*workApp, bundleID, raw);
        }
    }
    if (!BrowserTabs::canBeAsked(bundleID) || m_scripting == nullptr) {
        return std::nullopt;
    }
    const auto tab = BrowserTabs::frontTabHostAndTitle(*m_scripting, bundleID);
    if (!tab) {
        return std::nullopt;
    }
    const auto webApp = WorkContext::webAppFor(tab->first);
    if (!webApp) {
        return std::nullopt;
    }
    return WorkContext::make(*webApp, bundleID, tab->second);
}

void WorkWatcher::tick()
{
    const QDateTime now = m_clock->now();
    const bool idle = m_hooks.isIdle && m_hooks.isIdle();
    const bool asking = !m_hooks.askAboutWork || m_hooks.askAboutWork();
    const std::optional<WorkContext> seen = asking && !idle ? frontContext() : std::nullopt;

    // The comparison covers all four fields, so a new title alone ends the context. Idleness and
    // switched-off questions end it too, because both leave seen empty.
    if (m_current && (!seen || !(*seen == m_current->context))) {
        QDateTime end = now;
        // With 300 seconds since the last input, a tick at 10:05 ends the context at 10:00.
        if (idle && m_idle) {
            // The context ended when the user last touched the computer.
            end = now.addMSecs(-qint64(m_idle->secondsSinceLastInput() * 1000.0));
        }
        // finish calls out through Asks and the hooks, so it gets a copy and m_current is already
        // empty by then.
        const Current finished = *m_current;
        m_current.reset();
        finish(finished.context, finished.since, finished.ask, end);
    }
    if (!seen) {
        return;
    }
    if (!m_current) {
        m_current = Current {*seen, now, std::nullopt};
    }
    if (m_current->ask || m_asks->rememberedAnswer(seen->key)) {
        return;
    }
    if (m_current->since.msecsTo(now) < qint64(askAfterSeconds * 1000)) {
        return;
    }
    Asks::Ask ask;
    ask.id = QUuid::createUuid();
    ask.kind = Asks::Work {seen->app, seen->bundleID, seen->title, seen->key};
    ask.start = m_current->since;
    ask.suggested = m_hooks.activeProjectID ? m_hooks.activeProjectID() : std::nullopt;
    if (!ask.suggested && m_hooks.mostRecentProject) {
        ask.suggested = m_hooks.mostRecentProject();
    }
    m_asks->add(ask);
    m_current->ask = ask.id;
}

void WorkWatcher::finish(const WorkContext &context, const QDateTime &since, const std::optional<QUuid> &ask,
                         const QDateTime &end)
{
    // Once a question exists, it alone receives the end; adding time here as well would count the
    // stretch twice.
    if (ask) {
        m_asks->endCall(*ask, end);
        return;
    }
    const auto remembered = m_asks->rememberedAnswer(context.key);
    // A stretch of 59 seconds is dropped, one of 60 is counted.
    if (!remembered || since.msecsTo(end) < qint64(shortestCountedSeconds * 1000)) {
        return;
    }
    // The answer is kept as a project's identifier in text form. Text that can't be parsed gives a
    // null QUuid, which adds no time, just like a project that no longer exists.
    const QUuid project = QUuid::fromString(*remembered);
    if (project.isNull() || !m_hooks.projectExists || !m_hooks.projectExists(project) || !m_hooks.addTime) {
        return;
    }
    m_hooks.addTime(project, context.bundleID, context.title, since, end);
}

} // namespace wl

#include "moc_WorkWatcher.cpp"
