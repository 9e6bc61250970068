#include "HttpFront.h"

#include "EpollEventDispatcher.h"
#include "RequestPool.h"
#include "Router.h"
#include "ServiceLog.h"

#include <QChildEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QMap>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace wls {

namespace {

constexpr int headerLimit = 16 * 1024;
constexpr int idleMilliseconds = 60 * 1000;
constexpr int refusedIdleMilliseconds = 5 * 1000;
// Files the process needs beside its connections: the database's, the log, a mail command's pipes.
constexpr int filesKeptBack = 64;
// A refusal is logged; more of them within this time are counted into the next line.
constexpr qint64 refusalLogMilliseconds = 60 * 1000;
constexpr char guardedProperty[] = "wls.guarded";
constexpr char refusedProperty[] = "wls.refused";
constexpr char toDropProperty[] = "wls.toDrop";
constexpr char lingeringProperty[] = "wls.lingering";
// How long a connection refused before its request is read may go on sending.
constexpr int lingerMilliseconds = 1000;
// How much more than the largest body a refused request may still send before the connection is closed.
constexpr qint64 drainBytes = 8 * 1024 * 1024;

// A listening socket that other processes of the same user may listen on too: the
// kernel spreads new connections evenly over them (QTcpServer has no such option).
int sharedListeningSocket(const QHostAddress &address, quint16 port)
{
    const bool v4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    const int socket = ::socket(v4 ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return -1;
    }
    const int on = 1;
    const int off = 0;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    bool ok = ::setsockopt(socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) == 0;
    if (v4) {
        sockaddr_in where {};
        where.sin_family = AF_INET;
        where.sin_port = htons(port);
        where.sin_addr.s_addr = htonl(address.toIPv4Address());
        ok = ok && ::bind(socket, reinterpret_cast<const sockaddr *>(&where), sizeof where) == 0;
    } else {
        // Any address: IPv6 and IPv4 both, in every process alike.
        if (address == QHostAddress::Any || address == QHostAddress::AnyIPv6) {
            ::setsockopt(socket, IPPROTO_IPV6, IPV6_V6ONLY, &off, sizeof off);
        }
        sockaddr_in6 where {};
        where.sin6_family = AF_INET6;
        where.sin6_port = htons(port);
        const Q_IPV6ADDR bytes = address == QHostAddress::Any ? QHostAddress(QHostAddress::AnyIPv6).toIPv6Address() : address.toIPv6Address();
        std::memcpy(&where.sin6_addr, &bytes, sizeof bytes);
        ok = ok && ::bind(socket, reinterpret_cast<const sockaddr *>(&where), sizeof where) == 0;
    }
    if (!ok || ::listen(socket, SOMAXCONN) != 0) {
        const int failure = errno;
        ::close(socket);
        errno = failure;
        return -1;
    }
    return socket;
}

// How many connections the open-file limit leaves room for.
int connectionsTheFileLimitAllows()
{
    rlimit files {};
    if (::getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) {
        return 1 << 20;
    }
    return int(std::clamp<rlim_t>(files.rlim_cur, 2 * filesKeptBack, 1 << 20)) - filesKeptBack;
}

// Feeds bytes to the search for the blank line that ends a request's head; matched is
// how much of it the bytes before ended with. True once it is found.
bool findHeadEnd(const QByteArray &bytes, int &matched)
{
    static constexpr char blankLine[] = "\r\n\r\n";
    for (const char c : bytes) {
        if (c == blankLine[matched]) {
            if (++matched == 4) {
                return true;
            }
        } else {
            matched = c == '\r' ? 1 : 0;
        }
    }
    return false;
}

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    default:
        return "OTHER";
    }
}

} // namespace

// Shared by the fronts of all threads of the process.
struct HttpFront::Counts
{
    std::mutex mutex;
    int open = 0;
    QHash<QString, int> perCaller;
    // Refusals not logged yet, by status, and when the last line went out.
    QMap<int, int> unlogged;
    QElapsedTimer lastLogged;

