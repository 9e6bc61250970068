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

    const QString text = probeText(snapshot, openFiles);
    QStringList kept = many.mid(0, 15);
    const QString expected = QStringLiteral("Worklark probe 2026-03-02T09:00:05Z\n"
                                            "accessibility=true\n"
                                            "front=org.example.editor\n"
                                            "\n"
                                            "== Text Editor (org.example.editor)\n"
                                            "script: not scriptable\n"
                                            "open files (1): /home/u/notes.txt\n"
                                            "\n"
                                            "== Blender (org.blender.Blender)\n"
                                            "script: not scriptable\n"
                                            "open files (20): ")
        + kept.join(QStringLiteral(" | ")) + QStringLiteral("\n");
    EXPECT_EQ(text.toStdString(), expected.toStdString());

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
    DiagnosticProbe probe(&clock, &workspace, &files, path);

    const auto written = [&path] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    ASSERT_TRUE(probe.request(false));
    probe.waitForDone();
    EXPECT_TRUE(written().startsWith(QStringLiteral("Worklark probe 2026-03-02T09:00:00Z\n")));
    EXPECT_TRUE(written().contains(QStringLiteral("== Blender")));

    clock.advance(59);
    EXPECT_FALSE(probe.request(false));
    clock.advance(1);
    EXPECT_TRUE(probe.request(true));
    probe.waitForDone();
    EXPECT_TRUE(written().startsWith(QStringLiteral("Worklark probe 2026-03-02T09:01:00Z\naccessibility=true\n")));
}

} // namespace
} // namespace wl::test
