/*
 * Times how long three staff pages take to load from a running service holding 1,000 or 10,000
 * accounts. serviceWith() keeps one filled and logged-in StaffService per size, so the benchmarks
 * of one size share its process, data and client. Each benchmark gives pageLoads() a page type and
 * a test for when that page has its data; pageLoads() makes a new page per iteration and reports
 * the time itself. Filling and logging in happen before the timed loop.
 */
#include "ServiceProcess.h"
#include "TestSupport.h"

#include "platform/sim/SimServices.h"
#include "staff/AdminClient.h"
#include "staff/AdminGrowth.h"
#include "staff/AdminHome.h"
#include "staff/AdminMacs.h"
#include "platform/Clock.h"

#include <QElapsedTimer>

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <memory>

namespace {

constexpr qint64 start = 1700000000000;
constexpr qint64 dayMs = 24 * 3600 * 1000;

// A running service whose database holds the given number of accounts as a few years
// of sign-ups leave it: a key or two each, a third syncing a computer (a tenth of those
// with bug reports), one in ten in a team of up to fifty, one in four wanting news, as
// many people from the web site as accounts; and a staff member logged in here. The
// database is the one the tests use: SQLite, or PostgreSQL under scripts/with-postgres.sh.
struct StaffService
{
    explicit StaffService(int accounts)
    {
        if (!service.start()) {
            // A failed start leaves admin null, so problem must be checked before admin is used,
            // as pageLoads() does.
            problem = service.problem();
            return;
        }
        key = service.signIn(QStringLiteral("ops@example.com")).key;
        service.runCommand({QStringLiteral("staff"), QStringLiteral("add"), QStringLiteral("ops@example.com")}, "correct horse battery\n");
        fill(accounts);
        wl::AdminClient::Setup setup;
        setup.secrets = &secrets;
        // Both callbacks capture this, so the object must stay at its address as long as admin
        // lives; serviceWith() holds it through a unique_ptr for that.
        setup.accountKey = [this] { return std::optional<QString>(key); };
        setup.serviceAddress = [this] { return service.baseAddress(); };
        admin = std::make_unique<wl::AdminClient>(setup);
        const auto login = [&](const std::optional<QString> &code) {
            bool done = false;
            admin->login(QStringLiteral("correct horse battery"), code, false, nullptr, [&](const wl::AdminClient::Outcome &) { done = true; });
            wl::test::waitUntil([&] { return done; }, 20000);
        };
        login(std::nullopt);
        login(service.latestStaffCode(QStringLiteral("ops@example.com")));
        if (!admin->hasPass()) {
            problem = QStringLiteral("no staff login");
        }
    }