    // Counts a new connection in, unless that would pass a bound; caller is empty for a trusted proxy.
    bool admit(const QString &caller, const Limits &limits)
    {
        const std::lock_guard lock(mutex);
        if (open >= limits.maxConnections || (!caller.isEmpty() && perCaller.value(caller) >= limits.maxPerAddress)) {
            return false;
        }
        ++open;
        if (!caller.isEmpty()) {
            ++perCaller[caller];
        }
        return true;
    }

    void leave(const QString &caller)
    {
        const std::lock_guard lock(mutex);
        --open;
        if (!caller.isEmpty() && --perCaller[caller] <= 0) {
            perCaller.remove(caller);
        }
    }

    void noteRefusal(int status, const QHostAddress &from)
    {
        const std::lock_guard lock(mutex);
        if (lastLogged.isValid() && lastLogged.elapsed() < refusalLogMilliseconds) {
            ++unlogged[status];
            return;
        }
        QString line = QStringLiteral("Refused a request from ") + from.toString() + QStringLiteral(": ") + QString::number(status);
        if (!unlogged.isEmpty()) {
            QStringList earlier;
            for (auto it = unlogged.cbegin(); it != unlogged.cend(); ++it) {
                earlier.append(QString::number(it.value()) + QStringLiteral(" with ") + QString::number(it.key()));
            }
            line += QStringLiteral(" (before it, within a minute: ") + earlier.join(QStringLiteral(", ")) + u')';
            unlogged.clear();
        }
        ServiceLog::line(line);
        lastLogged.start();
    }
};

// What the front keeps of one connection it counts: the deadline of the request head
// being sent, how much of the head's end its last bytes were, and whom it counts against.
class HttpFront::Connection final : public QObject
{
public:
    static constexpr char name[] = "wls.connection";

    // The one a socket has; none for a connection refused at once.
    static Connection *of(QTcpSocket *socket)
    {
        return static_cast<Connection *>(socket->findChild<QObject *>(QLatin1String(name), Qt::FindDirectChildrenOnly));
    }

    // The connection was admitted into counts already.
    Connection(QTcpSocket *socket, std::shared_ptr<Counts> counts, QString caller)
        : QObject(socket)
        , m_counts(std::move(counts))
        , m_caller(std::move(caller))
    {
        setObjectName(QLatin1String(name));
        head.setSingleShot(true);
    }
    ~Connection() override { m_counts->leave(m_caller); }

    QTimer head;
    int matched = 0;
    // Part of a head came: at its deadline it is answered 408 rather than dropped.
    bool partial = false;

private:
    std::shared_ptr<Counts> m_counts;
    QString m_caller;
};

HttpFront::HttpFront(const Router *router, Limits limits, QObject *parent)
    : QAbstractHttpServer(parent)
    , m_router(router)
    , m_limits(std::move(limits))
    , m_counts(std::make_shared<Counts>())
{
    if (m_limits.maxConnections <= 0) {
        m_limits.maxConnections = connectionsTheFileLimitAllows();
    }
}

HttpFront::~HttpFront()
{
    // Each helper ends on its thread, its connections with it.
    for (const Helper &helper : m_helpers) {
        QMetaObject::invokeMethod(helper.anchor, [front = helper.front] { delete front; }, Qt::BlockingQueuedConnection);
        helper.thread->quit();
        helper.thread->wait();
        delete helper.anchor;
        delete helper.thread;
    }
}

void HttpFront::usePool(RequestPool *pool, QStringList areaPaths)
{
    m_pool = pool;
    m_pooledAreas = std::move(areaPaths);
}

void HttpFront::serveOnThreads(int count)
{
    m_threadCount = std::max(1, count);
}

int HttpFront::openConnections() const
{
    const std::lock_guard lock(m_counts->mutex);
    return m_counts->open;
}

