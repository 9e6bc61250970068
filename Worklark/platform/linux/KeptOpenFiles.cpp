#include "KeptOpenFiles.h"

#include "platform/Clock.h"

namespace wl {

KeptOpenFiles::KeptOpenFiles(const OpenFiles *files, const Clock *clock)
    : m_files(files)
    , m_clock(clock)
{
}

QStringList KeptOpenFiles::openFiles(qint64 pid) const
{
    const qint64 now = m_clock->bootMilliseconds();
    quint64 generation = 0;
    {
        const QMutexLocker locker(&m_mutex);
        const auto kept = m_kept.constFind(pid);
        if (kept != m_kept.constEnd() && now - kept->readAt >= 0 && now - kept->readAt < keepMilliseconds) {
            return kept->files;
        }
        generation = m_generation;
    }
    const QStringList files = m_files->openFiles(pid);
    const QMutexLocker locker(&m_mutex);
    if (generation == m_generation) {
        m_kept.insert(pid, Kept {files, now});
    }
    return files;
}

void KeptOpenFiles::forget()
{
    const QMutexLocker locker(&m_mutex);
    m_kept.clear();
    ++m_generation;
}

} // namespace wl
