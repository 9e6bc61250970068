#include "RawHttp.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

const QByteArray reportBody = R"({"happened":"Stuck"})";

QByteArray reportRequest()
{
    return "POST /api/report HTTP/1.1\r\nHost: x\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(reportBody.size()) + "\r\n\r\n" + reportBody;
}

// A connection from a source address of its own whose request head never ends: a
// header line and then a byte at a time, each soon enough to keep any idle timer away.
class Trickler
{
public:
    Trickler(const QUrl &base, const QHostAddress &source)
    {
        m_socket.bind(source);
        m_socket.connectToHost(base.host(), quint16(base.port()));
        QObject::connect(&m_socket, &QTcpSocket::connected, &m_socket, [this] { m_socket.write("GET /api/team HTTP/1.1\r\nHost: x\r\n"); });
        QObject::connect(&m_socket, &QTcpSocket::readyRead, &m_socket, [this] { m_answer += m_socket.readAll(); });
        QObject::connect(&m_next, &QTimer::timeout, &m_socket, [this] {
            if (m_socket.state() == QAbstractSocket::ConnectedState) {
                m_socket.write("X");
            }
        });
        m_next.start(50);
    }

    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    bool closed() const { return m_socket.state() == QAbstractSocket::UnconnectedState; }
    QByteArray answer() const { return m_answer; }

private:
    QTcpSocket m_socket;
    QTimer m_next;
    QByteArray m_answer;
};

// A head sent slowly gets a deadline of its own: the connection is told 408 and
// closed, while everyone else is answered as usual.
TEST(SlowClients, AHeadTrickledPastItsDeadlineIsCutWhileOthersAreAnswered)
{
    ServiceProcess service;
    ASSERT_TRUE(service.start({QStringLiteral("--workers"), QStringLiteral("1"), QStringLiteral("--head-timeout"), QStringLiteral("1")}))
        << service.problem().toStdString();
    Trickler slow(service.baseAddress(), QHostAddress(QStringLiteral("127.0.0.2")));
    ASSERT_TRUE(waitUntil([&] { return slow.connected(); }));
    EXPECT_EQ(rawStatus(rawExchange(service.baseAddress(), reportRequest())), 201);

    // A head that arrives in pieces, each well in time, is read as one.
    QTcpSocket pieces;
    pieces.connectToHost(service.host(), quint16(service.baseAddress().port()));
    ASSERT_TRUE(pieces.waitForConnected(patience));
    const QByteArray request = reportRequest();
    QByteArray answer;
    for (qsizetype at = 0; at < request.size(); at += 16) {
        pieces.write(request.mid(at, 16));
        pieces.waitForBytesWritten(patience);
        QCoreApplication::processEvents();
    }
    waitUntil([&] { return rawStatus(answer += pieces.readAll()) != 0; });
    EXPECT_EQ(rawStatus(answer), 201);

    ASSERT_TRUE(waitUntil([&] { return slow.closed(); })) << "the trickled head is still being read";
    EXPECT_TRUE(slow.answer().startsWith("HTTP/1.1 408")) << slow.answer().constData();
    EXPECT_EQ(rawStatus(rawExchange(service.baseAddress(), reportRequest())), 201);
}

// One address may hold only so many connections, and all callers together only so many
// more: past either bound a new connection is answered 503 at once instead of waiting,
// and a caller of another address still gets through the first bound. On PostgreSQL the
// service takes connections on several threads, so of two that arrive together either may
// be counted first: the bound holds when exactly one connection of the crowd is turned away.
TEST(SlowClients, ConnectionsPastTheBoundsAreAnswered503AtOnce)
{
    constexpr int perAddress = 64;
    constexpr int inAll = 70;
    ServiceProcess service;
    ASSERT_TRUE(service.start({QStringLiteral("--workers"), QStringLiteral("1"), QStringLiteral("--max-connections"), QString::number(inAll)}))
        << service.problem().toStdString();
    std::vector<std::unique_ptr<Trickler>> held;
    const auto refusedHeld = [&] {
        return int(std::count_if(held.begin(), held.end(), [](const auto &trickler) { return rawStatus(trickler->answer()) == 503; }));
    };
    // One more than the bound: either the last is answered 503, or one held before it is.
    const auto oneTurnedAway = [&](const QByteArray &last) {
        if (rawStatus(last) == 503) {
            EXPECT_TRUE(last.endsWith("{\"status\":\"busy\"}")) << last.constData();
            EXPECT_EQ(refusedHeld(), 0);
            return;
        }
        EXPECT_EQ(rawStatus(last), 201) << last.constData();
        EXPECT_TRUE(waitUntil([&] { return refusedHeld() == 1; })) << "no connection was turned away";
    };
    for (int n = 0; n < perAddress; ++n) {
        held.push_back(std::make_unique<Trickler>(service.baseAddress(), QHostAddress(QStringLiteral("127.0.0.2"))));
    }
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(held.begin(), held.end(), [](const auto &trickler) { return trickler->connected(); });
    }));
    oneTurnedAway(rawExchange(service.baseAddress(), reportRequest(), QHostAddress(QStringLiteral("127.0.0.2"))));
    // A caller of another address gets through; its connection stays open, and counts.
    QTcpSocket other;
    other.bind(QHostAddress(QStringLiteral("127.0.0.3")));
    other.connectToHost(service.host(), quint16(service.baseAddress().port()));
    ASSERT_TRUE(other.waitForConnected(patience));
    other.write(reportRequest());
    QByteArray answer;
    waitUntil([&] { return rawStatus(answer += other.readAll()) != 0; });
    EXPECT_EQ(rawStatus(answer), 201);

    // The rest of the room, from other addresses, and one more. A connection turned away
    // above left room for one.
    std::erase_if(held, [](const auto &trickler) { return rawStatus(trickler->answer()) == 503; });
    const int room = inAll - 1 - int(held.size());
    for (int n = 0; n < room; ++n) {
        held.push_back(std::make_unique<Trickler>(service.baseAddress(), QHostAddress(QStringLiteral("127.0.0.4"))));
    }
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(held.begin(), held.end(), [](const auto &trickler) { return trickler->connected(); });
    }));
    oneTurnedAway(rawExchange(service.baseAddress(), reportRequest(), QHostAddress(QStringLiteral("127.0.0.5"))));

    // Room again once the slow ones are gone.
    held.clear();
    other.abort();
    EXPECT_TRUE(waitUntil([&] { return rawStatus(rawExchange(service.baseAddress(), reportRequest(), QHostAddress(QStringLiteral("127.0.0.5")))) == 201; }));
}

} // namespace
} // namespace wl::test
