#include "Service.h"

#include "ServiceLog.h"
#include "api/AccountApi.h"
#include "api/AdminApi.h"
#include "api/OAuthApi.h"
#include "api/ReportApi.h"
#include "api/TeamApi.h"
#include "api/SyncApi.h"
#include "auth/BearerKeys.h"
#include "http/HttpFront.h"
#include "http/RequestPool.h"
#include "http/Router.h"
#include "mail/MailQueue.h"
#include "storage/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

#include <sys/stat.h>

namespace wls {

namespace {

// Takes away what group and others may do with a file or folder. What is private
// already keeps its mode: a folder the owner made read-only stays so.
void closeToOthers(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) == 0 && !S_ISLNK(status.st_mode) && (status.st_mode & 077) != 0) {
        ::chmod(name.constData(), status.st_mode & 07700);
    }
}

// Folders and mails an older version left readable by others are closed as new ones
// are made (the umask of the process): the outbox holds sign-in codes.
void closeOldFilesToOthers(const ServiceOptions &options)
{
    closeToOthers(ServiceOptions::dataFolder());
    if (QFileInfo(options.outbox).isDir()) {
        closeToOthers(options.outbox);
        const QDir outbox(options.outbox);
        for (const QString &mail : outbox.entryList({QStringLiteral("*.eml")}, QDir::Files | QDir::Hidden)) {
            closeToOthers(outbox.filePath(mail));
        }
    }
}

// On PostgreSQL each request waits for its statements' round trips over the network;
// a few connections on threads of their own answer while the front goes on with others.
// SQLite answers from memory and takes one writer at a time: its requests stay on the main thread.
// Each process of a service with workers has three: one server process less each, and larger
// batches of "me", while a slow request or two still hold up no other.
constexpr int requestThreads = 4;
constexpr int requestThreadsOfAWorker = 3;
// Reading requests and writing answers is work of its own: with hundreds of connections one
// thread can't keep up with the pool, so a process spreads its connections over a few, and
// the processes of a service with workers over about as many together.
constexpr int frontThreads = 4;

// The areas whose actions only reach the database, each thread with its own
// connection. The staff console and browser sign-in wait for other servers and for
// slow digests and keep to the main thread.
const QStringList pooledAreas {QStringLiteral("api/account"), QStringLiteral("api/team"), QStringLiteral("api/report"),
                               QStringLiteral("api/sync")};

// "me", asked at every start and activation of every signed-in program, is by far the most
// frequent request: several waiting at once read their accounts in one statement.
bool asksForOwnAccount(const Router::Incoming &request)
{
    // Its body names the action alone; a large body is not read twice to find out.
    return request.body.size() < 256 && Router::areaPath(request.path) == pooledAreas[0]
        && QJsonDocument::fromJson(request.body).object().value(QLatin1String("action")).toString() == QLatin1String("me");
}

class PooledAreas final : public RequestPool::Worker
{
public:
    PooledAreas(const DatabaseTarget &target, const ServiceOptions &options, MailQueue &mailQueue)
        : m_database(target)
        , m_router(options.maxBodyBytes, options.maintenanceFile, options.trustedProxies)
        , m_mailQueue(mailQueue)
    {
    }

    bool open(QString *error)
    {
        if (!m_database.open(error, false)) {
            return false;
        }
        m_accountApi = std::make_unique<AccountApi>(m_database, m_mailQueue, AccountApi::Limits {});
        m_router.add(pooledAreas[0], m_accountApi.get());
        m_teamApi = std::make_unique<TeamApi>(m_database, m_mailQueue, TeamApi::Limits {});
        m_router.add(pooledAreas[1], m_teamApi.get());
        m_reportApi = std::make_unique<ReportApi>(m_database, ReportApi::Limits {});
        m_router.add(pooledAreas[2], m_reportApi.get());
        m_syncApi = std::make_unique<SyncApi>(m_database, SyncApi::Limits {});
        m_router.add(pooledAreas[3], m_syncApi.get());
        return true;
    }

    ApiReply route(const Router::Incoming &request, std::function<void()> &then) override
    {
        ApiReply reply = m_router.route(request);
        if (MailQueue::takeMailQueuedHere()) {
            then = [queue = &m_mailQueue] { queue->mailQueuedElsewhere(); };
        }
        return reply;
    }

    void beginBatch(const std::vector<const Router::Incoming *> &requests) override
    {
        QStringList selectors;
        for (const Router::Incoming *request : requests) {
            const auto bearer = BearerKeys::fromAuthorization(headerValue(request->headers, "authorization"));
            const auto parts = bearer ? BearerKeys::split(*bearer) : std::nullopt;
            if (parts && !selectors.contains(parts->selector)) {
                selectors.append(parts->selector);
            }
        }
        m_accountApi->readKeysTogether(selectors);
    }

    void endBatch() override { m_accountApi->forgetKeysReadTogether(); }

private:
    Database m_database;
    Router m_router;
    MailQueue &m_mailQueue;
    std::unique_ptr<AccountApi> m_accountApi;
    std::unique_ptr<TeamApi> m_teamApi;
    std::unique_ptr<ReportApi> m_reportApi;
    std::unique_ptr<SyncApi> m_syncApi;
};

} // namespace

Service::Service(ServiceOptions options)
    : m_options(std::move(options))
{
}

