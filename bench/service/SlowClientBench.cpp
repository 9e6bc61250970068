/*
 * Measures how one service process answers ordinary requests while 2,000 connections hold request
 * heads that never end. Everything on the client's side runs on one event loop: SlowConnection and
 * NormalRequest act on socket signals, while timers feed the slow connections, start the normal
 * requests and sample how many slow ones are held. Normal requests report into counters owned by
 * the benchmark, which become its results after 30 seconds and a wait for the last answers. The
 * service must be started between two changes of the open-file limit, because it inherits the
 * limit in force at that moment.
 */
#include "RawHttp.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpSocket>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include <sys/resource.h>

namespace {

// Over 40 addresses this makes 50 connections on each.
constexpr int attackConnections = 2000;
// Spread over this many loopback addresses, so that each stays under the bound per address
// (as an attacker with many addresses would).
constexpr int attackAddresses = 40;
// Includes the 3 seconds before normal requests begin, so they run for about 27 seconds, at most
// some 540 of them.
constexpr int attackSeconds = 30;
constexpr int normalEveryMilliseconds = 50;
constexpr int normalPatienceMilliseconds = 10000;

// One slow connection as slowloris makes it: a request head that never ends, a header
// line every few seconds; when the service closes it, it connects again.
class SlowConnection
{
public:
    // The handlers capture this, so the object must stay where it was made; the benchmark holds
    // each one through a unique_ptr.
    SlowConnection(const QUrl &base, const QHostAddress &source)
        : m_base(base)
        , m_source(source)
    {
        QObject::connect(&m_socket, &QTcpSocket::connected, &m_socket, [this] { m_socket.write("GET /api/team HTTP/1.1\r\nHost: x\r\n"); });
        // Whatever the service sends is read and dropped, so it does not pile up in the socket's
        // buffer.
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this] { m_socket.readAll(); });
        QObject::connect(&m_socket, &QTcpSocket::disconnected, &m_socket, [this] { QTimer::singleShot(100, &m_socket, [this] { open(); }); });
        // A connect that fails emits no disconnected signal, so the retry is set here too. If both
        // signals come for one closing, the state check in open() drops the second retry.
        QObject::connect(&m_socket, &QTcpSocket::errorOccurred, &m_socket, [this] {
            if (m_socket.state() == QAbstractSocket::UnconnectedState) {
                QTimer::singleShot(100, &m_socket, [this] { open(); });
            }
        });
        open();
    }

    void open()
    {
        if (m_socket.state() != QAbstractSocket::UnconnectedState) {
            return;
        }
        // Fixes the source address before connecting, and has to be repeated because a closed
        // socket loses its binding.
        m_socket.bind(m_source);
        m_socket.connectToHost(m_base.host(), quint16(m_base.port()));
        // Counts attempts, including failed ones. Since each connection starts with one, anything
        // above 2,000 in slow_connects is a reconnect.
        ++m_connects;
    }

    // Sends a whole header line but not the empty line that would end the head, so the service
    // goes on waiting for the rest.
    void trickle()
    {
        if (m_socket.state() == QAbstractSocket::ConnectedState) {
            m_socket.write("X-Slow: 1\r\n");
        }
    }

    // This is the client's view: the kernel completes a handshake before the service accepts it,
    // so a connection still in the listen queue counts as well.
    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    int connects() const { return m_connects; }

private:
    QUrl m_base;
    QHostAddress m_source;
    QTcpSocket m_socket;
    int m_connects = 0;
};

// One normal request on a new connection, as a program that starts a sync opens one.
class NormalRequest
{
public:
    // The clock starts before connecting, so a latency includes the wait for the connection. The
    // vector and counters are held by reference and must outlive the request.
    NormalRequest(const QUrl &base, const QByteArray &request, std::vector<qint64> &latencies, int &answered, int &busy, int &unanswered)
    {
        m_timer.start();
        QObject::connect(&m_socket, &QTcpSocket::connected, &m_socket, [this, request] { m_socket.write(request); });
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this, &latencies, &answered, &busy] {
            m_answer += m_socket.readAll();
            // The answer counts once its head is complete, however many reads that takes; the body
            // is not waited for.
            if (m_done || !m_answer.contains("\r\n\r\n")) {
                return;
            }
            m_done = true;
            // Stored in microseconds, for 503 answers as well as for the others.
            latencies.push_back(m_timer.nsecsElapsed() / 1000);
            (wl::test::rawStatus(m_answer) == 503 ? busy : answered) += 1;
            m_socket.abort();
        });
        // A refused or dropped connection has no handler of its own; it also ends here, as
        // unanswered and without a latency.
        QTimer::singleShot(normalPatienceMilliseconds, &m_socket, [this, &unanswered] {
            if (!m_done) {
                m_done = true;
                ++unanswered;
                m_socket.abort();
            }
        });
        m_socket.connectToHost(base.host(), quint16(base.port()));
    }
    bool done() const { return m_done; }

