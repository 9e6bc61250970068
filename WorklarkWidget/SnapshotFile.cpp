#include "SnapshotFile.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wl::widget {

std::optional<WidgetSnapshot> readSnapshot(const QString &location)
{
    if (location.isEmpty()) {
        return std::nullopt;
    }
    // Only a regular file of a snapshot's size is read: a FIFO would block the
    // widget, and a huge file would be read whole.
    const int descriptor = ::open(QFile::encodeName(location).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        return std::nullopt;
    }
    struct stat info {};
    QFile file;
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maximumSnapshotBytes
        || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return std::nullopt;
    }
    return WidgetSnapshot::decode(file.read(maximumSnapshotBytes));
}

} // namespace wl::widget
