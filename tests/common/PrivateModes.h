#pragma once

#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace wl::test {

// The umask most desktops start programs with, for the test's lifetime: files the
// program makes must be private without help from it.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask = 022)
        : m_saved(::umask(mask))
    {
    }
    ~ScopedUmask() { ::umask(m_saved); }
    ScopedUmask(const ScopedUmask &) = delete;
    ScopedUmask &operator=(const ScopedUmask &) = delete;

private:
    mode_t m_saved;
};

// The rights of a file or folder as ls shows them in octal (0600), or -1 when it is missing.
inline int modeOf(const QString &path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

} // namespace wl::test
