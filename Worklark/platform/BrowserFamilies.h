#pragma once

#include <QSet>
#include <QString>

namespace wl {

// The web browsers the program knows, by family, with the Linux desktop's
// identifiers of the same browsers. Browsers take part in rules and phases only
// through the websites open in them.
const QSet<QString> &safariFamilyBrowsers();
const QSet<QString> &chromiumFamilyBrowsers();
const QSet<QString> &firefoxFamilyBrowsers();
bool isKnownBrowser(const QString &bundleID);

} // namespace wl
