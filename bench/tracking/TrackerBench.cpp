#include "common/StudioData.h"
#include "common/StudioStore.h"

#include "tracking/Tracker.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace wl;

namespace {

// Browsers are never asked here: the tick under test counts a desktop application.
class SilentTabs final : public TabReader
{
public:
    FrontTab frontTabHost(const QString &) override { return FrontTab::none(); }
    QStringList tabHosts(const QString &) override { return {}; }
};

const Database &studio()
{
    static const Database db = bench::generateStudio(5);
    return db;
}

// A tick that extends the session being counted, on five years of data. The
// platform's answers come from the sim and the place reader stays busy, so only
// the tracker's and the store's own work is measured.
void extendingTick(benchmark::State &state)
{
    QTemporaryDir folder;
    TestClock clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));
    SimPlatform sim(&clock);
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    Store store(&clock, folder.filePath(QStringLiteral("data.json")));
    {
        Store::Quiet quiet(store);
        store.setDb(studio());
    }
    const auto rule = std::find_if(store.db().rules.begin(), store.db().rules.end(), [&](const AppRule &candidate) {
        const auto project = store.project(candidate.projectID);
        return candidate.role == AppRole::Work && candidate.sites.isEmpty() && project && !project->archived;
    });
    if (rule == store.db().rules.end()) {
        state.SkipWithError("no work rule in the generated data");
        return;
    }
    const RunningApp app {rule->bundleID, rule->appName, 4242, true};
    sim.windows.setWindows(app.pid, {WindowInfo {1, app.pid, app.bundleID, {}, {}, QRect(0, 0, 1200, 800)}});
    sim.workspace.activate(app);

    SilentTabs tabs;
    Tracker tracker(&store, sim.platform(), &settings);
    tracker.setTabReader(&tabs);
    tracker.setEditorProjects({});
    tracker.setPlaceReader([](Tracker *, const RunningApp &) {});
    tracker.start(rule->projectID, app.bundleID);
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        clock.advance(5);
        tracker.quietTick();
    }
    const QUuid session = tracker.currentSessionID().value_or(QUuid());
    for (auto _ : state) {
        clock.advance(5);
        tracker.quietTick();
    }
    if (tracker.currentSessionID() != session) {
        state.SkipWithError("the tick opened a new session instead of extending one");
    }
    state.counters["sessions"] = double(store.db().sessions.size());
    store.waitForWrites();
}

} // namespace

BENCHMARK(extendingTick)->Unit(benchmark::kMicrosecond);

// The store's timers and write results need an application object.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    return bench::runBenchmarks(argc, argv);
}
