/*
 * Measures a running service over HTTP with Google Benchmark, on a small set-up and on a large
 * PostgreSQL one. BM_ServiceMe starts its own service and loads it directly; the BM_Scale
 * benchmarks share one lazily built ScaleSetUp with a filled database, three processes and a
 * balancer. The load benchmarks open their connections, make an untimed warm-up run, then hand
 * each LoadDriver run to noteRun, which reports its seconds as the iteration's time and the rest
 * as counters. The page-by-page and sign-in benchmarks time their own calls on the set-up's first
 * process instead.
 */
#include "LoadDriver.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include "auth/BearerKeys.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonArray>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Requests in one timed run. When all are answered, the slowest one percent is 200 samples, so the
// 99th percentile does not hang on a few outliers.
constexpr int requestCount = 20000;

// One POST with a JSON body and the key, as the program sends it.
QByteArray postRequest(const QString &host, quint16 port, const QByteArray &path, const QString &key, const QJsonObject &body)
{
    // Made before the head, because Content-Length needs its size. toJson gives UTF-8, so size()
    // counts bytes, as HTTP wants, and not characters.
    const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    // No Connection header is sent: HTTP/1.1 keeps the connection open by default, which
    // LoadDriver needs to send again on the same socket. The path comes without its leading slash,
    // and host and key must fit Latin-1.
    return "POST /" + path + " HTTP/1.1\r\nHost: " + host.toLatin1() + ':' + QByteArray::number(port)
        + "\r\nContent-Type: application/json\r\nAuthorization: Bearer " + key.toLatin1()
        + "\r\nContent-Length: " + QByteArray::number(json.size()) + "\r\n\r\n" + json;
}

// The driver's threads: like wrk -t4, enough that the client is not what is measured.
constexpr int clientThreads = 4;

// Gives -1 when the system yields no sample, so a negative load_1min means unknown and not an idle
// machine.
double loadAverage()
{
    double load[1] = {0};
    return getloadavg(load, 1) == 1 ? load[0] : -1;
}

// Repetitions are summed up as the fastest, median and slowest run, not as a mean.
benchmark::internal::Benchmark *summedUp(benchmark::internal::Benchmark *benchmark)
{
    // Both functions get one value per repetition and join the library's own statistics, the
    // median among them. They work on the plain number: "min" is the fastest run for a time but
    // the slowest for requests_per_second. Only the aggregates are displayed, not each repetition.
    return benchmark
        ->ComputeStatistics("min", [](const std::vector<double> &values) { return *std::min_element(values.begin(), values.end()); })
        ->ComputeStatistics("max", [](const std::vector<double> &values) { return *std::max_element(values.begin(), values.end()); })
        ->DisplayAggregatesOnly(true);
}

// Call it once per iteration, in a benchmark registered with UseManualTime. Counters are assigned
// and not added up, so with several iterations the last run's figures remain, while the iteration
// times are accumulated by the library.
void noteRun(benchmark::State &state, const LoadDriver::Run &run)
{
    state.SetIterationTime(run.seconds);
    // Counts the latencies recorded and not the requests asked for: 20,000 latencies in 2.5
    // seconds give 8,000 per second.
    state.counters["requests_per_second"] = double(run.latencies.size()) / run.seconds;
    state.counters["p50_ms"] = percentileMilliseconds(run.latencies, 0.50);
    state.counters["p99_ms"] = percentileMilliseconds(run.latencies, 0.99);
    // Up to the answer's receipt by the client's kernel: the client's own wait left out.
    if (!run.arrivals.empty()) {
        state.counters["p50_received_ms"] = percentileMilliseconds(run.arrivals, 0.50);
        state.counters["p99_received_ms"] = percentileMilliseconds(run.arrivals, 0.99);
    }
    state.counters["failures"] = run.failures;
    // The machine may be shared: its load stands beside each figure.
    state.counters["load_1min"] = loadAverage();
}

