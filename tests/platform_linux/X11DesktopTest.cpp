/*
 * Drives a LinuxPlatform against a private X server: child processes open windows, xdotool moves
 * the focus, the pointer and the desktops, and the tests read back what the platform tells about
 * applications, windows, idle time and open files. A change reaches the platform as an X event, so
 * a test first makes the change and then waits, by polling or with a signal spy, before it relies
 * on the answer. The fixture's tests share one display and its window manager, while the clock and
 * the folder for desktop entries are new for each test. The last test starts a display of its own
 * without a window manager.
 */
#include "PrivateBus.h"
#include "X11TestDisplay.h"

#include "platform/Clock.h"
#include "platform/linux/KeptOpenFiles.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Windows.h"
#include "platform/linux/X11Workspace.h"
#include "platform/linux/XScreenSaverIdleTime.h"
#include "platform/linux/XcbConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>
#include "TestSupport.h"

using namespace wl;
using wl::test::noBus;
using wl::test::TestWindow;
using wl::test::waitUntil;
using wl::test::X11DisplayTest;
using wl::test::X11TestDisplay;

namespace {

// The buses stay out of these tests: the desktop alone is under test.

void writeEntry(const QString &folder, const QString &id, const QByteArray &text)
{
    // The id becomes the file's base name, and the tests expect that base name back as the
    // bundleID: org.example.Alpha.desktop gives org.example.Alpha.
    QFile file(folder + u'/' + id + QStringLiteral(".desktop"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// Gives each test a platform that looks for desktop entries only in a temporary folder, so the
// entries installed on the machine can't change the names the tests expect.
class X11DesktopTest : public X11DisplayTest
{
protected:
    void SetUp() override
    {
        X11DisplayTest::SetUp();
        // A skip in the base SetUp returns from that function only, so this one has to stop by
        // itself.
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(m_folder.isValid());
    }

    // Every call builds a separate platform on the same display, clock and folder. Tests use a
    // second one to compare kept answers with a fresh reading.
    std::unique_ptr<LinuxPlatform> platform(qint64 ownPid = 0)
    {
        LinuxPlatform::Options options;
        options.display = s_display->name();
        // Windows of the process with this id count as the program's own; with the default of 0 no
        // test window does.
        options.ownPid = ownPid;
        options.entryFolders = {m_folder.path()};
        options.autostartFile = m_folder.filePath(QStringLiteral("autostart.desktop"));
        options.widgetFolder = m_folder.filePath(QStringLiteral("widget"));
        options.systemBus = QDBusConnection(noBus);
        options.sessionBus = QDBusConnection(noBus);
        return LinuxPlatform::create(&m_clock, options);
    }

    // Waits until the window manager has taken the windows on, so that none of them
    // takes the focus after the test gave it to another.
    static bool managed(const LinuxPlatform &desktop, const QList<const TestWindow *> &windows)
    {
        return waitUntil([&] {
            const QList<RunningApp> running = desktop.platform().workspace->runningApps();
            // Windows are matched by process id, so one opened with --no-pid can't be awaited
            // here; such a window needs a wait on its name instead.
            return std::all_of(windows.begin(), windows.end(), [&](const TestWindow *window) {
                return std::any_of(running.begin(), running.end(), [&](const RunningApp &app) { return app.pid == window->pid(); });
            });
        });
    }

    // Tells only that the window manager made the window active. The platform learns of it later,
    // from its own events, so callers still have to wait for its answer.
    bool activate(const TestWindow &window) const
    {
        return s_display->xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window.idText()});
    }

    // The child process lives as long as the returned object, so a test must hold on to it while
    // it needs the window. A window that didn't open fails the test, but the object is still
    // returned.
    static std::unique_ptr<TestWindow> open(const QStringList &arguments)
    {
        auto window = std::make_unique<TestWindow>(*s_display, arguments);
        EXPECT_TRUE(window->opened());
        return window;
    }

    // The classes are written as "instance,Class". Without a matching desktop entry the second
    // part names the application: "wlalpha,WlAlpha" gives WlAlpha.
    static std::unique_ptr<TestWindow> openTitled(const QString &classes, const QString &title)
    {
        return open({QStringLiteral("--class"), classes, QStringLiteral("--title"), title});
    }

    // Brings the window to the front and waits until the platform tells it is there.
    bool bringToFront(const LinuxPlatform &desktop, const TestWindow &window) const
    {
        // The lambda asks anew on each round, and no focused window counts as not there yet.
        return activate(window) && waitUntil([&] {
            const auto focused = desktop.platform().windows->focusedWindow();
            return focused && focused->id == window.id();
        });
    }

    // The platform holds a pointer to this clock. Platforms are locals of the test bodies, so they
    // are gone before the fixture and its clock are.
    TestClock m_clock;
    QTemporaryDir m_folder;
};

TEST_F(X11DesktopTest, followsTheFrontApplicationAndItsWindowTitle)
{
    auto alpha = open({QStringLiteral("--class"), QStringLiteral("wlalpha,WlAlpha"), QStringLiteral("--title"), QStringLiteral("Report.odt")});
    auto beta = open({QStringLiteral("--class"), QStringLiteral("wlbeta,WlBeta"), QStringLiteral("--title"), QStringLiteral("Inbox")});
    auto desktop = platform();
    ASSERT_TRUE(desktop);
    const Platform &facts = desktop->platform();
    ASSERT_TRUE(managed(*desktop, {alpha.get(), beta.get()}));

    ASSERT_TRUE(activate(*alpha));
    // There may be no front application yet, so the optional is tested before it is read.
    ASSERT_TRUE(waitUntil([&] { return facts.workspace->frontApp() && facts.workspace->frontApp()->bundleID == QStringLiteral("WlAlpha"); }));
    EXPECT_EQ(facts.workspace->frontApp()->pid, alpha->pid());
    // No desktop entry exists here, so the class part serves as both the bundleID and the name.
    EXPECT_EQ(facts.workspace->frontApp()->name, QStringLiteral("WlAlpha"));
    const auto focused = facts.windows->focusedWindow();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->id, alpha->id());
    EXPECT_EQ(focused->pid, alpha->pid());
    EXPECT_EQ(focused->bundleID, QStringLiteral("WlAlpha"));
    EXPECT_EQ(focused->title, QStringLiteral("Report.odt"));
    EXPECT_TRUE(facts.windows->trusted());

    // The spy must exist before the title changes, or the signal could pass unseen and the wait
    // would run out.
    QSignalSpy titleChanges(facts.windows, &Windows::titleChanged);
    alpha->setTitle(QStringLiteral("Report – final.odt"));
    ASSERT_TRUE(titleChanges.wait(wl::test::patience));
    EXPECT_EQ(facts.windows->focusedWindow()->title, QStringLiteral("Report – final.odt"));

    // The window manager may let the focus rest on nothing for a moment on the way; what
    // matters is that the new application is announced once.
    QStringList announced;
    QObject::connect(facts.workspace, &Workspace::frontAppChanged, facts.workspace, [&] {
        // A moment without a front application is left out of the list, so a focus that goes from
        // alpha to nothing to beta still gives just one entry, WlBeta.
        if (const auto front = facts.workspace->frontApp()) {
            announced.append(front->bundleID);
        }
    });
    QSignalSpy focusChanges(facts.windows, &Windows::focusedWindowChanged);
    ASSERT_TRUE(activate(*beta));
    ASSERT_TRUE(waitUntil([&] { return facts.workspace->frontApp()->bundleID == QStringLiteral("WlBeta"); }));
    EXPECT_EQ(announced, QStringList {QStringLiteral("WlBeta")});
    // At least one rather than exactly one, because a focus that rests on nothing on the way may
    // add a change.
    EXPECT_GE(focusChanges.count(), 1);
    EXPECT_EQ(facts.windows->focusedWindow()->title, QStringLiteral("Inbox"));
}

TEST_F(X11DesktopTest, namesApplicationsByTheirDesktopEntry)
{
    // StartupWMClass ties this entry to the window: it equals the class part of "wlalpha,WlAlpha",
    // so the id and the name come from the entry and no longer from the class.
    writeEntry(m_folder.path(), QStringLiteral("org.example.Alpha"),
               "[Desktop Entry]\nType=Application\nName=Alpha Editor\nExec=alpha %F\nStartupWMClass=WlAlpha\n");
    auto alpha = open({QStringLiteral("--class"), QStringLiteral("wlalpha,WlAlpha")});
    // The text after the comma is empty, so this window has an instance name but no class, and
    // --no-pid keeps its process id from the platform.
    auto unnamed = open({QStringLiteral("--class"), QStringLiteral("wlgamma,"), QStringLiteral("--no-pid")});
    auto desktop = platform();
    ASSERT_TRUE(desktop);
    Workspace *workspace = desktop->platform().workspace;
    // Only alpha can be awaited by process id; the other window is awaited by its name further
    // down.
    ASSERT_TRUE(managed(*desktop, {alpha.get()}));

    ASSERT_TRUE(activate(*alpha));
    ASSERT_TRUE(waitUntil([&] { return workspace->frontApp() && workspace->frontApp()->bundleID == QStringLiteral("org.example.Alpha"); }));
    EXPECT_EQ(workspace->frontApp()->name, QStringLiteral("Alpha Editor"));
    EXPECT_TRUE(workspace->isRunning(QStringLiteral("org.example.Alpha")));

    // Without a class part and a process id, the instance name is all there is.
    ASSERT_TRUE(waitUntil([&] { return workspace->isRunning(QStringLiteral("wlgamma")); }));
    ASSERT_TRUE(activate(*unnamed));
    ASSERT_TRUE(waitUntil([&] { return workspace->frontApp() && workspace->frontApp()->bundleID == QStringLiteral("wlgamma"); }));
    // 0 stands for a process id that isn't known.
    EXPECT_EQ(workspace->frontApp()->pid, 0);
}

TEST_F(X11DesktopTest, findsTheEntryThatStartsTheWindowsProgram)
{
    // The window's class matches nothing in this entry, so the Exec line has to decide. The match
    // must get past env, the LANG=C assignment and the folder to reach wl_test_window, and must
    // leave out the --flag argument.
    writeEntry(m_folder.path(), QStringLiteral("org.example.Tester"),
               "[Desktop Entry]\nType=Application\nName=Tester\nExec=env LANG=C /opt/tests/wl_test_window --flag\n");
    auto window = open({QStringLiteral("--class"), QStringLiteral("unknown,Unknown")});
    auto desktop = platform();
    ASSERT_TRUE(desktop);
    ASSERT_TRUE(managed(*desktop, {window.get()}));
    ASSERT_TRUE(activate(*window));
    ASSERT_TRUE(waitUntil([&] {
        const auto front = desktop->platform().workspace->frontApp();
        return front && front->bundleID == QStringLiteral("org.example.Tester");
    }));
}

TEST_F(X11DesktopTest, theProgramsOwnWindowsAreTheProgramItself)
{
    auto window = open({QStringLiteral("--class"), QStringLiteral("worklark,Worklark")});
    // The window's process stands in for this program.
    auto desktop = platform(window->pid());
    ASSERT_TRUE(desktop);
    ASSERT_TRUE(managed(*desktop, {window.get()}));
    ASSERT_TRUE(activate(*window));
    ASSERT_TRUE(waitUntil([&] {
        const auto front = desktop->platform().workspace->frontApp();
        return front && front->pid == window->pid();
    }));
    // The own process id goes before the class: the same window seen as a stranger's would be
    // named Worklark, as WlAlpha is in the tests above.
    EXPECT_EQ(desktop->platform().workspace->frontApp()->bundleID, QStringLiteral("nl.tobrindunhaveld.worklark"));
}

TEST_F(X11DesktopTest, tellsWhichWindowsShowOnTheCurrentDesktop)
{
    auto window = open({QStringLiteral("--class"), QStringLiteral("wlalpha,WlAlpha"), QStringLiteral("--size"), QStringLiteral("320x240")});
    // Two windows that must not count as normal, for different reasons: this one for its type, the
    // next one for its size of 40x40.
    auto dock = open({QStringLiteral("--type"), QStringLiteral("_NET_WM_WINDOW_TYPE_DOCK")});
    auto tiny = open({QStringLiteral("--size"), QStringLiteral("40x40")});
    auto desktop = platform();
    ASSERT_TRUE(desktop);
    Windows *windows = desktop->platform().windows;

    // The window can be opened before the platform has it in its list, so first() is used only
    // after this wait.
    ASSERT_TRUE(waitUntil([&] { return windows->windowsOf(window->pid()).size() == 1; }));
    WindowInfo info = windows->windowsOf(window->pid()).first();
    EXPECT_EQ(info.id, window->id());
    EXPECT_EQ(info.frame.size(), QSize(320, 240));
    EXPECT_TRUE(info.normal);
    EXPECT_TRUE(info.onCurrentDesktop);
    EXPECT_FALSE(info.minimized);
    EXPECT_TRUE(windows->hasWindowOnScreen(window->pid()));

    ASSERT_TRUE(waitUntil([&] { return !windows->windowsOf(dock->pid()).isEmpty() && !windows->windowsOf(tiny->pid()).isEmpty(); }));
    // Windows that aren't normal are still listed; they only don't count as a window on screen,
    // which the dock shows below.
    EXPECT_FALSE(windows->windowsOf(dock->pid()).first().normal);
    EXPECT_FALSE(windows->windowsOf(tiny->pid()).first().normal);
    EXPECT_FALSE(windows->hasWindowOnScreen(dock->pid()));

    ASSERT_TRUE(s_display->xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window->idText()}));
    // A minimized window stays in the list with its flag set, which is why first() still finds it.
    ASSERT_TRUE(waitUntil([&] { return windows->windowsOf(window->pid()).first().minimized; }));
    EXPECT_FALSE(windows->hasWindowOnScreen(window->pid()));
}

