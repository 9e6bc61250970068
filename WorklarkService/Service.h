#pragma once

#include "ServiceOptions.h"

#include <QObject>

#include <memory>

namespace wls {

class AccountApi;
class AdminApi;
class OAuthApi;
class ReportApi;
class TeamApi;
class SyncApi;
class Database;
class HttpFront;
class Mailer;
class MailQueue;
class Router;
class RequestPool;

// One running service: the database, the mailer, the API areas under their paths,
// and the HTTP front. Each area is one file in api/; adding one is a line in start().
class Service
{
public:
    explicit Service(ServiceOptions options);
    ~Service();

    // Opens the database (migrating it) and starts listening; false with error set
    // when it can't.
    bool start(QString *error);
    // The address clients reach it on, such as http://127.0.0.1:8787/.
    QString baseAddress() const;
    // What --listen takes to listen where it does, the port picked at start included.
    QString listenAddress() const;

private:
    ServiceOptions m_options;
    quint16 m_port = 0;
    std::unique_ptr<Database> m_database;
    std::unique_ptr<Mailer> m_mailer;
    std::unique_ptr<MailQueue> m_mailQueue;
    std::unique_ptr<AccountApi> m_accountApi;
    std::unique_ptr<TeamApi> m_teamApi;
    std::unique_ptr<ReportApi> m_reportApi;
    std::unique_ptr<OAuthApi> m_oauthApi;
    std::unique_ptr<SyncApi> m_syncApi;
    std::unique_ptr<AdminApi> m_adminApi;
    std::unique_ptr<Router> m_router;
    std::unique_ptr<RequestPool> m_pool;
    std::unique_ptr<HttpFront> m_front;
};

} // namespace wls
