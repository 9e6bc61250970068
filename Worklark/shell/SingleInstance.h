#pragma once

#include <QObject>
#include <QStringList>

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

    // True when a running program took the arguments; this start should then end.
    bool handOver(const QStringList &arguments, int timeoutMilliseconds = 3000);

    // Becomes the running program; false when the socket could not be made.
    bool listen();

    QString serverName() const { return m_serverName; }

Q_SIGNALS:
    void argumentsReceived(const QStringList &arguments);

private:
    void accept();
    void read(QLocalSocket *socket);

    QString m_serverName;
    QLocalServer *m_server = nullptr;
};

} // namespace wl