TEST_F(X11DesktopTest, followsDesktopSwitches)
{
    auto window = open({QStringLiteral("--class"), QStringLiteral("wlalpha,WlAlpha")});
    auto desktop = platform();
    ASSERT_TRUE(desktop);
    Windows *windows = desktop->platform().windows;
    ASSERT_TRUE(waitUntil([&] { return windows->hasWindowOnScreen(window->pid()); }));

    // Desktops count from 0, so this sends the window to the second one while the first stays in
    // view.
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("set_desktop_for_window"), window->idText(), QStringLiteral("1")}));
    ASSERT_TRUE(waitUntil([&] { return !windows->windowsOf(window->pid()).first().onCurrentDesktop; }));
    EXPECT_FALSE(windows->hasWindowOnScreen(window->pid()));

    QSignalSpy desktopChanges(desktop->platform().workspace, &Workspace::desktopChanged);
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("set_desktop"), QStringLiteral("1")}));
    ASSERT_TRUE(desktopChanges.wait(wl::test::patience));
    // The signal tells of the desktop, not of the window, so the window's own answer gets a
    // separate wait.
    ASSERT_TRUE(waitUntil([&] { return windows->hasWindowOnScreen(window->pid()); }));
    // The display is shared with the tests that follow, and they expect to start on the first
    // desktop.
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")}));
}

