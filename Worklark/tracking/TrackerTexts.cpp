#include "TrackerTexts.h"

#include <QCoreApplication>

namespace wl {

QString listText(const QStringList &names)
{
    if (names.isEmpty()) {
        return {};
    }
    if (names.size() == 1) {
        return names.first();
    }
    const QString head = names.mid(0, names.size() - 1).join(QStringLiteral(", "));
    //: A list in a sentence: the first names joined by commas, then the last name
    return QCoreApplication::translate("Tracker", "%1 and %2").arg(head, names.last());
}

QString siteInBrowser(const QString &host, const QString &browserName)
{
    //: A website open in a browser, e.g. "figma.com in Firefox"
    return QCoreApplication::translate("Tracker", "%1 in %2").arg(host, browserName);
}

} // namespace wl
