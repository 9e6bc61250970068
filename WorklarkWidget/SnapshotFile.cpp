#include "SnapshotFile.h"

#include <QDir>
#include <QFile>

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
    QFile file(location);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return WidgetSnapshot::decode(file.readAll());
}

} // namespace wl::widget
