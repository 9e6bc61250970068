#include "SyncLedger.h"

#include "datastore/DataCodec.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace wl::sync {

StateFiles::StateFiles(const QString &folder)
    : ledgerPath(QDir(folder).filePath("sync-ledger.json"))
    , progressPath(QDir(folder).filePath("account-sync.json"))
    , restoreMarkerPath(QDir(folder).filePath("restored-from-backup"))
{
}

QDateTime wholeSecond(const QDateTime &date)
{
    return QDateTime::fromSecsSinceEpoch(date.toSecsSinceEpoch(), Qt::UTC);
}

namespace {

std::optional<QJsonObject> readObject(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (!doc.isObject()) {
        return std::nullopt;
    }
    return doc.object();
}

void writeObject(const QString &path, const QJsonObject &object)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

std::optional<QDateTime> readDate(const QJsonValue &value)
{
    if (!value.isString()) {
        return std::nullopt;
    }
    return DataCodec::dateFromText(value.toString());
}

// The platform's earliest date: a setting nobody changed here loses to any other.
QDateTime distantPast()
{
    return QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC);
}

} // namespace

Ledger loadLedger(const QString &path)
{
    const auto object = readObject(path);
    if (!object) {
        return {};
    }
    Ledger ledger;
    for (auto it = object->begin(); it != object->end(); ++it) {
        const QJsonObject entry = it.value().toObject();
        const auto modified = readDate(entry.value("modified"));
        const QJsonValue hash = entry.value("hash");
        if (!it.value().isObject() || !modified || !entry.value("deleted").isBool() || !(hash.isUndefined() || hash.isString())) {
            return {};
        }
        ledger.insert(it.key(), {hash.isString() ? std::optional(hash.toString()) : std::nullopt, *modified, entry.value("deleted").toBool()});
    }
    return ledger;
}

std::optional<Progress> loadProgress(const QString &path)
{
    const auto object = readObject(path);
    if (!object || !object->value("account").isString() || !object->value("cursor").isDouble() || !object->value("sent").isObject()) {
        return std::nullopt;
    }
    Progress progress;
    progress.account = object->value("account").toString();
    progress.cursor = object->value("cursor").toInteger();
    const QJsonObject sent = object->value("sent").toObject();
    for (auto it = sent.begin(); it != sent.end(); ++it) {
        const auto date = readDate(it.value());
        if (!date) {
            return std::nullopt;
        }
        progress.sent.insert(it.key(), *date);
    }
    return progress;
}

void saveLedger(const QString &path, const Ledger &ledger)
{
    QJsonObject object;
    for (auto it = ledger.cbegin(); it != ledger.cend(); ++it) {
        QJsonObject entry{{"modified", DataCodec::dateText(it->modified)}, {"deleted", it->deleted}};
        if (it->hash) {
            entry.insert("hash", *it->hash);
        }
        object.insert(it.key(), entry);
    }
    writeObject(path, object);
}

void saveProgress(const QString &path, const Progress &progress)
{
    QJsonObject sent;
    for (auto it = progress.sent.cbegin(); it != progress.sent.cend(); ++it) {
        sent.insert(it.key(), DataCodec::dateText(*it));
    }
    writeObject(path, QJsonObject{{"account", progress.account}, {"cursor", progress.cursor}, {"sent", sent}});
}

void updateLedger(Ledger &ledger, const RecordSet &local, const QDateTime &now, bool restored)
{
    const QDateTime stamp = wholeSecond(now);
    for (auto it = local.cbegin(); it != local.cend(); ++it) {
        const QString hash = recordHash(*it);
        const auto found = ledger.constFind(it.key());
        if (!restored && found != ledger.cend() && found->hash == hash && !found->deleted) {
            continue;
        }
        const bool fresh = found == ledger.cend();
        const QDateTime modified = (fresh && !restored && it.key().startsWith("setting:")) ? distantPast() : stamp;
        ledger.insert(it.key(), {hash, modified, false});
    }
    for (auto it = ledger.begin(); it != ledger.end(); ++it) {
        if (!it->deleted && !local.contains(it.key())) {
            *it = {std::nullopt, stamp, true};
        }
    }
}

void afterRestore(Ledger &ledger, const QList<Record> &incoming, const RecordSet &local, const QDateTime &now)
{
    const QDateTime stamp = wholeSecond(now);
    for (const Record &record : incoming) {
        if (record.deleted || local.contains(record.key)) {
            continue;
        }
        // Whole seconds, rounded up, so the tombstone stays newer once saved.
        const QDateTime after = QDateTime::fromSecsSinceEpoch((record.modified.toMSecsSinceEpoch() + 999) / 1000 + 1, Qt::UTC);
        ledger.insert(record.key, {std::nullopt, std::max(after, stamp), true});
    }
}

} // namespace wl::sync
