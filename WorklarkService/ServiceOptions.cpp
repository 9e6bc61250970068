/*
 * Turns the command line into one checked ServiceOptions value, with the environment as a fallback
 * for the database. parse() declares the options, answers help, version and unreadable arguments
 * by returning none, then copies the values one after another and stops at the first bad one, so
 * the caller gets a complete set or nothing. An option left out keeps the struct's default or gets
 * a path in dataFolder(). parseListen() writes straight into the set being built and relies on the
 * defaults already in it. Paths are only put together here; no file is opened or made.
 */
#include "ServiceOptions.h"

#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>
#include <QUrl>

namespace wls {

// The generic location carries no application name, so each process of the same user and
// environment gets the same folder whatever the program is called. On Linux without XDG_DATA_HOME
// that is .local/share/worklark-service in the home folder.
QString ServiceOptions::dataFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("worklark-service"));
}

// What the text leaves out stays as the caller set it: ":9000" changes only the port, so defaults
// must be in place first. The port is written before the host is checked; after false the caller
// must use neither.
bool parseListen(const QString &text, QHostAddress *address, quint16 *port)
{
    // Text without a bracket and with no colon or several is a host as a whole: "::1" is an IPv6
    // address that keeps the port, not a host with port 1.
    QString host = text;
    QString portText;
    if (text.startsWith(u'[')) {
        const qsizetype close = text.indexOf(u']');
        if (close < 0) {
            return false;
        }
        // For "[::1]:8080" the bracket closes at index 4, so the host is the three characters
        // "::1" and the rest is ":8080".
        host = text.mid(1, close - 1);
        const QString rest = text.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(u':')) {
                return false;
            }
            portText = rest.mid(1);
        }
    } else if (text.count(u':') == 1) {
        host = text.section(u':', 0, 0);
        portText = text.section(u':', 1);
    }
    if (!portText.isEmpty()) {
        bool ok = false;
        // Read wider than a port, so that 70000 is seen and refused; cast to quint16 alone it
        // would become 4464. Port 0 passes and lets the system pick one.
        const uint value = portText.toUInt(&ok);
        if (!ok || value > 65535) {
            return false;
        }
        *port = quint16(value);
    }
    if (!host.isEmpty()) {
        // setAddress() reads numeric addresses and looks no name up, so this is the one name
        // taken, and it means the IPv4 loopback.
        if (host == QStringLiteral("localhost")) {
            *address = QHostAddress::LocalHost;
        } else if (!address->setAddress(host)) {
            return false;
        }
    }
    return true;
}

