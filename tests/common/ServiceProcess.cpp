/*
 * Runs worklark-service as a child process and lets tests reach it through HTTP, its database, its
 * log and the mails in its outbox. launch() starts the program and awaitListening() reads the
 * address it prints into m_base, against which send() resolves its paths. The database is an
 * SQLite file unless WORKLARK_TEST_POSTGRES names a server; then it comes from a pool shared by
 * the whole test program and returns there on destruction. The first failure stays in m_problem,
 * and from then on launch() starts nothing and awaitListening() returns false.
 */
#include "ServiceProcess.h"

#include "TestSupport.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <QUrlQuery>
#include <QUuid>

#include <csignal>
#include <sys/types.h>

namespace wl::test {

namespace {

// A connection (not yet open) to the given PostgreSQL address.
QSqlDatabase postgresConnection(const QString &address, const QString &name)
{
    const QUrl url(address);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    const QUrlQuery query(url);
    // Values in the query part win over those in the address itself, so a host given there, such
    // as a socket folder, is used even when the address names another. A port of -1 leaves the
    // choice to the driver.
    db.setHostName(query.hasQueryItem(QStringLiteral("host")) ? query.queryItemValue(QStringLiteral("host")) : url.host());
    const QString port = query.queryItemValue(QStringLiteral("port"));
    db.setPort(port.isEmpty() ? url.port(-1) : port.toInt());
    db.setUserName(query.hasQueryItem(QStringLiteral("user")) ? query.queryItemValue(QStringLiteral("user")) : url.userName());
    db.setPassword(url.password());
    db.setDatabaseName(url.path().mid(1));
    return db;
}

// Runs one statement on a connection to the given PostgreSQL address.
bool runOnPostgres(const QString &address, const QString &statement, QString *error)
{
    // Qt keeps connections by name in one list for the program, so a fresh name keeps this one
    // apart from others that are open.
    const QString name = QStringLiteral("service-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        // The inner block ends the life of the connection and query objects before
        // removeDatabase(), which Qt requires; otherwise it warns that the connection is still in
        // use.
        QSqlDatabase db = postgresConnection(address, name);
        if (db.open()) {
            QSqlQuery run(db);
            ok = run.exec(statement);
            if (!ok) {
                *error = run.lastError().text();
            }
        } else {
            *error = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Swaps just the path of the admin address, so user, host and query settings carry over to the
// other database.
QString databaseAddress(const QString &admin, const QString &database)
{
    QUrl url(admin);
    url.setPath(u'/' + database);
    return url.toString();
}

// The databases this test program made on the server and no service uses now. Making and
// dropping a database takes the server a second or more each on a busy machine; emptying one
// takes a fraction of that. They are dropped as the program ends.
struct FreeDatabases
{
    // The server all the names belong to; empty until the first database is given back.
    QString admin;
    QStringList names;
};

FreeDatabases &freeDatabases()
{
    static FreeDatabases free;
    return free;
}

void dropFreeDatabases()
{
    FreeDatabases &free = freeDatabases();
    QString error;
    // The list is emptied before the loop, so no name dropped here can be handed out again. A
    // failed drop is passed over and the next name is tried.
    for (const QString &name : std::exchange(free.names, {})) {
        runOnPostgres(free.admin, QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"), &error);
    }
}

// Prefers a database given back earlier on the same server and creates one only when there is
// none. A taken name leaves the list, so two services don't get the same database by accident. On
// failure the error text is set and nothing is returned.
std::optional<QString> takeDatabase(const QString &admin, QString *error)
{
    FreeDatabases &free = freeDatabases();
    if (free.admin == admin && !free.names.isEmpty()) {
        return free.names.takeLast();
    }
    // The Id128 form is 32 hex digits without dashes, so the name can stand in SQL without quotes.
    const QString name = QStringLiteral("wltest_") + QUuid::createUuid().toString(QUuid::Id128);
    if (!runOnPostgres(admin, QStringLiteral("CREATE DATABASE ") + name, error)) {
        return std::nullopt;
    }
    return name;
}

// Empties the database as a new one is (an empty public schema: the next service sets up its
// tables again) and keeps it for the next test; drops it when it cannot be emptied.
void giveBackDatabase(const QString &admin, const QString &name)
{
    QString error;
    // Connections a test left open would hold their tables.
    const bool emptied =
        runOnPostgres(admin, QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1'").arg(name), &error)
        && runOnPostgres(databaseAddress(admin, name), QStringLiteral("DROP SCHEMA public CASCADE"), &error)
        && runOnPostgres(databaseAddress(admin, name), QStringLiteral("CREATE SCHEMA public"), &error);
    FreeDatabases &free = freeDatabases();
    // The pool serves one server. A database from another is dropped at once, as is one where any
    // of the three steps above failed.
    if (!emptied || (!free.admin.isEmpty() && free.admin != admin)) {
        runOnPostgres(admin, QStringLiteral("DROP DATABASE IF EXISTS ") + name + QStringLiteral(" WITH (FORCE)"), &error);
        return;
    }
    // The address is empty only the first time, so the clean-up is registered once. Qt runs it as
    // the application object is destroyed.
    if (free.admin.isEmpty()) {
        free.admin = admin;
        qAddPostRoutine(dropFreeDatabases);
    }
    free.names.append(name);
}

} // namespace

// Takes the PostgreSQL database at construction, so the service can be stopped and started again
// on the same data. A failure here shows up later, as false from start().
ServiceProcess::ServiceProcess()
{
    m_postgresAdmin = qEnvironmentVariable("WORKLARK_TEST_POSTGRES");
    if (!m_postgresAdmin.isEmpty()) {
        QString error;
        if (const std::optional<QString> name = takeDatabase(m_postgresAdmin, &error)) {
            m_postgresDatabase = *name;
        } else {
            // Still named, so that the service is seen to use PostgreSQL and fails as the test expects.
            m_postgresDatabase = QStringLiteral("wltest_unmade");
            m_problem = QStringLiteral("Can't make a test database: ") + error;
        }
    }
}

// Makes a second service on the first one's database. It is marked as shared so that only the
// first gives the database back. The SQLite path is copied now: a file the first is told to use in
// a later launch isn't followed, and the default file lies in the first one's folder, so the first
// should live longer.
ServiceProcess::ServiceProcess(const ServiceProcess *first)
    : m_problem(first->m_problem)
    , m_postgresAdmin(first->m_postgresAdmin)
    , m_postgresDatabase(first->m_postgresDatabase)
    , m_sharedDatabase(true)
    , m_sqliteFile(first->databaseArgument())
{
}

ServiceProcess::~ServiceProcess()
{
    // The service must have ended before its database is emptied and offered to the next test.
    stop();
    if (usesPostgres() && !m_sharedDatabase) {
        giveBackDatabase(m_postgresAdmin, m_postgresDatabase);
    }
}

QString ServiceProcess::databaseArgument() const
{
    // With SQLite, a file named by a test or taken from another service comes before the default
    // one in this object's folder.
    if (!usesPostgres()) {
        return m_sqliteFile.isEmpty() ? m_folder.filePath(QStringLiteral("service.sqlite")) : m_sqliteFile;
    }
    return databaseAddress(m_postgresAdmin, m_postgresDatabase);
}

QString ServiceProcess::outbox() const
{
    return m_folder.filePath(QStringLiteral("outbox"));
}

QString ServiceProcess::logFile() const
{
    return m_folder.filePath(QStringLiteral("service.log"));
}

QString ServiceProcess::logText() const
{
    QFile file(logFile());
    // A log that can't be opened reads as empty text, the same as one with nothing in it.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool ServiceProcess::start(const QStringList &extraArguments)
{
    launch(extraArguments);
    return awaitListening();
}

// Returns without waiting for the program, so a test can do something else before
// awaitListening(). The first launch asks for port 0, which lets the system pick a free port;
// awaitListening() then learns which one it was.
void ServiceProcess::launch(const QStringList &extraArguments)
{
    if (!m_problem.isEmpty()) {
        return;
    }
    // A file the test names itself is the one the helpers read (the mail queue among them).
    const qsizetype named = extraArguments.lastIndexOf(QStringLiteral("--database"));
    // The last --database counts when several are given, and one without a value after it is
    // ignored.
    if (!usesPostgres() && named >= 0 && named + 1 < extraArguments.size()) {
        m_sqliteFile = extraArguments.at(named + 1);
    }
    // Started again, it listens where it did: a signed-in account's key stays with that address.
    const QString listen = QStringLiteral("127.0.0.1:") + QString::number(m_base.isValid() ? m_base.port() : 0);
    QStringList arguments {QStringLiteral("--listen"), listen, QStringLiteral("--database"), databaseArgument(),
                           QStringLiteral("--outbox"), outbox(), QStringLiteral("--log"), logFile(),
                           QStringLiteral("--maintenance-file"), m_folder.filePath(QStringLiteral("maintenance"))};
    // The whole suite can run against a service of several processes.
    if (const QString workers = qEnvironmentVariable("WORKLARK_TEST_SERVICE_WORKERS"); !workers.isEmpty()
        && !extraArguments.contains(QStringLiteral("--workers"))) {
        // A test that sets its own number of workers keeps it.
        arguments << QStringLiteral("--workers") << workers;
    }
    arguments += extraArguments;
    // Error output goes straight to the test's own, which leaves standard output for the line
    // awaitListening() looks for.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    endWithTestProgram(m_process);
    m_process.start(programPath(QStringLiteral("worklark-service")), arguments);
}

bool ServiceProcess::awaitListening()
{
    if (!m_problem.isEmpty()) {
        return false;
    }
    if (!m_process.waitForStarted(10000)) {
        m_problem = QStringLiteral("worklark-service did not start: ") + m_process.errorString();
        return false;
    }
    QByteArray output;
    // The line may arrive in pieces, so reading goes on until a line break. The 20 seconds apply
    // to each wait for more output, not to the whole start.
    while (!output.contains('\n')) {
        if (!m_process.waitForReadyRead(20000)) {
            m_problem = QStringLiteral("worklark-service did not say where it listens. Its log: ") + logText();
            return false;
        }
        output += m_process.readAllStandardOutput();
    }
    static const QRegularExpression listening(QStringLiteral("Listening on (\\S+)"));
    const auto match = listening.match(QString::fromUtf8(output));
    if (!match.hasMatch()) {
        m_problem = QStringLiteral("Unexpected output: ") + QString::fromUtf8(output);
        return false;
    }
    // Set only on success, so after a failed restart the earlier address remains.
    m_base = QUrl(match.captured(1));
    return true;
}

// Freezes the process without closing its sockets: clients see a service that is silent rather
// than gone. resume() lets it go on, and stop() does so too.
void ServiceProcess::pause()
{
    ::kill(pid_t(m_process.processId()), SIGSTOP);
}

void ServiceProcess::resume()
{
    ::kill(pid_t(m_process.processId()), SIGCONT);
}

// Creates an empty file or removes it, at the path launch() passes as --maintenance-file. It works
// on a running service as well as before a start.
void ServiceProcess::setMaintenance(bool on)
{
    QFile file(m_folder.filePath(QStringLiteral("maintenance")));
    if (on) {
        file.open(QIODevice::WriteOnly);
    } else {
        file.remove();
    }
}

// Reads the log anew on each call, so a test can compare the counts before and after a step.
int ServiceProcess::logCount(const QString &text) const
{
    return int(logText().count(text));
}

void ServiceProcess::stop()
{
    // A process that is paused doesn't act on the request to terminate until it continues, so
    // without this the wait below would run out its 10 seconds.
    resume();
    if (m_process.state() == QProcess::NotRunning) {
        return;
    }
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

// The word in the JSON body's "status" field, not the HTTP status. It is empty without a JSON
// object or when the field holds no text.
std::string ServiceProcess::Answer::statusText() const
{
    return body ? body->value(QLatin1String("status")).toString().toStdString() : std::string();
}

ServiceProcess::Answer ServiceProcess::post(const QString &path, const QJsonObject &body, const QString &key, const Headers &headers) const
{
    return send("POST", path, QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json", key, headers);
}

// Runs the program a second time as a command on the same database, whether or not the service is
// up. An exit code of -1 means that it crashed; when it can't start or takes over 60 seconds, the
// reason is in errors.
ServiceProcess::CommandRun ServiceProcess::runCommand(const QStringList &arguments, const QByteArray &input) const
{
    QProcess process;
    process.start(programPath(QStringLiteral("worklark-service")),
                  arguments + QStringList {QStringLiteral("--database"), databaseArgument()});
    CommandRun run;
    if (!process.waitForStarted(10000)) {
        run.errors = process.errorString();
        return run;
    }
    process.write(input);
    // Closes the input once the bytes are written, so a command that reads to the end of its input
    // can finish.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        run.errors = QStringLiteral("did not end");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAllStandardOutput());
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Sends one request and waits in a local event loop, so timers and sockets of the test go on
// working meanwhile. The network manager is new for each call, which means no connection is reused
// between requests.
ServiceProcess::Answer ServiceProcess::send(const QByteArray &method, const QString &path, const QByteArray &body,
                                            const QByteArray &contentType, const QString &key, const Headers &headers) const
{
    QNetworkAccessManager network;
    QNetworkRequest request(m_base.resolved(QUrl(path)));
    if (!contentType.isEmpty()) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    }
    if (!key.isEmpty()) {
        request.setRawHeader("Authorization", "Bearer " + key.toUtf8());
    }
    // Set after the key and content type, so a header given here replaces one of the same name.
    for (const auto &[name, value] : headers) {
        request.setRawHeader(name, value);
    }
    if (!m_trustedCertificate.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Replaces the system's certificate authorities for this request, so only the given file
        // vouches for the service.
        tls.setCaCertificates(QSslCertificate::fromPath(m_trustedCertificate));
        request.setSslConfiguration(tls);
    }
    QNetworkReply *reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // Ends the wait after 20 seconds even if no answer has come. The status is then 0 unless the
    // head had already arrived.
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    if (!reply->isFinished()) {
        loop.exec();
    }
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.retryAfter = reply->rawHeader("Retry-After");
    const QJsonDocument document = QJsonDocument::fromJson(reply->readAll());
    // Anything but a JSON object, an array included, leaves the body unset.
    if (document.isObject()) {
        answer.body = document.object();
    }
    reply->deleteLater();
    return answer;
}

// Gives the first column of the first row, or nothing when the connection or query fails or there
// is no row. An SQL NULL becomes 0.
std::optional<qint64> ServiceProcess::sqlNumber(const QString &query) const
{
    const QString name = QStringLiteral("service-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::optional<qint64> result;
    {
        QSqlDatabase db;
        if (usesPostgres()) {
            db = postgresConnection(databaseArgument(), name);
        } else {
            db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(databaseArgument());
            // The service may be writing to the same file; this waits up to 5 seconds for its lock
            // instead of failing at once.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        }
        if (db.open()) {
            QSqlQuery run(db);
            if (run.exec(query) && run.next()) {
                result = run.value(0).toLongLong();
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

void ServiceProcess::waitForMail() const
{
    // A count that can't be read is taken as 0, so the wait ends then too.
    waitUntil([&] { return sqlNumber(QStringLiteral("SELECT COUNT(*) FROM mail_queue")).value_or(0) == 0; });
}

// Returns the first capture group of the pattern, which must therefore have one. Mails are tried
// in falling order of file name, so "latest" rests on names that sort by time. A mail to the right
// address without a match is passed over for an older one.
std::optional<QString> ServiceProcess::latestMatch(const QString &email, const QString &pattern) const
{
    waitForMail();
    QDir folder(outbox());
    const QStringList mails = folder.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name | QDir::Reversed);
    const QRegularExpression expression(pattern);
    for (const QString &name : mails) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString text = QString::fromUtf8(file.readAll());
        // The line breaks on both sides make this a whole header line, so an address that merely
        // contains the wanted one doesn't match.
        if (!text.contains(QStringLiteral("\r\nTo: ") + email.toLower() + QStringLiteral("\r\n"))) {
            continue;
        }
        const auto match = expression.match(text);
        if (match.hasMatch()) {
            return match.captured(1);
        }
    }
    return std::nullopt;
}

std::optional<QString> ServiceProcess::latestCode(const QString &email) const
{
    return latestMatch(email, QStringLiteral("code is (\\d{6})"));
}

// The longer phrase keeps out mails that say just "code is" before the digits.
std::optional<QString> ServiceProcess::latestStaffCode(const QString &email) const
{
    return latestMatch(email, QStringLiteral("staff code is (\\d{6})"));
}

// Returns the 64 hex digits alone, without the link around them.
std::optional<QString> ServiceProcess::latestInvite(const QString &email) const
{
    return latestMatch(email, QStringLiteral("worklark://join\\?invite=([a-f0-9]{64})"));
}

// Goes through the real sign-in: asks for a code, reads it from the mail and sends it back with
// the device's name. If no mail is found an empty code is sent, and without a JSON answer the key
// stays empty, so callers should check the key.
ServiceProcess::SignedIn ServiceProcess::signIn(const QString &email, const QString &device)
{
    post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("code")}, {QStringLiteral("email"), email}});
    const QString code = latestCode(email).value_or(QString());
    const Answer answer = post(QStringLiteral("api/account"), {{QStringLiteral("action"), QStringLiteral("verify")},
                                                                {QStringLiteral("email"), email},
                                                                {QStringLiteral("code"), code},
                                                                {QStringLiteral("device"), device}});
    SignedIn signedIn;
    if (answer.body) {
        signedIn.key = answer.body->value(QLatin1String("key")).toString();
        signedIn.account = answer.body->value(QLatin1String("account")).toObject();
    }
    return signedIn;
}

// For PostgreSQL only, as the SQLite argument is a file path. The caller checks whether it opened
// and removes the connection by its name when done.
QSqlDatabase ServiceProcess::openPostgres(const QString &connectionName) const
{
    QSqlDatabase db = postgresConnection(databaseArgument(), connectionName);
    db.open();
    return db;
}

// Runs one statement straight on the database, past the service. Only success or failure is
// reported; the error text is dropped.
bool ServiceProcess::execSql(const QString &statement) const
{
    QString error;
    if (usesPostgres()) {
        return runOnPostgres(databaseArgument(), statement, &error);
    }
    const QString name = QStringLiteral("service-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databaseArgument());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery run(db);
            ok = run.exec(statement);
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

} // namespace wl::test

namespace wl::test {

// The text counterpart of sqlNumber() for SQLite. Nothing is returned with PostgreSQL, on a failed
// query or without a row, while an SQL NULL gives an empty text.
std::optional<QString> ServiceProcess::sqliteText(const QString &query) const
{
    if (usesPostgres()) {
        return std::nullopt;
    }
    const QString name = QStringLiteral("service-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    std::optional<QString> result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(databaseArgument());
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (db.open()) {
            QSqlQuery run(db);
            if (run.exec(query) && run.next()) {
                result = run.value(0).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace wl::test
