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

QString sharedContainer(const QString &groupIdentifier)
{
    // The widget's snapshot is rewritten every minute while counting: it lives in the session's
    // runtime folder (memory, gone at logout), not on the disk, when the session has one.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        return QDir::cleanPath(runtime) + QLatin1Char('/') + groupIdentifier;
    }
    return xdgFolder("XDG_DATA_HOME", QStringLiteral(".local/share")) + QLatin1Char('/') + groupIdentifier;
}

} // namespace wl::Paths
