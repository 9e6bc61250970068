#include "common/StudioStore.h"

#include "clientviews/MonthlyChart.h"
#include "datastore/Store.h"
#include "lists/JobsCard.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/PageContext.h"
#include "overview/OverviewView.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

// The page's services over the shared studio store.
struct OverviewData
{
    OverviewData()
    {
        context.services.store = &studio.store;
        context.services.clock = &studio.clock;
        context.services.navigator = &navigator;
        // The month chart and the jobs card as the program places them.
        Store *store = &studio.store;
        Clock *clock = &studio.clock;
        parts.monthlyChart = [store, clock](const TimeSpan &interval, QWidget *parent) {
            return new MonthlyChart(store, clock, std::nullopt, interval, parent);
        };
        parts.jobsCard = [store](const QList<QUuid> &projectIDs, QWidget *parent) {
            return new JobsCard(store, projectIDs, parent);
        };
    }

    bench::StudioStore &studio = bench::sharedStudio();
    Navigator navigator;
    PageContext context;
    OverviewParts parts;
};

OverviewData &data()
{
    static OverviewData shared;
    return shared;
}

// One evaluation of the page for a period: the figures, the tiles, the project
// lines and the latest day's sessions. With range(1) set, every evaluation
// follows a tracker tick, so the store's look-ups start cold as they do in use.
void BM_OverviewRefresh(benchmark::State &state)
{
    OverviewData &shared = data();
    const Period period = static_cast<Period>(state.range(0));
    const bool afterTick = state.range(1) != 0;
    OverviewView view(shared.context, shared.parts);
    view.resize(860, 600);
    view.setPeriod(period);
    // The page's own store connection would do the work before the timing starts.
    QObject::disconnect(&shared.studio.store, nullptr, &view, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        // What the event loop does between two evaluations: widgets let go of are deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (afterTick) {
            bench::extendLatestSession(shared.studio.store);
        }
        state.ResumeTiming();
        view.refresh();
    }
    state.SetLabel(periodRawValue(period).toStdString() + (afterTick ? ", after a tick" : ""));
}

// All time with earlier days shown: every session of five years is listed, and
// the list builds its rows a batch of days at a time.
void BM_OverviewAllTimeEarlierDays(benchmark::State &state)
{
    OverviewData &shared = data();
    OverviewView view(shared.context, shared.parts);
    view.resize(860, 600);
    view.setPeriod(Period::allTime);
    view.daysToggle()->click();
    QCoreApplication::processEvents();
    QObject::disconnect(&shared.studio.store, nullptr, &view, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bench::extendLatestSession(shared.studio.store);
        state.ResumeTiming();
        view.refresh();
    }
    state.SetLabel(std::to_string(view.shownSessions().size()) + " sessions read, after a tick");
}

BENCHMARK(BM_OverviewAllTimeEarlierDays)->Unit(benchmark::kMillisecond);

// Going back to the overview from another page after a tick, on all time: range(0) 0 makes
// the page afresh (as the window did before), 1 shows the kept page, which refreshes on showing.
void BM_OverviewReturn(benchmark::State &state)
{
    OverviewData &shared = data();
    const bool kept = state.range(0) != 0;
    QWidget window;
    window.resize(860, 600);
    auto *layout = new QVBoxLayout(&window);
    OverviewView *view = new OverviewView(shared.context, shared.parts);
    view->setPeriod(Period::allTime);
    layout->addWidget(view);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        if (kept) {
            view->hide();
        } else {
            delete view;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        bench::extendLatestSession(shared.studio.store);
        state.ResumeTiming();
        if (kept) {
            view->show();
        } else {
            view = new OverviewView(shared.context, shared.parts);
            view->setPeriod(Period::allTime);
            layout->addWidget(view);
            view->show();
        }
    }
    state.SetLabel(kept ? "kept page shown" : "page made afresh");
}
BENCHMARK(BM_OverviewReturn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_OverviewRefresh)
    ->Args({static_cast<int>(Period::allTime), 0})
    ->Args({static_cast<int>(Period::allTime), 1})
    ->Args({static_cast<int>(Period::thisWeek), 0})
    ->Args({static_cast<int>(Period::thisWeek), 1})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
