#include "ServiceAddress.h"

#include "platform/Log.h"
#include "platform/Settings.h"

#include <QFileInfo>
#include <QHostAddress>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

namespace wl::ServiceAddress {

namespace {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

void logRefusedOnce(const QString &what, const QString &value)
{
    static QSet<QString> logged;
    if (logged.contains(what + value)) {
        return;
    }
    logged.insert(what + value);
    logLine(what + QStringLiteral(" is not an https address (or http on this computer); it is not used"));
}

std::optional<QUrl> acceptable(const QString &what, const QString &text)
{
    if (text.isEmpty()) {
        return std::nullopt;
    }
    const QUrl address(text, QUrl::StrictMode);
    if (isAcceptable(address)) {
        return address;
    }
    logRefusedOnce(what, text);
    return std::nullopt;
}

} // namespace

QUrl defaultServiceBaseURL()
{
    return QUrl(QStringLiteral(WORKLARK_SERVICE_URL));
}

bool isAcceptable(const QUrl &address)
{
    if (!address.isValid() || address.isRelative() || address.host().isEmpty() || !address.userInfo().isEmpty()) {
        return false;
    }
    const QString scheme = address.scheme();
    if (scheme == QStringLiteral("https")) {
        return true;
    }
    return scheme == QStringLiteral("http") && isLoopbackHost(address.host());
}

QUrl serviceBaseURLFor(const QString &override, const QString &setting)
{
    if (const auto address = acceptable(QStringLiteral("WORKLARK_API"), override)) {
        return *address;
    }
    if (const auto address = acceptable(QStringLiteral("The serviceURL setting"), setting.trimmed())) {
        return *address;
    }
    return defaultServiceBaseURL();
}

QString serviceSetting()
{
    QStringList files {Settings::defaultFile()};
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    for (qsizetype i = 1; i < folders.size(); ++i) {
        files.append(folders.at(i) + QStringLiteral("/Worklark/Worklark.conf"));
    }
    for (const QString &file : std::as_const(files)) {
        // Only a regular file: reading a FIFO in its place would block.
        if (!QFileInfo(file).isFile()) {
            continue;
        }
        const QString value = QSettings(file, QSettings::IniFormat).value(QStringLiteral("serviceURL")).toString();
        if (!value.trimmed().isEmpty()) {
            return value;
        }
    }
    return QString();
}

QUrl serviceBaseURL()
{
    return serviceBaseURLFor(qEnvironmentVariable("WORKLARK_API"), serviceSetting());
}

} // namespace wl::ServiceAddress