// None has three meanings, told apart by error: empty when help was asked for, "version" for the
// version, else a message to print. helpText is filled before anything can fail, so it is there in
// each case. The first argument counts as the program's name and is skipped.
std::optional<ServiceOptions> ServiceOptions::parse(const QStringList &arguments, QString *error, QString *helpText)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The Worklark service: accounts, teams and sync for the Worklark program."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption listen(QStringLiteral("listen"),
                                    QStringLiteral("Address and port to listen on (default 127.0.0.1:%1; port 0 picks a free one).")
                                        .arg(defaultPort),
                                    QStringLiteral("host:port"));
    const QCommandLineOption database(QStringLiteral("database"),
                                      QStringLiteral("An SQLite file, or a postgresql:// address (default: service.sqlite in the "
                                                     "data folder; also WORKLARK_SERVICE_DATABASE)."),
                                      QStringLiteral("file-or-address"));
    const QCommandLineOption certificate(QStringLiteral("tls-certificate"), QStringLiteral("PEM certificate chain: serve https."),
                                         QStringLiteral("file"));
    const QCommandLineOption key(QStringLiteral("tls-key"), QStringLiteral("PEM private key of the certificate."), QStringLiteral("file"));
    const QCommandLineOption mailCommand(QStringLiteral("mail-command"),
                                         QStringLiteral("A sendmail-compatible command that reads the message on its input, "
                                                        "such as \"/usr/sbin/sendmail -t -i\"."),
                                         QStringLiteral("command"));
    const QCommandLineOption mailFrom(QStringLiteral("mail-from"), QStringLiteral("The From: of the service's mail."), QStringLiteral("address"));
    const QCommandLineOption outbox(QStringLiteral("outbox"),
                                    QStringLiteral("Folder for mail as .eml files when no mail command is given (default: outbox in "
                                                   "the data folder)."),
                                    QStringLiteral("folder"));
    const QCommandLineOption log(QStringLiteral("log"), QStringLiteral("Append the log to this file (default: standard error)."),
                                 QStringLiteral("file"));
    const QCommandLineOption maxBody(QStringLiteral("max-body"), QStringLiteral("Largest request body in bytes (default 8388608)."),
                                     QStringLiteral("bytes"));
    const QCommandLineOption maintenance(QStringLiteral("maintenance-file"),
                                         QStringLiteral("While this file exists every request is answered 503 (default: "
                                                        "maintenance in the data folder)."),
                                         QStringLiteral("file"));
    const QCommandLineOption oauth(QStringLiteral("oauth-providers"),
                                   QStringLiteral("JSON file of OpenID Connect providers for browser sign-in (see docs/service.md)."),
                                   QStringLiteral("file"));
    const QCommandLineOption publicAddress(QStringLiteral("public-address"),
                                           QStringLiteral("The service's address as browsers reach it, such as "
                                                          "https://worklark.example.com/ (default: the listening address)."),
                                           QStringLiteral("url"));
    const QCommandLineOption workers(QStringList {QStringLiteral("workers")},
                                     QStringLiteral("Serve from this many processes (default 1), each with a database connection of "
                                                    "its own; for PostgreSQL."),
                                     QStringLiteral("count"));
    const QCommandLineOption trustedProxy(QStringLiteral("trusted-proxy"),
                                          QStringLiteral("A proxy in front of the service (may be given again): the limits per "
                                                         "client address count the address its X-Forwarded-For names."),
                                          QStringLiteral("address"));
    const QCommandLineOption maxConnections(QStringLiteral("max-connections"),
                                            QStringLiteral("Connections one process keeps open at most; more are answered 503 "
                                                           "(default: what the open-file limit allows)."),
                                            QStringLiteral("count"));
    const QCommandLineOption headTimeout(QStringLiteral("head-timeout"),
                                         QStringLiteral("Seconds a client has to send a request's head (default %1).")
                                             .arg(defaultHeadSeconds),
                                         QStringLiteral("seconds"));
    // Hidden because the service's own processes use it, not the person typing the command. The
    // flag has to be set before addOptions(), which takes copies.
    QCommandLineOption worker(QStringLiteral("worker"), QStringLiteral("(the service's own workers)"), QStringLiteral("number"));
    worker.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOptions({listen, database, certificate, key, mailCommand, mailFrom, outbox, log, maxBody, maintenance, oauth, publicAddress,
                       workers, worker, trustedProxy, maxConnections, headTimeout});
    *helpText = parser.helpText();
    // Unlike process(), parse() neither prints nor ends the program, so the caller decides what
    // happens; in return help and version have to be asked for by hand below.
    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    // Comes before the values are checked, so --help works next to a wrong --listen too.
    if (parser.isSet(QStringLiteral("help"))) {
        *error = QString();
        return std::nullopt;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        *error = QStringLiteral("version");
        return std::nullopt;
    }

    ServiceOptions options;
    if (parser.isSet(listen) && !parseListen(parser.value(listen), &options.address, &options.port)) {
        *error = QStringLiteral("--listen wants host:port, such as 127.0.0.1:8787.");
        return std::nullopt;
    }
    options.database = parser.isSet(database) ? parser.value(database) : qEnvironmentVariable("WORKLARK_SERVICE_DATABASE");
    // An option given on the command line hides the environment variable even when its value is
    // empty; an empty result from either ends in the default file.
    if (options.database.isEmpty()) {
        options.database = QDir(dataFolder()).filePath(QStringLiteral("service.sqlite"));
    }
    options.certificateFile = parser.value(certificate);
    options.keyFile = parser.value(key);
    // True when just one of the two is given: both make https, neither plain http.
    if (options.certificateFile.isEmpty() != options.keyFile.isEmpty()) {
        *error = QStringLiteral("--tls-certificate and --tls-key go together.");
        return std::nullopt;
    }
    options.mailCommand = parser.value(mailCommand);
    options.mailFrom = parser.value(mailFrom);
    // A line break would end the From: header, and what follows it would be read as another header
    // of the mail.
    if (options.mailFrom.contains(u'\n') || options.mailFrom.contains(u'\r')) {
        *error = QStringLiteral("--mail-from must be one line.");
        return std::nullopt;
    }
    // A relative folder is fixed against the working directory of this moment: "mail" given in
    // /srv becomes /srv/mail, and a later change of directory doesn't move it. An absolute path
    // passes unchanged.
    options.outbox = QDir::current().absoluteFilePath(parser.isSet(outbox) ? parser.value(outbox)
                                                                            : QDir(dataFolder()).filePath(QStringLiteral("outbox")));
    options.logFile = parser.value(log);
    options.maintenanceFile = QDir::current().absoluteFilePath(
        parser.isSet(maintenance) ? parser.value(maintenance) : QDir(dataFolder()).filePath(QStringLiteral("maintenance")));
    // Here and in the number options below, the value goes into the options before it is checked.
    // A failed conversion leaves 0 there, which does no harm as the whole set is then dropped.
    if (parser.isSet(maxBody)) {
        bool ok = false;
        options.maxBodyBytes = parser.value(maxBody).toLongLong(&ok);
        if (!ok || options.maxBodyBytes < 1024) {
            *error = QStringLiteral("--max-body wants a number of bytes, at least 1024.");
            return std::nullopt;
        }
    }
    // From 2 on sharesPort() is true, and Service::start() listens on a shared port with smaller
    // pools in each process.
    if (parser.isSet(workers)) {
        bool ok = false;
        options.workers = parser.value(workers).toInt(&ok);
        if (!ok || options.workers < 1 || options.workers > 64) {
            *error = QStringLiteral("--workers wants a number from 1 to 64.");
            return std::nullopt;
        }
    }
    // Gives the values in the order typed, and none when the option is missing. Each must be a
    // numeric address; a host name is refused.
    for (const QString &proxy : parser.values(trustedProxy)) {
        QHostAddress address;
        if (!address.setAddress(proxy)) {
            *error = QStringLiteral("--trusted-proxy wants an IP address.");
            return std::nullopt;
        }
        options.trustedProxies.append(address);
    }
    // 0 can't be typed: it is the default's mark for taking the number from the open-file limit.
    if (parser.isSet(maxConnections)) {
        bool ok = false;
        options.maxConnections = parser.value(maxConnections).toInt(&ok);
        if (!ok || options.maxConnections < 1) {
            *error = QStringLiteral("--max-connections wants a number from 1.");
            return std::nullopt;
        }
    }
    // Service::start() multiplies this by 1000 as an int; the upper bound keeps that at 3,600,000,
    // far from overflowing.
    if (parser.isSet(headTimeout)) {
        bool ok = false;
        options.headSeconds = parser.value(headTimeout).toInt(&ok);
        if (!ok || options.headSeconds < 1 || options.headSeconds > 3600) {
            *error = QStringLiteral("--head-timeout wants a number of seconds from 1 to 3600.");
            return std::nullopt;
        }
    }
    // 0 stands for the first process and comes from the default alone. Any number here makes
    // sharesPort() true, even without --workers.
    if (parser.isSet(worker)) {
        bool ok = false;
        options.worker = parser.value(worker).toInt(&ok);
        if (!ok || options.worker < 1) {
            *error = QStringLiteral("--worker wants a number from 1.");
            return std::nullopt;
        }
    }
    options.oauthProviders = parser.value(oauth);
    options.publicAddress = parser.value(publicAddress);
    // Left empty, it makes Service::start() use baseAddress(), once the port is known.
    if (!options.publicAddress.isEmpty()) {
        // Strict mode refuses a malformed address that the default mode would quietly correct. A
        // bare host name without a scheme is a valid relative URL, so scheme and host are checked
        // as well.
        const QUrl address(options.publicAddress, QUrl::StrictMode);
        if (!address.isValid() || (address.scheme() != QLatin1String("http") && address.scheme() != QLatin1String("https"))
            || address.host().isEmpty()) {
            *error = QStringLiteral("--public-address wants an http or https address.");
            return std::nullopt;
        }
        // baseAddress() ends in a slash too, so the address has the same form whichever of the two
        // is used; a path /app becomes /app/.
        if (!options.publicAddress.endsWith(u'/')) {
            options.publicAddress += u'/';
        }
    }
    return options;
}

} // namespace wls
