/*
 * Turns a snapshot into the JSON text of widget.json and puts that file in the shared folder.
 * encode() has each value spelled by jsonValue() and joins the pieces itself; write() then hands
 * the text to a QSaveFile.
 */
#include "WidgetSnapshot.h"

#include "platform/Paths.h"
#include "platform/PrivateFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

namespace wl {

namespace {

// QJsonObject sorts its keys, and the file keeps the writer's order, so the
// object is put together by hand from values that QJsonDocument spells.
QByteArray jsonValue(const QJsonValue &value)
{
    // QJsonDocument holds only an array or an object at the top, so the value travels in an array
    // of one and the brackets are cut off again: true becomes [true], then true.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

QByteArray member(const char *key, const QJsonValue &value)
{
    // The key goes in unescaped, so it must hold no quotes or backslashes; the value is escaped by
    // QJsonDocument.
    return '"' + QByteArray(key) + "\":" + jsonValue(value);
}

} // namespace

QString widgetDateText(const QDateTime &moment)
{
    // The format writes no zone, so the Z is added by hand, and it is true only because toUTC()
    // comes first.
    return moment.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

QString WidgetSnapshot::groupIdentifier()
{
    return QStringLiteral("4TZQ8RM2KD.nl.tobrindunhaveld.worklark");
}

QString WidgetSnapshot::fileLocation()
{
    const QString folder = Paths::sharedContainer(groupIdentifier());
    if (folder.isEmpty()) {
        return {};
    }
    return folder + QStringLiteral("/widget.json");
}

QByteArray WidgetSnapshot::encode() const
{
    QList<QByteArray> lineTexts;
    for (const Line &line : lines) {
        lineTexts.append('{' + member("name", line.name) + ',' + member("seconds", line.seconds) + '}');
    }
    QList<QByteArray> members;
    if (project) {
        members.append(member("project", *project));
    }
    members.append(member("running", running));
    members.append(member("todaySeconds", todaySeconds));
    members.append(member("todayMoney", todayMoney));
    members.append("\"lines\":[" + lineTexts.join(',') + ']');
    members.append(member("updated", widgetDateText(updated)));
    return '{' + members.join(',') + '}';
}

bool WidgetSnapshot::write(const QString &location) const
{
    if (location.isEmpty()) {
        return false;
    }
    PrivateFiles::makeFolder(QFileInfo(location).absolutePath());
    QSaveFile file(location);
    if (!PrivateFiles::openForWriting(file, QIODevice::WriteOnly)) {
        return false;
    }
    file.write(encode());
    // commit() also returns false when the write before it failed, so that one needs no check of
    // its own.
    return file.commit();
}

} // namespace wl
