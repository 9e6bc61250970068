#include "MachineIdFile.h"

#include <QFile>

namespace wl {

MachineIdFile::MachineIdFile(const QStringList &files)
    : m_files(files)
{
}

QString MachineIdFile::platformUUID() const
{
    for (const QString &name : m_files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QString id = QString::fromLatin1(file.read(256)).trimmed();
        if (!id.isEmpty()) {
            return id;
        }
    }
    return {};
}

} // namespace wl
