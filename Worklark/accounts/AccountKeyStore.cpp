#include "AccountKeyStore.h"

#include "platform/Services.h"

#include <QFile>

namespace wl {

AccountKeyStore::AccountKeyStore(SecretStore *secrets, QString keyName, QString oldKeyFile)
    : m_secrets(secrets)
    , m_keyName(std::move(keyName))
    , m_oldKeyFile(std::move(oldKeyFile))
{
}

QString AccountKeyStore::keyNameFor(const std::optional<QString> &separateDataFolder)
{
    const QString name = QStringLiteral("account-key");
    return separateDataFolder ? name + u' ' + *separateDataFolder : name;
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
    }
    QFile::remove(m_oldKeyFile);
}

} // namespace wl
