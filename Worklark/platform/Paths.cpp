#include "Paths.h"

#include <QDir>
#include <QStandardPaths>

namespace wl::Paths {

namespace {

QString xdgFolder(const char *variable, const QString &fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value)) {
        return QDir::cleanPath(value);
    }
    return QDir::cleanPath(homeFolder() + QLatin1Char('/') + fallbackBelowHome);
}

} // namespace

QString homeFolder()
{
    return QDir::homePath();
}

bool usesSeparateData()
{
    return !qEnvironmentVariable("WORKLARK_DATA").isEmpty();
}

QString dataFolder()
{
    const QString custom = qEnvironmentVariable("WORKLARK_DATA");
    if (!custom.isEmpty()) {
        return QDir::cleanPath(QDir(custom).absolutePath());
    }
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QStringLiteral("/Worklark");
}

QString dataHome()
{
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString logFolder()
{
    return xdgFolder("XDG_STATE_HOME", QStringLiteral(".local/state")) + QStringLiteral("/Worklark");
}

QString configFolder()
{
    return xdgFolder("XDG_CONFIG_HOME", QStringLiteral(".config")) + QStringLiteral("/Worklark");
}

} // namespace wl::Paths
