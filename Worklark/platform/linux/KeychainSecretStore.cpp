#include "KeychainSecretStore.h"

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTimer>

#include <memory>
#include <utility>

#include <qt6keychain/keychain.h>

namespace wl {

KeychainSecretStore::KeychainSecretStore(const QString &service, const QString &fallbackFile, int timeoutMilliseconds)
    : m_service(service)
    , m_fallbackFile(fallbackFile)
    , m_timeout(timeoutMilliseconds)
{
}

QString KeychainSecretStore::standardFallbackFile()
{
    return Paths::dataFolder() + QStringLiteral("/secrets");
}

bool KeychainSecretStore::keyringReachable() const
{
    // Without a session bus no keyring can answer; asking would only wait out the time-out.
    // A keyring that let one call time out is not waited for again: the window and every
    // request would stop for as long each time.
    if (s_keyringSilent) {
        return false;
    }
    if (!QDBusConnection::sessionBus().isConnected()) {
        if (!s_noBusNoted) {
            s_noBusNoted = true;
            logLine(QStringLiteral("No session bus: the keyring is not asked"));
        }
        return false;
    }
    return true;
}

bool KeychainSecretStore::run(QKeychain::Job *job, const QString &what) const
{
    if (!keyringReachable()) {
        delete job;
        return false;
    }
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
        s_keyringSilent = true;
        return false;
    }
    std::unique_ptr<QKeychain::Job> done(job);
    return succeeded(*job, what);
}

bool KeychainSecretStore::succeeded(const QKeychain::Job &job, const QString &what)
{
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound) {
        logLine(QStringLiteral("The keyring refused to ") + what + QStringLiteral(" ") + job.key() + QStringLiteral(": ")
                + job.errorString());
    }
    return job.error() == QKeychain::NoError;
}

void KeychainSecretStore::start(QKeychain::Job *job, const QString &what, QObject *context,
                                std::function<void(bool)> finished) const
{
    if (!keyringReachable()) {
        delete job;
        finished(false);
        return;
    }
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    // Whichever comes first, the answer or the time-out, answers; the other finds nothing left to do.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(finished));
    auto *timeout = new QTimer(job);
    timeout->setSingleShot(true);
    QObject::connect(job, &QKeychain::Job::finished, context, [job, what, pending, timeout] {
        timeout->stop();
        if (*pending) {
            std::exchange(*pending, nullptr)(succeeded(*job, what));
        }
    });
    QObject::connect(timeout, &QTimer::timeout, context, [job, what, pending] {
        if (!*pending) {
            return;
        }
        logLine(QStringLiteral("The keyring did not answer in time (") + what + QStringLiteral(" ") + job->key() + u')');
        s_keyringSilent = true;
        std::exchange(*pending, nullptr)(false);
    });
    timeout->start(m_timeout);
    job->start();
}

QHash<QString, QString> KeychainSecretStore::readFile() const
{
    QFile file(m_fallbackFile);
    if (!file.exists() || !PrivateFiles::openRegularFile(file, 1 << 20, nullptr)) {
        return {};
    }
    QHash<QString, QString> secrets;
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        secrets.insert(it.key(), it.value().toString());
    }
    return secrets;
}

bool KeychainSecretStore::writeFile(const QHash<QString, QString> &secrets) const
{
    if (secrets.isEmpty()) {
        return !QFileInfo::exists(m_fallbackFile) || QFile::remove(m_fallbackFile);
    }
    QJsonObject object;
    for (auto it = secrets.begin(); it != secrets.end(); ++it) {
        object.insert(it.key(), it.value());
    }
    QSaveFile file(m_fallbackFile);
    const bool saved = PrivateFiles::makeFolder(QFileInfo(m_fallbackFile).absolutePath()) && file.open(QIODevice::WriteOnly)
        && PrivateFiles::makePrivate(file.handle()) && file.write(QJsonDocument(object).toJson()) >= 0 && file.commit();
    if (!saved) {
        logLine(QStringLiteral("Could not keep the secrets in ") + m_fallbackFile + QStringLiteral(": ") + file.errorString());
    }
    return saved;
}

void KeychainSecretStore::noteFileInUse() const
{
    if (!m_fileNoted) {
        m_fileNoted = true;
        logLine(QStringLiteral("No keyring answered: the account key and staff pass are kept in ") + m_fallbackFile
                + QStringLiteral(", readable by this user only"));
    }
}

bool KeychainSecretStore::keptInFile() const
{
    return !readFile().isEmpty();
}

std::optional<QString> KeychainSecretStore::read(const QString &key) const
{
    // A secret is in the file only when the keyring would not take it.
    const QHash<QString, QString> kept = readFile();
    if (kept.contains(key)) {
        noteFileInUse();
        return kept.value(key);
    }
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    QString value;
    QObject::connect(job, &QKeychain::Job::finished, job, [job, &value] { value = job->textData(); });
    if (!run(job, QStringLiteral("read"))) {
        return std::nullopt;
    }
    return value;
}

void KeychainSecretStore::readLater(const QString &key, QObject *context, ReadDone done) const
{
    const QHash<QString, QString> kept = readFile();
    if (kept.contains(key)) {
        noteFileInUse();
        done(kept.value(key));
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(key);
    start(job, QStringLiteral("read"), context, [job, done = std::move(done)](bool read) {
        done(read ? std::optional(job->textData()) : std::nullopt);
    });
}

bool KeychainSecretStore::keepWritten(const QString &key, const QString &value, bool inKeyring)
{
    QHash<QString, QString> kept = readFile();
    if (inKeyring) {
        // An older copy in the file would hide the keyring's.
        return kept.remove(key) == 0 || writeFile(kept);
    }
    kept.insert(key, value);
    noteFileInUse();
    return writeFile(kept);
}

bool KeychainSecretStore::write(const QString &key, const QString &value)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    return keepWritten(key, value, run(job, QStringLiteral("write")));
}

void KeychainSecretStore::writeLater(const QString &key, const QString &value, QObject *context, WriteDone done)
{
    auto *job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(key);
    job->setTextData(value);
    start(job, QStringLiteral("write"), context, [this, key, value, done = std::move(done)](bool inKeyring) {
        const bool written = keepWritten(key, value, inKeyring);
        if (done) {
            done(written);
        }
    });
}

bool KeychainSecretStore::remove(const QString &key)
{
    auto *job = new QKeychain::DeletePasswordJob(m_service);
    job->setKey(key);
    bool missing = false;
    QObject::connect(job, &QKeychain::Job::finished, job, [job, &missing] { missing = job->error() == QKeychain::EntryNotFound; });
    const bool removed = run(job, QStringLiteral("remove")) || missing;
    QHash<QString, QString> kept = readFile();
    if (kept.remove(key) > 0) {
        return writeFile(kept);
    }
    return removed;
}

} // namespace wl
