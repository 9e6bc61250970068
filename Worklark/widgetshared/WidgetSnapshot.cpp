/*
 * Converts the widget's figures to and from JSON and names the files through which program and
 * widget meet. Encode writes the members by hand in a fixed order; decode checks every member it
 * knows before it fills a snapshot, and gives nothing rather than a partial one. The file
 * locations all derive from folder, which depends on the environment, so both sides must see the
 * same variables to find the same files.
 */
#include "WidgetSnapshot.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wl {

namespace {

// QJsonObject sorts its keys, and the file keeps the writer's order, so the
// object is put together by hand from values that QJsonDocument spells.
QByteArray jsonValue(const QJsonValue &value)
{
    // A JSON document holds only an array or an object, so the value goes into an array of one and
    // the two brackets are cut off again. This leaves all quoting and escaping to Qt.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray member(const char *key, const QJsonValue &value)
{
    // The key is written without escaping, so it has to be a plain literal. Numbers must be
    // finite: Qt spells others as null, which decode refuses.
    return '"' + QByteArray(key) + "\":" + jsonValue(value);
}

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
    // An offset is accepted and converted: 12:00:00+02:00 becomes 10:00:00 UTC.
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
    if (!name.isString() || !seconds.isDouble()) {
        return std::nullopt;
    }
    return WidgetSnapshot::Line{name.toString(), seconds.toDouble()};
}

} // namespace

QString widgetDateText(const QDateTime &moment)
{
    // Milliseconds are cut, not rounded, so a snapshot equals its decoded copy only if its moment
    // falls on a whole second.
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

QString WidgetSnapshot::groupIdentifier()
{
    return QStringLiteral("4TZQ8RM2KD.nl.tobrindunhaveld.worklark");
}

QString WidgetSnapshot::folder()
{
    // Rewritten every minute while counting: the session's runtime folder is memory, gone at
    // logout, where the data folder is the disk.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // A relative path would depend on each process's working directory, so it counts as unset,
    // here and for the data folder below.
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime)) {
        // cleanPath drops a trailing slash, so "/run/user/1000/" and "/run/user/1000" lead to the
        // same folder.
        return QDir::cleanPath(runtime) + QLatin1Char('/') + groupIdentifier();
    }
    const QString data = qEnvironmentVariable("XDG_DATA_HOME");
    const QString dataHome = !data.isEmpty() && QDir::isAbsolutePath(data) ? data : QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(dataHome) + QLatin1Char('/') + groupIdentifier();
}

QString WidgetSnapshot::fileLocation()
{
    return folder() + QStringLiteral("/widget.json");
}

QString WidgetSnapshot::reloadRequestLocation()
{
    return folder() + QStringLiteral("/reload");
}

QByteArray WidgetSnapshot::encode() const
{
    QList<QByteArray> lineTexts;
    for (const Line &line : lines) {
        lineTexts.append('{' + member("name", line.name) + ',' + member("seconds", line.seconds) + '}');
    }
    QList<QByteArray> members;
    // Only an unset project is left out; an empty name is written and comes back as set but empty.
    if (project) {
        members.append(member("project", *project));
    }
    members.append(member("running", running));
    members.append(member("todaySeconds", todaySeconds));
    members.append(member("todayMoney", todayMoney));
    // Without lines this writes an empty array, which decode needs: it refuses a file that lacks
    // the key.
    members.append("\"lines\":[" + lineTexts.join(',') + ']');
    members.append(member("updated", widgetDateText(updated)));
    return '{' + members.join(',') + '}';
}

std::optional<WidgetSnapshot> WidgetSnapshot::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    // A key that isn't there gives an undefined value, which fails the type checks below; project
    // alone may be undefined or null. Unknown keys are ignored.
    const QJsonValue project = object.value(QLatin1String("project"));
    const QJsonValue running = object.value(QLatin1String("running"));
    const QJsonValue todaySeconds = object.value(QLatin1String("todaySeconds"));
    const QJsonValue todayMoney = object.value(QLatin1String("todayMoney"));
    const QJsonValue lines = object.value(QLatin1String("lines"));
    const std::optional<QDateTime> updated = parseDate(object.value(QLatin1String("updated")));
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

} // namespace wl
