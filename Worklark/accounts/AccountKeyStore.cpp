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
    return keyName.startsWith(keyPrefix) ? QStringLiteral("account-service") + keyName.mid(keyPrefix.size())
                                         : keyName + QStringLiteral(" service");
}

std::optional<QUrl> AccountKeyStore::readAddress() const
{
    if (!m_secrets) {
        return std::nullopt;
    }
    const QString stored = m_secrets->read(m_addressName).value_or(QString()).trimmed();
    if (stored.isEmpty()) {
        return std::nullopt;
    }
    return QUrl(stored, QUrl::StrictMode);
}

void AccountKeyStore::writeAddress(const QUrl &address)
{
    if (m_secrets) {
        m_secrets->write(m_addressName, address.toString());
    }
}

std::optional<QString> AccountKeyStore::readKey()
{
    if (m_secrets) {
        const QString stored = m_secrets->read(m_keyName).value_or(QString()).trimmed();
        if (!stored.isEmpty()) {
            return stored;
        }
    }
    QFile file(m_oldKeyFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QString key = QString::fromUtf8(file.readAll()).trimmed();
    file.close();
    if (key.isEmpty()) {
        return std::nullopt;
    }
    writeKey(key);
    // The file goes only once the keyring holds the key; otherwise the next read tries again.
    if (m_secrets && m_secrets->read(m_keyName) == key) {
        QFile::remove(m_oldKeyFile);
    }
    return key;
}

void AccountKeyStore::writeKey(const std::optional<QString> &key)
{
    if (key) {
        if (m_secrets) {
            m_secrets->write(m_keyName, *key);
        }
        return;
    }
    if (m_secrets) {
        m_secrets->remove(m_keyName);
        m_secrets->remove(m_addressName);
    }
    QFile::remove(m_oldKeyFile);
}

} // namespace wl
