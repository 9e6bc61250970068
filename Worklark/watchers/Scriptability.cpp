#include "Scriptability.h"

#include "watchers/AppCatalogScan.h"
#include "watchers/ResolveLog.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

#include <optional>

namespace wl {

namespace {

// The key=value lines of the [Desktop Entry] group; nothing when the file
// can't be read or has no such group.
std::optional<QHash<QString, QString>> desktopEntryKeys(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return std::nullopt;
    }
    QHash<QString, QString> keys;
    bool inEntry = false;
    bool found = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QStringLiteral("[Desktop Entry]");
            found = found || inEntry;
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inEntry || line.startsWith(QLatin1Char('#')) || equals <= 0) {
            continue;
        }
        keys.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    if (!found) {
        return std::nullopt;
    }
    return keys;
}

std::optional<QString> value(const QHash<QString, QString> &keys, const QString &key)
{
    for (const QString &name : QStringList {key, QStringLiteral("X-") + key}) {
        const auto found = keys.constFind(name);
        if (found != keys.constEnd()) {
            return *found;
        }
    }
    return std::nullopt;
}

} // namespace

bool isScriptable(const QString &entryPath)
{
    const auto keys = desktopEntryKeys(entryPath);
    if (!keys) {
        return false;
    }
    if (value(*keys, QStringLiteral("OSAScriptingDefinition"))) {
        return true;
    }
    const auto enabled = value(*keys, QStringLiteral("NSAppleScriptEnabled"));
    if (!enabled) {
        return false;
    }
    if (*enabled == QStringLiteral("true")) {
        return true;
    }
    if (*enabled == QStringLiteral("false")) {
        return false;
    }
    return enabled->toUpper() == QStringLiteral("YES");
}

QString applicationLocation(const QString &bundleID)
{
    if (bundleID.isEmpty()) {
        return {};
    }
    return AppCatalogScan::desktopEntryPath(bundleID, AppCatalogScan::applicationFolders());
}

PlaceReliability placeReliability(const QString &bundleID)
{
    if (ResolveLog::isEditor(bundleID)) {
        return {true, QCoreApplication::translate("PlaceReliability", "Reliable · read from Resolve's own log")};
    }
    if (bundleID.toLower().contains(QStringLiteral("premiere"))) {
        return {true, QCoreApplication::translate("PlaceReliability", "Reliable · follows the project in front, also with several open")};
    }
    const QString location = applicationLocation(bundleID);
    if (!location.isEmpty() && isScriptable(location)) {
        return {true, QCoreApplication::translate("PlaceReliability", "Reliable · the app says which file is open")};
    }
    return {false, QCoreApplication::translate("PlaceReliability", "Depends on the app · uses its window and the file in it")};
}

} // namespace wl
