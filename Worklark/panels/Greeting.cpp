/*
 * Adds the first word of the stored user name to a greeting, or leaves the greeting unchanged when
 * there are no settings or the name is blank.
 */
#include "Greeting.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace wl {

QString greetingWithFirstName(const QString &greeting, const Settings *settings)
{
    if (!settings) {
        return greeting;
    }
    const QString name = settings->stringValue(QStringLiteral("userName")).trimmed();
    // "Ada  King" gives "Ada"; an empty list gives an empty string through value(0).
    const QString first = name.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).value(0);
    if (first.isEmpty()) {
        return greeting;
    }
    return QCoreApplication::translate("wl::Greeting", "%1, %2").arg(greeting, first);
}

} // namespace wl
