/*
 * Bytes from each connection gather in a buffer of its own until read() finds a whole request
 * there. The request is recorded first, and then either answered at once or its socket is queued
 * for release(). respond() builds the answer from the last values given to answer() at the moment
 * of sending, so a held request gets the answer set by the time of its release.
 */
#include "FakeAdminServer.h"

namespace wl::test {

FakeAdminServer::FakeAdminServer()
{
    // No port is named, so the system picks a free one; address() reads it back from the server.
    m_server.listen(QHostAddress::LocalHost);
    connect(&m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl FakeAdminServer::address() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_server.serverPort()));
}

void FakeAdminServer::answer(int status, const QByteArray &body, const QByteArray &extraHeaders)
{
    m_status = status;
    m_body = body;
    m_extraHeaders = extraHeaders;
}

void FakeAdminServer::read(QTcpSocket *socket)
{
    QByteArray &buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        return;
    }
    Request request;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        if (colon > 0) {
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
        }
    }
    const qsizetype length = request.headers.value("content-length").toLongLong();
    // The 4 is the blank line's \r\n\r\n: with end at 40 and a length of 10, 54 bytes are needed.
    // Without a Content-Length the length is 0.
    if (buffer.size() < end + 4 + length) {
        return;
    }
    request.body = buffer.mid(end + 4, length);
    buffer.remove(0, end + 4 + length);
    m_requests.append(request);
    if (m_hold) {
        m_held.append(socket);
    } else {
        respond(socket);
    }
}

void FakeAdminServer::release()
{
    const auto held = m_held;
    m_held.clear();
    for (const auto &socket : held) {
        if (socket) {
            respond(socket);
        }
    }
}

void FakeAdminServer::respond(QTcpSocket *socket)
{
    socket->write("HTTP/1.1 " + QByteArray::number(m_status) + " Answer\r\nContent-Type: application/json\r\nContent-Length: "
                  + QByteArray::number(m_body.size()) + "\r\n" + m_extraHeaders + "\r\n" + m_body);
}

} // namespace wl::test
