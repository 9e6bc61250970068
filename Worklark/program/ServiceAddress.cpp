#include "ServiceAddress.h"

#include "platform/Log.h"

#include <QHostAddress>
#include <QSet>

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

void logRefusedOnce(const QString &value)
{
    static QSet<QString> logged;
    if (logged.contains(value)) {
        return;
    }
    logged.insert(value);
    logLine(QStringLiteral("WORKLARK_API is not an https address (or http on this computer); using ")
            % defaultServiceBaseURL().toString());
}

} // namespace

QUrl defaultServiceBaseURL()
{
    return QUrl(QStringLiteral("https://service.worklark.app/"));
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

QUrl serviceBaseURLFor(const QString &override)
{
    if (override.isEmpty()) {
        return defaultServiceBaseURL();
    }
    const QUrl address(override, QUrl::StrictMode);
    if (isAcceptable(address)) {
        return address;
    }
    logRefusedOnce(override);
    return defaultServiceBaseURL();
}

QUrl serviceBaseURL()
{
    return serviceBaseURLFor(qEnvironmentVariable("WORKLARK_API"));
}

} // namespace wl::ServiceAddress