// 10,000 "me" requests over 50 or 500 loopback connections against the service on SQLite
// (on PostgreSQL under scripts/with-postgres.sh), served by the given number of processes.
void BM_ServiceMe(benchmark::State &state)
{
    // Started anew for each repetition. It is declared before the client, so the client's
    // connections are gone before the service is destroyed.
    wl::test::ServiceProcess service;
    if (!service.start({QStringLiteral("--workers"), QString::number(state.range(0))})) {
        state.SkipWithError(service.problem().toStdString().c_str());
        return;
    }
    // Connections made before a worker listens all go to the others.
    wl::test::waitUntil([&] { return service.logCount(QStringLiteral(": Serving http")) == state.range(0) - 1; });
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    const QByteArray me = postRequest(service.host(), quint16(service.baseAddress().port()), "api/account", ann.key,
                                      {{QStringLiteral("action"), QStringLiteral("me")}});
    LoadDriver client(service.host(), quint16(service.baseAddress().port()), int(state.range(1)), clientThreads, [&](int) { return me; });
    if (!client.problem().isEmpty()) {
        state.SkipWithError(client.problem().toStdString().c_str());
        return;
    }
    client.run(2000); // warm the connections, the statements and the page cache

    for (auto _ : state) {
        noteRun(state, client.run(requestCount));
    }
}
// The first argument is read as range(0), the second as range(1). One iteration in each of five
// repetitions gives every run fresh processes and a figure of its own for the statistics.
BENCHMARK(BM_ServiceMe)
    ->ArgNames({"processes", "connections"})
    ->Args({1, 50})
    ->Args({4, 50})
    ->Args({1, 500})
    ->Args({4, 500})
    ->Iterations(1)->Repetitions(5)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Apply([](benchmark::internal::Benchmark *benchmark) { summedUp(benchmark); });

// A small round-robin in front of several service processes, as a load balancer
// would be: each connection goes to the next process in turn. It runs on a thread of
// its own, so the load client's thread is not also the balancer's.
class RoundRobin : public QObject
{
public:
    // The list must not be empty, since its size is the divisor when a backend is picked.
    RoundRobin(QList<quint16> backends)
        : m_backends(std::move(backends))
    {
        // The order matters: the object moves first, so that the queued call runs on the new
        // thread, and the thread must be running or the blocking call would never return. Once it
        // returns, the server listens and port() is set.
        moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(this, [this] { listen(); }, Qt::BlockingQueuedConnection);
    }
    ~RoundRobin() override
    {
        // The server lives on the balancer's thread and has to be deleted there, while that
        // thread's event loop still runs. The accepted clients are its children and each upstream
        // is a child of its client, so they go with it. The thread must have ended before m_thread
        // is destroyed.
        QMetaObject::invokeMethod(this, [this] { delete m_server; }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }

    // Can be read from another thread without a lock: the port is written once, before the
    // constructor returns.
    quint16 port() const { return m_port; }

private:
    void listen()
    {
        // Created here and not in the constructor, so that it and the sockets it accepts belong to
        // the balancer's thread.
        m_server = new QTcpServer;
        // Port 0 lets the system choose a free port, which is known only after listening.
        m_server->listen(QHostAddress::LocalHost, 0);
        m_port = m_server->serverPort();
        QObject::connect(m_server, &QTcpServer::pendingConnectionAvailable, m_server, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *client = m_server->nextPendingConnection()) {
                // As the client's child, the upstream is deleted with it, so neither is left
                // holding a pointer to the other.
                auto *upstream = new QTcpSocket(client);
                // With three backends, connections 0, 1, 2, 3 go to backends 0, 1, 2, 0, and 50
                // connections split 17, 17 and 16. The count runs on from one benchmark to the
                // next, and only this thread touches it.
                upstream->connectToHost(QHostAddress::LocalHost, m_backends.at(m_next++ % m_backends.size()));
                // What the client sends while the upstream is still connecting waits in the
                // upstream's write buffer.
                QObject::connect(client, &QTcpSocket::readyRead, upstream, [client, upstream] { upstream->write(client->readAll()); });
                QObject::connect(upstream, &QTcpSocket::readyRead, client, [client, upstream] { client->write(upstream->readAll()); });
                QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
                // disconnectFromHost first writes out what is still buffered, so the end of an
                // answer is not cut off. The client's own disconnected signal then deletes the
                // pair.
                QObject::connect(upstream, &QTcpSocket::disconnected, client, &QTcpSocket::disconnectFromHost);
            }
        });
    }

    QList<quint16> m_backends;
    QThread m_thread;
    QTcpServer *m_server = nullptr;
    quint16 m_port = 0;
    qsizetype m_next = 0;
};

