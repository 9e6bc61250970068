#include "SingleInstance.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>

#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wl {

namespace {

constexpr qsizetype maximumMessage = 64 * 1024;
const QByteArray acknowledgement = QByteArrayLiteral("ok\n");

// Whatever sits at the other end of the socket, a listener or a caller, must run as this user.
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
        if (!value.isString()) {
            return std::nullopt;
        }
        arguments.append(value.toString());
    }
    return arguments;
}

QString dataFolderKey()
{
    const QByteArray folder = Paths::dataFolder().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(16));
}

// A folder that is this user's alone: a link, another owner or rights for others disqualify it.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat info {};
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid()
        && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

enum class LockOutcome { taken, heldElsewhere, unavailable };

LockOutcome takeLock(const QString &file, int *descriptor)
{
    PrivateFiles::makeFolder(QFileInfo(file).absolutePath());
    const QByteArray path = QFile::encodeName(file);
    int opened = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (opened < 0) {
        // A read-only data folder still has its lock file when an earlier run made one.
        opened = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    }
    if (opened < 0) {
        return LockOutcome::unavailable;
    }
    if (::flock(opened, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(opened);
        return reason == EWOULDBLOCK ? LockOutcome::heldElsewhere : LockOutcome::unavailable;
    }
    *descriptor = opened;
    return LockOutcome::taken;
}

} // namespace

QString SingleInstance::privateRuntimeFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && isPrivateFolder(QFile::encodeName(runtime))) {
        return QDir::cleanPath(runtime);
    }
    // The temporary folder is shared with every user: the folder is made by this
    // user with no rights for others, or not used at all.
    const QString own = QDir::tempPath() + QStringLiteral("/worklark-") + QString::number(::getuid());
    const QByteArray path = QFile::encodeName(own);
    if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        return {};
    }
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        logLine(QStringLiteral("Not using ") + own + QStringLiteral(": it is not a folder of this user"));
        return {};
    }
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0 && ::chmod(path.constData(), S_IRWXU) != 0) {
        return {};
    }
    return own;
}

QString SingleInstance::defaultServerName()
{
    QString folder = privateRuntimeFolder();
    if (folder.isEmpty()) {
        // The state folder is the user's own, below their home.
        folder = Paths::logFolder();
        PrivateFiles::makeFolder(folder);
    }
    return folder + QStringLiteral("/worklark-") + dataFolderKey() + QStringLiteral(".socket");
}

QString SingleInstance::defaultLockFile()
{
    return Paths::dataFolder() + QStringLiteral("/worklark.lock");
}

SingleInstance::SingleInstance(const QString &serverName, const QString &lockFile, QObject *parent)
    : QObject(parent)
    , m_serverName(serverName)
    , m_lockFile(lockFile)
{
}

SingleInstance::~SingleInstance()
{
    // The socket goes before the lock, so whoever takes the lock next finds no listener of ours.
    delete std::exchange(m_server, nullptr);
    if (m_lockDescriptor >= 0) {
        ::close(m_lockDescriptor);
    }
}

bool SingleInstance::lock()
{
    if (m_lockDescriptor >= 0) {
        return true;
    }
    switch (takeLock(m_lockFile, &m_lockDescriptor)) {
    case LockOutcome::taken:
        return true;
    case LockOutcome::heldElsewhere:
        return false;
    case LockOutcome::unavailable:
        break;
    }
    // A data folder where no lock file can be made (read-only, or not ours) is
    // locked beside the socket instead, still once per data folder.
    const QString beside = m_serverName + QStringLiteral(".lock");
    logLine(QStringLiteral("Could not make the lock file ") + m_lockFile + QStringLiteral("; locking ") + beside);
    return takeLock(beside, &m_lockDescriptor) == LockOutcome::taken;
}

SingleInstance::Start SingleInstance::start(const QStringList &arguments, int waitMilliseconds)
{
    const QDeadlineTimer deadline(waitMilliseconds);
    for (;;) {
        if (handOver(arguments)) {
            return Start::handedOver;
        }
        if (lock()) {
            if (!listen()) {
                // The lock alone keeps a second program off this data; later starts just can't hand over.
                logLine(QStringLiteral("Running without the single-instance socket"));
            }
            return Start::run;
        }
        // Another start holds the data folder and has not begun listening yet.
        if (deadline.hasExpired()) {
            logLine(QStringLiteral("Another Worklark holds the data folder and does not answer; not starting"));
            return Start::blocked;
        }
        QThread::msleep(50);
    }
}


std::optional<QByteArray> SingleInstance::exchange(const QStringList &arguments, int timeoutMilliseconds)
{
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(timeoutMilliseconds)) {
        return std::nullopt;
    }
    if (!peerIsThisUser(&socket)) {
        // Nothing is said to another user's listener, and nothing it says is believed.
        logLine(QStringLiteral("The single-instance socket is held by another user; not talking to it"));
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
    if (!lock()) {
        return false;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_serverName)) {
        // This program holds the data folder, so a socket at the name is left from one that ended abruptly.
        QLocalServer::removeServer(m_serverName);
        if (!m_server->listen(m_serverName)) {
            logLine(QStringLiteral("Could not open the single-instance socket: ") % m_server->errorString());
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
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsThisUser(socket)) {
            logLine(QStringLiteral("Refused a hand-over from another user"));
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
        if (socket->bytesAvailable() > 0) {
            read(socket);
        }
    }
}

void SingleInstance::read(QLocalSocket *socket)
{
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
    std::optional<Reply> reply;
    if (m_peerMessageHandler) {
        reply = m_peerMessageHandler(*arguments, peerProcess(socket));
    }
    for (qsizetype i = 0; !reply && i < m_commandHandlers.size(); ++i) {
        reply = m_commandHandlers.at(i)(*arguments);
    }
    if (reply) {
        socket->write(encodeReply(*reply));
        socket->flush();
        socket->disconnectFromServer();
        return;
    }
    socket->write(acknowledgement);
    socket->flush();
    socket->disconnectFromServer();
    Q_EMIT argumentsReceived(*arguments);
}

} // namespace wl

#include "moc_SingleInstance.cpp"
