#include "ServiceProcess.h"
#include "TestSupport.h"
#include "common/StudioStore.h"

#include "accounts/Account.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"
#include "syncing/Sync.h"
#include "syncing/TeamRecords.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

double threadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The studio signed in to a running service, with its sync.
struct Synced
{
    Synced()
    {
        if (!service.start()) {
            qFatal("service did not start: %s", qPrintable(service.problem()));
        }
        secrets.write(QStringLiteral("account-key"), service.signIn(QStringLiteral("ann@example.org")).key);
        wl::Account::Setup accountSetup;
        accountSetup.clock = &studio.clock;
        accountSetup.secrets = &secrets;
        accountSetup.settings = &settings;
        accountSetup.serviceAddress = [this] { return service.baseAddress(); };
        accountSetup.dataFolder = folder.path();
        account = std::make_unique<wl::Account>(accountSetup);
        wl::test::waitUntil([&] { return account->info().has_value(); });
        wl::Sync::Setup setup;
        setup.store = &studio.store;
        setup.account = account.get();
        setup.clock = &studio.clock;
        setup.folder = folder.path();
        setup.macID = QStringLiteral("bench");
        setup.macName = QStringLiteral("bench");
        setup.startTimer = false;
        setup.serviceAddress = [this] { return service.baseAddress(); };
        sync = std::make_unique<wl::Sync>(setup);
    }

    // The pass's CPU time on the program's thread (waiting for the service costs none).
    double pass()
    {
        const double start = threadCpuSeconds();
        sync->syncNow();
        wl::test::waitUntil([&] { return !sync->running(); }, 600000);
        if (sync->problem()) {
            qFatal("pass failed: %s", qPrintable(*sync->problem()));
        }
        return threadCpuSeconds() - start;
    }

    wl::bench::StudioStore &studio = wl::bench::sharedStudio();
    wl::test::ServiceProcess service;
    QTemporaryDir folder;
    wl::SimSecretStore secrets;
    wl::Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<wl::Account> account;
    std::unique_ptr<wl::Sync> sync;
};

Synced &synced()
{
    static Synced instance;
    return instance;
}

void BM_FirstPassOfTheStudio(benchmark::State &state)
{
    for (auto _ : state) {
        state.SetIterationTime(synced().pass());
        state.counters["records"] = double(synced().sync->ledger().size());
    }
}
BENCHMARK(BM_FirstPassOfTheStudio)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PassWithNothingChanged(benchmark::State &state)
{
    synced().pass();
    for (auto _ : state) {
        state.SetIterationTime(synced().pass());
    }
}
BENCHMARK(BM_PassWithNothingChanged)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// What every idle team pass does before its request: the team's records and the
// ledger brought up to them. Worst case: every project of the studio is shared.
void BM_TeamLedgerUpdateEverythingShared(benchmark::State &state)
{
    wl::Database db = wl::bench::sharedStudio().store.db();
    for (wl::Project &project : db.projects) {
        project.teamID = QStringLiteral("studio");
    }
    wl::teamsync::State team;
    wl::teamsync::updateLedger(team, wl::teamsync::localRecords(db, QStringLiteral("studio")), QDateTime::currentDateTimeUtc());
    for (auto _ : state) {
        wl::teamsync::updateLedger(team, wl::teamsync::localRecords(db, QStringLiteral("studio")), QDateTime::currentDateTimeUtc());
    }
    state.counters["records"] = double(team.ledger.size());
}
BENCHMARK(BM_TeamLedgerUpdateEverythingShared)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    return wl::bench::runBenchmarks(argc, argv);
}
