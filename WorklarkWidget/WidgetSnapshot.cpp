/*
 * Turns JSON text into a WidgetSnapshot, or into nothing if any part doesn't fit. decode fetches
 * the values, checks their types together and only then converts them. parseDate and decodeLine do
 * the same for the nested parts and report failure as nullopt, which decode passes on.
 * sampleSnapshot stands apart and builds fixed figures around the given time.
 */
#include "WidgetSnapshot.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wl::widget {

namespace {

std::optional<QDateTime> parseDate(const QJsonValue &value)
{
    if (!value.isString()) {
        return std::nullopt;
    }
    const QString text = value.toString();
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODate);
    // A date alone, or a time without its zone, names no single moment.
    if (!moment.isValid() || !text.contains(QLatin1Char('T')) || moment.timeSpec() == Qt::LocalTime) {
        return std::nullopt;
    }
    // 09:00:00+02:00 comes out as 07:00:00 UTC, so later comparisons don't depend on the writer's
    // zone.
    return moment.toUTC();
}

std::optional<WidgetSnapshot::Line> decodeLine(const QJsonValue &value)
{
    if (!value.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value(QLatin1String("name"));
    const QJsonValue seconds = object.value(QLatin1String("seconds"));
    // A missing key yields an undefined value, which fails these type checks too, so absence needs
    // no test of its own.
    if (!name.isString() || !seconds.isDouble()) {
        return std::nullopt;
    }
    return WidgetSnapshot::Line{name.toString(), seconds.toDouble()};
}

} // namespace

std::optional<WidgetSnapshot> WidgetSnapshot::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue project = object.value(QLatin1String("project"));
    const QJsonValue running = object.value(QLatin1String("running"));
    const QJsonValue todaySeconds = object.value(QLatin1String("todaySeconds"));
    const QJsonValue todayMoney = object.value(QLatin1String("todayMoney"));
    const QJsonValue lines = object.value(QLatin1String("lines"));
    const std::optional<QDateTime> updated = parseDate(object.value(QLatin1String("updated")));
    // Null and absent both mean no project, but a number or an object here still rejects the file.
    const bool projectFits = project.isUndefined() || project.isNull() || project.isString();
    if (!projectFits || !running.isBool() || !todaySeconds.isDouble() || !todayMoney.isString()
        || !lines.isArray() || !updated) {
        return std::nullopt;
    }
    WidgetSnapshot snapshot;
    if (project.isString()) {
        snapshot.project = project.toString();
    }
    snapshot.running = running.toBool();
    snapshot.todaySeconds = todaySeconds.toDouble();
    snapshot.todayMoney = todayMoney.toString();
    // `updated` holds a value here, since an empty one has already returned above.
    snapshot.updated = *updated;
    for (const QJsonValue &value : lines.toArray()) {
        const std::optional<Line> line = decodeLine(value);
        if (!line) {
            return std::nullopt;
        }
        snapshot.lines.append(*line);
    }
    return snapshot;
}

WidgetSnapshot sampleSnapshot(const QDateTime &now)
{
    WidgetSnapshot sample;
    sample.project = QStringLiteral("Brand film");
    sample.running = true;
    // 21540 seconds are 5 hours and 59 minutes. `lines` stays empty, so a medium view shows no
    // rows for the sample.
    sample.todaySeconds = 21540;
    sample.todayMoney = QStringLiteral("€487,12");
    sample.updated = now;
    return sample;
}

} // namespace wl::widget
