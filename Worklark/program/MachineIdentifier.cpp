#include "MachineIdentifier.h"

#include "platform/Services.h"

#include <QCryptographicHash>
#include <QSysInfo>

namespace wl::MachineIdentifier {

QString digestOf(const QString &platformUUID, const QString &hostName)
{
    QString source = platformUUID.trimmed();
    if (source.isEmpty()) {
        source = hostName.isEmpty() ? QStringLiteral("unknown") : hostName;
    }
    const QByteArray bytes = QByteArray(prefix) + source.toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString machineIdentifier(const MachineIdentity *identity)
{
    static const QString identifier =
        digestOf(identity ? identity->platformUUID() : QString(), QSysInfo::machineHostName());
    return identifier;
}

} // namespace wl::MachineIdentifier
