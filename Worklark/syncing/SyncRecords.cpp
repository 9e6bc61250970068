#include "SyncRecords.h"

#include "datastore/DataCodec.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <cmath>

namespace wl::sync {

QString idText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}

QByteArray encodePhasing(const Phasing &plan)
{
    // Keys sorted, written like the data file writes its objects.
    QByteArray out = "{";
    if (plan.current) {
        out += "\"current\":\"" + idText(*plan.current).toLatin1() + "\",";
    }
    out += "\"phases\":[";
    for (qsizetype i = 0; i < plan.phases.size(); ++i) {
        if (i > 0) {
            out += ',';
        }
        out += DataCodec::encode(plan.phases[i]);
    }
    out += "],\"sessions\":{";
    bool first = true;
    for (auto it = plan.sessions.cbegin(); it != plan.sessions.cend(); ++it) {
        if (!first) {
            out += ',';
        }
        first = false;
        out += QJsonDocument(QJsonArray{it.key()}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        out += ":\"" + idText(it.value()).toLatin1() + '"';
    }
    out += "}}";
    return out;
}

std::optional<Phasing> decodePhasing(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = doc.object();
    if (!object.value("phases").isArray() || !object.value("sessions").isObject()) {
        return std::nullopt;
    }
    Phasing plan;
    for (const QJsonValue &value : object.value("phases").toArray()) {
        if (!value.isObject()) {
            return std::nullopt;
        }
        ProjectPhase entry;
        if (!DataCodec::decode(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact), entry)) {
            return std::nullopt;
        }
        plan.phases.append(entry);
    }
    if (object.contains("current")) {
        const auto current = DataCodec::uuidFromText(object.value("current").toString());
        if (!current) {
            return std::nullopt;
        }
        plan.current = current;
    }
    const QJsonObject sessions = object.value("sessions").toObject();
    for (auto it = sessions.begin(); it != sessions.end(); ++it) {
        const auto phase = DataCodec::uuidFromText(it.value().toString());
        if (!phase) {
            return std::nullopt;
        }
        plan.sessions.insert(it.key(), *phase);
    }
    return plan;
}

RecordSet localRecords(const Database &db)
{
    RecordSet records;
    QHash<QUuid, QMap<QString, QUuid>> phased;
    for (const Session &session : db.sessions) {
        if (session.phaseID) {
            phased[session.projectID].insert(idText(session.id), *session.phaseID);
        }
        Session copy = session;
        copy.phaseID.reset();
        records.insert("session:" + idText(session.id), DataCodec::encode(copy));
    }
    for (const Project &project : db.projects) {
        Project copy = project;
        copy.phases.clear();
        copy.currentPhaseID.reset();
        copy.teamID.reset();
        copy.people.reset();
        records.insert("project:" + idText(project.id), DataCodec::encode(copy));
        const QMap<QString, QUuid> sessions = phased.value(project.id);
        if (!project.phases.isEmpty() || project.currentPhaseID || !sessions.isEmpty()) {
            records.insert("phasing:" + idText(project.id), encodePhasing({project.phases, project.currentPhaseID, sessions}));
        }
    }
    for (const Client &client : db.clients) {
        Client copy = client;
        copy.teamID.reset();
        records.insert("client:" + idText(client.id), DataCodec::encode(copy));
    }
    for (const ProjectGroup &group : db.groups) {
        records.insert("group:" + idText(group.id), DataCodec::encode(group));
    }
    for (const AppRule &rule : db.rules) {
        records.insert("rule:" + idText(rule.projectID) + "/" + rule.bundleID, DataCodec::encode(rule));
    }
    for (const Phase &phase : db.phases) {
        records.insert("phase:" + idText(phase.id), DataCodec::encode(phase));
    }
    records.insert("setting:currency", QJsonDocument(QJsonArray{db.preferences.currency}).toJson(QJsonDocument::Compact).mid(1).chopped(1));
    return records;
}

QString recordHash(const QByteArray &data)
{
    return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).left(12).toHex());
}

double secondsSince1970(const QDateTime &date)
{
    return double(date.toMSecsSinceEpoch()) / 1000.0;
}

QDateTime dateFromSeconds(double seconds)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(seconds * 1000.0)), Qt::UTC);
}

std::optional<Record> parseRecord(const QJsonObject &object)
{
    const QJsonValue key = object.value("key");
    const QJsonValue modified = object.value("modified");
    if (!key.isString() || !modified.isDouble() || !std::isfinite(modified.toDouble())) {
        return std::nullopt;
    }
    Record record;
    record.key = key.toString();
    record.modified = dateFromSeconds(modified.toDouble());
    record.deleted = object.value("deleted").isBool() && object.value("deleted").toBool();
    if (object.value("data").isString()) {
        record.data = object.value("data").toString();
    }
    return record;
}

QJsonObject wireRecord(const QString &key, const QDateTime &modified, bool deleted, const std::optional<QByteArray> &data)
{
    QJsonObject object{{"key", key}, {"modified", secondsSince1970(modified)}, {"deleted", deleted}};
    if (!deleted && data) {
        object.insert("data", QString::fromUtf8(*data));
    }
    return object;
}

} // namespace wl::sync