TEST_F(X11DesktopTest, announcesLaunchesAndQuitsOnceTheProcessEnds)
{
    // The platform comes before the window here, so that the window's application is a launch and
    // not one that was already running.
    auto desktop = platform();
    ASSERT_TRUE(desktop);
    Workspace *workspace = desktop->platform().workspace;
    QSignalSpy launched(workspace, &Workspace::appLaunched);
    QSignalSpy terminated(workspace, &Workspace::appTerminated);

    auto window = open({QStringLiteral("--class"), QStringLiteral("wldelta,WlDelta")});
    ASSERT_TRUE(waitUntil([&] { return launched.count() == 1; }));
    const auto app = launched.first().first().value<RunningApp>();
    EXPECT_EQ(app.bundleID, QStringLiteral("WlDelta"));
    EXPECT_EQ(app.pid, window->pid());
    EXPECT_TRUE(workspace->isRunning(QStringLiteral("WlDelta")));

    // An application whose last window closed still runs.
    window->closeWindow();
    // Closing the window leaves its process alive, so pid() still gives the id to ask for.
    ASSERT_TRUE(waitUntil([&] { return desktop->platform().windows->windowsOf(window->pid()).isEmpty(); }));
    EXPECT_TRUE(workspace->isRunning(QStringLiteral("WlDelta")));
    EXPECT_EQ(terminated.count(), 0);

    // Taken before quit(), because a QProcess that has ended gives 0 as its process id.
    const qint64 pid = window->pid();
    window->quit();
    ASSERT_TRUE(waitUntil([&] { return terminated.count() == 1; }, wl::test::patience));
    EXPECT_EQ(terminated.first().first().value<RunningApp>().pid, pid);
    EXPECT_FALSE(workspace->isRunning(QStringLiteral("WlDelta")));
    // Still one: closing the window and ending the process must not announce another launch.
    EXPECT_EQ(launched.count(), 1);
}

