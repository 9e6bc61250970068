/*
 * Checks that WindowWatcher gathers the window changes of one application into a single callback
 * once they have been quiet for 0.3 seconds. Activating an application in the simulated workspace
 * decides which one is attached, and the simulated windows deliver focus and title changes. Time
 * passes only when a test moves the clock and ticks the watcher, so the waits are exact and
 * nothing sleeps.
 */
#include "watchers/WindowWatcher.h"

#include "platform/Clock.h"
#include "platform/sim/SimWorkspace.h"

#include <gtest/gtest.h>

using namespace wl;

namespace {

class WindowWatcherTest : public ::testing::Test
{
protected:
    // Activated before a test makes its watcher, so that the watcher finds an application in front
    // and attaches to it right away.
    WindowWatcherTest() { workspace.activate(editor); }

    std::unique_ptr<WindowWatcher> makeWatcher()
    {
        // The callback refers to the fixture's counter. Each watcher is a local of its test and is
        // gone before the fixture is.
        return std::make_unique<WindowWatcher>(&workspace, &windows, &clock, [this] {
            ++changes;
        });
    }

    void focus(quint64 id, qint64 pid, const QString &title)
    {
        WindowInfo window;
        window.id = id;
        window.pid = pid;
        window.title = title;
        windows.setFocusedWindow(window);
    }

    // Moves the clock on and lets the watcher look at it, as its timer would.
    void wait(std::unique_ptr<WindowWatcher> &watcher, double seconds)
    {
        clock.advance(seconds);
        watcher->tick();
    }

    // The pids 10 and 20 have to match those given to focus, or the window counts as another
    // process's.
    RunningApp editor {QStringLiteral("org.gnome.TextEditor"), QStringLiteral("Text Editor"), 10, true};
    RunningApp player {QStringLiteral("org.gnome.Totem"), QStringLiteral("Videos"), 20, true};
    RunningApp self {QStringLiteral("nl.tobrindunhaveld.worklark"), QStringLiteral("Worklark"), 30, true};
    TestClock clock;
    SimWorkspace workspace;
    SimWindows windows;
    int changes = 0;
};

TEST_F(WindowWatcherTest, ABurstOfChangesGivesOneCallAfterItSettles)
{
    focus(1, 10, QStringLiteral("a.txt"));
    auto watcher = makeWatcher();
    EXPECT_EQ(watcher->attachedApp(), editor);
    EXPECT_FALSE(watcher->isPending()) << "attaching calls nothing by itself";

    windows.setTitle(QStringLiteral("a.txt *"));
    wait(watcher, 0.1);
    windows.setTitle(QStringLiteral("a.txt"));
    wait(watcher, 0.1);
    windows.setTitle(QStringLiteral("b.txt"));
    // Each change starts the wait again: 0.49 s have passed since the first title but only 0.29 s
    // since the last, so nothing is called yet.
    wait(watcher, 0.29);
    EXPECT_EQ(changes, 0);
    wait(watcher, 0.01);
    EXPECT_EQ(changes, 1);
    // Without a new change the finished wait does not fire a second time.
    wait(watcher, 1);
    EXPECT_EQ(changes, 1);
}

TEST_F(WindowWatcherTest, FollowsTheFocusedWindowOfTheAttachedApplicationOnly)
{
    focus(1, 10, QStringLiteral("a.txt"));
    auto watcher = makeWatcher();

    focus(2, 10, QStringLiteral("b.txt"));
    wait(watcher, 0.3);
    EXPECT_EQ(changes, 1) << "another window of the application came to the front";
    windows.setTitle(QStringLiteral("b.txt *"));
    wait(watcher, 0.3);
    EXPECT_EQ(changes, 2) << "the new window's title is followed";

    // Pid 99 is not the editor's 10, so neither the focus nor the title change that follows starts
    // a wait.
    focus(3, 99, QStringLiteral("Other"));
    windows.setTitle(QStringLiteral("Other *"));
    EXPECT_FALSE(watcher->isPending()) << "a window of another process";
}

TEST_F(WindowWatcherTest, ThisProgramComingToTheFrontKeepsTheApplicationBefore)
{
    auto watcher = makeWatcher();
    // This program in front does not take the editor's place; only the player, a different
    // application, does.
    workspace.activate(self);
    EXPECT_EQ(watcher->attachedApp(), editor);
    workspace.activate(player);
    EXPECT_EQ(watcher->attachedApp(), player);
    EXPECT_FALSE(watcher->isPending());
}

TEST_F(WindowWatcherTest, WithoutPermissionNothingIsObservedUntilTheNextApplicationAfterIt)
{
    // Permission is taken away before the watcher exists, so attaching already fails while it is
    // being made.
    windows.setTrusted(false);
    auto watcher = makeWatcher();
    EXPECT_EQ(watcher->attachedApp(), std::nullopt);
    focus(1, 10, QStringLiteral("a.txt"));
    windows.setTitle(QStringLiteral("b.txt"));
    EXPECT_FALSE(watcher->isPending());

    // Getting permission back attaches nothing by itself. The next activation does, and from then
    // on the player's windows are followed.
    windows.setTrusted(true);
    windows.setTitle(QStringLiteral("c.txt"));
    EXPECT_FALSE(watcher->isPending()) << "still detached";
    workspace.activate(player);
    EXPECT_EQ(watcher->attachedApp(), player);
    focus(4, 20, QStringLiteral("film.mp4"));
    wait(watcher, 0.3);
    EXPECT_EQ(changes, 1);
}

} // namespace
