/*
 * Builds the ways to reach support: a mail address, a prepared message and the endpoint for
 * reports. The address and the endpoint's site follow the settings.
 */
#include "Support.h"

#include "Website.h"
#include "platform/Settings.h"
#include "program/VersionTexts.h"

#include <QUrlQuery>

namespace wl {

QString supportEmailAddress(const Settings &settings)
{
    const QString configured = settings.stringValue(QStringLiteral("supportEmailAddress")).trimmed();
    // An at sign is the only test, so an unset, blank or mistyped entry such as "desk" gives the
    // built-in address.
    return configured.contains(QLatin1Char('@')) ? configured : QStringLiteral("support@worklark.app");
}

QUrl supportMailURL(const Settings &settings, const QString &subject)
{
    const QString body = QStringLiteral("\n\n\n--\nWorklark ") + VersionTexts::appVersionText()
        + QStringLiteral(" · ") + VersionTexts::systemVersionText();
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // A mailto address has no host; the recipient is the path.
    url.setPath(supportEmailAddress(settings));
    QUrlQuery query;
    // Fully encoded so a "+" or "&" in the subject or the versions stays text.
    query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    url.setQuery(query);
    return url;
}

QUrl reportEndpointURL(const Settings &settings)
{
    // The path has no leading slash because websitePage adds it.
    return websitePage(settings, QStringLiteral("api/report"));
}

} // namespace wl