TEST_F(X11DesktopTest, measuresIdleTimeFromTheLastInput)
{
    auto desktop = platform();
    ASSERT_TRUE(desktop);
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("150")}));
    const double idle = desktop->platform().idle->secondsSinceLastInput();
    EXPECT_GE(idle, 0.0);
    // The bound leaves room for the time xdotool takes to end and for a slow machine.
    EXPECT_LT(idle, 2.0);
}

// After a second without input the idle time goes on without asking the X server again; input
// after that shows in the next answers all the same.
TEST_F(X11DesktopTest, idleTimeLeftAloneStillFallsWithTheNextInput)
{
    auto desktop = platform();
    ASSERT_TRUE(desktop);
    // followsInput() belongs to this class and not to the general interface, hence the cast; it
    // also proves which source of idle time is in use.
    const auto *idle = dynamic_cast<const XScreenSaverIdleTime *>(desktop->platform().idle);
    ASSERT_TRUE(idle);
    EXPECT_TRUE(idle->followsInput()) << "Xvfb has the SYNC extension's IDLETIME counter";
    // Two different places, so that the pointer really moves each time. The second round shows
    // that input is still noticed after the idle time was left to run on.
    for (const char *x : {"120", "360"}) {
        ASSERT_TRUE(s_display->xdotool({QStringLiteral("mousemove"), QString::fromLatin1(x), QStringLiteral("150")}));
        EXPECT_TRUE(waitUntil([&] { return idle->secondsSinceLastInput() < 1.0; })) << "input at " << x;
        // 1.5 is past the one second after which the X server is no longer asked, so the next move
        // arrives in that state.
        ASSERT_TRUE(waitUntil([&] { return idle->secondsSinceLastInput() >= 1.5; }));
    }
}


