#pragma once

#include "platform/Services.h"

#include <QHash>
#include <QString>

namespace QKeychain {
class Job;
}

namespace wl {

// Secrets in the user's keyring (the Secret Service or KWallet). Each call waits
// for the keyring in a local event loop, at most the given time. Where no keyring
// takes a secret, it is kept in a file for the user alone (0600, in a 0700 folder),
// as other desktop programs do, so that a key the service issued is never lost.
class KeychainSecretStore final : public SecretStore
{
public:
    explicit KeychainSecretStore(const QString &service, const QString &fallbackFile = standardFallbackFile(),
                                 int timeoutMilliseconds = 10000);

    // "secrets" in the data folder.
    static QString standardFallbackFile();

    std::optional<QString> read(const QString &key) const override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;
    bool keptInFile() const override;
    void readLater(const QString &key, QObject *context, ReadDone done) const override;
    void writeLater(const QString &key, const QString &value, QObject *context, WriteDone done) override;

private:
    // Runs the job to its end and deletes it; false when it failed or took too long, or
    // when no keyring can be reached (then the job is not started).
    bool run(QKeychain::Job *job, const QString &what) const;
    // The same without waiting: finished runs once, when the job ended or its time ran out
    // (at once when no keyring can be reached), unless context is gone by then.
    void start(QKeychain::Job *job, const QString &what, QObject *context, std::function<void(bool succeeded)> finished) const;
    // Whether the job ended well; logs why not.
    static bool succeeded(const QKeychain::Job &job, const QString &what);
    // Where the keyring did (or did not) take a written secret: the file keeps it, or loses an older copy.
    bool keepWritten(const QString &key, const QString &value, bool inKeyring);
    bool keyringReachable() const;

    // The file's secrets by name; empty when there is no file or it cannot be read.
    QHash<QString, QString> readFile() const;
    bool writeFile(const QHash<QString, QString> &secrets) const;
    // Says once, in the log, that the secrets are kept in the file.
    void noteFileInUse() const;

    QString m_service;
    QString m_fallbackFile;
    int m_timeout;
    mutable bool m_fileNoted = false;
    // For the whole process: every store asks the same keyring.
    static inline bool s_keyringSilent = false;
    static inline bool s_noBusNoted = false;
};

} // namespace wl
