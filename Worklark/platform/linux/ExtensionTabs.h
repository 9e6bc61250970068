#pragma once

#include "platform/Services.h"
#include "platform/TabReport.h"

#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QObject>

namespace wl {

class Clock;
class Workspace;

// Browsers on this desktop answer no scripts; their tabs are told by the program's
// browser extension, whose host hands each report over. This answers the tab
// questions of the browser readers from the newest report of that browser's
// process, and every other question with "not available".
//
// A browser that never reported has no extension to ask: its questions answer
// "not allowed", as a browser that refused to be asked would. While the browser is
// in front, a report older than its last coming to the front answers nothing until
// the extension reports again, so counting never uses the site of a window left
// behind. A browser behind other windows answers with the tab the user last saw in it.
class ExtensionTabs final : public QObject, public Scripting, public TabReportSink
{
    Q_OBJECT
public:
    // hostProgram is the program the browsers start as their host; by default this one.
    ExtensionTabs(Workspace *workspace, const Clock *clock, const QString &hostProgram = {}, QObject *parent = nullptr);

    ScriptReply ask(const QString &bundleID, const QString &script, int timeoutMilliseconds) override;
    bool take(qint64 hostPid, const TabReport &report) override;

    // A report that reaches us this long before the browser's focus change was seen is
    // still taken as the one that change sent: the two travel by different roads.
    static constexpr qint64 crossingMilliseconds = 1000;

private:
    struct Reports
    {
        QString bundleID;
        TabReport newest;
        qint64 received = 0;   // boot milliseconds
        TabReport lastReadable; // what the browser's window showed when the user last looked at one that may be read
    };

    void noteFront();
    // The running browser that started the host, found among its forebears; 0 when none.
    qint64 browserOf(qint64 hostPid, QString *bundleID) const;
    bool isHostProgram(qint64 pid) const;

    Workspace *m_workspace;
    const Clock *m_clock;
    QString m_hostProgram;

    // Questions may come from a worker thread; reports and focus changes arrive on the main one.
    mutable QMutex m_mutex;
    QHash<qint64, Reports> m_reports;  // by browser process
    QHash<qint64, qint64> m_cameToFront; // browser process → boot milliseconds
    qint64 m_frontPid = 0;
};

} // namespace wl