// The windows are kept between questions and read again only when the X server tells of a
// change: every change shows in the next answers once its events are handled, and the
// answers always equal what a platform that starts now reads.
TEST_F(X11DesktopTest, everyChangeOfTheWindowsShowsInTheNextAnswers)
{
    auto alpha = openTitled(QStringLiteral("wlalpha,WlAlpha"), QStringLiteral("Offer.odt"));
    auto beta = openTitled(QStringLiteral("wlbeta,WlBeta"), QStringLiteral("Inbox"));
    auto desktop = platform();
    ASSERT_TRUE(desktop && managed(*desktop, {alpha.get(), beta.get()}));
    const Platform &facts = desktop->platform();
    // value(0) gives a default WindowInfo when the list is empty, so a wait on a title or a size
    // simply goes on.
    const auto windowOf = [&](const TestWindow &window) { return facts.windows->windowsOf(window.pid()).value(0); };
    // Builds a new platform on every call and compares both the window's list and the focused
    // window with it. Kept answers that missed an event would differ.
    const auto asReadNow = [&](const TestWindow &window) {
        const auto now = platform();
        return facts.windows->windowsOf(window.pid()) == now->platform().windows->windowsOf(window.pid())
            && facts.windows->focusedWindow() == now->platform().windows->focusedWindow();
    };

    ASSERT_TRUE(bringToFront(*desktop, *alpha));
    // Beta comes last, so it holds the focus and alpha lies behind it. The changes below thus
    // cover a focused window and one without the focus.
    ASSERT_TRUE(bringToFront(*desktop, *beta));

    QSignalSpy titleChanges(facts.windows, &Windows::titleChanged);
    beta->setTitle(QStringLiteral("Inbox (3)"));
    // The spy may first see a change left from bringing the windows to the front.
    ASSERT_TRUE(waitUntil([&] { return facts.windows->focusedWindow() && facts.windows->focusedWindow()->title == QStringLiteral("Inbox (3)"); }));
    EXPECT_GE(titleChanges.count(), 1);
    EXPECT_EQ(windowOf(*beta).title, QStringLiteral("Inbox (3)"));

    alpha->setTitle(QStringLiteral("Offer – final.odt"));
    ASSERT_TRUE(waitUntil([&] { return windowOf(*alpha).title == QStringLiteral("Offer – final.odt"); })) << "a window behind";

    ASSERT_TRUE(s_display->xdotool({QStringLiteral("windowsize"), QStringLiteral("--sync"), alpha->idText(), QStringLiteral("500"),
                                    QStringLiteral("350")}));
    ASSERT_TRUE(waitUntil([&] { return windowOf(*alpha).frame.size() == QSize(500, 350); }));
    // Read after the new size has arrived, so that a shift caused by resizing isn't taken for the
    // move.
    const QPoint placed = windowOf(*alpha).frame.topLeft();
    ASSERT_TRUE(s_display->xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), alpha->idText(), QStringLiteral("240"),
                                    QStringLiteral("160")}));
    // Only a different place is asked for, since the window manager may not put the window at
    // exactly 240,160. The comparison with a fresh platform then checks the exact values.
    ASSERT_TRUE(waitUntil([&] { return windowOf(*alpha).frame.topLeft() != placed; })) << "moved by the window manager";
    ASSERT_TRUE(waitUntil([&] { return asReadNow(*alpha); }));

    QSignalSpy launched(facts.workspace, &Workspace::appLaunched);
    auto gamma = open({QStringLiteral("--class"), QStringLiteral("wlgamma,WlGamma")});
    ASSERT_TRUE(waitUntil([&] { return launched.count() == 1; }));
    // No wait here: once the launch is announced, the window must already be in the answers.
    EXPECT_EQ(facts.windows->windowsOf(gamma->pid()).size(), 1);
    EXPECT_TRUE(facts.windows->hasWindowOnScreen(gamma->pid()));
    // Gamma needs the focus first, so that closing it also tests how the focused window is given
    // up.
    ASSERT_TRUE(bringToFront(*desktop, *gamma));

    gamma->closeWindow();
    ASSERT_TRUE(waitUntil([&] { return facts.windows->windowsOf(gamma->pid()).isEmpty(); }));
    ASSERT_TRUE(waitUntil([&] { return !facts.windows->focusedWindow() || facts.windows->focusedWindow()->id != gamma->id(); }));
    EXPECT_FALSE(facts.windows->hasWindowOnScreen(gamma->pid()));
    // The window manager hands the focus on after the window went: a moment with no focused
    // window may come first, so wait for its event rather than reading right away.
    EXPECT_TRUE(waitUntil([&] { return asReadNow(*alpha) && asReadNow(*beta); }));
}

