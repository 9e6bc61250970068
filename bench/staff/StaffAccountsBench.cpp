/*
 * Times the staff accounts list from two sides, over 10,000 generated accounts each. Two
 * benchmarks run the accounts action inside this process on an SQLite file and stop at the compact
 * JSON; they share the one database that data() builds. The third starts a service process, fills
 * it by SQL, logs a staff member in and times the accounts page from its construction until its
 * rows are there. main() prepares the Qt application which that page needs before it runs the
 * benchmarks.
 */
#include "ServiceProcess.h"
#include "TestSupport.h"

#include "api/admin/StaffAction.h"
#include "mail/MailQueue.h"
#include "platform/sim/SimServices.h"
#include "staff/AdminAccounts.h"
#include "staff/AdminClient.h"
#include "storage/Database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int accountCount = 10000;
constexpr qint64 start = 1700000000000;
constexpr qint64 dayMs = 24 * 3600 * 1000;

// A service database of 10,000 accounts as a few years of sign-ups leave it: every
// account signed in on one or two computers, a third syncing, one in ten in a team.
struct AccountsDatabase
{
    AccountsDatabase()
    {
        QString error;
        database = std::make_unique<wls::Database>(*wls::DatabaseTarget::parse(folder.filePath(QStringLiteral("service.sqlite")), &error));
        if (!database->open(&error)) {
            qFatal("%s", qPrintable(error));
        }
        // One transaction holds all the rows, about 29,500 inserts; outside of one, SQLite would
        // commit after each statement and the fill would take far longer.
        database->transaction([&] {
            for (int team = 0; team < accountCount / 50; ++team) {
                database->exec("INSERT INTO teams (id, name, created) VALUES (?, ?, ?)",
                               {QStringLiteral("t%1").arg(team), QStringLiteral("Studio %1").arg(team), start + team * dayMs});
            }
            for (int index = 0; index < accountCount; ++index) {
                const QString id = QStringLiteral("a%1").arg(index);
                // One sign-up every 2.5 hours, so account 9999 falls about 1,041 days after start.
                // The cast keeps the product in 64 bits: 9999 * 9,000,000 does not fit an int.
                const qint64 created = start + qint64(index) * 9000000;
                database->exec("INSERT INTO accounts (id, email, name, apple, news, created) VALUES (?, ?, ?, ?, ?, ?)",
                               {id, QStringLiteral("person%1@example.org").arg(index), QStringLiteral("Person %1").arg(index),
                                index % 3 == 0, index % 4 == 0, created});
                database->exec("INSERT INTO account_keys (selector, account_id, secret_hash, device, created) VALUES (?, ?, 'h', 'Laptop', ?)",
                               {QStringLiteral("k%1").arg(index), id, created});
                if (index % 2 == 0) {
                    database->exec("INSERT INTO account_keys (selector, account_id, secret_hash, device, created) VALUES (?, ?, 'h', 'Desk', ?)",
                                   {QStringLiteral("d%1").arg(index), id, created + dayMs});
                }
                if (index % 3 == 0) {
                    database->exec("INSERT INTO sync_computers (account_id, mac, name, synced, first_synced) VALUES (?, ?, 'Desk', ?, ?)",
                                   {id, QStringLiteral("m%1").arg(index), created + 30 * dayMs, created});
                }
                // Every tenth account joins the team of its block of 50, which gives each of the
                // 200 teams five members: 0, 10, 20, 30 and 40 go to t0, and 9990 goes to t199.
                if (index % 10 == 0) {
                    database->exec("INSERT INTO team_members (team_id, account_id, role, joined) VALUES (?, ?, 'member', ?)",
                                   {QStringLiteral("t%1").arg(index / 50), id, created});
                }
            }
        });
    }

    // The answer's body as it goes over the wire.
    QByteArray answer(const QString &search)
    {
        wls::MailQueue queue(*database, mailer);
        // The time handed over is fixed at 4,000 days after start, later than any row (the last
        // sync is near day 1,071), so the answer does not depend on the day of the run.
        wls::StaffContext context {*database, queue, start + 4000 * dayMs, QString()};
        const QJsonObject body {{QStringLiteral("action"), QStringLiteral("accounts")}, {QStringLiteral("search"), search}};
        const wls::ApiReply reply = database->transaction(
            [&] { return wls::runStaffAction(*wls::findStaffAction(QStringLiteral("accounts")), context, body); });
        return QJsonDocument(reply.body).toJson(QJsonDocument::Compact);
    }

    // The order of these members matters: the mailer takes its path from folder, which must exist
    // by then, and the database is destroyed first, before folder removes the files under it.
    QTemporaryDir folder;
    wls::Mailer mailer {wls::Mailer::Settings {{}, folder.filePath(QStringLiteral("outbox")), {}}};
    std::unique_ptr<wls::Database> database;
};

