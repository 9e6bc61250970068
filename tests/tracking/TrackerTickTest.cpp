/*
 * Checks what each tick of a running tracker does with the time since the previous one: extend the
 * open session, close it, start another or credit app usage. The fixture starts poster at time 0
 * with its app in front, so most tests only move the clock, the idle seconds, the front app or the
 * browser tab and then read the stored sessions and status line. Sleep, wake and pause are covered
 * as well, since they have to settle the open session without waiting for a regular tick.
 */
#include "TrackerFixture.h"

#include <QSignalSpy>

namespace wl::test {
namespace {

class TickTest : public TrackerTest
{
protected:
    void SetUp() override
    {
        open(photoshop);
        open(notes);
        activate(photoshop);
        makeTracker();
        tracker->start(poster, photoshop.bundleID);
    }
};

TEST_F(TickTest, ticksInTheProjectAppExtendOneSession)
{
    // Two separate passes still give one session running from 0 to 10 s, which stays the current
    // one while it grows.
    pass(5);
    pass(5);
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().at(0).start, at(0));
    EXPECT_EQ(sessions().at(0).end, at(10));
    EXPECT_EQ(sessions().at(0).appName, QStringLiteral("Photoshop"));
    EXPECT_EQ(tracker->currentSessionID(), sessions().at(0).id);
}

TEST_F(TickTest, aGapOfMoreThanThirtySecondsStartsANewSession)
{
    pass(20);
    jump(30); // exactly 30: still one session
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().at(0).end, at(50));
    // This tick comes at 81 s, 31 s after the last one. The gap belongs to neither session: the
    // first keeps its end at 50 and the second starts at 81.
    jump(31);
    ASSERT_EQ(sessions().size(), 2);
    EXPECT_EQ(sessions().at(0).end, at(50));
    EXPECT_EQ(sessions().at(1).start, at(81));
}

TEST_F(TickTest, sessionsClosedUnderTenSecondsAreDropped)
{
    // Nine seconds is one short of the minimum, so closing removes the session altogether. The
    // second visit lasts exactly 10 s and is kept, which fixes the limit as inclusive.
    pass(9);
    activate(notes); // not one of the project's apps: the session closes
    EXPECT_TRUE(sessions().isEmpty());
    EXPECT_FALSE(tracker->currentSessionID());

    activate(photoshop);
    pass(10);
    activate(notes);
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().at(0).start.secsTo(sessions().at(0).end), 10);
}

TEST_F(TickTest, goingIdleCutsTheSessionBackAndTheReturnOffersTheAwayTime)
{
    // Input stops at 100 s. At 155 s the user has been idle for 55 s and still counts as present;
    // at 160 s the limit of 60 is reached and the session's end moves back to 100, so the idle
    // minute is not counted.
    pass(100);
    passIdle(55);
    EXPECT_FALSE(tracker->isIdle());
    passIdle(5); // idle seconds equal to the away time (one minute by default) count as idle
    EXPECT_TRUE(tracker->isIdle());
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().at(0).end, at(100));
    EXPECT_FALSE(tracker->currentSessionID());
    EXPECT_EQ(tracker->statusLine(), QStringLiteral("Paused while you're away"));

    passIdle(20 * 60);
    EXPECT_FALSE(tracker->awayReturn());
    setIdle(2); // the input that ended the absence came 2 s before this tick
    // This tick falls at 1365 s with 2 s of idle time, so the offered absence runs from 100 to
    // 1363 s. The offer appears only after the return, and a second session has begun by then.
    pass(5);
    ASSERT_TRUE(tracker->awayReturn());
    EXPECT_EQ(*tracker->awayReturn(), (AwayReturn {poster, at(100), clock.now().addSecs(-2)}));
    EXPECT_EQ(sessions().size(), 2); // counting goes on
}

TEST_F(TickTest, noAwayOfferAfterThreeHoursAfterAGapOrDuringACall)
{
    // Three absences that each fail a different condition. The first lasts a minute more than
    // three hours.
    pass(30);
    passIdle(3 * 3600 + 60);
    setIdle(0);
    pass(5);
    EXPECT_FALSE(tracker->awayReturn());

    passIdle(120);
    // The absence itself is short enough to be offered, but 31 s without a tick is over the 30 s
    // gap limit, and that alone withdraws the offer.
    clock.advance(31); // the computer slept meanwhile
    setIdle(200);
    tracker->quietTick();
    setIdle(0);
    pass(5);
    EXPECT_FALSE(tracker->awayReturn());

    // The hook ignores the interval it is given and reports a call for whatever span the tracker
    // asks about.
    tracker->callDuring = [](const QDateTime &, const QDateTime &) { return true; };
    passIdle(120);
    setIdle(0);
    pass(5);
    EXPECT_FALSE(tracker->awayReturn());
}

