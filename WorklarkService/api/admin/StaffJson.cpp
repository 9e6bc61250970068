/*
 * Converts stored column values and search text into the forms that the console's JSON and the
 * LIKE statements need.
 */
#include "StaffJson.h"

#include <QDateTime>

namespace wls::StaffJson {

QJsonValue time(const QVariant &milliseconds)
{
    if (milliseconds.isNull()) {
        return QJsonValue::Null;
    }
    return QDateTime::fromMSecsSinceEpoch(milliseconds.toLongLong(), Qt::UTC).toString(Qt::ISODateWithMs);
}

QString containsPattern(const QString &text)
{
    QString escaped = text.toLower();
    // The backslash goes first; done later, it would double those added before % and _. "50%" ends
    // up as "%50\%%".
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('%'), QLatin1String("\\%"));
    escaped.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return u'%' + escaped + u'%';
}

QJsonValue nullableText(const QVariant &value)
{
    return value.isNull() ? QJsonValue(QJsonValue::Null) : QJsonValue(value.toString());
}

} // namespace wls::StaffJson