AccountsDatabase &data()
{
    // Built on the first call and kept for the run. Google Benchmark may call a benchmark function
    // several times to settle its iteration count, and the fill is paid once, before the timed
    // loop.
    static AccountsDatabase made;
    return made;
}

void serviceAnswersAccounts(benchmark::State &state, const QString &search)
{
    AccountsDatabase &database = data();
    qsizetype bytes = 0;
    for (auto _ : state) {
        bytes = database.answer(search).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["answer_kB"] = double(bytes) / 1024.0;
}

void BM_ServiceAnswersAllAccounts(benchmark::State &state)
{
    serviceAnswersAccounts(state, QString());
}
BENCHMARK(BM_ServiceAnswersAllAccounts)->Unit(benchmark::kMillisecond);

void BM_ServiceAnswersAccountSearch(benchmark::State &state)
{
    // As the start of an email this fits 111 of the 10,000 accounts: person12, person120 to
    // person129 and person1200 to person1299.
    serviceAnswersAccounts(state, QStringLiteral("person12"));
}
BENCHMARK(BM_ServiceAnswersAccountSearch)->Unit(benchmark::kMillisecond);

// The same 10,000 accounts in a running service, and a staff member logged in on
// this computer: from making the accounts page to its rows on screen.
void BM_AccountsPageLoadsFromTheService(benchmark::State &state)
{
    wl::test::ServiceProcess service;
    if (!service.start()) {
        state.SkipWithError(service.problem().toStdString().c_str());
        return;
    }
    const QString key = service.signIn(QStringLiteral("ops@example.com")).key;
    service.runCommand({QStringLiteral("staff"), QStringLiteral("add"), QStringLiteral("ops@example.com")}, "correct horse battery\n");
    // Ten rounds of 1,000 accounts, with one INSERT per table and round instead of one per row.
    // These accounts are plainer than those in AccountsDatabase: a single key, no team, and both
    // sync times equal to created.
    for (int batch = 0; batch < accountCount / 1000; ++batch) {
        QStringList accounts;
        QStringList keys;
        QStringList computers;
        for (int index = batch * 1000; index < (batch + 1) * 1000; ++index) {
            const qint64 created = start + qint64(index) * 9000000;
            accounts.append(QStringLiteral("('a%1', 'person%1@example.org', 'Person %1', %2)").arg(index).arg(created));
            keys.append(QStringLiteral("('k%1', 'a%1', 'h', 'Laptop', %2)").arg(index).arg(created));
            if (index % 3 == 0) {
                computers.append(QStringLiteral("('a%1', 'm%1', 'Desk', %2, %2)").arg(index).arg(created));
            }
        }
        service.execSql(QStringLiteral("INSERT INTO accounts (id, email, name, created) VALUES ") + accounts.join(u','));
        service.execSql(QStringLiteral("INSERT INTO account_keys (selector, account_id, secret_hash, device, created) VALUES ") + keys.join(u','));
        service.execSql(QStringLiteral("INSERT INTO sync_computers (account_id, mac, name, synced, first_synced) VALUES ") + computers.join(u','));
    }
    wl::SimSecretStore secrets;
    wl::AdminClient::Setup setup;
    setup.secrets = &secrets;
    setup.accountKey = [&] { return std::optional<QString>(key); };
    setup.serviceAddress = [&] { return service.baseAddress(); };
    wl::AdminClient admin(setup);
    // Makes the callback-style login a blocking call: the callback sets done and waitUntil()
    // watches it. The outcome is not looked at here; hasPass() decides after both calls.
    const auto login = [&](const std::optional<QString> &code) {
        bool done = false;
        admin.login(QStringLiteral("correct horse battery"), code, false, nullptr, [&](const wl::AdminClient::Outcome &) { done = true; });
        wl::test::waitUntil([&] { return done; }, 20000);
    };
    login(std::nullopt);
    // Second half of the login: the code is read only after the call without one has returned.
    login(service.latestStaffCode(QStringLiteral("ops@example.com")));
    if (!admin.hasPass()) {
        state.SkipWithError("no staff login");
        return;
    }
    qsizetype rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // Constructed inside the timed span but destroyed after SetIterationTime(), so tearing the
        // page down does not count.
        wl::AdminAccounts page(&admin);
        page.resize(900, 800);
        page.show();
        wl::test::waitUntil([&] { return page.accounts().has_value(); }, 20000);
        // Handles the events still queued once the data has arrived, such as repaints, so that
        // they fall within the measured time.
        QCoreApplication::processEvents();
        rows = page.accounts()->size();
        // SetIterationTime() takes seconds: 250,000,000 ns become 0.25 and are reported as 250 ms.
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_AccountsPageLoadsFromTheService)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    wl::test::isolateUserFolders();
    // QApplication picks its platform plugin while it is constructed, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
