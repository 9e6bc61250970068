#include "Greeting.h"

#include "platform/Settings.h"

#include <QCoreApplication>

namespace wl {

namespace {

const QString userNameKey = QStringLiteral("userName");

} // namespace

bool hasUserName(const Settings *settings)
{
    return settings && !settings->stringValue(userNameKey).isEmpty();
}

QString trimmedBlanks(const QString &text)
{
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && blank(text.at(start))) {
        ++start;
    }
    while (end > start && blank(text.at(end - 1))) {
        --end;
    }
    return text.mid(start, end - start);
}

std::optional<QString> firstName(const Settings *settings)
{
    if (!settings) {
        return std::nullopt;
    }
    const QStringList words = trimmedBlanks(settings->stringValue(userNameKey)).split(QLatin1Char(' '), Qt::SkipEmptyParts);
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