bool HttpFront::useTls(const QString &certificateFile, const QString &keyFile, QString *error)
{
    const QList<QSslCertificate> chain = QSslCertificate::fromPath(certificateFile, QSsl::Pem);
    QFile keyData(keyFile);
    if (chain.isEmpty()) {
        *error = QStringLiteral("No certificate in ") + certificateFile;
        return false;
    }
    if (!keyData.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("Can't read the key file ") + keyFile;
        return false;
    }
    const QByteArray pem = keyData.readAll();
    QSslKey key(pem, QSsl::Rsa, QSsl::Pem);
    if (key.isNull()) {
        key = QSslKey(pem, QSsl::Ec, QSsl::Pem);
    }
    if (key.isNull()) {
        *error = QStringLiteral("No RSA or EC private key in ") + keyFile;
        return false;
    }
    m_sslConfiguration = QSslConfiguration::defaultConfiguration();
    m_sslConfiguration.setLocalCertificateChain(chain);
    m_sslConfiguration.setPrivateKey(key);
    m_sslConfiguration.setProtocol(QSsl::TlsV1_2OrLater);
    m_tls = true;
    return true;
}

QTcpServer *HttpFront::newServer()
{
    if (m_tls) {
        auto *sslServer = new QSslServer(this);
        sslServer->setSslConfiguration(m_sslConfiguration);
        return sslServer;
    }
    return new QTcpServer(this);
}

quint16 HttpFront::start(const QHostAddress &address, quint16 port, QString *error, bool sharePort)
{
    QTcpServer *server = newServer();
    // Qt's queue of 50 connections not yet taken would overflow in a burst (slow clients all
    // cut at once and coming back), and a caller whose connection drops out waits seconds to try again.
    server->setListenBacklogSize(SOMAXCONN);
    if (sharePort) {
        const int socket = sharedListeningSocket(address, port);
        if (socket < 0 || !server->setSocketDescriptor(socket)) {
            *error = QStringLiteral("Can't listen on ") + address.toString() + u':' + QString::number(port) + QStringLiteral(": ")
                + (socket < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : server->errorString());
            if (socket >= 0) {
                ::close(socket);
            }
            delete server;
            return 0;
        }
    } else if (!server->listen(address, port)) {
        *error = QStringLiteral("Can't listen on ") + address.toString() + u':' + QString::number(port) + QStringLiteral(": ")
            + server->errorString();
        delete server;
        return 0;
    }
    serve(server);
    for (int helper = 1; helper < m_threadCount; ++helper) {
        if (!startHelper(int(server->socketDescriptor()), error)) {
            return 0;
        }
    }
    return server->serverPort();
}

void HttpFront::serve(QTcpServer *server)
{
    // Connected before bind(), so the guard sees each socket before the server reads from it.
    // Each new socket is noted as the server makes it; looking through all of its sockets for
    // the new ones took as long as there are connections, for every one that came.
    server->installEventFilter(this);
    connect(server, &QTcpServer::pendingConnectionAvailable, this, [this] { guardNewConnections(); });
    bind(server);
}

bool HttpFront::startHelper(int listening, QString *error)
{
    // Every helper accepts from the same listening socket (a copy of it), so the port stays
    // this process's alone; whichever thread is free first takes a new connection.
    Helper helper;
    helper.thread = new QThread;
    helper.thread->setObjectName(QStringLiteral("front-") + QString::number(m_helpers.size() + 1));
    helper.thread->setEventDispatcher(new EpollEventDispatcher);
    helper.anchor = new QObject;
    helper.anchor->moveToThread(helper.thread);
    helper.thread->start();
    m_helpers.push_back(helper);
    QString problem;
    // Made on its thread: what the server keeps of its own belongs to that thread then.
    QMetaObject::invokeMethod(
        helper.anchor,
        [this, listening, &problem, &made = m_helpers.back().front] {
            auto *front = new HttpFront(m_router, m_limits);
            made = front;
            front->m_counts = m_counts;
            front->m_pool = m_pool;
            front->m_pooledAreas = m_pooledAreas;
            front->m_tls = m_tls;
            front->m_sslConfiguration = m_sslConfiguration;
            front->m_main = this;
            QTcpServer *server = front->newServer();
            const int copy = ::fcntl(listening, F_DUPFD_CLOEXEC, 0);
            if (copy < 0 || !server->setSocketDescriptor(copy)) {
                problem = copy < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : server->errorString();
                if (copy >= 0) {
                    ::close(copy);
                }
                return;
            }
            front->serve(server);
        },
        Qt::BlockingQueuedConnection);
    if (!problem.isEmpty()) {
        *error = QStringLiteral("Can't serve on another thread: ") + problem;
        return false;
    }
    return true;
}

