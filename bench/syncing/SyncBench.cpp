#include "ServiceProcess.h"
#include "TestSupport.h"
#include "common/StudioData.h"
#include "common/StudioStore.h"

#include "accounts/Account.h"
#include "platform/Settings.h"
#include "platform/sim/SimServices.h"
#include "syncing/Sync.h"
#include "syncing/TeamRecords.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <ctime>
#include <map>

namespace {

double cpuSeconds(clockid_t clock)
{
    timespec now {};
    clock_gettime(clock, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// One computer signed in to the service: its own data folder, store, account and sync.
struct Computer
{
    Computer(wl::test::ServiceProcess &service, const QString &key, const QString &mac, const wl::Database &db)
        : store(&clock, folder.filePath(QStringLiteral("data.json")))
    {
        {
            wl::Store::Quiet quiet(store);
            store.setDb(db);
        }
        secrets.write(QStringLiteral("account-key"), key);
        wl::Account::Setup accountSetup;
        accountSetup.clock = &clock;
        accountSetup.secrets = &secrets;
        accountSetup.settings = &settings;
        accountSetup.serviceAddress = [&service] { return service.baseAddress(); };
        accountSetup.dataFolder = folder.path();
        account = std::make_unique<wl::Account>(accountSetup);
        wl::test::waitUntil([&] { return account->info().has_value(); });
        wl::Sync::Setup setup;
        setup.store = &store;
        setup.account = account.get();
        setup.clock = &clock;
        setup.folder = folder.path();
        setup.macID = mac;
        setup.macName = mac;
        setup.startTimer = false;
        setup.serviceAddress = [&service] { return service.baseAddress(); };
        sync = std::make_unique<wl::Sync>(setup);
    }

    // The pass's CPU time on the program's thread (waiting for the service costs none);
    // lastProcessSeconds adds the other threads, the state files' writer among them.
    double pass()
    {
        const double start = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        sync->syncNow();
        wl::test::waitUntil([&] { return !sync->running(); }, 3'600'000);
        if (sync->problem()) {
            qFatal("pass failed: %s", qPrintable(*sync->problem()));
        }
        const double seconds = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
        sync->waitForWrites();
        lastProcessSeconds = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
        return seconds;
    }

    wl::TestClock clock {QDateTime(QDate(2026, 2, 27), QTime(16, 0), Qt::UTC)};
    QTemporaryDir folder;
    wl::Store store;
    wl::SimSecretStore secrets;
    wl::Settings settings {folder.filePath(QStringLiteral("settings.ini"))};
    std::unique_ptr<wl::Account> account;
    std::unique_ptr<wl::Sync> sync;
    double lastProcessSeconds = 0;
};

// Years of the generated studio on a computer signed in to a running service of its own.
struct Synced
{
    explicit Synced(int years)
    {
        if (!service.start()) {
            qFatal("service did not start: %s", qPrintable(service.problem()));
        }
        key = service.signIn(QStringLiteral("ann@example.org")).key;
        studio = std::make_unique<Computer>(service, key, QStringLiteral("studio"), wl::bench::generateStudio(years));
    }

    wl::test::ServiceProcess service;
    QString key;
    std::unique_ptr<Computer> studio;
};

Synced &synced(int years)
{
    static std::map<int, std::unique_ptr<Synced>> instances;
    auto &instance = instances[years];
    if (!instance) {
        instance = std::make_unique<Synced>(years);
    }
    return *instance;
}

// One timed pass: its time on the program's thread, and on all of them as a counter.
void timePass(benchmark::State &state, Computer &computer)
{
    state.SetIterationTime(computer.pass());
    state.counters["all_threads_ms"] = computer.lastProcessSeconds * 1000;
}

void BM_FirstPassOfTheStudio(benchmark::State &state)
{
    Computer &studio = *synced(int(state.range(0))).studio;
    for (auto _ : state) {
        timePass(state, studio);
        state.counters["records"] = double(studio.sync->ledger().size());
    }
}
BENCHMARK(BM_FirstPassOfTheStudio)->Arg(5)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PassWithNothingChanged(benchmark::State &state)
{
    Computer &studio = *synced(int(state.range(0))).studio;
    studio.pass();
    for (auto _ : state) {
        timePass(state, studio);
    }
}
BENCHMARK(BM_PassWithNothingChanged)->Arg(5)->Arg(10)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a pass meets while the program counts: the latest session grew since the last one.
void BM_PassAfterCounting(benchmark::State &state)
{
    Computer &studio = *synced(int(state.range(0))).studio;
    studio.pass();
    for (auto _ : state) {
        // The first write after a pass copies the session list the pass still shares.
        const double start = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        wl::bench::extendLatestSession(studio.store);
        const double counting = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
        timePass(state, studio);
        state.counters["counting_write_ms"] = counting * 1000;
    }
}
BENCHMARK(BM_PassAfterCounting)->Arg(5)->Arg(10)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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

// A new computer signed in to the account: one pass reads every record, page by page.
void BM_FirstPassOfANewComputer(benchmark::State &state)
{
    Synced &account = synced(int(state.range(0)));
    account.studio->pass();
    for (auto _ : state) {
        Computer fresh(account.service, account.key, QStringLiteral("new"), wl::Database {});
        timePass(state, fresh);
        if (fresh.store.db().sessions.size() != account.studio->store.db().sessions.size()) {
            state.SkipWithError("the new computer did not get every session");
        }
        // The next pass looks at everything the first one brought, once.
        state.counters["next_pass_ms"] = fresh.pass() * 1000;
    }
}
BENCHMARK(BM_FirstPassOfANewComputer)->Arg(5)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    return wl::bench::runBenchmarks(argc, argv);
}
