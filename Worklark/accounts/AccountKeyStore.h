#pragma once

#include <QString>

#include <optional>

namespace wl {

class SecretStore;

// Where this computer keeps the account key: the keyring, under a name that belongs
// to the data folder (a run on a separate data folder has its own key). A key left
// in an "account-key" file beside the data file by earlier installations is moved
// into the keyring on first read. Failures are never reported: they read as no key.
class AccountKeyStore
{
public:
    AccountKeyStore(SecretStore *secrets, QString keyName, QString oldKeyFile);

    // "account-key", or "account-key <folder>" for a separate data folder.
    static QString keyNameFor(const std::optional<QString> &separateDataFolder);

    // Looked up at every call; nothing is kept in memory.
    std::optional<QString> readKey();
    void writeKey(const std::optional<QString> &key);

private:
    SecretStore *m_secrets;
    QString m_keyName;
    QString m_oldKeyFile;
};

} // namespace wl
