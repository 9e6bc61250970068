#pragma once

#include <QJsonValue>
#include <QString>
#include <QVariant>

namespace wls::StaffJson {

// A stored time (milliseconds since 1970) as the console reads it: ISO 8601 in UTC
// with milliseconds; null for a missing time.
QJsonValue time(const QVariant &milliseconds);

// A LIKE pattern that finds the text anywhere, lower-cased, with its own % and _
// taken literally (the statements say ESCAPE '\').
QString containsPattern(const QString &text);

// The text of a stored column, or null when the column is NULL.
QJsonValue nullableText(const QVariant &value);

constexpr qint64 dayMs = 24 * 3600 * 1000;

} // namespace wls::StaffJson
