#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace wl {

// Keeps one running program per data folder. A second start hands its
// arguments (a worklark:// link, or nothing to re-open the window) to the
// running one and ends; only the same user's processes can hand anything over.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // The socket for this user and data folder: in the user's private runtime folder when there is one.
    static QString defaultServerName();

    explicit SingleInstance(const QString &serverName = defaultServerName(), QObject *parent = nullptr);
    ~SingleInstance() override;

    // What the running program answers to a command it ran for a later start.
    struct Reply
    {
        bool succeeded = true;
        QString text;

        bool operator==(const Reply &) const = default;
    };
    // Runs the arguments as a command when they are one; nothing means they are not.
    using CommandHandler = std::function<std::optional<Reply>(const QStringList &arguments)>;

    // True when a running program took the arguments; this start should then end.
    bool handOver(const QStringList &arguments, int timeoutMilliseconds = 3000);
    // Has the running program run a command; nothing when no program is running.
    std::optional<Reply> ask(const QStringList &arguments, int timeoutMilliseconds = 3000);

    void setCommandHandler(CommandHandler handler) { m_commandHandler = std::move(handler); }

    // Runs first, with the id of the process that sent the arguments (reports of the browser hosts).
    using PeerMessageHandler = std::function<std::optional<Reply>(const QStringList &arguments, qint64 peerPid)>;
    void setPeerMessageHandler(PeerMessageHandler handler) { m_peerMessageHandler = std::move(handler); }

    static QByteArray encodeReply(const Reply &reply);
    // A missing, bare or malformed answer is a failure with a message of its own.
    static Reply decodeReply(const QByteArray &line);

    // Becomes the running program; false when the socket could not be made.
    bool listen();

    QString serverName() const { return m_serverName; }

Q_SIGNALS:
    void argumentsReceived(const QStringList &arguments);

private:
    void accept();
    void read(QLocalSocket *socket);
    std::optional<QByteArray> exchange(const QStringList &arguments, int timeoutMilliseconds);

    QString m_serverName;
    QLocalServer *m_server = nullptr;
    CommandHandler m_commandHandler;
    PeerMessageHandler m_peerMessageHandler;
};

} // namespace wl
