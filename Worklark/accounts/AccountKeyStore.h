#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QObject;

namespace wl {

class SecretStore;

// Where this computer keeps the account key: the keyring, under a name that belongs
// to the data folder (a run on a separate data folder has its own key). A key left
// in an "account-key" file beside the data file by earlier installations is moved
// into the keyring when it is loaded. Failures are never reported: they read as no key.
// Beside the key lies the address of the service that issued it, which goes with it.
class AccountKeyStore
{
public:
    AccountKeyStore(SecretStore *secrets, QString keyName, QString oldKeyFile);

    // "account-key", or "account-key <folder>" for a separate data folder.
    static QString keyNameFor(const std::optional<QString> &separateDataFolder);
    // The name the key's service address is kept under, for the key of that name.
    static QString addressNameFor(const QString &keyName);

    struct Kept
    {
        std::optional<QString> key;
        std::optional<QUrl> address; // as kept, valid or not; none when none is kept
    };
    // The key an earlier installation left in its own file, read without the keyring.
    std::optional<QString> oldFileKey() const;
    // Reads the key and its address without waiting for the keyring: done runs once it
    // answered, unless context is gone by then. A key found only in the old file is moved
    // into the keyring meanwhile; the file goes once the keyring gives the key back.
    void load(QObject *context, std::function<void(const Kept &)> done);
    // Removing the key removes its address and the old file too. False when the key was not kept.
    bool writeKey(const std::optional<QString> &key);
    void writeAddress(const QUrl &address);
    // The same, not waiting for the keyring.
    void writeAddressLater(const QUrl &address, QObject *context);

private:
    void loadAddress(const std::optional<QString> &key, QObject *context, std::function<void(const Kept &)> done);
    void moveOldFile(const QString &key, QObject *context);

    SecretStore *m_secrets;
    QString m_keyName;
    QString m_addressName;
    QString m_oldKeyFile;
    // Counts the writes, so that a move from the old file that ends after one leaves it standing.
    int m_writes = 0;
    std::optional<QString> m_lastWritten;
};

} // namespace wl
