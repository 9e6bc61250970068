#include "common/StudioStore.h"

#include "datastore/Store.h"
#include "phaseviews/PhasesCard.h"

#include <QApplication>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

using bench::extendLatestSession;

// The project with phases and the most sessions: the heaviest card there is.
QUuid busiestPhasedProject(const Store &store)
{
    QHash<QUuid, int> counts;
    for (const Session &session : store.db().sessions) {
        ++counts[session.projectID];
    }
    QUuid best;
    for (const Project &project : store.db().projects) {
        if (!project.phases.isEmpty() && counts.value(project.id) > counts.value(best)) {
            best = project.id;
        }
    }
    return best;
}

// Everything the card works out on a rebuild: lines, bar scale, time outside phases.
void BM_PhaseFigures(benchmark::State &state)
{
    Store &store = bench::sharedStudio().store;
    const QUuid project = busiestPhasedProject(store);
    qsizetype lines = 0;
    for (auto _ : state) {
        lines = PhaseFigures::of(store, project)->lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.SetLabel(std::to_string(lines) + " lines");
}

// A tracker tick while the card is shown: the store's write and the card following it.
void BM_PhasesCardTick(benchmark::State &state)
{
    Store &store = bench::sharedStudio().store;
    const QUuid project = busiestPhasedProject(store);
    PhasesCard card(&store, project, {}, false, {});
    card.resize(620, 600);
    for (auto _ : state) {
        extendLatestSession(store);
    }
}

// The same ticks with no card, to set the card's share apart.
void BM_TickWithoutCard(benchmark::State &state)
{
    Store &store = bench::sharedStudio().store;
    for (auto _ : state) {
        extendLatestSession(store);
    }
}

BENCHMARK(BM_PhaseFigures)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhasesCardTick)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TickWithoutCard)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
