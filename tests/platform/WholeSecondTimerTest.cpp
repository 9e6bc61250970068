#include "platform/WholeSecondTimer.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <utility>

using namespace wl;

namespace {

struct Beat
{
    qint64 now = 0; // milliseconds of the beat's monotonic clock
    std::shared_ptr<WholeSecondBeat> beat = std::make_shared<WholeSecondBeat>([this] { return now; });
    std::map<qint64, std::set<QString>> fired; // second -> the timers that fired in it

    std::unique_ptr<WholeSecondTimer> timer(const QString &name, int seconds)
    {
        auto timer = std::make_unique<WholeSecondTimer>(beat);
        timer->setInterval(seconds * 1000);
        QObject::connect(timer.get(), &WholeSecondTimer::timeout, [this, name] { fired[now / 1000].insert(name); });
        return timer;
    }
    // Moves the clock from one due moment to the next, as the event loop would, until `until`.
    void runUntil(qint64 until)
    {
        for (qint64 next = beat->nextDueMilliseconds(); next >= 0 && next <= until; next = beat->nextDueMilliseconds()) {
            now = next;
            beat->beat();
        }
        now = until;
    }
};

} // namespace

// Checks of two, five and ten seconds started at odd moments fire on the multiples of their
// intervals, so the program wakes on even seconds and on multiples of five and at no other.
TEST(WholeSecondTimer, ChecksDueInTheSameSecondShareOneWakeUp)
{
    Beat beat;
    beat.now = 1300;
    auto windows = beat.timer(QStringLiteral("windows"), 2);
    windows->start();
    beat.now = 2700;
    auto pill = beat.timer(QStringLiteral("pill"), 2);
    pill->start();
    beat.now = 3100;
    auto tick = beat.timer(QStringLiteral("tick"), 5);
    tick->start();
    auto wellbeing = beat.timer(QStringLiteral("wellbeing"), 10);
    wellbeing->start();

    beat.runUntil(30'000);

    std::map<qint64, std::set<QString>> expected;
    for (qint64 second = 4; second <= 30; second += 2) {
        expected[second].insert(QStringLiteral("windows"));
        expected[second].insert(QStringLiteral("pill"));
    }
    for (qint64 second = 5; second <= 30; second += 5) {
        expected[second].insert(QStringLiteral("tick"));
    }
    for (qint64 second = 10; second <= 30; second += 10) {
        expected[second].insert(QStringLiteral("wellbeing"));
    }
    EXPECT_EQ(beat.fired, expected);
}

// The first firing comes at the first multiple of the interval at least a second after the
// start: never within the first second, never more than a second after a plain timer's.
TEST(WholeSecondTimer, FirstFiringComesOnTheFirstMultipleASecondAfterTheStart)
{
    struct Case
    {
        qint64 startedAt;
        int seconds;
        qint64 firstDue;
    };
    for (const Case &c : {Case {0, 1, 1000}, Case {400, 1, 2000}, Case {3900, 2, 6000}, Case {4000, 2, 6000},
                          Case {100, 5, 5000}, Case {4100, 5, 10'000}, Case {9'500, 10, 20'000}}) {
        Beat beat;
        beat.now = c.startedAt;
        auto timer = beat.timer(QStringLiteral("check"), c.seconds);
        timer->start();
        EXPECT_EQ(beat.beat->nextDueMilliseconds(), c.firstDue) << c.startedAt << " ms, every " << c.seconds << " s";
    }
}

// After the machine was busy or asleep the timer fires once, not once for each missed second,
// and goes on on its own seconds.
TEST(WholeSecondTimer, AStallIsNotMadeUpFor)
{
    Beat beat;
    auto tick = beat.timer(QStringLiteral("tick"), 5);
    tick->start();
    beat.runUntil(5000);
    beat.now = 23'400;
    beat.beat->beat();
    beat.runUntil(30'000);
    const std::map<qint64, std::set<QString>> expected {
        {5, {QStringLiteral("tick")}}, {23, {QStringLiteral("tick")}}, {25, {QStringLiteral("tick")}}, {30, {QStringLiteral("tick")}}};
    EXPECT_EQ(beat.fired, expected);
}

// A check that stops, restarts or deletes another that falls due in the same second.
TEST(WholeSecondTimer, ATimerChangedByAnotherInTheSameSecondKeepsToItsChange)
{
    Beat beat;
    auto first = beat.timer(QStringLiteral("first"), 2);
    auto stopped = beat.timer(QStringLiteral("stopped"), 2);
    auto restarted = beat.timer(QStringLiteral("restarted"), 2);
    auto deleted = beat.timer(QStringLiteral("deleted"), 2);
    for (WholeSecondTimer *timer : {first.get(), stopped.get(), restarted.get(), deleted.get()}) {
        timer->start();
    }
    QObject::connect(first.get(), &WholeSecondTimer::timeout, [&, once = true]() mutable {
        if (!std::exchange(once, false)) {
            return;
        }
        stopped->stop();
        restarted->start();
        deleted.reset();
    });
    beat.runUntil(2000);
    EXPECT_EQ(beat.fired, (std::map<qint64, std::set<QString>> {{2, {QStringLiteral("first")}}}));
    EXPECT_FALSE(stopped->isActive());
    EXPECT_EQ(beat.beat->nextDueMilliseconds(), 4000); // the restarted one, and the first again
    beat.runUntil(4000);
    EXPECT_EQ(beat.fired[4], (std::set<QString> {QStringLiteral("first"), QStringLiteral("restarted")}));
}
