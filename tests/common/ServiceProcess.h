#pragma once

#include <QJsonObject>
#include <QProcess>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>
#include <string>

namespace wl::test {

// The real worklark-service, started on a free loopback port (the same one when started
// again) with a database of its own: an SQLite file in a temporary folder, or, when
// WORKLARK_TEST_POSTGRES names a PostgreSQL server (a postgresql:// address of a database
// there that the user may create databases from), a fresh database on it that is dropped
// at the end.
class ServiceProcess
{
public:
    ServiceProcess();
    // Another process on the same database as first (which keeps it), as replicas
    // behind one address run; its folder, outbox and log are its own.
    explicit ServiceProcess(const ServiceProcess *first);
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess &) = delete;
    ServiceProcess &operator=(const ServiceProcess &) = delete;

    // Starts the service and waits until it listens; false (with the reason in
    // problem()) when it did not come up.
    bool start(const QStringList &extraArguments = {});
    // start() in two halves, so that several processes can be set off together.
    void launch(const QStringList &extraArguments = {});
    bool awaitListening();
    // Stops it as an administrator would (SIGTERM) and waits for it to end.
    void stop();
    bool running() const { return m_process.state() == QProcess::Running; }
    qint64 processId() const { return m_process.processId(); }
    // Freezes the process (it accepts connections but answers nothing) and lets it go on.
    void pause();
    void resume();
    // Takes the service down for maintenance (every request answered 503) or back up.
    void setMaintenance(bool on);
    // How often a text occurs in the service's log.
    int logCount(const QString &text) const;

    QUrl baseAddress() const { return m_base; }
    QString host() const { return m_base.host(); }
    QString outbox() const;
    QString logFile() const;
    QString logText() const;
    QString problem() const { return m_problem; }
    bool usesPostgres() const { return !m_postgresDatabase.isEmpty(); }
    QString folder() const { return m_folder.path(); }

    struct Answer
    {
        int status = 0;
        std::optional<QJsonObject> body;
        QByteArray retryAfter; // the Retry-After header
        std::string statusText() const;
    };
    // A request made and awaited here, as a client would send it.
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    Answer post(const QString &path, const QJsonObject &body, const QString &key = {}, const Headers &headers = {}) const;
    Answer send(const QByteArray &method, const QString &path, const QByteArray &body, const QByteArray &contentType,
                const QString &key = {}, const Headers &headers = {}) const;

    // Runs "worklark-service <arguments> --database <this service's database>" to its end.
    struct CommandRun
    {
        int exitCode = -1;
        QString output;
        QString errors;
    };
    CommandRun runCommand(const QStringList &arguments, const QByteArray &input = {}) const;

    // Waits until the service has handed on all the mail it queued.
    void waitForMail() const;
    // The newest sign-in code mailed to the address (read from the outbox, once the mail has gone out).
    std::optional<QString> latestCode(const QString &email) const;
    // The newest staff login code mailed to the address.
    std::optional<QString> latestStaffCode(const QString &email) const;
    // The token of the newest invitation mailed to the address.
    std::optional<QString> latestInvite(const QString &email) const;

    struct SignedIn
    {
        QString key;
        QJsonObject account;
    };
    // Signs the address in with a mailed code, as the sign-in sheet does.
    SignedIn signIn(const QString &email, const QString &device = QStringLiteral("Test computer"));

    // Trusts this PEM certificate for https requests made here.
    void trustCertificate(const QString &pemFile) { m_trustedCertificate = pemFile; }

    // A connection of the test's own to the service's PostgreSQL database, under this name
    // (for QSqlDatabase::removeDatabase once it is closed).
    QSqlDatabase openPostgres(const QString &connectionName) const;
    // Runs SQL on the service's database directly (for rows no action makes yet).
    bool execSql(const QString &statement) const;
    // The number a query gives (its first column of its first row), on either database.
    std::optional<qint64> sqlNumber(const QString &query) const;
    // The first column of the first row a query gives, on the SQLite database only.
    std::optional<QString> sqliteText(const QString &query) const;

    // What the service is given as --database: its SQLite file or its PostgreSQL address, for
    // tests that open the service's storage themselves.
    QString databaseArgument() const;

private:
    std::optional<QString> latestMatch(const QString &email, const QString &pattern) const;

    QTemporaryDir m_folder;
    QProcess m_process;
    QUrl m_base;
    QString m_problem;
    QString m_postgresAdmin;
    QString m_postgresDatabase;
    // The database belongs to another ServiceProcess: not made or dropped here.
    bool m_sharedDatabase = false;
    QString m_sqliteFile;
    QString m_trustedCertificate;
};

// A request body for one of the service's actions.
inline QJsonObject actionBody(const QString &name, QJsonObject fields = {})
{
    fields.insert(QStringLiteral("action"), name);
    return fields;
}

// A text field of an answer's body, empty when the answer has none.
inline QString answerText(const ServiceProcess::Answer &answer, const char *key)
{
    return answer.body ? answer.body->value(QLatin1String(key)).toString() : QString();
}

} // namespace wl::test
