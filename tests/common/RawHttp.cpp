/*
 * Writes HTTP/1.1 requests as bytes onto plain TCP sockets and takes the answers apart again, so
 * that a test decides when each byte leaves. rawPost() makes the bytes, answersTogether() or
 * rawExchange() sends them and collects what returns, and rawStatus() and rawBody() read the
 * result. Both senders stop reading a connection's answer once wholeAnswer() accepts it or the
 * connection is no longer up.
 */
#include "RawHttp.h"

#include "TestSupport.h"

#include <QJsonDocument>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace wl::test {

namespace {

// Whether buffer holds one whole answer (its head and the body its length announces).
bool wholeAnswer(const QByteArray &buffer)
{
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        return false;
    }
    const QByteArray head = buffer.first(end).toLower();
    const qsizetype at = head.indexOf("content-length:");
    // The name with its colon is 15 characters long, and the value runs to the end of its line.
    // Without the header the length is 0, so the answer counts as whole once its head has ended.
    const qsizetype length = at < 0 ? 0 : head.mid(at + 15, head.indexOf('\r', at) - at - 15).trimmed().toLongLong();
    // With the head ending at 100 and a length of 20, 124 bytes are needed: the blank line takes
    // 4.
    return buffer.size() >= end + 4 + length;
}

} // namespace

// The path comes without its leading slash, and base must name its port, as port() gives -1
// otherwise. The length announced is that of the encoded JSON in bytes, not in characters.
QByteArray rawPost(const QUrl &base, const QString &path, const QJsonObject &body, const QString &key)
{
    const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    QByteArray request = "POST /" + path.toLatin1() + " HTTP/1.1\r\nHost: " + base.host().toLatin1() + ':'
        + QByteArray::number(base.port()) + "\r\nContent-Type: application/json\r\n";
    if (!key.isEmpty()) {
        request += "Authorization: Bearer " + key.toLatin1() + "\r\n";
    }
    return request + "Content-Length: " + QByteArray::number(json.size()) + "\r\n\r\n" + json;
}

int rawStatus(const QByteArray &answer)
{
    // The status follows the 9 characters of the version and space: "HTTP/1.1 429 ..." gives 429.
    return answer.startsWith("HTTP/1.1 ") ? answer.mid(9, 3).toInt() : 0;
}

QJsonObject rawBody(const QByteArray &answer)
{
    const qsizetype end = answer.indexOf("\r\n\r\n");
    return end < 0 ? QJsonObject() : QJsonDocument::fromJson(answer.mid(end + 4)).object();
}

QList<int> releaseTogether(const QList<RawRequest> &requests)
{
    QList<int> statuses;
    for (const QByteArray &answer : answersTogether(requests)) {
        statuses.append(rawStatus(answer));
    }
    return statuses;
}

QList<QByteArray> answersTogether(const QList<RawRequest> &requests)
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    std::vector<QByteArray> answers(size_t(requests.size()));
    for (const RawRequest &request : requests) {
        auto socket = std::make_unique<QTcpSocket>();
        if (!request.source.isNull()) {
            socket->bind(request.source);
        }
        socket->connectToHost(request.base.host(), quint16(request.base.port()));
        sockets.push_back(std::move(socket));
    }
    // A connection the service refused at once may be closed already.
    waitUntil([&] {
        for (const auto &socket : sockets) {
            if (socket->state() == QAbstractSocket::HostLookupState || socket->state() == QAbstractSocket::ConnectingState) {
                return false;
            }
        }
        return true;
    });
    for (size_t index = 0; index < sockets.size(); ++index) {
        // Holding back one byte keeps every request incomplete until all the rest is written; each
        // request must therefore have at least one byte.
        sockets[index]->write(requests.at(qsizetype(index)).bytes.chopped(1));
        sockets[index]->flush();
    }
    for (size_t index = 0; index < sockets.size(); ++index) {
        sockets[index]->write(requests.at(qsizetype(index)).bytes.right(1));
        sockets[index]->flush();
    }
    waitUntil([&] {
        bool all = true;
        // Answers are gathered by index, so they keep the order of the requests whichever arrives
        // first.
        for (size_t index = 0; index < sockets.size(); ++index) {
            answers[index] += sockets[index]->readAll();
            all = all && (wholeAnswer(answers[index]) || sockets[index]->state() != QAbstractSocket::ConnectedState);
        }
        return all;
    });
    return QList<QByteArray>(answers.begin(), answers.end());
}

QByteArray rawExchange(const QUrl &base, const QByteArray &request, const QHostAddress &source)
{
    QTcpSocket socket;
    if (!source.isNull()) {
        socket.bind(source);
    }
    socket.connectToHost(base.host(), quint16(base.port()));
    if (!socket.waitForConnected(patience)) {
        return {};
    }
    socket.write(request);
    QByteArray answer;
    waitUntil([&] {
        answer += socket.readAll();
        return wholeAnswer(answer) || socket.state() != QAbstractSocket::ConnectedState;
    });
    return answer + socket.readAll();
}

} // namespace wl::test
