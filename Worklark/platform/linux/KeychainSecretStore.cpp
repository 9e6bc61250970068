#include "KeychainSecretStore.h"

#include "platform/Log.h"

#include <QEventLoop>
#include <QTimer>

#include <memory>

#include <qt6keychain/keychain.h>

namespace wl {

KeychainSecretStore::KeychainSecretStore(const QString &service, int timeoutMilliseconds)
    : m_service(service)
    , m_timeout(timeoutMilliseconds)
{
}

bool KeychainSecretStore::run(QKeychain::Job *job, const QString &what) const
{
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(m_timeout, &loop, &QEventLoop::quit);
    job->start();
    if (!finished) {
        loop.exec();
    }
    if (!finished) {
        // The key name is logged, never the secret. The late job cleans up after itself.
        logLine(QStringLiteral("The keyring did not answer in time (") + what + QStringLiteral(" ") + job->key() + u')');
        QObject::disconnect(job, &QKeychain::Job::finished, nullptr, nullptr);
        job->setAutoDelete(true);
        return false;
    }
    std::unique_ptr<QKeychain::Job> done(job);
    if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound) {
        logLine(QStringLiteral("The keyring refused to ") + what + QStringLiteral(" ") + job->key() + QStringLiteral(": ")
                + job->errorString());
    }
    return job->error() == QKeychain::NoError;
}

std::optional<QString> KeychainSecretStore::read(const QString &key) const
{
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    QString value;
    QObject::connect(job, &QKeychain::Job::finished, job, [job, &value] { value = job->textData(); });
    if (!run(job, QStringLiteral("read"))) {
        return std::nullopt;
    }
    return value;
}

bool KeychainSecretStore::write(const QString &key, const QString &value)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    return run(job, QStringLiteral("write"));
}

bool KeychainSecretStore::remove(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    bool missing = false;
    QObject::connect(job, &QKeychain::Job::finished, job, [job, &missing] { missing = job->error() == QKeychain::EntryNotFound; });
    return run(job, QStringLiteral("remove")) || missing;
}

} // namespace wl
