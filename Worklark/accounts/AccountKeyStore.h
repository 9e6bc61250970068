#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace wl {

class SecretStore;

// Where this computer keeps the account key: the keyring, under a name that belongs
// to the data folder (a run on a separate data folder has its own key). A key left
// in an "account-key" file beside the data file by earlier installations is moved
// into the keyring on first read. Failures are never reported: they read as no key.
// Beside the key lies the address of the service that issued it, which goes with it.
class AccountKeyStore
{
public:
    AccountKeyStore(SecretStore *secrets, QString keyName, QString oldKeyFile);

    // "account-key", or "account-key <folder>" for a separate data folder.
    static QString keyNameFor(const std::optional<QString> &separateDataFolder);
    // The name the key's service address is kept under, for the key of that name.
    static QString addressNameFor(const QString &keyName);

    // Looked up at every call; nothing is kept in memory.
    std::optional<QString> readKey();
    // Removing the key removes its address too.
    void writeKey(const std::optional<QString> &key);
    // The address as kept, valid or not; none when none is kept.
    std::optional<QUrl> readAddress() const;
    void writeAddress(const QUrl &address);

private:
    SecretStore *m_secrets;
    QString m_keyName;
    QString m_addressName;
    QString m_oldKeyFile;
};

} // namespace wl
