/*
 * Speaks a one-line protocol over a local socket: a start sends its arguments as a JSON array and
 * reads one line back. On the sending side handOver and ask share exchange; on the running side
 * listen opens the socket, accept checks the user of each peer, and read collects the line and
 * picks the answer. That is a JSON reply when a handler took the arguments, or else the bare
 * acknowledgement, followed by argumentsReceived. A start must try handOver or ask before listen,
 * since listen removes a socket that stands in its way.
 */
#include "SingleInstance.h"

#include "platform/Log.h"
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace wl {

namespace {

constexpr qsizetype maximumMessage = 64 * 1024;
const QByteArray acknowledgement = QByteArrayLiteral("ok\n");

// The user id comes from the kernel, not from the message; a failed lookup counts as another user.
bool peerIsThisUser(const QLocalSocket *socket)
{
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    const auto descriptor = int(socket->socketDescriptor());
    if (::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        return false;
    }
    return credentials.uid == ::getuid();
}

qint64 peerProcess(const QLocalSocket *socket)
{
    struct ucred credentials {};
    socklen_t length = sizeof(credentials);
    if (::getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) {
        return 0;
    }
    return credentials.pid;
}

QByteArray encode(const QStringList &arguments)
{
    // Compact JSON escapes line breaks inside strings, so the one raw newline marks the end of the
    // message.
    return QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<QStringList> decode(const QByteArray &line)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        return std::nullopt;
    }
    QStringList arguments;
    for (const QJsonValue &value : document.array()) {
        // One entry that is no string refuses the whole message; an empty array is valid and gives
        // an empty list.
        if (!value.isString()) {
            return std::nullopt;
        }
        arguments.append(value.toString());
    }
    return arguments;
}

} // namespace

QString SingleInstance::defaultServerName()
{
    const QByteArray folder = Paths::dataFolder().toUtf8();
    // 16 hex digits of the hash tell data folders apart and keep the path short, as Unix limits
    // the length of socket paths.
    const QString key = QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) {
        return runtime + QStringLiteral("/worklark-") + key + QStringLiteral(".socket");
    }
    // The temporary folder can be shared between users, so the user id goes into the name.
    return QDir::tempPath() + QStringLiteral("/worklark-") + QString::number(::getuid()) + QLatin1Char('-') + key
        + QStringLiteral(".socket");
}

SingleInstance::SingleInstance(const QString &serverName, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName)
{
}

SingleInstance::~SingleInstance() = default;

// Nothing means that no connection was made; an empty array means that one was but no answer came,
// and callers treat the two differently. The timeout applies to each wait, so with 3000 the whole
// exchange can take longer than three seconds.
std::optional<QByteArray> SingleInstance::exchange(const QStringList &arguments, int timeoutMilliseconds)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMilliseconds)) {
        return std::nullopt;
    }
    socket.write(encode(arguments));
    socket.waitForBytesWritten(timeoutMilliseconds);
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() <= maximumMessage && socket.waitForReadyRead(timeoutMilliseconds)) {
        reply += socket.readAll();
    }
    // The answer may already be buffered when the program closed the socket at once.
    reply += socket.readAll();
    return reply;
}

bool SingleInstance::handOver(const QStringList &arguments, int timeoutMilliseconds)
{
    const std::optional<QByteArray> reply = exchange(arguments, timeoutMilliseconds);
    if (!reply) {
        return false;
    }
    if (*reply != acknowledgement) {
        // A program that holds the socket but does not answer still owns the data: don't start beside it.
        logLine(QStringLiteral("The running Worklark did not answer; not starting a second one"));
    }
    return true;
}

std::optional<SingleInstance::Reply> SingleInstance::ask(const QStringList &arguments, int timeoutMilliseconds)
{
    const std::optional<QByteArray> reply = exchange(arguments, timeoutMilliseconds);
    if (!reply) {
        return std::nullopt;
    }
    // The bare "ok" sent when no handler took the arguments is not a JSON object, so it comes out
    // as a failure too.
    return decodeReply(*reply);
}

QByteArray SingleInstance::encodeReply(const Reply &reply)
{
    const QJsonObject object {{QStringLiteral("succeeded"), reply.succeeded}, {QStringLiteral("text"), reply.text}};
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

SingleInstance::Reply SingleInstance::decodeReply(const QByteArray &line)
{
    const Reply noAnswer {false, QCoreApplication::translate("SingleInstance", "The running Worklark did not answer.")};
    const qsizetype end = line.indexOf('\n');
    if (end < 0) {
        return noAnswer;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line.left(end), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return noAnswer;
    }
    const QJsonObject object = document.object();
    const QJsonValue succeeded = object.value(QStringLiteral("succeeded"));
    const QJsonValue text = object.value(QStringLiteral("text"));
    if (!succeeded.isBool() || !text.isString()) {
        return noAnswer;
    }
    return {succeeded.toBool(), text.toString()};
}

bool SingleInstance::listen()
{
    if (m_server) {
        return true;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        // Nobody answered on it, so the socket is left from a program that ended abruptly.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName)) {
            logLine(QStringLiteral("Could not open the single-instance socket: ") % m_server->errorString());
            // Set back to null so that a later listen tries afresh instead of returning true for a
            // server that never opened.
            delete std::exchange(m_server, nullptr);
            return false;
        }
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Connected before the check, so that a refused socket is deleted as well once abort
        // closes it.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            logLine(QStringLiteral("Refused a hand-over from another user"));
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        // Bytes that came in before readyRead was connected may raise no further signal, so they
        // are read here.
        if (socket->bytesAvailable() > 0) {
            read(socket);
        }
    }
}

void SingleInstance::read(QLocalSocket *socket)
{
    // A message may arrive in pieces, so each socket carries its own unfinished text: ["a and then
    // "] with the newline are joined before decoding.
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    if (buffer.size() > maximumMessage) {
        socket->abort();
        return;
    }
    const qsizetype end = buffer.indexOf('\n');
    if (end < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    const auto arguments = decode(buffer.left(end));
    socket->setProperty("buffer", QByteArray());
    if (!arguments) {
        socket->abort();
        return;
    }
    std::optional<Reply> peerReply;
    if (m_peerMessageHandler) {
        // A reply from here settles the message, and the command handler isn't run. Both handlers
        // run before anything is written, so a start gives up waiting when they take longer than
        // its timeout.
        peerReply = m_peerMessageHandler(*arguments, peerProcess(socket));
    }
    if (peerReply || m_commandHandler) {
        if (const std::optional<Reply> reply = peerReply ? peerReply : m_commandHandler(*arguments)) {
            socket->write(encodeReply(*reply));
            socket->flush();
            socket->disconnectFromServer();
            return;
        }
    }
    // Written before the signal, so the other start can end without waiting for what the receivers
    // do.
    socket->write(acknowledgement);
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT argumentsReceived(*arguments);
}

} // namespace wl
