#include "Greeting.h"

#include "platform/Settings.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace wl {

namespace {

const QString userNameKey = QStringLiteral("userName");

} // namespace

bool hasUserName(const Settings *settings)
{
    return settings && !settings->stringValue(userNameKey).isEmpty();
}

QString greetingWithFirstName(const QString &greeting, const Settings *settings)
{
    if (!settings) {
        return greeting;
    }
    const QString name = settings->stringValue(userNameKey).trimmed();
    const QString first = name.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).value(0);
    if (first.isEmpty()) {
        return greeting;
    }
    return QCoreApplication::translate("wl::Greeting", "%1, %2").arg(greeting, first);
}

} // namespace wl
