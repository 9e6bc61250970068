#include "common/StudioData.h"

#include "datastore/Store.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/PageContext.h"
#include "overview/OverviewView.h"
#include "platform/Clock.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

// Five years of a studio's work, seen on the Friday afternoon of its last week.
struct OverviewData
{
    OverviewData()
        : store(&clock, folder.filePath(QStringLiteral("data.json")))
    {
        Store::Quiet quiet(store);
        store.setDb(bench::generateStudio(5));
        context.services.store = &store;
        context.services.clock = &clock;
        context.services.navigator = &navigator;
    }

    TestClock clock{QDateTime(QDate(2026, 2, 27), QTime(16, 0), Qt::UTC)};
    QTemporaryDir folder;
    Store store;
    Navigator navigator;
    PageContext context;
};

OverviewData &data()
{
    static OverviewData shared;
    return shared;
}

// What the tracker does every five seconds: extends the latest session, quietly.
void extendLatestSession(Store &store)
{
    Store::Quiet quiet(store);
    store.update([](Database &db) {
        db.sessions.last().end = db.sessions.last().end.addSecs(5);
    });
}

// One evaluation of the page for a period: the figures, the tiles, the project
// lines and the latest day's sessions. With range(1) set, every evaluation
// follows a tracker tick, so the store's look-ups start cold as they do in use.
void BM_OverviewRefresh(benchmark::State &state)
{
    OverviewData &shared = data();
    const Period period = static_cast<Period>(state.range(0));
    const bool afterTick = state.range(1) != 0;
    OverviewView view(shared.context);
    view.resize(860, 600);
    view.setPeriod(period);
    // The page's own store connection would do the work before the timing starts.
    QObject::disconnect(&shared.store, nullptr, &view, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        // What the event loop does between two evaluations: widgets let go of are deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (afterTick) {
            extendLatestSession(shared.store);
        }
        state.ResumeTiming();
        view.refresh();
    }
    state.SetLabel(periodRawValue(period).toStdString() + (afterTick ? ", after a tick" : ""));
}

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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
