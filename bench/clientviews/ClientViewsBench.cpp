#include "common/StudioStore.h"

#include "clientviews/AppUsageView.h"
#include "clientviews/CalendarView.h"
#include "clientviews/MonthlyChart.h"
#include "datastore/Period.h"
#include "datastore/Store.h"
#include "lists/JobsCard.h"
#include "mainwindow/PageContext.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QTimeZone>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

using bench::StudioStore;
using bench::extendLatestSession;

StudioStore &data()
{
    return bench::sharedStudio();
}

QList<QUuid> activeProjectIDs(const Store &store)
{
    QList<QUuid> ids;
    for (const Project &project : store.activeProjects()) {
        ids.append(project.id);
    }
    return ids;
}

// The months of the overview's chart for a period (range(0)); with range(1) set,
// each follows a tracker tick, so the store's look-ups start cold as they do in use.
void BM_MonthlyChartMonths(benchmark::State &state)
{
    StudioStore &shared = data();
    const auto period = static_cast<Period>(state.range(0));
    const bool afterTick = state.range(1) != 0;
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const TimeSpan interval = periodInterval(period, shared.clock.now());
    qsizetype count = 0;
    for (auto _ : state) {
        if (afterTick) {
            state.PauseTiming();
            extendLatestSession(shared.store);
            state.ResumeTiming();
        }
        count = MonthlyChart::months(shared.store, std::nullopt, interval, shared.clock.now(), zone).size();
        benchmark::DoNotOptimize(count);
    }
    state.SetLabel(periodRawValue(period).toStdString() + ", " + std::to_string(count) + " months"
                   + (afterTick ? ", after a tick" : ""));
}

// The whole card as the overview makes it for all time: months, bars and texts.
void BM_MonthlyChartCard(benchmark::State &state)
{
    StudioStore &shared = data();
    const TimeSpan interval = periodInterval(Period::allTime, shared.clock.now());
    QWidget page;
    for (auto _ : state) {
        auto *chart = new MonthlyChart(&shared.store, &shared.clock, std::nullopt, interval, &page);
        benchmark::DoNotOptimize(chart);
        delete chart;
    }
}

// The jobs card of the overview, over every open project.
void BM_JobsCard(benchmark::State &state)
{
    StudioStore &shared = data();
    const QList<QUuid> ids = activeProjectIDs(shared.store);
    QWidget page;
    qsizetype jobs = 0;
    for (auto _ : state) {
        auto *card = new JobsCard(&shared.store, ids, &page);
        benchmark::DoNotOptimize(card);
        delete card;
    }
    jobs = JobsCard::jobs(shared.store, ids).size();
    state.SetLabel(std::to_string(jobs) + " jobs");
}

BENCHMARK(BM_MonthlyChartMonths)
    ->Args({static_cast<int>(Period::allTime), 0})
    ->Args({static_cast<int>(Period::allTime), 1})
    ->Args({static_cast<int>(Period::thisYear), 0})
    ->Args({static_cast<int>(Period::lastYear), 0})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthlyChartCard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JobsCard)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

PageContext studioContext()
{
    PageContext context;
    context.services.store = &data().store;
    context.services.clock = &data().clock;
    return context;
}

// The calendar page for the month of the data's last day: the figures alone
// (range(0) 0), the page updated as on a tick with today selected (1) or with
// no day selected (2), or the page made afresh (3).
void BM_CalendarMonth(benchmark::State &state)
{
    const PageContext context = studioContext();
    const CalendarDays days {QTimeZone::systemTimeZone(), Qt::Monday};
    const QDate month = data().clock.now().date();
    if (state.range(0) == 3) {
        for (auto _ : state) {
            CalendarView view(context, {}, days);
            QCoreApplication::sendPostedEvents();
        }
        state.SetLabel("page made afresh");
        return;
    }
    if (state.range(0) != 0) {
        CalendarView view(context, {}, days);
        if (state.range(0) == 2) {
            view.shiftMonth(0); // no day selected
        }
        for (auto _ : state) {
            view.refresh();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        state.SetLabel("whole page");
        return;
    }
    int worked = 0;
    for (auto _ : state) {
        worked = CalendarView::monthFigures(data().store, days, month).workedDays;
        benchmark::DoNotOptimize(worked);
    }
    state.SetLabel(std::to_string(worked) + " worked days");
}

// The apps page for a period (range(0)): the rows alone, or (range(1) 1) the whole page.
void BM_AppUsagePage(benchmark::State &state)
{
    const auto period = static_cast<Period>(state.range(0));
    const PageContext context = studioContext();
    if (state.range(1) != 0) {
        AppUsageView view(context, nullptr, period);
        for (auto _ : state) {
            view.refresh();
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        state.SetLabel(periodRawValue(period).toStdString() + ", whole page");
        return;
    }
    qsizetype rows = 0;
    for (auto _ : state) {
        rows = AppUsageView::rows(data().store.appUsageIn(periodInterval(period, data().clock.now()))).size();
        benchmark::DoNotOptimize(rows);
    }
    state.SetLabel(periodRawValue(period).toStdString() + ", " + std::to_string(rows) + " apps");
}

} // namespace

BENCHMARK(BM_CalendarMonth)->Arg(0)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AppUsagePage)
    ->Args({static_cast<int>(Period::allTime), 0})
    ->Args({static_cast<int>(Period::allTime), 1})
    ->Args({static_cast<int>(Period::today), 1})
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
