#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

namespace wl::test {

// A loopback HTTP server that records each request whole and answers with what the
// test set, or holds the answer until the test releases it.
class FakeAdminServer : public QObject
{
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    FakeAdminServer();

    QUrl address() const;
    void answer(int status, const QByteArray &body, const QByteArray &extraHeaders = {});
    void holdAnswers(bool hold) { m_hold = hold; }
    // Answers the held requests with the current answer.
    void release();

    const QList<Request> &requests() const { return m_requests; }

private:
    void read(QTcpSocket *socket);
    void respond(QTcpSocket *socket);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_buffers;
    QList<QPointer<QTcpSocket>> m_held;
    QList<Request> m_requests;
    int m_status = 200;
    QByteArray m_body;
    QByteArray m_extraHeaders;
    bool m_hold = false;
};

} // namespace wl::test
