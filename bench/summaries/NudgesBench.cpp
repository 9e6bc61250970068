#include "common/StudioStore.h"

#include "platform/Settings.h"
#include "platform/sim/SimServices.h"
#include "summaries/BudgetAlerts.h"
#include "summaries/ReviewAsk.h"
#include "summaries/WeeklyDigest.h"
#include "summaries/Wellbeing.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

// The nudges' settings and notifications beside the shared studio store.
struct NudgeData
{
    bench::StudioStore &studio = bench::sharedStudio();
    QTemporaryDir folder;
    Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    SimNotifications notifications;

    NudgeData() { settings.setValue(QStringLiteral("userName"), QStringLiteral("Ana")); }
};

NudgeData &data()
{
    static NudgeData shared;
    return shared;
}

// The minute's budget check of the project counted last, after the tracker's ticks
// have changed the data (so the all-time figure is computed afresh).
void BM_BudgetCheck(benchmark::State &state)
{
    NudgeData &shared = data();
    const QUuid running = shared.studio.store.db().sessions.last().projectID;
    BudgetAlerts alerts(&shared.studio.store, [running] { return running; }, &shared.settings, &shared.notifications);
    for (auto _ : state) {
        state.PauseTiming();
        bench::extendLatestSession(shared.studio.store);
        state.ResumeTiming();
        alerts.check();
    }
}

// The Monday digest: last week's summary and its texts.
void BM_DigestOnMonday(benchmark::State &state)
{
    NudgeData &shared = data();
    TestClock monday(QDateTime(QDate(2026, 3, 2), QTime(10, 0)).toUTC());
    WeeklyDigest digest(&shared.studio.store, {}, &shared.settings, &shared.notifications, &monday);
    for (auto _ : state) {
        shared.settings.remove(QStringLiteral("digestSentFor"));
        digest.check();
    }
}

// The check that runs on every other firing: not Monday morning.
void BM_DigestOnAnotherDay(benchmark::State &state)
{
    NudgeData &shared = data();
    WeeklyDigest digest(&shared.studio.store, {}, &shared.settings, &shared.notifications, &shared.studio.clock);
    for (auto _ : state) {
        digest.check();
    }
}

// The first active step of a morning: the look back over seven days.
void BM_MorningRecap(benchmark::State &state)
{
    NudgeData &shared = data();
    Wellbeing wellbeing(&shared.settings, &shared.studio.clock, nullptr, nullptr, nullptr, nullptr);
    wellbeing.start(&shared.studio.store);
    const QDateTime morning = QDateTime(QDate(2026, 2, 27), QTime(9, 0)).toUTC();
    for (auto _ : state) {
        shared.settings.remove(QStringLiteral("recapShownDay"));
        wellbeing.checkRecap(morning);
    }
}

// One ten-second wellbeing step with the recap already done.
void BM_WellbeingStep(benchmark::State &state)
{
    NudgeData &shared = data();
    TestClock clock(shared.studio.clock.now());
    Wellbeing wellbeing(&shared.settings, &clock, nullptr, nullptr, nullptr, nullptr);
    wellbeing.start(&shared.studio.store);
    for (auto _ : state) {
        clock.advance(10);
        wellbeing.tick();
    }
}

// The half-hourly review check over every session, when it asks.
void BM_ReviewCheck(benchmark::State &state)
{
    NudgeData &shared = data();
    ReviewAsk ask(&shared.settings, &shared.studio.clock);
    ask.start(&shared.studio.store);
    const QDateTime noon = QDateTime(QDate(2026, 2, 27), QTime(12, 0)).toUTC();
    for (auto _ : state) {
        state.PauseTiming();
        shared.settings.remove(QStringLiteral("reviewAskShown"));
        ask.setShowing(false);
        state.ResumeTiming();
        ask.check(noon);
    }
}

} // namespace

BENCHMARK(BM_BudgetCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DigestOnMonday)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DigestOnAnotherDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MorningRecap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WellbeingStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReviewCheck)->Unit(benchmark::kMillisecond);
