#include "ProcOpenFiles.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace wl {

namespace {

bool isFileOrFolder(const QString &path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    return S_ISREG(status.st_mode) || S_ISDIR(status.st_mode);
}

} // namespace

QString ProcOpenFiles::linkTarget(const QString &link)
{
    std::array<char, 4096> buffer {};
    const ssize_t length = ::readlink(QFile::encodeName(link).constData(), buffer.data(), buffer.size());
    if (length <= 0 || size_t(length) >= buffer.size()) {
        return {};
    }
    return QFile::decodeName(QByteArray(buffer.data(), length));
}

ProcOpenFiles::ProcOpenFiles(const QString &procRoot)
    : m_procRoot(procRoot)
{
}

QStringList ProcOpenFiles::openFiles(qint64 pid) const
{
    if (pid <= 0) {
        return {};
    }
    const QDir descriptors(m_procRoot + QLatin1Char('/') + QString::number(pid) + QStringLiteral("/fd"));
    const QStringList entries = descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    QStringList paths;
    for (const QString &entry : entries) {
        const QString target = linkTarget(descriptors.filePath(entry));
        // Sockets and pipes link to "socket:[…]" texts; only absolute paths name files.
        if (!target.startsWith(QLatin1Char('/')) || !isFileOrFolder(target)) {
            continue;
        }
        paths.append(target);
    }
    paths.sort();
    paths.removeDuplicates();
    return paths;
}

} // namespace wl
