#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace wl {

// The working folder of what runs in front in a terminal window: the terminal's
// child shell, and the job that shell has in the foreground (an editor, a build),
// read from the process table. A terminal with several shells (tabs) answers
// for the one its user typed in last.
class TerminalFolder
{
public:
    // procRoot is where the process table is mounted; tests may point it elsewhere.
    explicit TerminalFolder(const QString &procRoot = QStringLiteral("/proc"));

    std::optional<QString> folderOf(qint64 terminalPid) const;

private:
    QList<qint64> childrenOf(qint64 pid) const;
    QString processFolder(qint64 pid) const;

    QString m_procRoot;
};

} // namespace wl
