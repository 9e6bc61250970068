#include "DiagnosticProbe.h"

#include "platform/Clock.h"
#include "datastore/OwnBundle.h"
#include "platform/Services.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace wl {

namespace {

constexpr int maxListedFiles = 15;
constexpr qint64 minimumGapSeconds = 60;

bool isSystemPath(const QString &path)
{
    static const QStringList prefixes = {QStringLiteral("/usr"), QStringLiteral("/lib"), QStringLiteral("/proc"),
                                         QStringLiteral("/sys"), QStringLiteral("/dev"), QStringLiteral("/run"),
                                         QStringLiteral("/etc"), QStringLiteral("/opt"), QStringLiteral("/snap")};
    for (const QString &prefix : prefixes) {
        if (path == prefix || path.startsWith(prefix + QLatin1Char('/'))) {
            return true;
        }
    }
    return false;
}

QString orUnknown(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("?") : text;
}

} // namespace

const QStringList &probeAppWords()
{
    static const QStringList words = {
        QStringLiteral("Adobe"),      QStringLiteral("Premiere"),    QStringLiteral("Photoshop"),
        QStringLiteral("Illustrator"), QStringLiteral("InDesign"),   QStringLiteral("After Effects"),
        QStringLiteral("Lightroom"),  QStringLiteral("DaVinci"),     QStringLiteral("Final Cut"),
        QStringLiteral("Logic"),      QStringLiteral("Figma"),       QStringLiteral("Sketch"),
        QStringLiteral("Affinity"),   QStringLiteral("Blender"),     QStringLiteral("Cinema 4D"),
        QStringLiteral("Ableton"),    QStringLiteral("Pro Tools"),   QStringLiteral("Capture One"),
        QStringLiteral("Motion"),     QStringLiteral("Audition"),    QStringLiteral("Pages"),
        QStringLiteral("Keynote"),    QStringLiteral("Word"),        QStringLiteral("Excel"),
        QStringLiteral("PowerPoint"), QStringLiteral("Notion"),      QStringLiteral("Mail"),
        QStringLiteral("Xcode"),      QStringLiteral("Code")};
    return words;
}

bool probeDescribes(const ProbeSnapshot &snapshot, const RunningApp &app)
{
    if (!app.regular || app.name.isEmpty() || app.bundleID == snapshot.ownID) {
        return false;
    }
    const bool isFront = snapshot.front && *snapshot.front == app;
    return isFront || std::any_of(probeAppWords().begin(), probeAppWords().end(),
                                  [&app](const QString &word) { return app.name.contains(word); });
}

QString probeText(const ProbeSnapshot &snapshot, const std::function<QStringList(qint64 pid)> &openFiles,
                  const FocusedTreeReader &focusedTree)
{
    QStringList lines;
    lines << QStringLiteral("Worklark probe ") + snapshot.time.toUTC().toString(Qt::ISODate);
    lines << QStringLiteral("accessibility=") + (snapshot.accessibilityTrusted ? QStringLiteral("true") : QStringLiteral("false"));
    const bool hasFrontID = snapshot.front && !snapshot.front->bundleID.isEmpty();
    lines << QStringLiteral("front=") + (hasFrontID ? snapshot.front->bundleID : QStringLiteral("none"));
    lines << QString();

    for (const RunningApp &app : snapshot.running) {
        if (!probeDescribes(snapshot, app)) {
            continue;
        }
        lines << QStringLiteral("== %1 (%2)").arg(orUnknown(app.name), orUnknown(app.bundleID));
        const QList<WindowInfo> windows = snapshot.windows.value(app.pid);
        lines << QStringLiteral("windows: %1").arg(windows.size());
        std::optional<WindowInfo> focused;
        for (qsizetype index = 0; index < windows.size(); ++index) {
            const WindowInfo &window = windows.at(index);
            const bool isFocused = snapshot.focused && snapshot.focused->id == window.id;
            if (isFocused) {
                focused = window;
            }
            lines << QStringLiteral("  [%1]%2 title=\"%3\" document=\"%4\"")
                         .arg(index)
                         .arg(isFocused ? QStringLiteral(" FOCUSED") : QString(), window.title, window.document);
        }
        if (focused) {
            lines << QStringLiteral("focused window tree (text only):");
            const std::optional<QStringList> tree = focusedTree ? focusedTree(*focused) : std::nullopt;
            if (tree) {
                lines << *tree;
            } else {
                lines << QStringLiteral("  not available");
            }
        }
        lines << QStringLiteral("script: not scriptable");
        QStringList kept;
        for (const QString &path : openFiles(app.pid)) {
            if (!isSystemPath(path)) {
                kept << path;
            }
        }
        kept.sort();
        kept.removeDuplicates();
        lines << QStringLiteral("open files (%1): %2").arg(kept.size()).arg(kept.mid(0, maxListedFiles).join(QStringLiteral(" | ")));
        lines << QString();
    }
    return lines.join(QLatin1Char('\n'));
}

DiagnosticProbe::DiagnosticProbe(Clock *clock, Workspace *workspace, OpenFiles *openFiles, QString filePath,
                                 Windows *windows, FocusedTreeReader focusedTree)
    : m_clock(clock)
    , m_workspace(workspace)
    , m_openFiles(openFiles)
    , m_filePath(std::move(filePath))
    , m_windows(windows)
    , m_focusedTree(std::move(focusedTree))
{
    m_worker.setMaxThreadCount(1);
}

DiagnosticProbe::~DiagnosticProbe()
{
    m_worker.waitForDone();
}

bool DiagnosticProbe::request(bool accessibilityTrusted)
{
    const QDateTime now = m_clock->now();
    if (m_last && m_last->secsTo(now) < minimumGapSeconds && *m_last <= now) {
        return false;
    }
    m_last = now;

    ProbeSnapshot snapshot;
    snapshot.time = now;
    snapshot.accessibilityTrusted = accessibilityTrusted;
    snapshot.ownID = ownBundleID();
    if (m_workspace) {
        snapshot.front = m_workspace->frontApp();
        snapshot.running = m_workspace->runningApps();
    }
    // The window lists are the desktop connection's, which only this thread may use.
    if (m_windows && accessibilityTrusted) {
        snapshot.focused = m_windows->focusedWindow();
        for (const RunningApp &app : std::as_const(snapshot.running)) {
            if (probeDescribes(snapshot, app)) {
                snapshot.windows.insert(app.pid, m_windows->windowsOf(app.pid));
            }
        }
    }
    OpenFiles *openFiles = m_openFiles;
    const QString filePath = m_filePath;
    // The tree is asked of other programs over the accessibility bus: on the worker thread.
    m_worker.start([snapshot, openFiles, filePath, focusedTree = m_focusedTree] {
        const QString text = probeText(
            snapshot, [openFiles](qint64 pid) { return openFiles ? openFiles->openFiles(pid) : QStringList(); },
            focusedTree);
        PrivateFiles::makeFolder(QFileInfo(filePath).absolutePath());
        QSaveFile file(filePath);
        if (PrivateFiles::openForWriting(file, QIODevice::WriteOnly)) {
            file.write(text.toUtf8());
            file.commit();
        }
    });
    return true;
}

void DiagnosticProbe::waitForDone()
{
    m_worker.waitForDone();
}

} // namespace wl
