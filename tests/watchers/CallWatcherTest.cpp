/*
 * Drives CallWatcher with simulated microphone, workspace and scripting, and checks when a call
 * becomes an ask and when that ask ends. detectCall() is tested directly with lists of microphone
 * users; the other tests set the users and move time with step(), since the watcher acts on ticks.
 * A detected call opens an ask in the shared Asks list, and the same ask is closed later, once the
 * call has been quiet for long enough or the question is turned off.
 */
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "watchers/CallWatcher.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;

namespace {

class CallWatcherTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    TestClock clock;
    SimPlatform sim {&clock};
    Asks asks {&settings, {}};
    bool askAboutCalls = true;
    QUuid active = QUuid::createUuid();
    // Declared last because it is given pointers to the members above; it is therefore destroyed
    // first.
    CallWatcher watcher {&asks, &clock, &sim.workspace, &sim.microphone, &sim.scripting,
                         CallWatcher::Hooks {[this] { return askAboutCalls; }, [this] { return std::optional<QUuid>(active); }}};

    // The clock moves before the tick, so after a step clock.now() is the very time the watcher
    // saw.
    void step(double seconds = 5)
    {
        clock.advance(seconds);
        watcher.tick();
    }

    // std::get throws if the ask is of another kind.
    Asks::Call onlyCall() const
    {
        EXPECT_EQ(asks.items().size(), 1);
        return std::get<Asks::Call>(asks.items().first().kind);
    }
};

RunningApp app(const QString &id, qint64 pid)
{
    return RunningApp {id, id, pid, true};
}

} // namespace

TEST_F(CallWatcherTest, DetectsCallAppsAndTheirHelpers)
{
    struct Case
    {
        QStringList users;
        QString front;
        std::optional<Asks::Call> call;
    };
    // A helper counts for its app when a dot follows the app's id, so us.zoom.xosx is no match.
    // With two call apps on the microphone the one in front wins, whatever their order in the
    // list. Cases without a front app leave the earlier one in front.
    const QList<Case> cases {
        {{}, {}, std::nullopt},
        {{QStringLiteral("com.microsoft.teams2.helper")}, {}, Asks::Call {QStringLiteral("Teams"), QStringLiteral("com.microsoft.teams2")}},
        {{QStringLiteral("com.apple.avconferenced")}, {}, Asks::Call {QStringLiteral("FaceTime"), QStringLiteral("com.apple.FaceTime")}},
        {{QStringLiteral("com.hnc.Discord"), QStringLiteral("us.zoom.xos")}, QStringLiteral("us.zoom.xos"), Asks::Call {QStringLiteral("Zoom"), QStringLiteral("us.zoom.xos")}},
        {{QStringLiteral("com.hnc.Discord"), QStringLiteral("us.zoom.xos")}, QStringLiteral("com.hnc.Discord"), Asks::Call {QStringLiteral("Discord"), QStringLiteral("com.hnc.Discord")}},
        {{QStringLiteral("us.zoom.xosx")}, {}, std::nullopt},
        {{QStringLiteral("zoom")}, {}, Asks::Call {QStringLiteral("Zoom"), QStringLiteral("zoom")}},
    };
    for (const Case &c : cases) {
        if (!c.front.isEmpty()) {
            sim.workspace.activate(app(c.front, 10));
        }
        EXPECT_EQ(watcher.detectCall(c.users), c.call) << c.users.join(QLatin1Char(',')).toStdString();
    }
}

TEST_F(CallWatcherTest, MeetingInABrowserNeedsTheExactHost)
{
    const QString chrome = QStringLiteral("com.google.Chrome");
    sim.workspace.launch(app(chrome, 20));
    QString url;
    // The handler holds url by reference, so each new value below is what the next script call
    // returns.
    sim.scripting.setHandler([&](const QString &, const QString &, int) {
        return ScriptReply {ScriptReply::Status::Ok, url, 0};
    });
    url = QStringLiteral("https://www.meet.google.com/abc");
    EXPECT_EQ(watcher.detectCall({chrome}), (Asks::Call {QStringLiteral("Google Meet"), chrome}));
    url = QStringLiteral("https://x.meet.google.com/abc");
    EXPECT_FALSE(watcher.detectCall({chrome}).has_value());
    // Firefox is read too, through the same extension.
    const QString firefox = QStringLiteral("org.mozilla.firefox");
    sim.workspace.launch(app(firefox, 21));
    url = QStringLiteral("https://meet.google.com/abc");
    EXPECT_EQ(watcher.detectCall({firefox}), (Asks::Call {QStringLiteral("Google Meet"), firefox}));
}

TEST_F(CallWatcherTest, QuietCallEndsAMinuteAfterItWasLastSeen)
{
    sim.microphone.setApplications({QStringLiteral("us.zoom.xos")});
    step();
    const QDateTime started = clock.now();
    EXPECT_EQ(onlyCall().source, QStringLiteral("Zoom"));
    EXPECT_EQ(asks.items().first().suggested, active);
    EXPECT_EQ(asks.items().first().start, started);

    // Silent for two ticks, then back: the same ask goes on.
    sim.microphone.setApplications({});
    step();
    step();
    sim.microphone.setApplications({QStringLiteral("us.zoom.xos")});
    step();
    EXPECT_FALSE(asks.items().first().end.has_value());

    sim.microphone.setApplications({});
    step();
    const QDateTime quietSince = clock.now();
    // Twelve ticks of 5 s reach exactly 60 s after quietSince, which is not yet enough; the
    // thirteenth, at 65 s, ends the call. The end is set back to quietSince, so the waiting time
    // is not counted.
    for (int tick = 0; tick < 12; ++tick) {
        step();
    }
    EXPECT_FALSE(asks.items().first().end.has_value()); // exactly 60 s later
    step();
    EXPECT_EQ(asks.items().first().end, quietSince);
    EXPECT_FALSE(watcher.currentAsk().has_value());
}

TEST_F(CallWatcherTest, AnotherCallWaitsUntilTheFirstHasEnded)
{
    sim.microphone.setApplications({QStringLiteral("us.zoom.xos")});
    step();
    sim.microphone.setApplications({QStringLiteral("com.hnc.Discord")});
    // The first of these ticks is where Zoom falls quiet, the fourteenth comes 65 s later and ends
    // it. That tick does not open the next ask yet.
    for (int tick = 0; tick < 14; ++tick) {
        step();
    }
    ASSERT_EQ(asks.items().size(), 1);
    EXPECT_TRUE(asks.items().first().end.has_value());
    step();
    ASSERT_EQ(asks.items().size(), 2);
    EXPECT_EQ(std::get<Asks::Call>(asks.items().last().kind).source, QStringLiteral("Discord"));
    // Discord used the microphone all that time, but its ask starts only at the tick that opened
    // it.
    EXPECT_EQ(asks.items().last().start, clock.now());
}

TEST_F(CallWatcherTest, TurningTheQuestionOffEndsTheCallAtOnce)
{
    sim.microphone.setApplications({QStringLiteral("us.zoom.xos")});
    step();
    askAboutCalls = false;
    step();
    // No minute of waiting here: the end is the time of the tick that saw the setting off.
    EXPECT_EQ(asks.items().first().end, clock.now());
    step();
    // The microphone is still in use, yet with the question off no new ask appears.
    EXPECT_EQ(asks.items().size(), 1);
}
