#pragma once

#include <QHostAddress>
#include <QString>
#include <QStringList>

#include <optional>

namespace wls {

// How one run of the service is set up, from its command line and environment.
struct ServiceOptions
{
    static constexpr quint16 defaultPort = 8787;
    static constexpr int defaultHeadSeconds = 10;

    QHostAddress address = QHostAddress::LocalHost;
    quint16 port = defaultPort;
    QString database; // a file path or a postgresql:// address
    QString certificateFile;
    QString keyFile;
    QString mailCommand;
    QString mailFrom;
    QString outbox;
    QString logFile;
    QString maintenanceFile;
    qint64 maxBodyBytes = 8 * 1024 * 1024; // a sync batch holds up to about 3 MB of records
    QString oauthProviders; // JSON file of OpenID Connect providers for browser sign-in
    QString publicAddress;  // how browsers reach the service, when not the listening address
    // Proxies in front of the service: a request from one of them is counted against the
    // client address its X-Forwarded-For names last.
    QList<QHostAddress> trustedProxies;
    // Open connections one process keeps at most; 0: what the open-file limit leaves room for.
    int maxConnections = 0;
    // How long a client may take to send a request's head (a slow sender holds a connection).
    int headSeconds = defaultHeadSeconds;
    // Processes that serve the one port together, this one among them; each has its own
    // database connection.
    int workers = 1;
    // The workers the first process starts are numbered from 1; it is 0.
    int worker = 0;
    // Several processes listen on the port (SO_REUSEPORT), the kernel spreading the connections.
    bool sharesPort() const { return workers > 1 || worker > 0; }

    // The service's own data folder (XDG data home), where the SQLite file and the
    // outbox live unless told otherwise.
    static QString dataFolder();

    // Sets error (and returns none) for a bad option; the caller prints it with the usage.
    static std::optional<ServiceOptions> parse(const QStringList &arguments, QString *error, QString *helpText);
};

// "HOST:PORT", "[v6]:PORT", "HOST" or ":PORT".
bool parseListen(const QString &text, QHostAddress *address, quint16 *port);

} // namespace wls
