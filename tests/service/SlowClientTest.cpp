#include "RawHttp.h"
#include "ServiceProcess.h"
#include "TestSupport.h"

#include <QTcpSocket>
#include <QTimer>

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
// and a caller of another address still gets through the first bound.
TEST(SlowClients, ConnectionsPastTheBoundsAreAnswered503AtOnce)
{
    constexpr int perAddress = 64;
    constexpr int inAll = 70;
    ServiceProcess service;
    ASSERT_TRUE(service.start({QStringLiteral("--workers"), QStringLiteral("1"), QStringLiteral("--max-connections"), QString::number(inAll)}))
        << service.problem().toStdString();
    std::vector<std::unique_ptr<Trickler>> held;
    for (int n = 0; n < perAddress; ++n) {
        held.push_back(std::make_unique<Trickler>(service.baseAddress(), QHostAddress(QStringLiteral("127.0.0.2"))));
    }
    ASSERT_TRUE(waitUntil([&] {
        for (const auto &trickler : held) {
            if (!trickler->connected()) {
                return false;
            }
        }
        return true;
    }));
    const QByteArray refused = rawExchange(service.baseAddress(), reportRequest(), QHostAddress(QStringLiteral("127.0.0.2")));
    EXPECT_EQ(rawStatus(refused), 503);
    EXPECT_TRUE(refused.endsWith("{\"status\":\"busy\"}")) << refused.constData();
    // A caller of another address gets through; its connection stays open, and counts.
    QTcpSocket other;
    other.bind(QHostAddress(QStringLiteral("127.0.0.3")));
    other.connectToHost(service.host(), quint16(service.baseAddress().port()));
    ASSERT_TRUE(other.waitForConnected(patience));
    other.write(reportRequest());
    QByteArray answer;
    waitUntil([&] { return rawStatus(answer += other.readAll()) != 0; });
    EXPECT_EQ(rawStatus(answer), 201);

    // The rest of the room, from other addresses, and one more.
    for (int n = perAddress + 1; n < inAll; ++n) {
        held.push_back(std::make_unique<Trickler>(service.baseAddress(), QHostAddress(QStringLiteral("127.0.0.4"))));
    }
    ASSERT_TRUE(waitUntil([&] { return held.back()->connected(); }));
    EXPECT_EQ(rawStatus(rawExchange(service.baseAddress(), reportRequest(), QHostAddress(QStringLiteral("127.0.0.5")))), 503);

    // Room again once the slow ones are gone.
    held.clear();
    other.abort();
    EXPECT_TRUE(waitUntil([&] { return rawStatus(rawExchange(service.baseAddress(), reportRequest(), QHostAddress(QStringLiteral("127.0.0.5")))) == 201; }));
}

} // namespace
} // namespace wl::test
