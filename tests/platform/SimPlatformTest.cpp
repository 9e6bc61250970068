#include "platform/Clock.h"
#include "platform/sim/SimPlatform.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace wl;

TEST(SimPlatform, BundleExposesEveryBackend)
{
    TestClock clock;
    SimPlatform sim(&clock);
    const Platform &platform = sim.platform();
    EXPECT_EQ(platform.clock, &clock);
    EXPECT_EQ(platform.workspace, &sim.workspace);
    EXPECT_EQ(platform.scripting, &sim.scripting);
    EXPECT_EQ(platform.tray, &sim.tray);
}

TEST(SimWorkspace, ActivateLaunchesOnceAndTerminateClearsTheFront)
{
    TestClock clock;
    SimPlatform sim(&clock);
    QSignalSpy launched(&sim.workspace, &Workspace::appLaunched);
    QSignalSpy front(&sim.workspace, &Workspace::frontAppChanged);
    QSignalSpy ended(&sim.workspace, &Workspace::appTerminated);

    const RunningApp editor {QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), 42, true};
    sim.workspace.activate(editor);
    sim.workspace.activate(editor);
    EXPECT_EQ(launched.count(), 1);
    EXPECT_EQ(front.count(), 1);
    EXPECT_TRUE(sim.workspace.isRunning(QStringLiteral("org.gnome.gedit")));

    sim.workspace.terminate(QStringLiteral("org.gnome.gedit"));
    EXPECT_FALSE(sim.workspace.frontApp().has_value());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(sim.workspace.isRunning(QStringLiteral("org.gnome.gedit")));
}

TEST(SimWindows, OnlyOrdinaryVisibleWindowsOnThisDesktopCount)
{
    SimWindows windows;
    struct Case
    {
        bool onDesktop;
        bool minimized;
        bool normal;
        bool counts;
    };
    for (const Case &c : {Case {true, false, true, true}, Case {false, false, true, false},
                          Case {true, true, true, false}, Case {true, false, false, false}}) {
        WindowInfo window;
        window.onCurrentDesktop = c.onDesktop;
        window.minimized = c.minimized;
        window.normal = c.normal;
        windows.setWindows(7, {window});
        EXPECT_EQ(windows.hasWindowOnScreen(7), c.counts);
    }
    EXPECT_FALSE(windows.hasWindowOnScreen(8));
}

TEST(SimScripting, AnswersNotAvailableWithoutAHandler)
{
    SimScripting scripting;
    EXPECT_EQ(scripting.ask(QStringLiteral("x"), QStringLiteral("tell"), 1000).status, ScriptReply::Status::NotAvailable);
    scripting.setHandler([](const QString &, const QString &, int) {
        return ScriptReply {ScriptReply::Status::Ok, QStringLiteral("doc.txt"), 0};
    });
    EXPECT_EQ(scripting.ask(QStringLiteral("x"), QStringLiteral("tell"), 1000).text, QStringLiteral("doc.txt"));
    EXPECT_EQ(scripting.askedScripts().size(), 2);
}
