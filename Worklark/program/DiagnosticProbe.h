#pragma once

#include "platform/Workspace.h"

#include <QDateTime>
#include <QStringList>
#include <QThreadPool>

#include <functional>
#include <optional>

namespace wl {

class Clock;
class OpenFiles;

// What the probe sees at one moment, taken on the main thread.
struct ProbeSnapshot
{
    QDateTime time;
    bool accessibilityTrusted = false;
    std::optional<RunningApp> front;
    QList<RunningApp> running;
    QString ownID;
};

// The words that mark an application as creative or office work worth describing.
const QStringList &probeAppWords();

// The probe's text: a header, then for the front application and every regular
// application named by one of the words (never this program) its open files.
QString probeText(const ProbeSnapshot &snapshot, const std::function<QStringList(qint64 pid)> &openFiles);

// Writes probe.txt for support on request. Anything can ask (a web page through the
// program's link scheme), so the work runs on a worker thread and at most once a minute.
class DiagnosticProbe
{
public:
    DiagnosticProbe(Clock *clock, Workspace *workspace, OpenFiles *openFiles, QString filePath);
    ~DiagnosticProbe();

    // False when a probe ran less than a minute ago and this request was dropped.
    bool request(bool accessibilityTrusted);
    void waitForDone();

private:
    Clock *m_clock;
    Workspace *m_workspace;
    OpenFiles *m_openFiles;
    QString m_filePath;
    std::optional<QDateTime> m_last;
    QThreadPool m_worker;
};

} // namespace wl
