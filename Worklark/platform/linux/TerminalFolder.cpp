#include "TerminalFolder.h"

#include "ProcOpenFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace wl {

namespace {

// The fields of /proc/PID/stat after the command name, which is in parentheses and may hold any character.
QList<QByteArray> statFields(const QString &statFile)
{
    QFile file(statFile);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray line = file.read(1024);
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) {
        return {};
    }
    return line.mid(close + 2).split(' ');
}

// When the user last typed in the shell: its terminal device changes with every key.
qint64 lastInput(const QString &processFolder)
{
    struct stat status {};
    if (::stat(QFile::encodeName(processFolder + QStringLiteral("/fd/0")).constData(), &status) != 0) {
        return -1;
    }
    return qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
}

} // namespace

TerminalFolder::TerminalFolder(const QString &procRoot)
    : m_procRoot(procRoot)
{
}

QList<qint64> TerminalFolder::childrenOf(qint64 pid) const
{
    QList<qint64> children;
    const QString tasks = m_procRoot + u'/' + QString::number(pid) + QStringLiteral("/task");
    const QStringList threads = QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &thread : threads) {
        QFile file(tasks + u'/' + thread + QStringLiteral("/children"));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        for (const QByteArray &child : file.readAll().split(' ')) {
            bool ok = false;
            const qint64 value = child.trimmed().toLongLong(&ok);
            if (ok && value > 0 && !children.contains(value)) {
                children.append(value);
            }
        }
    }
    return children;
}

QString TerminalFolder::processFolder(qint64 pid) const
{
    return m_procRoot + u'/' + QString::number(pid);
}

std::optional<QString> TerminalFolder::folderOf(qint64 terminalPid) const
{
    if (terminalPid <= 0) {
        return std::nullopt;
    }
    qint64 shell = 0;
    qint64 newestInput = -2;
    for (const qint64 child : childrenOf(terminalPid)) {
        const QList<QByteArray> fields = statFields(processFolder(child) + QStringLiteral("/stat"));
        // Only a process with a controlling terminal is a shell the user types in.
        if (fields.size() < 6 || fields.at(4).toLongLong() == 0) {
            continue;
        }
        const qint64 input = lastInput(processFolder(child));
        if (input > newestInput) {
            newestInput = input;
            shell = child;
        }
    }
    if (shell == 0) {
        return std::nullopt;
    }
    // The terminal's foreground process group: the job in front, or the shell itself at its prompt.
    const QList<QByteArray> fields = statFields(processFolder(shell) + QStringLiteral("/stat"));
    const qint64 foreground = fields.size() > 5 ? fields.at(5).toLongLong() : 0;
    for (const qint64 pid : {foreground, shell}) {
        if (pid <= 0) {
            continue;
        }
        const QString folder = ProcOpenFiles::linkTarget(processFolder(pid) + QStringLiteral("/cwd"));
        if (folder.startsWith(u'/') && QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return std::nullopt;
}

} // namespace wl
