#pragma once

#include <QAbstractHttpServer>
#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QSslConfiguration>
#include <QStringList>
#include <QTcpServer>

#include <memory>
#include <vector>

#include "Router.h"

class QHttpServerResponder;
class QThread;


namespace wls {

class Router;
class RequestPool;

// The HTTP side of the service on Qt HttpServer: hands every request to the
// router and writes its JSON answer. Before a request is read whole it checks the
// announced size, so an oversized body is refused at once with a JSON 413 and
// never buffered; idle connections are closed after a minute. A request's head
// has a deadline of its own, and the connections one address and all callers hold
// are bounded: past the bound a new connection is answered 503 at once, so slow
// clients can't take every connection the process may have. It may serve on a few
// threads: fronts of its own on the others take connections from the same listening
// socket, and the bounds count them all.
class HttpFront final : public QAbstractHttpServer
{
public:
    struct Limits
    {
        int headMilliseconds = 10 * 1000;
        // 0: what the open-file limit leaves room for.
        int maxConnections = 0;
        int maxPerAddress = 64;
        // Their connections count only in all, each standing for many callers.
        QList<QHostAddress> trustedProxies;
    };

    HttpFront(const Router *router, Limits limits, QObject *parent = nullptr);
    ~HttpFront() override;

    // Requests for these areas are answered by the pool's threads, the others here.
    // The pool must outlive the front's last event.
    void usePool(RequestPool *pool, QStringList areaPaths);

    // Connections are served on this many threads in all, this one's among them (set before
    // start()). Requests for the areas the pool doesn't answer still go to this thread.
    void serveOnThreads(int count);

    // How many connections are open (refused ones aside).
    int openConnections() const;

    // Serves https with the certificate chain and key in these PEM files.
    bool useTls(const QString &certificateFile, const QString &keyFile, QString *error);
    bool usesTls() const { return m_tls; }

    // The port listened on (the one given, or a free one for 0); 0 with error set when listening failed.
    // sharePort: other processes may listen on the same port (SO_REUSEPORT).
    quint16 start(const QHostAddress &address, quint16 port, QString *error, bool sharePort = false);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

    struct Counts;
    class Connection;

private:
    struct Helper
    {
        QThread *thread = nullptr;
        // Lives on the thread, to run what the front is made and ended with there.
        QObject *anchor = nullptr;
        HttpFront *front = nullptr;
    };
    struct Handed
    {
        std::shared_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket;
        QByteArray method;
        QString path;
        QElapsedTimer timer;
    };
    QTcpServer *newServer();
    void serve(QTcpServer *server);
    bool startHelper(int listening, QString *error);
    // On a helper's thread: writes the answer the main front's thread found for a request.
    void answerHanded(quint64 id, const ApiReply &reply);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void guardNewConnections();
    // connection: the socket's, none for one refused at once.
    void checkRequestStart(QTcpSocket *socket, Connection *connection);
    void refuseConnection(QTcpSocket *socket);
    // The caller flushes the socket after it: the answer goes out at once, rather than in a
    // round of the loop of its own once the socket says it is writable.
    static void writeReply(QHttpServerResponder &responder, const Router::Incoming &incoming, const ApiReply &reply,
                           const QElapsedTimer &timer);
    // requestBytes: how long the whole request is, when known; that much is read and dropped.
    // sendsOn: the client may still be sending anything at all; it is not waited for.
    void refuseAndClose(QTcpSocket *socket, int status, const QByteArray &reason, const QByteArray &refusal, qint64 requestBytes = 0,
                        bool sendsOn = false);
    void dropRefusedBody(QTcpSocket *socket);

    const Router *m_router;
    RequestPool *m_pool = nullptr;
    QStringList m_pooledAreas;
    Limits m_limits;
    // Shared with the connections, which may outlive the front by a moment.
    std::shared_ptr<Counts> m_counts;
    // What the servers made since their last new connection was guarded.
    QList<QPointer<QObject>> m_newChildren;
    bool m_tls = false;
    QSslConfiguration m_sslConfiguration;
    int m_threadCount = 1;
    std::vector<Helper> m_helpers;
    // On a helper: the front whose thread answers the areas not pooled, and the requests
    // waiting for it.
    HttpFront *m_main = nullptr;
    QHash<quint64, Handed> m_handed;
    quint64 m_nextHanded = 0;
};

} // namespace wls
