#pragma once

#include <QJsonObject>
#include <QString>

#include <QList>
#include <optional>

namespace wls {

// Strict reading of a request body: every key must be one the action knows, and
// every value must have its type. The first problem is kept and reported as one
// sentence that names the field, never its value.
class JsonFields
{
public:
    JsonFields(const QJsonObject &body, const QList<const char *> &known);

    QString text(const char *key);
    std::optional<QString> optionalText(const char *key); // missing or null: none
    bool boolean(const char *key);
    // The key must be present; null gives none.
    std::optional<QString> nullableText(const char *key);

    bool ok() const { return m_problem.isEmpty(); }
    const QString &problem() const { return m_problem; }

private:
    void note(const QString &problem);

    const QJsonObject &m_body;
    QString m_problem;
};

// Whether a text holds control or format characters (no name or device may).
bool hasControlCharacters(const QString &text);

} // namespace wls
