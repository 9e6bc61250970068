/*
 * Runs the wlroots backend against a live headless Sway and checks what it reports through
 * Workspace, Windows and IdleTime. The window tests open foot terminals on the compositor, call
 * desktop() to connect a backend to the same socket, then focus, retitle or close those windows
 * and poll until the backend's answer follows. Polling is needed because news from the compositor
 * arrives asynchronously. The fixture's temporary folder holds the desktop entries, so a test that
 * needs some writes them before it calls desktop(). The idle test moves time by hand through
 * m_clock.
 */
#include "SharedDesktopTest.h"
#include "SwayTestSession.h"

#include "platform/Clock.h"
#include "platform/linux/Toplevels.h"
#include "platform/linux/WaylandConnection.h"
#include "platform/linux/WaylandPlatform.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using wl::test::FootWindow;
using wl::test::SwayTestSession;
using wl::test::waitUntil;

namespace {

// The wlroots backend against a real headless Sway with real Wayland clients.
class WlrootsDesktopTest : public test::SharedDesktopTest<SwayTestSession>
{
protected:
    void SetUp() override
    {
        // A skip or a fatal failure in the base only returns from the base's own SetUp, so this
        // one has to ask whether the test was skipped before it goes on.
        SharedDesktopTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(QDir(m_folder.path()).mkpath(QStringLiteral("entries")));
    }