TEST_F(X11DesktopTest, theWindowsStayRightWhenTheWindowManagerRestarts)
{
    auto alpha = openTitled(QStringLiteral("wlalpha,WlAlpha"), QStringLiteral("Offer.odt"));
    auto desktop = platform();
    ASSERT_TRUE(desktop && managed(*desktop, {alpha.get()}));
    const Platform &facts = desktop->platform();
    ASSERT_TRUE(bringToFront(*desktop, *alpha));

    ASSERT_TRUE(s_display->restartWindowManager()) << s_display->failure().toStdString();
    ASSERT_TRUE(waitUntil([&] {
        const QList<WindowInfo> kept = facts.windows->windowsOf(alpha->pid());
        // Two empty lists would be equal too, so the list must hold the window before the
        // comparison counts.
        return !kept.isEmpty() && kept == platform()->platform().windows->windowsOf(alpha->pid());
    }));
    // Equal lists could come from a single reading after the restart; a new title shows that
    // changes are still followed.
    alpha->setTitle(QStringLiteral("Offer – final.odt"));
    ASSERT_TRUE(waitUntil([&] { return facts.windows->windowsOf(alpha->pid()).value(0).title == QStringLiteral("Offer – final.odt"); }));
    ASSERT_TRUE(bringToFront(*desktop, *alpha));
    EXPECT_EQ(facts.workspace->frontApp()->bundleID, QStringLiteral("WlAlpha"));
}

