/*
 * Matches a page's host against a list of sites, by equality or by suffix.
 */
#include "SiteCoverage.h"

#include "AppRule.h"

#include <algorithm>

namespace wl {

bool sitesCover(const QStringList &sites, const QString &host)
{
    if (sites.isEmpty()) {
        return true;
    }
    return std::any_of(sites.cbegin(), sites.cend(), [&host](const QString &site) {
        // The dot keeps "notexample.com" from counting as part of "example.com".
        return host == site || host.endsWith(QLatin1Char('.') + site);
    });
}

bool covers(const AppRule &rule, const QString &host)
{
    return sitesCover(rule.sites, host);
}

} // namespace wl
