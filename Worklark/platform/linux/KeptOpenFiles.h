#pragma once

#include "platform/Services.h"

#include <QHash>
#include <QMutex>

namespace wl {

class Clock;

// The open files of processes, read once and kept until told that the front window or
// its title changed, which is when a program shows another document, or for half a
// minute at most, so that a file opened without a new title is still seen. Reading a
// process's links costs far more than the counting tick that asks for them. Safe to
// ask from any thread.
class KeptOpenFiles final : public OpenFiles
{
public:
    static constexpr qint64 keepMilliseconds = 30000;

    KeptOpenFiles(const OpenFiles *files, const Clock *clock);

    QStringList openFiles(qint64 pid) const override;
    void forget();

private:
    struct Kept
    {
        QStringList files;
        qint64 readAt = 0; // the clock's boot milliseconds
    };

    const OpenFiles *m_files;
    const Clock *m_clock;
    mutable QMutex m_mutex;
    mutable QHash<qint64, Kept> m_kept;
    quint64 m_generation = 0; // counts forget(), so that a reading begun before it is not kept
};

} // namespace wl