TEST_F(TickTest, appUsageCreditsTheAppInFrontAtThePreviousTickUpToTenSeconds)
{
    const QString day = QStringLiteral("2026-03-02");
    const auto used = [&] { return store->db().appUsage.value(day).value(photoshop.bundleID); };
    // Usage already credited before the test is subtracted, so the checks see only what the
    // following ticks add. The day key has to match the date of the simulated clock.
    const double before = used();
    pass(5);
    EXPECT_DOUBLE_EQ(used() - before, 5);
    // A step of 15 s is below the gap limit but credits only 10, bringing the total from 5 to 15.
    // The 40 s step after it exceeds the limit and adds nothing.
    jump(15);
    EXPECT_DOUBLE_EQ(used() - before, 15);
    jump(40); // a gap credits nothing
    EXPECT_DOUBLE_EQ(used() - before, 15);
    activate(notes);
    pass(5);
    EXPECT_DOUBLE_EQ(store->db().appUsage.value(day).value(notes.bundleID), 5);
}

TEST_F(TickTest, theFileManagerCountsUnderItsNameAndNotOnAnotherDesktop)
{
    open(finder);
    activate(finder);
    pass(10);
    ASSERT_EQ(sessions().size(), 1);
    EXPECT_EQ(sessions().at(0).bundleID, finder.bundleID);
    EXPECT_EQ(sessions().at(0).appName, QStringLiteral("Finder"));

    // At 800 by 600 the window is large enough to count, so it is the trailing false, not the
    // size, that makes the tracker treat it as elsewhere.
    WindowInfo elsewhere {1, finder.pid, finder.bundleID, QStringLiteral("Docs"), {}, QRect(0, 0, 800, 600), false};
    sim.windows.setWindows(finder.pid, {elsewhere});
    pass(5);
    EXPECT_TRUE(tracker->frontElsewhere());
    EXPECT_EQ(tracker->statusLine(), QStringLiteral("Paused: Finder is on another desktop"));
}

TEST_F(TickTest, windowsOfFiftyPointsOrLessDoNotCount)
{
    const struct {
        int size;
        bool counts;
    } cases[] = {{50, false}, {51, true}};
    // The two sizes sit on either side of the limit: 50 is still too small and 51 is the first
    // that counts. The size is printed on failure to tell the cases apart.
    for (const auto &c : cases) {
        sim.windows.setWindows(photoshop.pid, {WindowInfo {1, photoshop.pid, photoshop.bundleID, {}, {},
                                                           QRect(0, 0, c.size, c.size)}});
        EXPECT_EQ(tracker->hasWindowOnScreen(photoshop.bundleID), c.counts) << c.size;
    }
    sim.windows.setTrusted(false);
    EXPECT_TRUE(tracker->hasWindowOnScreen(photoshop.bundleID));
}

TEST_F(TickTest, anAppWithoutANameCountsUnderItsBundleID)
{
    // The empty name makes the session fall back to the bundle ID, so its label is never blank.
    const RunningApp nameless {QStringLiteral("org.blender"), QString(), 120, true};
    addRule(poster, nameless, AppRole::Work);
    open(nameless);
    activate(nameless);
    pass(10);
    ASSERT_FALSE(sessions().isEmpty());
    EXPECT_EQ(sessions().last().appName, QStringLiteral("org.blender"));
}

