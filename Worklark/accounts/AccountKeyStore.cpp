/*
 * Keeps the account key and its service address in a SecretStore and brings over a key still held
 * in the old file. Loading reads the key first, falls back to the file, and then reads the
 * address, since an address without a key is of no use. A move from the file runs beside that and
 * can end after a newer write, so writeKey counts its calls and remembers the last value for the
 * move to compare and restore.
 */
#include "AccountKeyStore.h"

#include "platform/Services.h"

#include <QFile>

namespace wl {

AccountKeyStore::AccountKeyStore(SecretStore *secrets, QString keyName, QString oldKeyFile)
    : m_secrets(secrets)
    , m_keyName(std::move(keyName))
    , m_addressName(addressNameFor(m_keyName))
    , m_oldKeyFile(std::move(oldKeyFile))
{
}

QString AccountKeyStore::keyNameFor(const std::optional<QString> &separateDataFolder)
{
    const QString name = QStringLiteral("account-key");
    return separateDataFolder ? name + u' ' + *separateDataFolder : name;
}

QString AccountKeyStore::addressNameFor(const QString &keyName)
{
    const QString keyPrefix = QStringLiteral("account-key");
    // Only the front is swapped, so the folder part stays: "account-key Work" gives
    // "account-service Work". A name with another start gets a suffix, as "other" gives "other
    // service".
    return keyName.startsWith(keyPrefix) ? QStringLiteral("account-service") + keyName.mid(keyPrefix.size())
                                         : keyName + QStringLiteral(" service");
}

std::optional<QString> AccountKeyStore::oldFileKey() const
{
    QFile file(m_oldKeyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QString key = QString::fromUtf8(file.readAll()).trimmed();
    if (key.isEmpty()) {
        return std::nullopt;
    }
    return key;
}

void AccountKeyStore::load(QObject *context, std::function<void(const Kept &)> done)
{
    // Without a store the file is the one source left, and done runs before load returns, not
    // later as with the keyring.
    if (!m_secrets) {
        done(Kept {oldFileKey(), std::nullopt});
        return;
    }
    m_secrets->readLater(m_keyName, context, [this, context, done = std::move(done)](const std::optional<QString> &stored) {
        const QString trimmed = stored.value_or(QString()).trimmed();
        if (!trimmed.isEmpty()) {
            loadAddress(trimmed, context, done);
            return;
        }
        const std::optional<QString> old = oldFileKey();
        if (old) {
            moveOldFile(*old, context);
        }
        // The key from the file is handed on without waiting for the move, so a failed move
        // doesn't keep it from being used now.
        loadAddress(old, context, done);
    });
}

void AccountKeyStore::loadAddress(const std::optional<QString> &key, QObject *context, std::function<void(const Kept &)> done)
{
    if (!key) {
        done(Kept {});
        return;
    }
    m_secrets->readLater(m_addressName, context, [key, done = std::move(done)](const std::optional<QString> &stored) {
        const QString address = stored.value_or(QString()).trimmed();
        done(Kept {key, address.isEmpty() ? std::nullopt : std::optional(QUrl(address, QUrl::StrictMode))});
    });
}

void AccountKeyStore::moveOldFile(const QString &key, QObject *context)
{
    // Taken before the write starts. If writeKey runs before the answer comes, m_writes no longer
    // equals this number and the move gives way.
    const int writes = m_writes;
    m_secrets->writeLater(m_keyName, key, context, [this, key, context, writes](bool written) {
        if (writes != m_writes) {
            // Signed out or in again meanwhile: that write stands, not the old file's key.
            writeKey(m_lastWritten);
            return;
        }
        if (!written) {
            return; // the next start tries again
        }
        // The file may be the last copy of the key, so it is removed only when reading the entry
        // back gives exactly the same text.
        m_secrets->readLater(m_keyName, context, [this, key](const std::optional<QString> &kept) {
            if (kept == key) {
                QFile::remove(m_oldKeyFile);
            }
        });
    });
}

void AccountKeyStore::writeAddress(const QUrl &address)
{
    if (m_secrets) {
        m_secrets->write(m_addressName, address.toString());
    }
}

void AccountKeyStore::writeAddressLater(const QUrl &address, QObject *context)
{
    if (m_secrets) {
        m_secrets->writeLater(m_addressName, address.toString(), context, {});
    }
}

bool AccountKeyStore::writeKey(const std::optional<QString> &key)
{
    // Counted before the write is tried, and without a store too, so that a failed write or a
    // removal also overrules a pending move.
    ++m_writes;
    m_lastWritten = key;
    if (key) {
        return m_secrets && m_secrets->write(m_keyName, *key);
    }
    if (m_secrets) {
        m_secrets->remove(m_keyName);
        m_secrets->remove(m_addressName);
    }
    // Were the file left here, the next load would find no key in the keyring, take the file's and
    // bring the removed key back.
    QFile::remove(m_oldKeyFile);
    return true;
}

} // namespace wl
