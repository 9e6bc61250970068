#include "SnapshotFile.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wl::widget {

namespace {

QString dataHome()
{
    const QString value = qEnvironmentVariable("XDG_DATA_HOME");
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return QDir::cleanPath(value);
    }
    const QString home = QDir::homePath();
    if (home.isEmpty()) {
        return {};
    }
    return QDir::cleanPath(home + QStringLiteral("/.local/share"));
}

QString inSharedContainer(const QString &name)
{
    const QString folder = sharedContainer();
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + name;
}

} // namespace

QString sharedContainer()
{
    // Where the program writes it: the session's runtime folder when there is one.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        return QDir::cleanPath(runtime) + QStringLiteral("/4TZQ8RM2KD.nl.tobrindunhaveld.worklark");
    }
    const QString home = dataHome();
    if (home.isEmpty()) {
        return {};
    }
    return home + QStringLiteral("/4TZQ8RM2KD.nl.tobrindunhaveld.worklark");
}

QString widgetSnapshotURL()
{
    return inSharedContainer(QStringLiteral("widget.json"));
}

QString reloadRequestURL()
{
    return inSharedContainer(QStringLiteral("reload"));
}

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