Service::~Service()
{
    // The pool's threads end first (their answers go to the fronts), then the fronts, so no
    // request reaches an area that is gone; the pool itself goes last, as the fronts'
    // threads may hand it requests until they end.
    if (m_pool) {
        m_pool->stop();
    }
    m_front.reset();
    m_pool.reset();
}

bool Service::start(QString *error)
{
    closeOldFilesToOthers(m_options);
    const auto target = DatabaseTarget::parse(m_options.database, error);
    if (!target) {
        return false;
    }
    m_database = std::make_unique<Database>(*target);
    if (!m_database->open(error)) {
        return false;
    }
    Mailer::Settings mail;
    mail.command = m_options.mailCommand;
    mail.outbox = m_options.outbox;
    if (!m_options.mailFrom.isEmpty()) {
        mail.from = m_options.mailFrom;
    }
    m_mailer = std::make_unique<Mailer>(mail);
    m_mailQueue = std::make_unique<MailQueue>(*m_database, *m_mailer);

    m_router = std::make_unique<Router>(m_options.maxBodyBytes, m_options.maintenanceFile, m_options.trustedProxies);
    m_accountApi = std::make_unique<AccountApi>(*m_database, *m_mailQueue, AccountApi::Limits {});
    m_router->add(QStringLiteral("api/account"), m_accountApi.get());
    m_teamApi = std::make_unique<TeamApi>(*m_database, *m_mailQueue, TeamApi::Limits {});
    m_router->add(QStringLiteral("api/team"), m_teamApi.get());
    m_reportApi = std::make_unique<ReportApi>(*m_database, ReportApi::Limits {});
    m_router->add(QStringLiteral("api/report"), m_reportApi.get());
    QMap<QString, OAuthProvider> providers;
    if (!m_options.oauthProviders.isEmpty()) {
        const auto read = readOAuthProviders(m_options.oauthProviders, error);
        if (!read) {
            return false;
        }
        providers = *read;
    }
    m_syncApi = std::make_unique<SyncApi>(*m_database, SyncApi::Limits {});
    m_router->add(QStringLiteral("api/sync"), m_syncApi.get());
    m_adminApi = std::make_unique<AdminApi>(*m_database, *m_mailQueue, AdminApi::Limits {});
    m_router->add(QStringLiteral("api/admin"), m_adminApi.get());

    HttpFront::Limits connections;
    connections.headMilliseconds = m_options.headSeconds * 1000;
    connections.maxConnections = m_options.maxConnections;
    connections.trustedProxies = m_options.trustedProxies;
    m_front = std::make_unique<HttpFront>(m_router.get(), connections);
    if (m_database->isPostgres()) {
        const int threads = m_options.sharesPort() ? requestThreadsOfAWorker : requestThreads;
        m_pool = std::make_unique<RequestPool>(threads, [this, target = *target](QString *error) -> std::unique_ptr<RequestPool::Worker> {
            auto areas = std::make_unique<PooledAreas>(target, m_options, *m_mailQueue);
            if (!areas->open(error)) {
                return nullptr;
            }
            return areas;
        }, m_mailQueue.get());
        m_pool->batchWhen(asksForOwnAccount);
        if (!m_pool->start(error)) {
            return false;
        }
        m_front->usePool(m_pool.get(), pooledAreas);
        m_front->serveOnThreads(std::max(1, frontThreads / std::max(1, m_options.workers)));
    }
    if (!m_options.certificateFile.isEmpty() && !m_front->useTls(m_options.certificateFile, m_options.keyFile, error)) {
        return false;
    }
    m_port = m_front->start(m_options.address, m_options.port, error, m_options.sharesPort());
    if (m_port == 0) {
        return false;
    }
    // Known only now: the port may have been picked at start.
    const QUrl publicAddress(m_options.publicAddress.isEmpty() ? baseAddress() : m_options.publicAddress);
    m_oauthApi = std::make_unique<OAuthApi>(*m_database, providers, publicAddress, OAuthApi::Limits {});
    m_router->add(QStringLiteral("api/oauth"), m_oauthApi.get());
    ServiceLog::line(QStringLiteral("Browser sign-in providers: ")
                     + (providers.isEmpty() ? QStringLiteral("none") : providers.keys().join(QStringLiteral(", "))));
    ServiceLog::line(QStringLiteral("Serving ") + baseAddress() + QStringLiteral(" from the ") + target->describe());
    m_mailQueue->start();
    ServiceLog::line(m_options.mailCommand.isEmpty() ? QStringLiteral("Mail goes into the outbox ") + m_options.outbox
                                                     : QStringLiteral("Mail goes to the mail command"));
    return true;
}

QString Service::listenAddress() const
{
    QString host = m_options.address.toString();
    if (m_options.address == QHostAddress::Any) {
        host = QStringLiteral("[::]");
    } else if (m_options.address.protocol() == QAbstractSocket::IPv6Protocol) {
        host = u'[' + host + u']';
    }
    return host + u':' + QString::number(m_port);
}

QString Service::baseAddress() const
{
    QString host = m_options.address.toString();
    if (m_options.address.protocol() == QAbstractSocket::IPv6Protocol) {
        host = u'[' + host + u']';
    }
    return (m_front && m_front->usesTls() ? QStringLiteral("https://") : QStringLiteral("http://")) + host + u':'
        + QString::number(m_port) + u'/';
}

} // namespace wls