bool HttpFront::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        // Not a whole socket yet: looked at once the server says it is there. Sockets that never
        // got that far (a failed TLS handshake) are gone by then and are left out.
        if (m_newChildren.size() >= 256) {
            m_newChildren.removeIf([](const QPointer<QObject> &child) { return child.isNull(); });
        }
        m_newChildren.append(static_cast<QChildEvent *>(event)->child());
    }
    return QAbstractHttpServer::eventFilter(watched, event);
}

void HttpFront::guardNewConnections()
{
    const QList<QPointer<QObject>> children = std::exchange(m_newChildren, {});
    for (const QPointer<QObject> &child : children) {
        auto *socket = qobject_cast<QTcpSocket *>(child.data());
        if (!socket || socket->property(guardedProperty).toBool()) {
            continue;
        }
        socket->setProperty(guardedProperty, true);
        socket->setReadBufferSize(m_router->maxBodyBytes() + 4 * headerLimit);
        auto *idle = new QTimer(socket);
        idle->setSingleShot(true);
        idle->setInterval(idleMilliseconds);
        connect(idle, &QTimer::timeout, socket, [socket] { socket->abort(); });
        idle->start();
        const QHostAddress peer = socket->peerAddress();
        const bool proxy = m_limits.trustedProxies.contains(peer);
        const QString caller = proxy ? QString() : callerKey(peer);
        // None for a connection refused: it goes with its socket, as does what reads it.
        Connection *const connection = m_counts->admit(caller, m_limits) ? new Connection(socket, m_counts, caller) : nullptr;
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, idle, connection] {
            idle->start();
            checkRequestStart(socket, connection);
        });
        if (!connection) {
            refuseConnection(socket);
            continue;
        }
        connection->head.setInterval(m_limits.headMilliseconds);
        // A connection that says nothing within the head's time is dropped; one that sent part of a head is told so.
        connect(&connection->head, &QTimer::timeout, socket, [this, socket, connection] {
            if (connection->partial) {
                refuseAndClose(socket, 408, "Request Timeout", "timeout", 0, true);
            } else {
                socket->abort();
            }
        });
        connection->head.start();
    }
}

void HttpFront::refuseConnection(QTcpSocket *socket)
{
    // Answered at once, before its request, and closed: a full house never keeps a caller waiting.
    refuseAndClose(socket, 503, "Service Unavailable", "busy", 0, true);
}

