/*
 * Works out the program's web addresses from two settings, with built-in addresses behind them.
 * The other pages start from websiteURL, so one changed setting moves them all.
 */
#include "Website.h"

#include "platform/Settings.h"

namespace wl {

namespace {

const QString websiteKey = QStringLiteral("websiteURL");
const QString reviewPageKey = QStringLiteral("reviewPageURL");

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        && !url.host().isEmpty();
}

// The site's own path without its trailing slashes, so pages join with exactly one.
QString sitePath(const QUrl &site)
{
    QString path = site.path();
    while (path.endsWith(QLatin1Char('/'))) {
        path.chop(1);
    }
    return path;
}

} // namespace

QString builtInWebsite()
{
    return QStringLiteral("https://worklark.app");
}

QUrl websiteURL(const Settings &settings)
{
    const QUrl configured(settings.stringValue(websiteKey, builtInWebsite()));
    return isWebAddress(configured) ? configured : QUrl(builtInWebsite());
}

QUrl websitePage(const Settings &settings, const QString &path)
{
    QUrl page = websiteURL(settings);
    // With the site path "/shop/" and the page "account" this gives "/shop/account"; an empty page
    // gives "/shop/". Pages are therefore passed without a leading slash.
    page.setPath(sitePath(page) + QLatin1Char('/') + path);
    // A query or fragment in the configured address belongs to that address, not to its pages.
    page.setQuery(QString());
    page.setFragment(QString());
    return page;
}

QUrl earningsPageURL(const Settings &settings)
{
    QUrl page = websitePage(settings, QStringLiteral("account"));
    // Set after websitePage, which clears the fragment.
    page.setFragment(QStringLiteral("referrals"));
    return page;
}

QUrl reviewPageURL(const Settings &settings)
{
    const QUrl configured(settings.stringValue(reviewPageKey));
    if (isWebAddress(configured)) {
        return configured;
    }
    return QUrl(QStringLiteral("https://www.trustpilot.com/review/") + websiteURL(settings).host());
}

} // namespace wl