    void fill(int count)
    {
        constexpr int batchSize = 1000;
        // There is a team for every 50 accounts, but members are filed under index / 500. With
        // 10,000 accounts that makes 200 teams: t0 to t19 get 50 members each, exactly their
        // people_limit, and the other 180 stay empty.
        for (int team = 0; team < count / 50; ++team) {
            service.execSql(QStringLiteral("INSERT INTO teams (id, name, people_limit, created) VALUES ('t%1', 'Studio %1', 50, %2)")
                                .arg(team)
                                .arg(start + team * dayMs));
        }
        for (int first = 0; first < count; first += batchSize) {
            QStringList accounts, keys, computers, reports, members, people;
            for (int index = first; index < std::min(count, first + batchSize); ++index) {
                const qint64 created = start + qint64(index) * 9000000;
                // The news flag is written as a word because PostgreSQL does not take a bare 1 or
                // 0 for a boolean column, while SQLite reads TRUE and FALSE as well.
                accounts.append(QStringLiteral("('a%1', 'person%1@example.org', 'Person %1', %2, %3)")
                                    .arg(index)
                                    .arg(index % 4 == 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE"))
                                    .arg(created));
                keys.append(QStringLiteral("('k%1', 'a%1', 'h', 'Laptop', %2)").arg(index).arg(created));
                people.append(QStringLiteral("('p%1', 'person%1@example.org', 'waitlist', %2)").arg(index).arg(created));
                if (index % 3 == 0) {
                    // The index in hexadecimal, padded with zeros to 16 digits, which keeps it
                    // unique per account: 30 becomes 000000000000001e.
                    const QString mac = QStringLiteral("%1").arg(index, 16, 16, QLatin1Char('0'));
                    // The last sync lies index % 90 days after the first, which spreads the
                    // computers over 0 to 87 days: account 93 synced 3 days after signing up.
                    computers.append(QStringLiteral("('a%1', '%2', 'Desk', %3, %4)").arg(index).arg(mac).arg(created + qint64(index % 90) * dayMs).arg(created));
                    if (index % 30 == 0) {
                        // The report carries the mac of the computer added just above, so the two
                        // can be matched; its machine value is that mac four times over, 64
                        // digits.
                        reports.append(QStringLiteral("('b%1', 'Stuck', '', '2.1', 'Debian 12', '', '%2%2%2%2', '%2', '127.0.0.1', %3)")
                                           .arg(index)
                                           .arg(mac)
                                           .arg(created + dayMs));
                    }
                }
                if (index % 10 == 0) {
                    members.append(QStringLiteral("('t%1', 'a%2', 'member', %3)").arg(index / 500).arg(index).arg(created));
                }
            }
            const auto insert = [&](const char *into, const QStringList &rows) {
                // An INSERT with nothing after VALUES is a syntax error, so empty lists are passed
                // over. With 1,001 accounts the last batch would hold just account 1000, which has
                // no computer and no report.
                if (!rows.isEmpty() && !service.execSql(QLatin1String(into) + rows.join(u','))) {
                    problem = QStringLiteral("could not fill ") + QLatin1String(into);
                }
            };
            insert("INSERT INTO accounts (id, email, name, news, created) VALUES ", accounts);
            insert("INSERT INTO account_keys (selector, account_id, secret_hash, device, created) VALUES ", keys);
            insert("INSERT INTO sync_computers (account_id, mac, name, synced, first_synced) VALUES ", computers);
            insert("INSERT INTO bug_reports (id, happened, expected, version, system, reply_to, machine, mac, remote, received) VALUES ", reports);
            insert("INSERT INTO team_members (team_id, account_id, role, joined) VALUES ", members);
            insert("INSERT INTO people (id, email, kind, at) VALUES ", people);
        }
        // Refreshes the planner's statistics after the bulk fill, so that queries are planned for
        // the tables as they are now and not as they were when empty.
        service.execSql(QStringLiteral("ANALYZE"));
    }

    wl::test::ServiceProcess service;
    wl::SimSecretStore secrets;
    std::unique_ptr<wl::AdminClient> admin;
    QString key;
    QString problem;
};

StaffService &serviceWith(int accounts)
{
    // One service per size for the whole run: filling 10,000 accounts takes a while.
    static std::map<int, std::unique_ptr<StaffService>> made;
    auto &entry = made[accounts];
    // A service that failed to start or fill stays in the map too: later benchmarks of that size
    // skip with the same problem instead of trying again.
    if (!entry) {
        entry = std::make_unique<StaffService>(accounts);
    }
    return *entry;
}

// From making the page to its first rows on screen.
template<typename Page>
void pageLoads(benchmark::State &state, const std::function<bool(const Page &)> &loaded)
{
    StaffService &staff = serviceWith(int(state.range(0)));
    if (!staff.problem.isEmpty()) {
        state.SkipWithError(staff.problem.toStdString().c_str());
        return;
    }
    wl::SystemClock clock;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto page = [&] {
            // Page types differ in whether their constructor wants a clock. The choice is made at
            // compile time, and the branch not taken is never instantiated, so either kind of page
            // compiles.
            if constexpr (std::is_constructible_v<Page, wl::AdminClient *, const wl::Clock &>) {
                return std::make_unique<Page>(staff.admin.get(), clock);
            } else {
                return std::make_unique<Page>(staff.admin.get());
            }
        }();
        page->resize(900, 800);
        page->show();
        // A page that misses the limit ends the benchmark with an error, so the wait is never
        // reported as a load time.
        if (!wl::test::waitUntil([&] { return loaded(*page); }, 60000)) {
            state.SkipWithError("the page did not load");
            return;
        }
        QCoreApplication::processEvents();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["accounts"] = double(state.range(0));
}

void BM_MacsPage(benchmark::State &state)
{
    pageLoads<wl::AdminMacs>(state, [](const wl::AdminMacs &page) { return page.installs().has_value(); });
}
// UseManualTime() makes the reported figure the one pageLoads() sets, and the fixed five
// iterations keep the number of page loads the same at both sizes.
BENCHMARK(BM_MacsPage)->Arg(1000)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_GrowthPage(benchmark::State &state)
{
    // This page counts as loaded only when both lists have arrived, in whichever order they come.
    pageLoads<wl::AdminGrowth>(state, [](const wl::AdminGrowth &page) { return page.waitlist().has_value() && page.people().has_value(); });
}
BENCHMARK(BM_GrowthPage)->Arg(1000)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HomePage(benchmark::State &state)
{
    pageLoads<wl::AdminHome>(state, [](const wl::AdminHome &page) { return page.loadEnded(); });
}
BENCHMARK(BM_HomePage)->Arg(1000)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
