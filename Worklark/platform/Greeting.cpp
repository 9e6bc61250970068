#include "Greeting.h"

#include "platform/Settings.h"
#include "texts/Blanks.h"

#include <QCoreApplication>

namespace wl {

namespace {

const QString userNameKey = QStringLiteral("userName");

} // namespace

bool hasUserName(const Settings *settings)
{
    return settings && !settings->stringValue(userNameKey).isEmpty();
}

std::optional<QString> firstName(const Settings *settings)
{
    if (!settings) {
        return std::nullopt;
    }
    const QStringList words = trimBlanks(settings->stringValue(userNameKey)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        return std::nullopt;
    }
    return words.first();
}

QString greetingWithFirstName(const QString &greeting, const Settings *settings)
{
    const std::optional<QString> first = firstName(settings);
    if (!first) {
        return greeting;
    }
    return QCoreApplication::translate("wl::Greeting", "%1, %2").arg(greeting, *first);
}

} // namespace wl
