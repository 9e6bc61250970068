#pragma once

#include "platform/Windows.h"
#include "platform/Workspace.h"

#include <QDateTime>
#include <QHash>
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
    // The windows of each described application, from the window list the program keeps.
    QHash<qint64, QList<WindowInfo>> windows;
    // The front application's focused window.
    std::optional<WindowInfo> focused;
};

// The focused window's accessibility tree, as the probe's lines; none when the desktop
// gives no accessibility tree (no accessibility bus) or the window has none there.
using FocusedTreeReader = std::function<std::optional<QStringList>(const WindowInfo &focused)>;

// The words that mark an application as creative or office work worth describing.
const QStringList &probeAppWords();

// Whether the probe describes the application: the front one, or a regular one named by
// one of the words; never this program.
bool probeDescribes(const ProbeSnapshot &snapshot, const RunningApp &app);

// The probe's text: a header, then for each application it describes its windows, its
// focused window's text tree and its open files.
QString probeText(const ProbeSnapshot &snapshot, const std::function<QStringList(qint64 pid)> &openFiles,
                  const FocusedTreeReader &focusedTree = {});

// Writes probe.txt for support on request. Anything can ask (a web page through the
// program's link scheme), so the work runs on a worker thread and at most once a minute.
class DiagnosticProbe
{
public:
    DiagnosticProbe(Clock *clock, Workspace *workspace, OpenFiles *openFiles, QString filePath,
                    Windows *windows = nullptr, FocusedTreeReader focusedTree = {});
    ~DiagnosticProbe();

    // False when a probe ran less than a minute ago and this request was dropped.
    bool request(bool accessibilityTrusted);
    void waitForDone();

private:
    Clock *m_clock;
    Workspace *m_workspace;
    OpenFiles *m_openFiles;
    QString m_filePath;
    Windows *m_windows;
    FocusedTreeReader m_focusedTree;
    std::optional<QDateTime> m_last;
    QThreadPool m_worker;
};

} // namespace wl
