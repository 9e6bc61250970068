/*
 * Keeps folders and files to their owner alone, and wraps opening, writing and committing so that
 * a failure carries a reason. Rights are changed by path after an lstat, or through the descriptor
 * where a file is already open. The functions with an error argument write through it on failure
 * without testing it, so it must not be null.
 */
#include "PrivateFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wl::PrivateFiles {

namespace {

constexpr mode_t privateFolderMode = S_IRWXU;
constexpr mode_t privateFileMode = S_IRUSR | S_IWUSR;

QString systemError(int number)
{
    return QString::fromLocal8Bit(::strerror(number));
}

// mkpath would make the missing parents as the umask says.
bool makePath(const QString &folder)
{
    const QFileInfo info(folder);
    if (info.isDir()) {
        return true;
    }
    // Climbs to the nearest folder that exists and creates on the way back: with only /a present,
    // /a/b/c makes b and then c. The root is its own parent, so comparing the two paths ends the
    // climb there.
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath() && !makePath(parent)) {
        return false;
    }
    const QByteArray path = QFile::encodeName(info.absoluteFilePath());
    if (::mkdir(path.constData(), privateFolderMode) != 0) {
        // Another process may have made the folder since the check above, which is as good as
        // making it here. Something else of that name is still a failure. The new QFileInfo avoids
        // an answer that info may have cached.
        return errno == EEXIST && QFileInfo(folder).isDir();
    }
    // mkdir's mode passes through the umask; a parent made here is set as it should be.
    ::chmod(path.constData(), privateFolderMode);
    return true;
}

} // namespace

bool makeFolder(const QString &folder)
{
    if (folder.isEmpty() || !makePath(folder)) {
        return false;
    }
    const QByteArray path = QFile::encodeName(folder);
    struct stat info {};
    // Never change the rights of something a link points to.
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    // Already private: a folder the user made read-only (or tighter still) stays so.
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) == 0) {
        return true;
    }
    // Only the rights of group and others are taken away: 0755 becomes 0700 and 0550 becomes 0500.
    // A folder that belongs to another user is left alone and gives false.
    return info.st_uid == ::getuid() && ::chmod(path.constData(), info.st_mode & (07777 & ~(S_IRWXG | S_IRWXO))) == 0;
}

void tightenFile(const QString &file)
{
    const QByteArray path = QFile::encodeName(file);
    struct stat info {};
    // lstat looks at a link itself, so a link is left alone along with folders and other users'
    // files. Unlike a folder, a file gets exactly 0600, so one found at 0400 becomes writable for
    // its owner.
    if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::getuid()
        || (info.st_mode & 07777) == privateFileMode) {
        return;
    }
    ::chmod(path.constData(), privateFileMode);
}

void tightenOrCreateFile(const QString &file)
{
    // O_EXCL makes this fail when the name is taken, even by a link, so existing contents are
    // never touched. Each failure goes on to tightenFile, which does nothing if there is no file.
    const int created = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                               privateFileMode);
    if (created >= 0) {
        ::close(created);
        return;
    }
    tightenFile(file);
}

bool makePrivate(int descriptor)
{
    return descriptor >= 0 && ::fchmod(descriptor, privateFileMode) == 0;
}

bool openForWriting(QFile &file, QIODevice::OpenMode mode)
{
    // The rights passed here count only for a file that this call creates; an existing one keeps
    // its own until makePrivate.
    if (!file.open(mode, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        return false;
    }
    // Best effort: a file system without rights (a backup drive) still takes the data.
    makePrivate(file.handle());
    return true;
}

bool openForWriting(QSaveFile &file, QIODevice::OpenMode mode)
{
    if (!file.open(mode)) {
        return false;
    }
    // The new file would take the old one's rights, or the umask's.
    makePrivate(file.handle());
    return true;
}

namespace {

QString failureReason(const QFileDevice &file, int number)
{
    // Zero means that nothing set errno since the caller cleared it, so Qt's text is all there is.
    return number != 0 ? systemError(number) : file.errorString();
}

} // namespace

bool writeAll(QFileDevice &file, const char *data, qint64 size, QString *error)
{
    // A successful call need not reset errno, so an old value could be reported as the reason for
    // this failure. A short write counts as a failure too.
    errno = 0;
    if (file.write(data, size) == size) {
        return true;
    }
    *error = failureReason(file, errno);
    return false;
}

bool commit(QSaveFile &file, QString *error)
{
    errno = 0;
    if (file.commit()) {
        return true;
    }
    *error = failureReason(file, errno);
    return false;
}

bool openRegularFile(QFile &file, qint64 maximumBytes, QString *error)
{
    const QByteArray path = QFile::encodeName(file.fileName());
    // The checks below ask the descriptor, not the path, so they hold for the very file that is
    // read even if the name is replaced meanwhile. O_NOCTTY keeps a terminal from becoming the
    // program's controlling one.
    const int descriptor = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        *error = systemError(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0) {
        *error = systemError(errno);
        ::close(descriptor);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = QCoreApplication::translate("PrivateFiles", "not a regular file");
        ::close(descriptor);
        return false;
    }
    // The limit itself is allowed: with 1000, a file of 1000 bytes passes and one of 1001 does
    // not.
    if (maximumBytes > 0 && info.st_size > maximumBytes) {
        *error = QCoreApplication::translate("PrivateFiles", "larger than %1 bytes").arg(maximumBytes);
        ::close(descriptor);
        return false;
    }
    // AutoCloseHandle passes the descriptor to file, which closes it from then on; the failures
    // before this point have to close it themselves.
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        *error = file.errorString();
        ::close(descriptor);
        return false;
    }
    return true;
}

} // namespace wl::PrivateFiles
