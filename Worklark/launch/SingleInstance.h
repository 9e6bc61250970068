#pragma once

#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace wl {

// Keeps one running program per data folder. The running program holds a lock
// file in the data folder for the whole run and listens on a socket; a second
// start hands its arguments (a worklark:// link, or nothing to re-open the
// window) to the running one and ends. Only the same user's processes are
// spoken to, on either side of the socket.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The socket for this user and data folder, in a folder only this user can enter.
    static QString defaultServerName();
    // The lock file in this run's data folder.
    static QString defaultLockFile();
    // XDG_RUNTIME_DIR when it is this user's private folder, else a private
    // folder of the user's own in the temporary folder; empty when neither can be had.
    static QString privateRuntimeFolder();

    explicit SingleInstance(const QString &serverName = defaultServerName(),
                            const QString &lockFile = defaultLockFile(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // What the running program answers to a command it ran for a later start.
    struct Reply
    {
        bool succeeded = true;
        QString text;

        bool operator==(const Reply &) const = default;
    };
    // Runs the arguments as a command when they are one of its kind; nothing means they are not.
    using CommandHandler = std::function<std::optional<Reply>(const QStringList &arguments)>;

    enum class Start {
        run,        // this start holds the data folder and is the running program
        handedOver, // a running program took the arguments; this start should end
        blocked,    // another program holds the data folder but never answered
    };
    // Hands the arguments over, or takes the data folder's lock and the socket.
    // While another start holds the lock without listening yet, it tries again
    // until waitMilliseconds have passed.
    Start start(const QStringList &arguments, int waitMilliseconds = 15000);

    // True when a running program took the arguments; this start should then end.
    bool handOver(const QStringList &arguments, int timeoutMilliseconds = 3000);
    // Has the running program run a command; nothing when no program is running.
    std::optional<Reply> ask(const QStringList &arguments, int timeoutMilliseconds = 3000);

    // Handlers are asked in the order they were added; the first reply is sent
    // back. Arguments no handler takes are handed to argumentsReceived.
    void addCommandHandler(CommandHandler handler) { m_commandHandlers.append(std::move(handler)); }
    void setCommandHandler(CommandHandler handler) { m_commandHandlers = {std::move(handler)}; }

    // Runs first, with the id of the process that sent the arguments (reports of the browser hosts).
    using PeerMessageHandler = std::function<std::optional<Reply>(const QStringList &arguments, qint64 peerPid)>;
    void setPeerMessageHandler(PeerMessageHandler handler) { m_peerMessageHandler = std::move(handler); }

    static QByteArray encodeReply(const Reply &reply);
    // A missing, bare or malformed answer is a failure with a message of its own.
    static Reply decodeReply(const QByteArray &line);

    // Takes the data folder's lock for as long as this object lives; false when
    // another program holds it (or the file cannot be made).
    bool lock();
    bool holdsLock() const { return m_lockDescriptor >= 0; }
    // Becomes the running program: takes the lock, then the socket. False when
    // the lock is held elsewhere or the socket could not be made.
    bool listen();

    QString serverName() const { return m_serverName; }
    QString lockFile() const { return m_lockFile; }

Q_SIGNALS:
    void argumentsReceived(const QStringList &arguments);

private:
    void accept();
    void read(QLocalSocket *socket);
    std::optional<QByteArray> exchange(const QStringList &arguments, int timeoutMilliseconds);

    QString m_serverName;
    QString m_lockFile;
    int m_lockDescriptor = -1;
    QLocalServer *m_server = nullptr;
    QList<CommandHandler> m_commandHandlers;
    PeerMessageHandler m_peerMessageHandler;
};

} // namespace wl