// An unset variable, text that is not a number, zero and negative values all give the fallback.
int environmentNumber(const char *name, int fallback)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Many accounts on PostgreSQL (the numbers from WORKLARK_BENCH_ACCOUNTS, default 20,000,
// and WORKLARK_BENCH_RECORDS, records per account, default 50; at least 2 accounts), one
// account with five years of sessions (156,480 records), keys for the first 1,000 accounts, and three
// service processes on the database behind the round-robin.
struct ScaleSetUp
{
    static constexpr int keyedAccounts = 1000;
    static constexpr int fiveYears = 156480;

    // Two accounts are the least that work: account 0 holds the five years, and the load
    // benchmarks pick among the other keys modulo their number, which would be zero with one
    // account. On failure the constructor returns early with problem set, and the balancer stays
    // null.
    ScaleSetUp()
        : accounts(std::max(2, environmentNumber("WORKLARK_BENCH_ACCOUNTS", 20000)))
        , records(environmentNumber("WORKLARK_BENCH_RECORDS", 50))
    {
        if (!first.usesPostgres()) {
            problem = QStringLiteral("runs on PostgreSQL only (scripts/with-postgres.sh)");
            return;
        }
        if (!first.start()) {
            problem = first.problem();
            return;
        }
        // An SQL expression, not a finished value: r is the row number of the statement it is put
        // into, so each record gets its own id. It must not contain a percent sign followed by a
        // digit, which the later arg() calls would replace.
        const QString data = QStringLiteral("'{\"id\":\"' || r || '\",\"projectID\":\"00000000-0000-0000-0000-000000000001\","
                                            "\"start\":\"2024-01-01T09:00:00Z\",\"end\":\"2024-01-01T10:00:00Z\","
                                            "\"bundleID\":\"com.example.editor\",\"appName\":\"Editor\"}'");
        // Sequence numbers start at 1 in each account and last_seq is set to the highest, which
        // BM_ScaleSyncPass relies on. With the defaults this makes 19,999 × 50 + 156,480 =
        // 1,156,430 records.
        const QStringList fill {
            QStringLiteral("INSERT INTO accounts (id, email, created) SELECT 'a' || i, 'p' || i || '@example.org', i FROM generate_series(0, %1) i")
                .arg(accounts - 1),
            QStringLiteral("INSERT INTO sync_records (account_id, record_key, modified, deleted, data, seq)"
                           " SELECT 'a' || a, 'session:' || r, r, FALSE, %1, r FROM generate_series(1, %2) a, generate_series(1, %3) r")
                .arg(data)
                .arg(accounts - 1)
                .arg(records),
            QStringLiteral("INSERT INTO sync_records (account_id, record_key, modified, deleted, data, seq)"
                           " SELECT 'a0', 'session:' || r, r, FALSE, %1, r FROM generate_series(1, %2) r")
                .arg(data)
                .arg(fiveYears),
            QStringLiteral("INSERT INTO sync_cursors (account_id, last_seq) SELECT 'a' || i, CASE WHEN i = 0 THEN %1 ELSE %2 END"
                           " FROM generate_series(0, %3) i")
                .arg(fiveYears)
                .arg(records)
                .arg(accounts - 1),
        };
        QElapsedTimer filling;
        filling.start();
        for (const QString &statement : fill) {
            if (!first.execSql(statement)) {
                problem = QStringLiteral("could not fill the database");
                return;
            }
        }
        // The plain key stays in memory for the requests, and the table gets its selector and
        // hash. With fewer accounts than keyedAccounts, each account gets a key.
        QStringList rows;
        for (int index = 0; index < std::min(keyedAccounts, accounts); ++index) {
            const wls::BearerKeys::Issued key = wls::BearerKeys::issue();
            keys.append(key.key);
            rows.append(QStringLiteral("('%1', 'a%2', '%3', 'Bench', 0)").arg(key.selector).arg(index).arg(key.secretHash));
        }
        first.execSql(QStringLiteral("INSERT INTO account_keys (selector, account_id, secret_hash, device, created) VALUES ") + rows.join(u','));
        // Refreshes the planner's statistics after the bulk insert; otherwise queries could be
        // planned as if the tables were still small.
        first.execSql(QStringLiteral("ANALYZE"));
        fillSeconds = double(filling.nsecsElapsed()) / 1e9;
        // Started only after the filling, whose time is already taken, so fill_s does not include
        // their start.
        for (auto &replica : replicas) {
            replica = std::make_unique<wl::test::ServiceProcess>(&first);
            if (!replica->start()) {
                problem = replica->problem();
                return;
            }
        }
        balancer = std::make_unique<RoundRobin>(QList<quint16> {quint16(first.baseAddress().port()), quint16(replicas[0]->baseAddress().port()),
                                                                quint16(replicas[1]->baseAddress().port())});
    }

    int accounts;
    int records;
    double fillSeconds = 0;
    wl::test::ServiceProcess first;
    // Each is given a pointer to first. Members are destroyed in reverse order, so the balancer
    // goes first, then the replicas, then the process they were given.
    std::array<std::unique_ptr<wl::test::ServiceProcess>, 2> replicas;
    std::unique_ptr<RoundRobin> balancer;
    // The index is the account's number: keys.at(0) belongs to the five-year account a0.
    QStringList keys;
    QString problem;
};

// The set-up, made once for the run; none (the benchmark skipped) when it failed.
ScaleSetUp *scaleOrSkip(benchmark::State &state)
{
    // Built on the first call, so a run that filters out the scale benchmarks does not fill the
    // database. A failed set-up is not tried again; each later scale benchmark is skipped with the
    // same message.
    static ScaleSetUp made;
    if (!made.problem.isEmpty()) {
        state.SkipWithError(made.problem.toStdString().c_str());
        return nullptr;
    }
    return &made;
}

void scaleLoad(benchmark::State &state, const std::function<QByteArray(const ScaleSetUp &, int connection)> &request)
{
    ScaleSetUp *found = scaleOrSkip(state);
    if (!found) {
        return;
    }
    ScaleSetUp &setUp = *found;
    const int connections = int(state.range(0));
    LoadDriver client(QStringLiteral("127.0.0.1"), setUp.balancer->port(), connections, clientThreads,
                      [&](int connection) { return request(setUp, connection); });
    if (!client.problem().isEmpty()) {
        state.SkipWithError(client.problem().toStdString().c_str());
        return;
    }
    // The warm-up grows with the connections, about ten requests for each: 500 for 50 connections,
    // 5,000 for 500.
    client.run(connections * 10);
    for (auto _ : state) {
        noteRun(state, client.run(requestCount));
    }
    state.counters["accounts"] = setUp.accounts;
    // Converted to double before multiplying, so large settings do not overflow int.
    state.counters["records"] = double(setUp.accounts - 1) * setUp.records + ScaleSetUp::fiveYears;
    state.counters["fill_s"] = setUp.fillSeconds;
}

// The account request, each connection with another account's key.
void BM_ScaleMe(benchmark::State &state)
{
    scaleLoad(state, [](const ScaleSetUp &setUp, int connection) {
        // Key 0, the five-year account, is left out. With 1,000 keys, connection 0 takes key 1,
        // connection 998 takes key 999 and connection 999 starts again at key 1, so up to 999
        // connections each have their own account.
        return postRequest(QStringLiteral("127.0.0.1"), setUp.balancer->port(), "api/account", setUp.keys.at(1 + connection % (setUp.keys.size() - 1)),
                           {{QStringLiteral("action"), QStringLiteral("me")}});
    });
}
BENCHMARK(BM_ScaleMe)->Arg(50)->Arg(500)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A sync pass with nothing changed: the computer's cursor is at the account's newest record.
void BM_ScaleSyncPass(benchmark::State &state)
{
    scaleLoad(state, [](const ScaleSetUp &setUp, int connection) {
        // Each connection names its own computer. Its since equals the last sequence number filled
        // in for these accounts, so no record lies beyond it.
        return postRequest(QStringLiteral("127.0.0.1"), setUp.balancer->port(), "api/sync", setUp.keys.at(1 + connection % (setUp.keys.size() - 1)),
                           {{QStringLiteral("mac"), QStringLiteral("m%1").arg(connection)},
                            {QStringLiteral("name"), QStringLiteral("Desk")},
                            {QStringLiteral("since"), setUp.records},
                            {QStringLiteral("records"), QJsonArray()}});
    });
}
BENCHMARK(BM_ScaleSyncPass)->Arg(50)->Arg(500)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// A new computer receives the five-year account from nothing, page by page.
void BM_ScaleNewComputerReceivesFiveYears(benchmark::State &state)
{
    ScaleSetUp *found = scaleOrSkip(state);
    if (!found) {
        return;
    }
    ScaleSetUp &setUp = *found;
    // Declared outside the loop and reset in each iteration, so the counters show the last
    // complete pass and not a sum.
    qint64 received = 0;
    int pages = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        received = 0;
        pages = 0;
        qint64 since = 0;
        // The time in the name makes each iteration a computer of its own.
        const QString mac = QStringLiteral("new-%1").arg(QDateTime::currentMSecsSinceEpoch());
        // Each answer's cursor becomes the next request's since, until the service says there is
        // no more. An answer without "more" also ends the loop, because a missing value reads as
        // false.
        for (bool more = true; more;) {
            const auto answer = setUp.first.post(QStringLiteral("api/sync"),
                                                 {{QStringLiteral("mac"), mac}, {QStringLiteral("name"), QStringLiteral("New")},
                                                  {QStringLiteral("since"), since}, {QStringLiteral("records"), QJsonArray()}},
                                                 setUp.keys.at(0));
            // The body is optional and must be checked before it is read below. SkipWithError does
            // not leave the function by itself, hence the return.
            if (!answer.body || answer.status != 200) {
                state.SkipWithError(("a sync page failed: " + answer.statusText()).c_str());
                return;
            }
            received += answer.body->value(QLatin1String("records")).toArray().size();
            since = qint64(answer.body->value(QLatin1String("cursor")).toDouble());
            more = answer.body->value(QLatin1String("more")).toBool();
            ++pages;
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["records"] = double(received);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_ScaleNewComputerReceivesFiveYears)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Signing in with a mailed code through the round-robin's processes (code, mail, verify).
void BM_ScaleSignIn(benchmark::State &state)
{
    ScaleSetUp *found = scaleOrSkip(state);
    if (!found) {
        return;
    }
    ScaleSetUp &setUp = *found;
    int index = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        // The index moves on with each iteration, so the five sign-ins use p2000 to p2004, beyond
        // the accounts that were given keys.
        const auto signedIn = setUp.first.signIn(QStringLiteral("p%1@example.org").arg(2000 + index++));
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
        if (signedIn.key.isEmpty()) {
            state.SkipWithError("no sign-in");
            return;
        }
    }
}
BENCHMARK(BM_ScaleSignIn)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    wl::test::isolateUserFolders();
    // Must exist before the benchmarks run, since their sockets, timers and queued calls need Qt's
    // event handling. Initialize then takes the library's own flags out of argc and argv. A
    // skipped benchmark still ends with exit code 0, so failures show only in the output.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
