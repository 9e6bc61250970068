#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QTcpServer>

#include "Router.h"

class QElapsedTimer;
class QHttpServerResponder;


namespace wls {

class Router;

// The HTTP side of the service on Qt HttpServer: hands every request to the
// router and writes its JSON answer. Before a request is read whole it checks the
// announced size, so an oversized body is refused at once with a JSON 413 and
// never buffered; idle connections are closed after a minute.
class HttpFront final : public QAbstractHttpServer
{
public:
    explicit HttpFront(const Router *router, QObject *parent = nullptr);

    // Serves https with the certificate chain and key in these PEM files.
    bool useTls(const QString &certificateFile, const QString &keyFile, QString *error);
    bool usesTls() const { return m_tls; }

    // The port listened on (the one given, or a free one for 0); 0 with error set when listening failed.
    // sharePort: other processes may listen on the same port (SO_REUSEPORT).
    quint16 start(const QHostAddress &address, quint16 port, QString *error, bool sharePort = false);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void guardNewConnections(QTcpServer *server);
    void checkRequestStart(QTcpSocket *socket);
    static void writeReply(QHttpServerResponder &responder, const Router::Incoming &incoming, const ApiReply &reply,
                           const QElapsedTimer &timer);
    // requestBytes: how long the whole request is, when known; that much is read and dropped.
    void refuseAndClose(QTcpSocket *socket, int status, const QByteArray &reason, const QByteArray &refusal, qint64 requestBytes = 0);
    void dropRefusedBody(QTcpSocket *socket);

    const Router *m_router;
    bool m_tls = false;
    QSslConfiguration m_sslConfiguration;
};

} // namespace wls
