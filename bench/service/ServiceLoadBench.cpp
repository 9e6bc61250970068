#include "ServiceProcess.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QTcpSocket>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int connectionCount = 50;
constexpr int requestCount = 10000;

// Keeps every connection busy with one "me" request at a time (HTTP/1.1
// keep-alive) until the wanted number of answers came back, and notes how long
// each one took.
class LoadClient
{
public:
    LoadClient(const QString &host, quint16 port, const QString &key)
    {
        const QByteArray body = QJsonDocument(QJsonObject {{QStringLiteral("action"), QStringLiteral("me")}}).toJson(QJsonDocument::Compact);
        m_request = "POST /api/account HTTP/1.1\r\nHost: " + host.toLatin1() + ':' + QByteArray::number(port)
            + "\r\nContent-Type: application/json\r\nAuthorization: Bearer " + key.toLatin1()
            + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        for (int i = 0; i < connectionCount; ++i) {
            auto connection = std::make_unique<Connection>();
            connection->socket.connectToHost(host, port);
            connection->socket.waitForConnected(5000);
            Connection *raw = connection.get();
            QObject::connect(&raw->socket, &QTcpSocket::readyRead, [this, raw] { read(*raw); });
            m_connections.push_back(std::move(connection));
        }
    }

    // Returns the latencies in microseconds and the whole run's seconds.
    std::pair<std::vector<qint64>, double> run(int requests)
    {
        m_latencies.clear();
        m_latencies.reserve(size_t(requests));
        m_sent = 0;
        m_wanted = requests;
        m_failures = 0;
        QElapsedTimer wall;
        wall.start();
        for (auto &connection : m_connections) {
            send(*connection);
        }
        QEventLoop loop;
        m_loop = &loop;
        loop.exec();
        m_loop = nullptr;
        return {m_latencies, double(wall.nsecsElapsed()) / 1e9};
    }

    int failures() const { return m_failures; }

private:
    struct Connection
    {
        QTcpSocket socket;
        QByteArray buffer;
        QElapsedTimer started;
    };

    void send(Connection &connection)
    {
        if (m_sent >= m_wanted) {
            return;
        }
        ++m_sent;
        connection.started.start();
        connection.socket.write(m_request);
    }

    void read(Connection &connection)
    {
        connection.buffer += connection.socket.readAll();
        for (;;) {
            const qsizetype end = connection.buffer.indexOf("\r\n\r\n");
            if (end < 0) {
                return;
            }
            const QByteArray head = connection.buffer.first(end).toLower();
            const qsizetype at = head.indexOf("content-length:");
            const qsizetype length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
            if (connection.buffer.size() < end + 4 + length) {
                return;
            }
            if (!head.startsWith("http/1.1 200")) {
                ++m_failures;
            }
            connection.buffer.remove(0, end + 4 + length);
            m_latencies.push_back(connection.started.nsecsElapsed() / 1000);
            if (qsizetype(m_latencies.size()) == m_wanted) {
                m_loop->quit();
                return;
            }
            send(connection);
        }
    }

    QByteArray m_request;
    std::vector<std::unique_ptr<Connection>> m_connections;
    std::vector<qint64> m_latencies;
    qsizetype m_sent = 0;
    qsizetype m_wanted = 0;
    int m_failures = 0;
    QEventLoop *m_loop = nullptr;
};

double percentileMilliseconds(std::vector<qint64> latencies, double fraction)
{
    std::sort(latencies.begin(), latencies.end());
    const size_t index = std::min(latencies.size() - 1, size_t(double(latencies.size()) * fraction));
    return double(latencies[index]) / 1000.0;
}

// 10,000 "me" requests over 50 loopback connections against the service on SQLite (on
// PostgreSQL under scripts/with-postgres.sh), served by the given number of processes.
void BM_ServiceMeOverFiftyConnections(benchmark::State &state)
{
    wl::test::ServiceProcess service;
    if (!service.start({QStringLiteral("--workers"), QString::number(state.range(0))})) {
        state.SkipWithError(service.problem().toStdString().c_str());
        return;
    }
    // Connections made before a worker listens all go to the others.
    wl::test::waitUntil([&] { return service.logCount(QStringLiteral(": Serving http")) == state.range(0) - 1; });
    const auto ann = service.signIn(QStringLiteral("ann@example.org"));
    LoadClient client(service.host(), quint16(service.baseAddress().port()), ann.key);
    client.run(1000); // warm the connections, the statements and the page cache

    for (auto _ : state) {
        const auto [latencies, seconds] = client.run(requestCount);
        state.SetIterationTime(seconds);
        state.counters["requests_per_second"] = double(latencies.size()) / seconds;
        state.counters["p50_ms"] = percentileMilliseconds(latencies, 0.50);
        state.counters["p99_ms"] = percentileMilliseconds(latencies, 0.99);
        state.counters["failures"] = client.failures();
    }
}
BENCHMARK(BM_ServiceMeOverFiftyConnections)->Arg(1)->Arg(4)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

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
