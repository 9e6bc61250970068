#pragma once

#include <QString>
#include <QStringList>

namespace wl {

// Names as part of a sentence: "A", "A and B", "A, B and C".
QString listText(const QStringList &names);

// The label of a helper website open in a browser: "host in Browser".
QString siteInBrowser(const QString &host, const QString &browserName);

} // namespace wl
