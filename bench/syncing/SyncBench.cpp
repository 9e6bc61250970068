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
#include <QFile>
#include <QFileInfo>
#include <QThread>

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

// The program's thread measured event by event: the longest step is the longest the
// window could not answer.
class SteppedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (m_depth > 0 || QThread::currentThread() != thread()) {
            return QApplication::notify(receiver, event);
        }
        ++m_depth;
        const double start = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const bool result = QApplication::notify(receiver, event);
        note(cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start);
        --m_depth;
        return result;
    }

    // A step the benchmark itself takes on the program's thread (a call, not an event).
    template<typename Call>
    void step(Call &&call)
    {
        ++m_depth;
        const double start = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        call();
        note(cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start);
        --m_depth;
    }

    void resetLongest() { m_longest = 0; }
    double longest() const { return m_longest; }

private:
    void note(double seconds) { m_longest = std::max(m_longest, seconds); }

    int m_depth = 0;
    double m_longest = 0;
};

SteppedApplication *steppedApplication()
{
    return static_cast<SteppedApplication *>(QCoreApplication::instance());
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
        steppedApplication()->resetLongest();
        steppedApplication()->step([&] { sync->syncNow(); });
        wl::test::waitUntil([&] { return !sync->running(); }, 3'600'000);
        if (sync->problem()) {
            qFatal("pass failed: %s", qPrintable(*sync->problem()));
        }
        const double seconds = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - start;
        sync->waitForWrites();
        lastLongestStep = steppedApplication()->longest();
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
    double lastLongestStep = 0; // seconds of the program's thread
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
    state.counters["longest_step_ms"] = computer.lastLongestStep * 1000;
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

// Bytes this process caused to be written to storage so far (the kernel's count).
double bytesWritten()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("write_bytes:")) {
            return line.mid(12).trimmed().toDouble();
        }
    }
    return 0;
}

// Disk written an hour by account sync while the program counts: a pass every 30 s, each
// finding the latest session grown. The data file itself is left to the counting bench:
// counting writes its running journal, not the data file. The folder must be on a disk
// (not tmpfs) for the kernel to count. whole_files_MB: what writing both state files whole
// after each such pass would cost an hour.
void BM_DiskWrittenAnHourWhileCounting(benchmark::State &state)
{
    Computer &studio = *synced(int(state.range(0))).studio;
    studio.pass();
    studio.store.waitForWrites();
    studio.sync->waitForWrites();
    const int passes = 20;
    for (auto _ : state) {
        const double before = bytesWritten();
        for (int i = 0; i < passes; ++i) {
            studio.clock.advance(30);
            wl::bench::extendLatestSession(studio.store);
            studio.pass();
            studio.store.waitForWrites();
        }
        studio.sync->waitForWrites();
        const double perHour = (bytesWritten() - before) * (3600.0 / (passes * 30));
        state.counters["MB_per_hour"] = perHour / 1e6;
    }
    const wl::sync::StateFiles files(studio.folder.path());
    state.counters["whole_files_MB"] = double(QFileInfo(files.ledgerPath).size() + QFileInfo(files.progressPath).size()) * 120 / 1e6;
}
BENCHMARK(BM_DiskWrittenAnHourWhileCounting)->Arg(5)->Iterations(3)->Unit(benchmark::kSecond);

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

// What a team pass does while the program counts, with every project shared: the ledger
// follows what changed since the last look (the latest session grew).
void BM_TeamLedgerUpdateAfterCounting(benchmark::State &state)
{
    wl::Database db = wl::bench::sharedStudio().store.db();
    for (wl::Project &project : db.projects) {
        project.teamID = QStringLiteral("studio");
    }
    wl::teamsync::State team;
    QDateTime now = QDateTime::currentDateTimeUtc();
    wl::teamsync::updateLedger(team, wl::teamsync::localRecords(db, QStringLiteral("studio")), now);
    for (auto _ : state) {
        const wl::Database before = db;
        db.sessions.last().end = db.sessions.last().end.addSecs(60);
        now = now.addSecs(60);
        const QSet<QString> keys = wl::teamsync::changedKeys(before, db);
        wl::teamsync::updateLedger(team, wl::teamsync::localRecords(db, QStringLiteral("studio"), wl::sync::RecordFilter::fromKeys(keys)), keys, now);
    }
}
BENCHMARK(BM_TeamLedgerUpdateAfterCounting)->Unit(benchmark::kMillisecond);

// A computer receiving the latest session of another one that counts: a pass each time it grew.
void BM_ReceiveAGrowingSession(benchmark::State &state)
{
    Synced &account = synced(int(state.range(0)));
    account.studio->pass();
    static std::unique_ptr<Computer> other;
    if (!other) {
        other = std::make_unique<Computer>(account.service, account.key, QStringLiteral("other"), wl::Database {});
        other->pass();
        other->pass();
    }
    for (auto _ : state) {
        account.studio->clock.advance(30);
        wl::bench::extendLatestSession(account.studio->store);
        account.studio->pass();
        timePass(state, *other);
    }
}
BENCHMARK(BM_ReceiveAGrowingSession)->Arg(5)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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
        state.counters["next_pass_longest_step_ms"] = fresh.lastLongestStep * 1000;
    }
}
BENCHMARK(BM_FirstPassOfANewComputer)->Arg(5)->Arg(10)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    SteppedApplication application(argc, argv);
    return wl::bench::runBenchmarks(argc, argv);
}
