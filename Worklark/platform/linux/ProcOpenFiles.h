#pragma once

#include "platform/Services.h"

namespace wl {

// The files a process holds open, from the links in /proc/PID/fd. Only
// regular files and folders count; sockets, pipes, devices and files deleted
// since they were opened are left out. A process of another user, or one that
// has ended, gives the empty list.
class ProcOpenFiles final : public OpenFiles
{
public:
    // procRoot is where the process table is mounted; tests may point it elsewhere.
    explicit ProcOpenFiles(const QString &procRoot = QStringLiteral("/proc"));

    QStringList openFiles(qint64 pid) const override;

    // Where a link of the process table points; empty when it can't be read.
    static QString linkTarget(const QString &link);

private:
    QString m_procRoot;
};

} // namespace wl
