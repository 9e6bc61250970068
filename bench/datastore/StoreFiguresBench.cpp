/*
 * Times the figures the store works out from its sessions, app usage and activity, mostly for the
 * last generated week. The benchmarks fetch the shared studio before their timed loop, so building
 * it is not measured. Some of them also write inside the loop, to time a look-up just after a
 * change. Those writes stay in the shared store, so later benchmarks see a longer last session or
 * more app usage.
 */
#include "common/StudioStore.h"

#include "datastore/Store.h"

#include "platform/Clock.h"


#include <benchmark/benchmark.h>

using namespace wl;

namespace {

// The generated studio's last week of work (it ends on the Friday before this Monday).
const QDate thisMonday(2026, 2, 23);

bench::StudioStore &figures()
{
    return bench::sharedStudio();
}

// Runs from Monday 23 February to Monday 2 March, both at local midnight. Asking each date for its
// start of day keeps the bounds right even where a clock change makes a week longer or shorter
// than 168 hours.
TimeSpan thisWeek()
{
    return TimeSpan{thisMonday.startOfDay(Qt::LocalTime), thisMonday.addDays(7).startOfDay(Qt::LocalTime)};
}

// Fixed bounds wide enough for the default studio, whose sessions lie in 2021 to 2026.
TimeSpan allTime()
{
    return TimeSpan{QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC), QDateTime(QDate(2100, 1, 1), QTime(0, 0), Qt::UTC)};
}

using bench::extendLatestSession;

void BM_SecondsByProjectThisWeek(benchmark::State &state)
{
    Store &store = figures().store;
    // Argument 0 repeats the same question on unchanged data; argument 1 puts the tick inside the
    // timed part, so its cost counts too.
    const bool afterTick = state.range(0) != 0;
    for (auto _ : state) {
        if (afterTick) {
            extendLatestSession(store);
        }
        benchmark::DoNotOptimize(store.secondsByProject(thisWeek()));
    }
    // The counters are filled after the loop, so this extra look-up is not timed.
    state.counters["sessions"] = double(store.db().sessions.size());
    state.counters["projects"] = double(store.secondsByProject(thisWeek()).size());
}
// Argument 1: a tracker tick before each look-up, which the index and the totals follow (goal 0.1 ms).
BENCHMARK(BM_SecondsByProjectThisWeek)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SecondsByProjectAllTime(benchmark::State &state)
{
    Store &store = figures().store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.secondsByProject(allTime()));
    }
}
// Goal 30 ms.
BENCHMARK(BM_SecondsByProjectAllTime)->Unit(benchmark::kMillisecond);

void BM_FirstFiguresAfterATick(benchmark::State &state)
{
    Store &store = figures().store;
    const bool allTimeToo = state.range(0) != 0;
    // Both spans are asked for once before timing, so the first round does not pay for a first
    // look-up.
    store.secondsByProject(thisWeek());
    store.secondsByProject(allTime());
    for (auto _ : state) {
        extendLatestSession(store);
        benchmark::DoNotOptimize(store.secondsByProject(thisWeek()));
        if (allTimeToo) {
            benchmark::DoNotOptimize(store.secondsByProject(allTime()));
        }
    }
    state.counters["sessions"] = double(store.db().sessions.size());
}
// The figures the overview asks for after each tick: this week (goal 0.1 ms), then all time too (goal 1 ms).
BENCHMARK(BM_FirstFiguresAfterATick)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FiguresAfterAnEdit(benchmark::State &state)
{
    Store &store = figures().store;
    for (auto _ : state) {
        {
            // Makes the same change as a tick, five more seconds on the last session, but through
            // update() instead of extendSession(). Set against BM_FirstFiguresAfterATick with
            // argument 0, this shows what the way of writing costs. The braces end the Quiet
            // before the look-up.
            Store::Quiet quiet(store);
            store.update([](Database &db) { db.sessions.last().end = db.sessions.last().end.addSecs(5); });
        }
        benchmark::DoNotOptimize(store.secondsByProject(thisWeek()));
    }
}
// Any other write still rebuilds the index: this week after one.
BENCHMARK(BM_FiguresAfterAnEdit)->Unit(benchmark::kMicrosecond);

void BM_SessionsInThisWeek(benchmark::State &state)
{
    Store &store = figures().store;
    const bool afterTick = state.range(0) != 0;
    for (auto _ : state) {
        if (afterTick) {
            extendLatestSession(store);
        }
        benchmark::DoNotOptimize(store.sessionsIn(thisWeek()));
    }
    state.counters["found"] = double(store.sessionsIn(thisWeek()).size());
}
// Goal 1 ms.
BENCHMARK(BM_SessionsInThisWeek)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_AppUsageThisWeek(benchmark::State &state)
{
    Store &store = figures().store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.appUsageIn(thisWeek()));
    }
}
BENCHMARK(BM_AppUsageThisWeek)->Unit(benchmark::kMicrosecond);

void BM_UntrackedActivityOfADay(benchmark::State &state)
{
    Store &store = figures().store;
    // Noon on 27 February, the last generated working day, which falls within the stretch that has
    // activity blocks.
    const QDateTime friday(thisMonday.addDays(4), QTime(12, 0), Qt::LocalTime);
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.untrackedActivity(friday));
    }
}
BENCHMARK(BM_UntrackedActivityOfADay)->Unit(benchmark::kMicrosecond);

void BM_RecentProjects(benchmark::State &state)
{
    Store &store = figures().store;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store.recentProjects(20));
    }
}
BENCHMARK(BM_RecentProjects)->Unit(benchmark::kMillisecond);

void BM_RecordAppUsageTick(benchmark::State &state)
{
    Store &store = figures().store;
    // Starts at the test clock's 16:00 UTC and moves on by itself; the clock stays put. Every
    // round records five seconds right after the last, so 5760 rounds reach midnight UTC and later
    // ones fall on the next day.
    QDateTime moment = figures().clock.now();
    for (auto _ : state) {
        moment = moment.addSecs(5);
        Store::Quiet quiet(store);
        // This identifier is not among the generated apps, so their own totals stay as they were.
        store.recordAppUsage(QStringLiteral("com.example.editor"), moment, 5);
    }
}
BENCHMARK(BM_RecordAppUsageTick)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

void BM_SessionIndexRebuild(benchmark::State &state)
{
    const QList<Session> &sessions = figures().store.db().sessions;
    // A separate index over the store's sessions, so the rebuild is timed alone and the store's
    // own state is left as it is.
    SessionIndex index;
    for (auto _ : state) {
        index.rebuild(sessions);
        // Makes the compiler treat the index's memory as read, so it cannot drop the rebuild's
        // writes as unused.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SessionIndexRebuild)->Unit(benchmark::kMicrosecond);

} // namespace
