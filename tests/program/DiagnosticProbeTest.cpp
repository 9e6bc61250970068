#include "TestSupport.h"

#include "datastore/OwnBundle.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "program/DiagnosticProbe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

class FixedWorkspace final : public Workspace
{
public:
    std::optional<RunningApp> frontApp() const override { return front; }
    QList<RunningApp> runningApps() const override { return running; }
    std::optional<RunningApp> front;
    QList<RunningApp> running;
};

class FixedOpenFiles final : public OpenFiles
{
public:
    QStringList openFiles(qint64 pid) const override { return files.value(pid); }
    QHash<qint64, QStringList> files;
};

class FixedWindows final : public Windows
{
public:
    bool trusted() const override { return true; }
    std::optional<WindowInfo> focusedWindow() const override { return std::nullopt; }
    QList<WindowInfo> windowsOf(qint64 pid) const override { return windows.value(pid); }
    QHash<qint64, QList<WindowInfo>> windows;
};

const RunningApp editor{QStringLiteral("org.example.editor"), QStringLiteral("Text Editor"), 10, true};
const RunningApp blender{QStringLiteral("org.blender.Blender"), QStringLiteral("Blender"), 11, true};
const RunningApp helper{QStringLiteral("org.example.code-helper"), QStringLiteral("Code Helper"), 12, false};
const RunningApp nameless{QStringLiteral("org.example.Code"), QString(), 13, true};
const RunningApp wordLower{QStringLiteral("org.example.words"), QStringLiteral("wordy"), 14, true};
const RunningApp self{ownBundleID(), QStringLiteral("Worklark Code"), 15, true};

TEST(DiagnosticProbeTest, TextDescribesFrontAndNamedAppsOnly)
{
    ProbeSnapshot snapshot;
    snapshot.time = QDateTime(QDate(2026, 3, 2), QTime(9, 0, 5), Qt::UTC);
    snapshot.accessibilityTrusted = true;
    snapshot.front = editor;
    snapshot.running = {editor, blender, helper, nameless, wordLower, self};
    snapshot.ownID = ownBundleID();

    QStringList many;
    for (int i = 0; i < 20; ++i) {
        many << QStringLiteral("/home/u/f%1.blend").arg(i, 2, 10, QLatin1Char('0'));
    }
    many << QStringLiteral("/usr/lib/libx.so") << QStringLiteral("/dev/null");
    const auto openFiles = [&many](qint64 pid) {
        return pid == 11 ? many : QStringList{QStringLiteral("/home/u/notes.txt")};
    };

    WindowInfo notes;
    notes.id = 7;
    notes.pid = 10;
    notes.title = QStringLiteral("notes.txt — Text Editor");
    notes.document = QStringLiteral("/home/u/notes.txt");
    WindowInfo untitled;
    untitled.id = 8;
    untitled.pid = 10;
    snapshot.windows.insert(10, {untitled, notes});
    snapshot.focused = notes;
    const FocusedTreeReader tree = [](const WindowInfo &window) -> std::optional<QStringList> {
        if (window.id != 7) {
            return std::nullopt;
        }
        return QStringList {QStringLiteral("  frame Title=\"notes.txt\""), QStringLiteral("    text Value=\"Hello\"")};
    };

    QStringList kept = many.mid(0, 15);
    const QString expected = QStringLiteral("Worklark probe 2026-03-02T09:00:05Z\n"
                                            "accessibility=true\n"
                                            "front=org.example.editor\n"
                                            "\n"
                                            "== Text Editor (org.example.editor)\n"
                                            "windows: 2\n"
                                            "  [0] title=\"\" document=\"\"\n"
                                            "  [1] FOCUSED title=\"notes.txt — Text Editor\" document=\"/home/u/notes.txt\"\n"
                                            "focused window tree (text only):\n"
                                            "  frame Title=\"notes.txt\"\n"
                                            "    text Value=\"Hello\"\n"
                                            "script: not scriptable\n"
                                            "open files (1): /home/u/notes.txt\n"
                                            "\n"
                                            "== Blender (org.blender.Blender)\n"
                                            "windows: 0\n"
                                            "script: not scriptable\n"
                                            "open files (20): ")
        + kept.join(QStringLiteral(" | ")) + QStringLiteral("\n");
    EXPECT_EQ(probeText(snapshot, openFiles, tree).toStdString(), expected.toStdString());
    // Where the desktop gives no tree.
    EXPECT_TRUE(probeText(snapshot, openFiles).contains(QStringLiteral("focused window tree (text only):\n  not available\n")));

    snapshot.front.reset();
    snapshot.running.clear();
    snapshot.accessibilityTrusted = false;
    EXPECT_EQ(probeText(snapshot, openFiles),
              QStringLiteral("Worklark probe 2026-03-02T09:00:05Z\naccessibility=false\nfront=none\n"));
}

TEST(DiagnosticProbeTest, WritesTheFileOffTheMainThreadAtMostOnceAMinute)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("logs/probe.txt"));
    TestClock clock;
    FixedWorkspace workspace;
    workspace.running = {blender};
    FixedOpenFiles files;
    FixedWindows windows;
    WindowInfo scene;
    scene.id = 3;
    scene.pid = blender.pid;
    scene.title = QStringLiteral("scene.blend");
    windows.windows.insert(blender.pid, {scene});
    DiagnosticProbe probe(&clock, &workspace, &files, path, &windows);

    const auto written = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    ASSERT_TRUE(probe.request(false));
    probe.waitForDone();
    EXPECT_TRUE(written().startsWith(QStringLiteral("Worklark probe 2026-03-02T09:00:00Z\n")));
    EXPECT_TRUE(written().contains(QStringLiteral("== Blender (org.blender.Blender)\nwindows: 0\n"))) << "not trusted";

    clock.advance(59);
    EXPECT_FALSE(probe.request(false));
    clock.advance(1);
    EXPECT_TRUE(probe.request(true));
    probe.waitForDone();
    EXPECT_TRUE(written().startsWith(QStringLiteral("Worklark probe 2026-03-02T09:01:00Z\naccessibility=true\n")));
    EXPECT_TRUE(written().contains(QStringLiteral("windows: 1\n  [0] title=\"scene.blend\" document=\"\"\n")));
}

} // namespace
} // namespace wl::test
