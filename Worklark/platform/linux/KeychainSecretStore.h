#pragma once

#include "platform/Services.h"

#include <QString>

namespace QKeychain {
class Job;
}

namespace wl {

// Secrets in the user's keyring (the Secret Service or KWallet). Each call waits
// for the keyring in a local event loop, at most the given time. Without a keyring
// nothing is stored: there is no fallback to a plain file.
class KeychainSecretStore final : public SecretStore
{
public:
    explicit KeychainSecretStore(const QString &service, int timeoutMilliseconds = 10000);

    std::optional<QString> read(const QString &key) const override;
    bool write(const QString &key, const QString &value) override;
    bool remove(const QString &key) override;

private:
    // Runs the job to its end and deletes it; false when it failed or took too long.
    bool run(QKeychain::Job *job, const QString &what) const;

    QString m_service;
    int m_timeout;
};

} // namespace wl