private:
    QTcpSocket m_socket;
    QElapsedTimer m_timer;
    QByteArray m_answer;
    bool m_done = false;
};

double percentile(std::vector<qint64> values, double fraction)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return double(values[std::min(values.size() - 1, size_t(double(values.size()) * fraction))]) / 1000.0;
}

// 2,000 slowloris connections against one service process on loopback, while a normal
// request on a new connection goes every 50 ms from another address. The argument is
// the open-file limit the service runs with: the usual 1,024, or the raised one of the
// systemd unit (as far as this machine's hard limit allows).
void BM_ServiceUnderSlowClients(benchmark::State &state)
{
    rlimit own {};
    ::getrlimit(RLIMIT_NOFILE, &own);
    // Only the soft limit changes. A lowered hard limit could not be raised again without
    // privileges, and the client needs it for its own sockets afterwards.
    rlimit forService = own;
    forService.rlim_cur = std::min<rlim_t>(rlim_t(state.range(0)), own.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &forService);
    wl::test::ServiceProcess service;
    const bool started = service.start({QStringLiteral("--workers"), QStringLiteral("1")});
    // The attack itself needs more files than the service is given.
    rlimit forAttack = own;
    forAttack.rlim_cur = own.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &forAttack);
    if (!started) {
        state.SkipWithError(service.problem().toStdString().c_str());
        return;
    }
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    const QByteArray me = wl::test::rawPost(service.baseAddress(), QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("me")}}, ann.key);

    for (auto _ : state) {
        std::vector<std::unique_ptr<SlowConnection>> slow;
        for (int n = 0; n < attackConnections; ++n) {
            slow.push_back(std::make_unique<SlowConnection>(
                service.baseAddress(), QHostAddress(QStringLiteral("127.0.1.%1").arg(1 + n % attackAddresses))));
        }
        // Declared after the connections it walks over, so it is destroyed before them.
        QTimer trickle;
        QObject::connect(&trickle, &QTimer::timeout, [&] {
            for (auto &connection : slow) {
                connection->trickle();
            }
        });
        trickle.start(2000);

        std::vector<qint64> latencies;
        int answered = 0;
        int busy = 0;
        int unanswered = 0;
        std::vector<std::unique_ptr<NormalRequest>> normal;
        std::vector<int> held;
        QElapsedTimer wall;
        wall.start();
        QTimer next;
        QObject::connect(&next, &QTimer::timeout, [&] {
            normal.push_back(std::make_unique<NormalRequest>(service.baseAddress(), me, latencies, answered, busy, unanswered));
        });
        // Normal requests start once the attack is in place.
        QTimer::singleShot(3000, &next, [&] { next.start(normalEveryMilliseconds); });
        QTimer sample;
        // The first samples fall in the time when the connections are still being made, so
        // slow_held_min can reflect the build-up.
        QObject::connect(&sample, &QTimer::timeout, [&] {
            held.push_back(int(std::count_if(slow.begin(), slow.end(), [](const auto &connection) { return connection->connected(); })));
        });
        sample.start(1000);
        QEventLoop loop;
        QTimer::singleShot(attackSeconds * 1000, &loop, &QEventLoop::quit);
        loop.exec();
        next.stop();
        // No new requests start by now. The wait of 15 seconds is longer than a request's patience
        // of 10, so the last ones can still be answered or given up before the counters are read.
        wl::test::waitUntil([&] { return std::all_of(normal.begin(), normal.end(), [](const auto &request) { return request->done(); }); },
                            normalPatienceMilliseconds + 5000);
        // Mostly the fixed 30 seconds plus that wait, so this time is no measure of speed; the
        // counters carry the result.
        state.SetIterationTime(double(wall.nsecsElapsed()) / 1e9);

        int connects = 0;
        for (const auto &connection : slow) {
            connects += connection->connects();
        }
        std::sort(held.begin(), held.end());
        state.counters["slow_held_min"] = held.empty() ? 0 : held.front();
        state.counters["slow_held_median"] = held.empty() ? 0 : held[held.size() / 2];
        state.counters["slow_connects"] = connects;
        state.counters["normal_sent"] = double(normal.size());
        state.counters["normal_answered"] = answered;
        state.counters["normal_503"] = busy;
        state.counters["normal_unanswered"] = unanswered;
        state.counters["normal_p50_ms"] = percentile(latencies, 0.50);
        state.counters["normal_p99_ms"] = percentile(latencies, 0.99);
        state.counters["normal_max_ms"] = percentile(latencies, 1.0);
        // The limit after capping: an argument of 65536 shows as the machine's hard limit where
        // that is lower.
        state.counters["file_limit"] = double(forService.rlim_cur);
    }
}
BENCHMARK(BM_ServiceUnderSlowClients)->Arg(1024)->Arg(65536)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    wl::test::isolateUserFolders();
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