void HttpFront::checkRequestStart(QTcpSocket *socket, Connection *connection)
{
    if (socket->property(refusedProperty).toBool()) {
        dropRefusedBody(socket);
        return;
    }
    if (socket->isTransactionStarted()) {
        // A request being read: the server has taken what came before, so these are its new bytes.
        if (connection && connection->partial && findHeadEnd(socket->peek(headerLimit + 1), connection->matched)) {
            connection->partial = false;
            connection->head.stop();
        }
        return;
    }
    // What came, up to one byte past the longest head.
    const QByteArray start = socket->peek(std::min<qint64>(socket->bytesAvailable(), headerLimit + 1));
    const qsizetype end = start.indexOf("\r\n\r\n");
    if (end < 0) {
        if (start.size() > headerLimit) {
            refuseAndClose(socket, 431, "Request Header Fields Too Large", "headers_too_large");
        } else if (connection) {
            // A head that comes in pieces has from its first byte until its deadline to be whole.
            if (!connection->partial) {
                connection->partial = true;
                connection->head.start();
            }
            connection->matched = 0;
            findHeadEnd(start, connection->matched);
        }
        return;
    }
    if (connection) {
        connection->partial = false;
        connection->head.stop();
    }
    const QList<QByteArray> lines = start.first(end).split('\n');
    std::optional<qint64> announced;
    for (const QByteArray &rawLine : lines) {
        const QByteArray line = rawLine.trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            continue;
        }
        const QByteArray name = line.first(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "transfer-encoding") {
            refuseAndClose(socket, 411, "Length Required", "length_required");
            return;
        }
        if (name == "content-length") {
            bool ok = false;
            const qint64 length = value.toLongLong(&ok);
            // Two lengths that differ leave the body's end in doubt: whoever reads the other one
            // would take a request of ours for another.
            if (!ok || length < 0 || (announced && *announced != length)) {
                refuseAndClose(socket, 400, "Bad Request", "bad_request");
                return;
            }
            announced = length;
        }
    }
    if (announced && *announced > m_router->maxBodyBytes()) {
        refuseAndClose(socket, 413, "Payload Too Large", "too_large", end + 4 + *announced);
    }
}

void HttpFront::refuseAndClose(QTcpSocket *socket, int status, const QByteArray &reason, const QByteArray &refusal, qint64 requestBytes,
                               bool sendsOn)
{
    socket->setProperty(refusedProperty, true);
    if (auto *connection = Connection::of(socket)) {
        connection->head.stop();
    }
    // What is still coming of the request is read and dropped, up to a bound, before the
    // connection closes: closing while the client still sends resets the connection, and
    // the client may lose the answer with it.
    socket->setProperty(toDropProperty, std::min(requestBytes, m_router->maxBodyBytes() + drainBytes));
    if (auto *idle = socket->findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly)) {
        idle->setInterval(sendsOn ? lingerMilliseconds : refusedIdleMilliseconds);
        idle->start();
    }
    const QByteArray body = "{\"status\":\"" + refusal + "\"}";
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
                  + "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size())
                  + "\r\nConnection: close\r\n\r\n" + body);
    if (sendsOn && !qobject_cast<QSslSocket *>(socket)) {
        // Its end is unknown: the answer goes with the end of what is sent, and whatever the client
        // still sends is dropped until it closes too (or the short wait runs out).
        socket->setProperty(lingeringProperty, true);
        const auto closeSending = [socket] {
            if (socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState) {
                ::shutdown(int(socket->socketDescriptor()), SHUT_WR);
            }
        };
        connect(socket, &QTcpSocket::bytesWritten, socket, closeSending);
        closeSending();
    }
    // Nothing of this request is handed on: the server's parser finds no bytes.
    dropRefusedBody(socket);
    m_counts->noteRefusal(status, socket->peerAddress());
}

void HttpFront::dropRefusedBody(QTcpSocket *socket)
{
    const qint64 dropped = socket->readAll().size();
    const qint64 left = socket->property(toDropProperty).toLongLong() - dropped;
    socket->setProperty(toDropProperty, left);
    if (left <= 0 && socket->state() == QAbstractSocket::ConnectedState && !socket->property(lingeringProperty).toBool()) {
        socket->disconnectFromHost();
    }
}