TEST_F(TickTest, browserSitesCountPerHostAndExplainWhyNot)
{
    addRule(poster, chrome, AppRole::Work, {QStringLiteral("figma.com")});
    open(chrome);
    tabs.front.insert(chrome.bundleID, FrontTab::of(QStringLiteral("figma.com")));
    activate(chrome);
    pass(10);
    EXPECT_EQ(sessions().last().appName, QStringLiteral("Chrome · figma.com"));

    // The rule for figma.com also covers its subdomain, so counting continues. The host is part of
    // the session's name, however, so the change of host opens a second session.
    tabs.front.insert(chrome.bundleID, FrontTab::of(QStringLiteral("design.figma.com")));
    pass(10);
    EXPECT_EQ(sessions().last().appName, QStringLiteral("Chrome · design.figma.com"));
    EXPECT_EQ(sessions().size(), 2);

    tabs.front.insert(chrome.bundleID, FrontTab::of(QStringLiteral("news.example")));
    pass(5);
    EXPECT_EQ(tracker->frontHost(), QStringLiteral("news.example"));
    EXPECT_EQ(tracker->statusLine(), QStringLiteral("Paused on news.example"));

    // A refused tab gives no host at all, which is different from a host outside the rule: the
    // status line asks for permission instead of naming a site.
    tabs.front.insert(chrome.bundleID, FrontTab::refused());
    pass(5);
    EXPECT_FALSE(tracker->frontHost());
    EXPECT_EQ(tracker->statusLine(), QStringLiteral("Allow Worklark to see Chrome's tabs"));
}

TEST_F(TickTest, statusLineNamesWhyNothingIsCounted)
{
    EXPECT_FALSE(tracker->statusLine()); // counting
    activate(notes);
    EXPECT_EQ(tracker->statusLine(), QStringLiteral("Paused while you're in Notes"));
    // The front app is cleared in the simulated workspace and in the tracker, so no name is left
    // for the status line and it falls back to the general waiting text.
    sim.workspace.clearFront();
    tracker->setFrontAppName(std::nullopt);
    tracker->quietTick();
    EXPECT_EQ(tracker->statusLine(), QStringLiteral("Waiting for one of its apps"));
    setIdle(600);
    tracker->setPaused(true);
    EXPECT_EQ(tracker->statusLine(), QStringLiteral("Paused")); // the pause is named before being away
    tracker->stop(Tracker::StopMode::silent);
    EXPECT_FALSE(tracker->statusLine());
}

TEST_F(TickTest, settersNotifyOnlyOnChangeAndPausingTicksAtOnce)
{
    QSignalSpy paused(tracker.get(), &Tracker::pausedChanged);
    QSignalSpy host(tracker.get(), &Tracker::frontHostChanged);
    pass(20);
    tracker->setPaused(false);
    EXPECT_EQ(paused.count(), 0);
    // The clock moves without a tick, so the last recorded end is still 20. Pausing has to tick by
    // itself for those 5 s to be counted, giving an end of 25.
    clock.advance(5);
    tracker->setPaused(true);
    EXPECT_EQ(paused.count(), 1);
    EXPECT_EQ(sessions().at(0).end, at(25)); // the pause closed the session at once
    EXPECT_FALSE(tracker->currentSessionID());

    tracker->setFrontHost(QStringLiteral("a.example"));
    tracker->setFrontHost(QStringLiteral("a.example"));
    EXPECT_EQ(host.count(), 1);
}

TEST_F(TickTest, sleepClosesTheSessionAndSavesAndWakeOpensANewOne)
{
    pass(20);
    clock.advance(5);
    // As with a pause, 5 s have gone by since the last tick, and the sleep signal must count them
    // before closing the session at 25.
    Q_EMIT sim.workspace.willSleep();
    EXPECT_EQ(sessions().at(0).end, at(25));
    EXPECT_FALSE(tracker->currentSessionID());
    // The machine may suspend as soon as the sleep listeners return: the file already holds the session.
    {
        // A second store opened on the same path sees only what was written to disk, so this shows
        // that the save happened and not just the change in memory.
        Store onDisk(&clock, folder.filePath(QStringLiteral("data.json")));
        ASSERT_EQ(onDisk.db().sessions.size(), 1);
        EXPECT_EQ(onDisk.db().sessions.at(0).end, at(25));
    }
    Q_EMIT sim.workspace.screensDidSleep(); // a second sleep event finds nothing to close
    EXPECT_EQ(sessions().size(), 1);

    clock.advance(3600);
    // Waking starts a session at the current time, 3625 s, so the hour asleep is left out of both
    // sessions.
    Q_EMIT sim.workspace.didWake();
    ASSERT_EQ(sessions().size(), 2);
    EXPECT_EQ(sessions().at(1).start, clock.now());
}

} // namespace
} // namespace wl::test
