#include "ExtensionTabs.h"

#include "platform/BrowserFamilies.h"
#include "platform/BrowserQuestions.h"
#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Workspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace wl {

namespace {

// How far up from the host to look for the browser: a launcher script may stand between.
constexpr int forebearsToSearch = 4;

qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return 0;
    }
    // "pid (name) state ppid …": the name may hold blanks and parentheses, so read after the last ")".
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) {
        return 0;
    }
    const QList<QByteArray> fields = line.mid(close + 1).simplified().split(' ');
    return fields.size() >= 2 ? fields.at(1).toLongLong() : 0;
}

QString programOf(qint64 pid)
{
    QString target = QFile::symLinkTarget(QStringLiteral("/proc/") + QString::number(pid) + QStringLiteral("/exe"));
    // A program replaced on disk while it runs keeps its path with this mark.
    const QLatin1String replaced(" (deleted)");
    if (target.endsWith(replaced)) {
        target.chop(replaced.size());
    }
    return target;
}

ScriptReply reply(ScriptReply::Status status, const QString &text = {})
{
    return ScriptReply {status, text, 0};
}

} // namespace

ExtensionTabs::ExtensionTabs(Workspace *workspace, const Clock *clock, const QString &hostProgram, QObject *parent)
    : QObject(parent)
    , m_workspace(workspace)
    , m_clock(clock)
    , m_hostProgram(hostProgram.isEmpty() ? programOf(QCoreApplication::applicationPid()) : hostProgram)
{
    if (m_workspace) {
        connect(m_workspace, &Workspace::frontAppChanged, this, &ExtensionTabs::noteFront);
        connect(m_workspace, &Workspace::appTerminated, this, [this](const RunningApp &app) {
            const QMutexLocker lock(&m_mutex);
            m_reports.remove(app.pid);
            m_cameToFront.remove(app.pid);
        });
        noteFront();
    }
}

void ExtensionTabs::noteFront()
{
    const std::optional<RunningApp> front = m_workspace->frontApp();
    const QMutexLocker lock(&m_mutex);
    m_frontPid = front ? front->pid : 0;
    if (m_frontPid != 0) {
        m_cameToFront.insert(m_frontPid, m_clock->bootMilliseconds());
    }
}

bool ExtensionTabs::isHostProgram(qint64 pid) const
{
    const QString program = programOf(pid);
    return !program.isEmpty() && QFileInfo(program).canonicalFilePath() == QFileInfo(m_hostProgram).canonicalFilePath();
}

qint64 ExtensionTabs::browserOf(qint64 hostPid, QString *bundleID) const
{
    if (!m_workspace) {
        return 0;
    }
    const QList<RunningApp> running = m_workspace->runningApps();
    qint64 pid = hostPid;
    for (int step = 0; step < forebearsToSearch; ++step) {
        pid = parentOf(pid);
        if (pid <= 1) {
            return 0;
        }
        for (const RunningApp &app : running) {
            if (app.pid == pid) {
                // The first running application up the line decides: a host started by anything else is no browser's.
                if (!isKnownBrowser(app.bundleID)) {
                    return 0;
                }
                *bundleID = app.bundleID;
                return pid;
            }
        }
    }
    return 0;
}

bool ExtensionTabs::take(qint64 hostPid, const TabReport &report)
{
    if (hostPid <= 0 || !isHostProgram(hostPid)) {
        logLine(QStringLiteral("Refused a browser tab report from a process that is not Worklark's browser host"));
        return false;
    }
    QString bundleID;
    const qint64 browser = browserOf(hostPid, &bundleID);
    if (browser == 0) {
        logLine(QStringLiteral("Refused a browser tab report from a host that no running browser started"));
        return false;
    }
    bool first = false;
    {
        const QMutexLocker lock(&m_mutex);
        first = !m_reports.contains(browser);
        Reports &reports = m_reports[browser];
        reports.bundleID = bundleID;
        reports.newest = report;
        reports.received = m_clock->bootMilliseconds();
        if (!report.address.isEmpty()) {
            reports.lastReadable = report;
        }
    }
    if (first) {
        // Once a browser run, for whoever wonders whether the extension works.
        logLine(bundleID + QStringLiteral(": the browser extension tells its tabs"));
    }
    return true;
}

ScriptReply ExtensionTabs::ask(const QString &bundleID, const QString &script, int)
{
    using browserQuestions::Question;
    const Question question = browserQuestions::recognise(bundleID, script);
    if (question == Question::none) {
        return reply(ScriptReply::Status::NotAvailable);
    }
    const QMutexLocker lock(&m_mutex);
    const Reports *chosen = nullptr;
    qint64 chosenPid = 0;
    for (auto it = m_reports.cbegin(); it != m_reports.cend(); ++it) {
        if (it->bundleID != bundleID) {
            continue;
        }
        // The browser process in front answers for its family; otherwise the one that spoke last.
        const bool front = it.key() == m_frontPid;
        if (!chosen || front || (chosenPid != m_frontPid && it->received > chosen->received)) {
            chosen = &it.value();
            chosenPid = it.key();
        }
    }
    if (!chosen) {
        return reply(ScriptReply::Status::NotAllowed);
    }
    const TabReport *tab = &chosen->lastReadable;
    if (chosenPid == m_frontPid && question != Question::allTabURLs) {
        const qint64 cameToFront = m_cameToFront.value(chosenPid, 0);
        const bool stale = cameToFront != 0 && chosen->received < cameToFront - crossingMilliseconds;
        tab = stale ? nullptr : &chosen->newest;
    }
    if (!tab || tab->address.isEmpty()) {
        return reply(ScriptReply::Status::Failed);
    }
    switch (question) {
    case Question::frontTabURL:
        return reply(ScriptReply::Status::Ok, tab->address);
    case Question::frontTabURLAndTitle:
        return reply(ScriptReply::Status::Ok, tab->address + QLatin1Char('\n') + tab->title);
    case Question::allTabURLs:
        // Only the tab last looked at is known: the extension tells nothing of the others.
        return reply(ScriptReply::Status::Ok, tab->address + QLatin1Char('\n'));
    case Question::none:
        break;
    }
    return reply(ScriptReply::Status::NotAvailable);
}

} // namespace wl

#include "moc_ExtensionTabs.cpp"