bool HttpFront::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    QElapsedTimer timer;
    timer.start();
    Router::Incoming incoming;
    incoming.method = methodName(request.method());
    incoming.path = request.url().path();
    incoming.query = request.query();
    incoming.headers = request.headers();
    incoming.body = request.body();
    incoming.remote = request.remoteAddress();
    if (m_pool && m_pooledAreas.contains(Router::areaPath(incoming.path))) {
        // The answer is written when a thread of the pool has it; a connection closed by
        // then gets nothing, and the action stands (it was one transaction either way).
        auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
        QPointer<QTcpSocket> alive(socket);
        const QString path = incoming.path;
        const QByteArray method = incoming.method;
        m_pool->post(std::move(incoming), this, [responder, alive, method, path, timer](const ApiReply &answer) {
            if (alive && alive->state() == QAbstractSocket::ConnectedState) {
                Router::Incoming logged;
                logged.method = method;
                logged.path = path;
                writeReply(*responder, logged, answer, timer);
                alive->flush();
            }
        });
        return true;
    }
    if (m_main) {
        // Answered on the main front's thread, where the areas that are not pooled live; the
        // answer is written here, where the socket is.
        const quint64 id = m_nextHanded++;
        m_handed.insert(id, {std::make_shared<QHttpServerResponder>(makeResponder(request, socket)), socket, incoming.method,
                             incoming.path, timer});
        QMetaObject::invokeMethod(
            m_main,
            [router = m_router, helper = QPointer<HttpFront>(this), id, incoming = std::move(incoming)] {
                auto answer = [helper, id](const ApiReply &reply) {
                    if (helper) {
                        QMetaObject::invokeMethod(helper.data(), [helper = helper.data(), id, reply] { helper->answerHanded(id, reply); },
                                                  Qt::QueuedConnection);
                    }
                };
                ApiReply reply = router->route(incoming);
                if (reply.later) {
                    auto later = std::move(reply.later);
                    later(answer);
                } else {
                    answer(reply);
                }
            },
            Qt::QueuedConnection);
        return true;
    }
    ApiReply reply = m_router->route(incoming);
    if (reply.later) {
        // The socket may close before the answer is known; then nothing is written.
        auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
        QPointer<QTcpSocket> alive(socket);
        auto later = std::move(reply.later);
        later([responder, alive, incoming, timer](const ApiReply &answer) {
            if (alive) {
                writeReply(*responder, incoming, answer, timer);
                alive->flush();
            }
        });
        return true;
    }
    QHttpServerResponder responder = makeResponder(request, socket);
    writeReply(responder, incoming, reply, timer);
    socket->flush();
    return true;
}

void HttpFront::answerHanded(quint64 id, const ApiReply &reply)
{
    const Handed handed = m_handed.take(id);
    if (handed.socket && handed.socket->state() == QAbstractSocket::ConnectedState) {
        Router::Incoming logged;
        logged.method = handed.method;
        logged.path = handed.path;
        writeReply(*handed.responder, logged, reply, handed.timer);
        handed.socket->flush();
    }
}

void HttpFront::writeReply(QHttpServerResponder &responder, const Router::Incoming &incoming, const ApiReply &reply,
                           const QElapsedTimer &timer)
{
    const QByteArray body = QJsonDocument(reply.body).toJson(QJsonDocument::Compact);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.httpStatus));
    responder.writeHeaders({{"Content-Type", "application/json"}, {"Cache-Control", "no-store"}});
    if (!reply.location.isEmpty()) {
        responder.writeHeader("Location", reply.location);
    }
    if (reply.retryAfterSeconds > 0) {
        responder.writeHeader("Retry-After", QByteArray::number(reply.retryAfterSeconds));
    }
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeBody(body);

    QString line = QString::fromLatin1(incoming.method) + u' ' + incoming.path;
    if (!reply.action.isEmpty()) {
        line += u' ' + reply.action;
    }
    ServiceLog::line(line + u' ' + QString::number(reply.httpStatus) + u' ' + reply.status() + u' '
                     + QString::number(timer.nsecsElapsed() / 1000) + QStringLiteral(" us"));
}

void HttpFront::missingHandler(const QHttpServerRequest &request, QTcpSocket *socket)
{
    makeResponder(request, socket).write(QByteArrayLiteral("{\"status\":\"not_found\"}"), "application/json",
                                         QHttpServerResponder::StatusCode::NotFound);
}

} // namespace wls
