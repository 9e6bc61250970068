/*
 * Checks a parsed request body field by field and remembers only the first problem. The
 * constructor looks for unknown keys, then each getter looks up its key and reports a wrong type
 * through note(). Getters return a harmless value after a problem, so a caller can read everything
 * and test ok() once before using any of it. The body is held by reference and must outlive the
 * reader.
 */
#include "JsonFields.h"

namespace wls {

JsonFields::JsonFields(const QJsonObject &body, const QList<const char *> &known)
    : m_body(body)
{
    for (auto it = body.begin(); it != body.end(); ++it) {
        bool isKnown = false;
        for (const char *name : known) {
            isKnown = isKnown || it.key() == QLatin1String(name);
        }
        if (!isKnown) {
            note(QStringLiteral("Unknown field \"") + it.key().left(64) + u'"');
            return;
        }
    }
}

void JsonFields::note(const QString &problem)
{
    if (m_problem.isEmpty()) {
        m_problem = problem;
    }
}

QString JsonFields::text(const char *key)
{
    const QJsonValue value = m_body.value(QLatin1String(key));
    if (!value.isString()) {
        // The empty text returned here looks like a sent "", so only ok() tells them apart.
        note(QStringLiteral("The field \"") + QLatin1String(key) + QStringLiteral("\" must be a text"));
        return {};
    }
    return value.toString();
}

std::optional<QString> JsonFields::optionalText(const char *key)
{
    const QJsonValue value = m_body.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    return text(key);
}

// With {"x": null} this gives none and ok() stays true; with {} it gives none and ok() turns
// false.
std::optional<QString> JsonFields::nullableText(const char *key)
{
    if (!m_body.contains(QLatin1String(key))) {
        note(QStringLiteral("The field \"") + QLatin1String(key) + QStringLiteral("\" is missing"));
        return std::nullopt;
    }
    return optionalText(key);
}

bool JsonFields::boolean(const char *key)
{
    const QJsonValue value = m_body.value(QLatin1String(key));
    if (!value.isBool()) {
        note(QStringLiteral("The field \"") + QLatin1String(key) + QStringLiteral("\" must be true or false"));
        return false;
    }
    return value.toBool();
}

bool hasControlCharacters(const QString &text)
{
    for (const QChar c : text) {
        // Tab and line break count as control characters, the zero-width space as a format
        // character.
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format) {
            return true;
        }
    }
    return false;
}

} // namespace wls
