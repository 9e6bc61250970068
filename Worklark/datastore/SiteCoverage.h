#pragma once

#include <QStringList>

namespace wl {

struct AppRule;

// Whether a list of website hosts covers a page's host: an empty list covers
// every host; a site covers itself and the hosts below it ("a.example.com"
// under "example.com"), compared exactly.
bool sitesCover(const QStringList &sites, const QString &host);

// Whether the rule counts for a page of that host.
bool covers(const AppRule &rule, const QString &host);

} // namespace wl
