#include "ToplevelsJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace wl {

std::optional<QList<Toplevel>> toplevelsFromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() || !document.object().value(QStringLiteral("windows")).isArray()) {
        return std::nullopt;
    }
    const QJsonObject root = document.object();
    const QString active = root.value(QStringLiteral("active")).toString();
    QList<Toplevel> windows;
    for (const QJsonValue &value : root.value(QStringLiteral("windows")).toArray()) {
        const QJsonObject object = value.toObject();
        Toplevel window;
        window.id = object.value(QStringLiteral("id")).toVariant().toString();
        if (window.id.isEmpty()) {
            continue;
        }
        window.appId = object.value(QStringLiteral("appId")).toString();
        window.resourceClass = object.value(QStringLiteral("resourceClass")).toString();
        window.title = object.value(QStringLiteral("title")).toString();
        window.pid = qint64(object.value(QStringLiteral("pid")).toDouble());
        window.minimized = object.value(QStringLiteral("minimized")).toBool();
        window.onCurrentDesktop = object.value(QStringLiteral("onCurrentDesktop")).toBool(true);
        window.normal = object.value(QStringLiteral("normal")).toBool(true);
        window.frame = QRect(object.value(QStringLiteral("x")).toInt(), object.value(QStringLiteral("y")).toInt(),
                             object.value(QStringLiteral("width")).toInt(), object.value(QStringLiteral("height")).toInt());
        window.active = !active.isEmpty() && window.id == active;
        windows.append(window);
    }
    return windows;
}

} // namespace wl
