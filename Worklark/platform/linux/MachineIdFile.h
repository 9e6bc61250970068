#pragma once

#include "platform/Services.h"

#include <QStringList>

namespace wl {

// The machine's own id as the system keeps it: the first readable, non-empty file of a list.
class MachineIdFile final : public MachineIdentity
{
public:
    explicit MachineIdFile(const QStringList &files = {QStringLiteral("/etc/machine-id"), QStringLiteral("/var/lib/dbus/machine-id")});

    QString platformUUID() const override;

private:
    QStringList m_files;
};

} // namespace wl