    // The entry lands in the folder that waylandTestOptions() hands over as entryFolders. The id
    // becomes the file name without ".desktop", which is also the bundle id the tests expect back.
    // The contents continue the [Desktop Entry] group, so they hold bare Key=value lines.
    void writeEntry(const QString &id, const QByteArray &contents)
    {
        QFile file(m_folder.filePath(QStringLiteral("entries/") + id + QStringLiteral(".desktop")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nType=Application\n" + contents);
    }

    // Each call builds a new backend and destroys the one before it, so workspace, windows and
    // idle pointers taken from an earlier call dangle. The returned pointer stays owned by the
    // fixture.
    WaylandPlatform *desktop()
    {
        m_backends = std::make_unique<WaylandPlatform>(&m_clock, DesktopFamily::wlroots,
                                                       WaylandConnection::open(s_display->socketPath()), test::waylandTestOptions(m_folder));
        return m_backends.get();
    }

    // Waits until the given ids are among the running applications. Others may run as well: this
    // proves presence, not an exact list.
    static bool running(const Workspace &workspace, const QStringList &bundleIDs)
    {
        return waitUntil([&] {
            QStringList running;
            for (const RunningApp &app : workspace.runningApps()) {
                running.append(app.bundleID);
            }
            return std::all_of(bundleIDs.begin(), bundleIDs.end(), [&](const QString &id) { return running.contains(id); });
        });
    }

    // Sway finds the window by its app id, while the backend reports the bundle id, which a
    // desktop entry can make different; hence the two parameters. Success means the backend has
    // caught up, not just that Sway took the command.
    static bool focus(const QString &appId, const Workspace &workspace, const QString &bundleID)
    {
        return s_display->swaymsg({QStringLiteral("[app_id=\"%1\"] focus").arg(appId)})
            && waitUntil([&] { return workspace.frontApp() && workspace.frontApp()->bundleID == bundleID; });
    }

    TestClock m_clock;
    QTemporaryDir m_folder;
    // Declared last so that it is destroyed first: the backend holds a pointer to m_clock and
    // paths inside m_folder.
    std::unique_ptr<WaylandPlatform> m_backends;
};

TEST_F(WlrootsDesktopTest, followsTheFrontWindowItsTitleAndTheRunningApplications)
{
    // Both windows are open before the backend connects, so it has to learn of windows that
    // already exist and not just of new ones.
    FootWindow alpha(*s_display, QStringLiteral("WlAlpha"), QStringLiteral("Report.odt"));
    FootWindow beta(*s_display, QStringLiteral("WlBeta"), QStringLiteral("Inbox"));
    ASSERT_TRUE(alpha.opened() && beta.opened());
    WaylandPlatform *backends = desktop();
    Workspace *workspace = backends->platform().workspace;
    Windows *windows = backends->platform().windows;
    EXPECT_TRUE(windows->trusted());
    ASSERT_TRUE(running(*workspace, {QStringLiteral("WlAlpha"), QStringLiteral("WlBeta")}));
    // The protocol tells no process; the backend does not make one up.
    for (const RunningApp &app : workspace->runningApps()) {
        EXPECT_EQ(app.pid, 0) << app.bundleID.toStdString();
    }

    ASSERT_TRUE(focus(QStringLiteral("WlAlpha"), *workspace, QStringLiteral("WlAlpha")));
    auto window = windows->focusedWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->bundleID, QStringLiteral("WlAlpha"));
    EXPECT_EQ(window->title, QStringLiteral("Report.odt"));
    EXPECT_TRUE(window->document.isEmpty());
    // The process id is 0 for these applications, so 0 is also what a caller has to ask with here.
    EXPECT_TRUE(windows->hasWindowOnScreen(0));

    // Another window in front, then the front window's title changes.
    QSignalSpy frontChanges(workspace, &Workspace::frontAppChanged);
    // The spies start after WlAlpha came to the front, so the move to WlBeta is the first change
    // they count. One move must give exactly one frontAppChanged, while focusedWindowChanged may
    // come more than once.
    QSignalSpy focusChanges(windows, &Windows::focusedWindowChanged);
    ASSERT_TRUE(focus(QStringLiteral("WlBeta"), *workspace, QStringLiteral("WlBeta")));
    EXPECT_EQ(frontChanges.size(), 1);
    EXPECT_GE(focusChanges.size(), 1);
    QSignalSpy titleChanges(windows, &Windows::titleChanged);
    beta.setTitle(QStringLiteral("Invoice 12"));
    ASSERT_TRUE(waitUntil([&] { return windows->focusedWindow() && windows->focusedWindow()->title == QStringLiteral("Invoice 12"); }));
    EXPECT_GE(titleChanges.size(), 1);
    // Still one: a new title in the same window is no change of application.
    EXPECT_EQ(frontChanges.size(), 1);

    // The windows close while nothing is read from the compositor, so their ends arrive
    // together: both applications have ended, and the backends still close cleanly.
    QSignalSpy ended(workspace, &Workspace::appTerminated);
    beta.quit();
    alpha.quit();
    ASSERT_TRUE(waitUntil([&] { return ended.size() == 2; }));
    QStringList endedIds;
    for (const QList<QVariant> &arguments : std::as_const(ended)) {
        // The signal carries the RunningApp itself, so its id can be read after the application
        // has left the workspace's list.
        endedIds.append(arguments.first().value<RunningApp>().bundleID);
    }
    // The order in which the two ends are reported is not fixed, so the ids are sorted before
    // comparing.
    endedIds.sort();
    EXPECT_EQ(endedIds, QStringList({QStringLiteral("WlAlpha"), QStringLiteral("WlBeta")}));
    EXPECT_TRUE(workspace->runningApps().isEmpty());
}

// Three ways to a bundle id: the app id equals an entry's file name (org.example.Writer), it
// equals an entry's StartupWMClass (WlGamma becomes gamma-app), or no entry fits and the app id
// stays (WlNoEntry).
TEST_F(WlrootsDesktopTest, namesApplicationsByTheirDesktopEntries)
{
    writeEntry(QStringLiteral("org.example.Writer"), "Name=Writer\nExec=writer %F\n");
    writeEntry(QStringLiteral("gamma-app"), "Name=Gamma\nExec=gamma\nStartupWMClass=WlGamma\n");
    FootWindow writer(*s_display, QStringLiteral("org.example.Writer"), QStringLiteral("Chapter 1"));
    FootWindow gamma(*s_display, QStringLiteral("WlGamma"), QStringLiteral("Gamma"));
    FootWindow unknown(*s_display, QStringLiteral("WlNoEntry"), QStringLiteral("Loose"));
    const Workspace *workspace = desktop()->platform().workspace;
    ASSERT_TRUE(running(*workspace, {QStringLiteral("org.example.Writer"), QStringLiteral("gamma-app"), QStringLiteral("WlNoEntry")}));
    for (const RunningApp &app : workspace->runningApps()) {
        if (app.bundleID == QStringLiteral("org.example.Writer")) {
            EXPECT_EQ(app.name, QStringLiteral("Writer"));
        }
    }
}

TEST_F(WlrootsDesktopTest, aPathInTheTitleIsTheWindowsDocumentAlsoWhenItWritesTheHomeAsTilde)
{
    // The folder has to lie below the real home, or its path could not be written with a tilde.
    QTemporaryDir work(QDir::homePath() + QStringLiteral("/Work-XXXXXX"));
    ASSERT_TRUE(work.isValid());
    const QString client = work.filePath(QStringLiteral("Client A"));
    ASSERT_TRUE(QDir().mkpath(client));
    QFile notes(client + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    // With a home of /home/ana, /home/ana/Work-abc123/Client A becomes ~/Work-abc123/Client A. The
    // space in the name checks that the path isn't cut at the first blank.
    const QString tilde = QLatin1Char('~') + client.mid(QDir::homePath().size());

    // A terminal names its shell's folder, an editor the file it shows.
    FootWindow window(*s_display, QStringLiteral("WlTitled"), tilde);
    ASSERT_TRUE(window.opened());
    WaylandPlatform *backends = desktop();
    ASSERT_TRUE(running(*backends->platform().workspace, {QStringLiteral("WlTitled")}));
    ASSERT_TRUE(focus(QStringLiteral("WlTitled"), *backends->platform().workspace, QStringLiteral("WlTitled")));
    const Windows *windows = backends->platform().windows;
    // Compares path and folder flag in one reading, so that a path from one title can't be paired
    // with the flag from another.
    const auto shows = [&](const QString &document, bool folder) {
        return waitUntil([&] {
            const auto focused = windows->focusedWindow();
            return focused && focused->document == document && focused->documentIsFolder == folder;
        });
    };
    EXPECT_TRUE(shows(client, true));
    window.setTitle(tilde + QStringLiteral("/notes.txt - Mousepad"));
    EXPECT_TRUE(shows(client + QStringLiteral("/notes.txt"), false));
}

TEST_F(WlrootsDesktopTest, idleTimeComesFromTheCompositorsIdleNotice)
{
    const IdleTime *idle = desktop()->platform().idle;
    // Input first, so that the idle spell measured below begins after a known key press.
    ASSERT_TRUE(s_display->type(QStringLiteral("a")));
    // Nobody types on the headless seat: the compositor soon says it is idle.
    ASSERT_TRUE(waitUntil([&] { return idle->secondsSinceLastInput() > 0; }, wl::test::patience));
    m_clock.advance(60);
    // The reading was already 2 seconds when the idle notice made it positive; with the 60 added
    // to the clock that gives 62.
    EXPECT_NEAR(idle->secondsSinceLastInput(), 62.0, 0.01);
    ASSERT_TRUE(s_display->type(QStringLiteral("hello")));
    EXPECT_TRUE(waitUntil([&] { return idle->secondsSinceLastInput() == 0; }));
}

} // namespace