// Reading a process's open files costs more than a tick: the place reader's are kept
// until the front window or its title changes, or half a minute has passed.
TEST_F(X11DesktopTest, keepsTheOpenFilesUntilTheFrontWindowOrItsTitleChanges)
{
    auto alpha = openTitled(QStringLiteral("wlalpha,WlAlpha"), QStringLiteral("Offer.odt"));
    auto beta = openTitled(QStringLiteral("wlbeta,WlBeta"), QStringLiteral("Inbox"));
    auto desktop = platform();
    ASSERT_TRUE(desktop && managed(*desktop, {alpha.get(), beta.get()}));
    const Platform &facts = desktop->platform();
    ASSERT_TRUE(bringToFront(*desktop, *alpha));

    // This test's own process stands in for the front application's.
    std::vector<std::unique_ptr<QFile>> files;
    const auto openAnother = [&] {
        // The count before the push numbers the file, so the names run file0.txt, file1.txt and so
        // on and never repeat.
        files.push_back(std::make_unique<QFile>(m_folder.filePath(QStringLiteral("file%1.txt").arg(files.size()))));
        EXPECT_TRUE(files.back()->open(QIODevice::WriteOnly));
        // Paths are compared as text, so symlinks in the temporary folder's path are resolved
        // first.
        return QFileInfo(files.back()->fileName()).canonicalFilePath();
    };
    const auto seen = [&](const QString &path) { return facts.openFiles->openFiles(QCoreApplication::applicationPid()).contains(path); };

    // This first question reads the list and starts keeping it; file0.txt is open by then, and the
    // next file comes too late for it.
    EXPECT_TRUE(seen(openAnother()));
    const QString second = openAnother();
    EXPECT_FALSE(seen(second)) << "kept while the front window and its title stay";

    QSignalSpy titleChanges(facts.windows, &Windows::titleChanged);
    alpha->setTitle(QStringLiteral("Budget.ods"));
    ASSERT_TRUE(titleChanges.wait(wl::test::patience));
    EXPECT_TRUE(seen(second)) << "another title";

    const QString third = openAnother();
    EXPECT_FALSE(seen(third));
    ASSERT_TRUE(bringToFront(*desktop, *beta));
    // The new front window causes a reading at this point, and the half minute below counts from
    // it.
    EXPECT_TRUE(seen(third)) << "another window";

    const QString fourth = openAnother();
    // One second short of the limit: with half a minute that is 29 seconds, so the old list must
    // still be given.
    m_clock.advance(KeptOpenFiles::keepMilliseconds / 1000.0 - 1);
    EXPECT_FALSE(seen(fourth));
    // Reaches the limit exactly, at 30 seconds. The question asked at 29 must not have started the
    // time anew, or the fourth file would stay unseen.
    m_clock.advance(1);
    EXPECT_TRUE(seen(fourth)) << "half a minute later";
}

} // namespace

namespace {

TEST(X11DesktopWithoutWindowManager, everyProcessHasAWindowWhenTheListCannotBeRead)
{
    // This test needs a display without a window manager and stops it halfway, so it can't use the
    // one the fixture shares.
    X11TestDisplay display(false);
    if (!display.running()) {
        GTEST_SKIP() << display.failure().toStdString();
    }
    TestClock clock;
    LinuxPlatform::Options options;
    options.display = display.name();
    options.entryFolders = {QStringLiteral("/nonexistent")};
    options.systemBus = QDBusConnection(noBus);
    options.sessionBus = QDBusConnection(noBus);
    auto desktop = LinuxPlatform::create(&clock, options);
    ASSERT_TRUE(desktop);
    const Platform &facts = desktop->platform();
    // With no window manager running, the constructor doesn't wait for the window to be managed;
    // having its id is enough to count as opened.
    TestWindow window(display, {QStringLiteral("--class"), QStringLiteral("wlalpha,WlAlpha")});
    ASSERT_TRUE(window.opened());

    EXPECT_FALSE(facts.windows->windowListAvailable());
    // Without a list nobody can tell whether the process has a window, and the answer is then yes
    // rather than no.
    EXPECT_TRUE(facts.windows->hasWindowOnScreen(window.pid()));
    EXPECT_FALSE(facts.workspace->frontApp());

    // The X server going away stops nothing but the following of the desktop.
    QSignalSpy lost(desktop->connection(), &XcbConnection::connectionLost);
    // The window's process ends while the server still runs, so the lost connection comes from
    // stopping the display alone.
    window.quit();
    display.stop();
    ASSERT_TRUE(lost.wait(wl::test::patience));
    // From here on the platform must answer without a server: no focused window, an empty list, a
    // window on screen for any process asked about, and no idle time.
    EXPECT_FALSE(facts.windows->focusedWindow());
    EXPECT_TRUE(facts.windows->windowsOf(window.pid()).isEmpty());
    EXPECT_TRUE(facts.windows->hasWindowOnScreen(window.pid()));
    EXPECT_EQ(facts.idle->secondsSinceLastInput(), 0.0);
}

} // namespace
