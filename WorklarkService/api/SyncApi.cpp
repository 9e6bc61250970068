/*
 * Exchanges records with one computer of an account. The whole request is checked first, so that a
 * bad record anywhere in the batch leaves nothing stored. Then one transaction finds the account
 * by its key, stores the sent records, notes the computer and reads the page after the cursor.
 * readWireRecord is used by the team sync too, so a change to it affects both.
 */
#include "SyncApi.h"

#include "auth/Authenticator.h"
#include "http/JsonFields.h"
#include "storage/AccountStore.h"
#include "storage/Database.h"
#include "storage/SyncStore.h"

#include <QDateTime>
#include <QJsonArray>

#include <cmath>

namespace wls {

namespace {

ApiReply badRequest(const QString &problem)
{
    return ApiReply::refusal(400, QStringLiteral("bad_request"), problem);
}

} // namespace

std::optional<SyncStore::Record> readWireRecord(const QJsonValue &value, int maxKeyLength)
{
    // Anything but an object becomes an empty one here, passes the loop and is refused by isObject
    // below.
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() != u"key" && it.key() != u"modified" && it.key() != u"deleted" && it.key() != u"data") {
            return std::nullopt;
        }
    }
    const QJsonValue key = object.value(QLatin1String("key"));
    const QJsonValue modified = object.value(QLatin1String("modified"));
    const QJsonValue deleted = object.value(QLatin1String("deleted"));
    const QJsonValue data = object.value(QLatin1String("data"));
    // A field that is present must have the right type: "deleted": null is refused, while leaving
    // it out means false.
    if (!value.isObject() || !key.isString() || key.toString().isEmpty() || key.toString().size() > maxKeyLength
        || !modified.isDouble() || !std::isfinite(modified.toDouble()) || !(deleted.isUndefined() || deleted.isBool())
        || !(data.isUndefined() || data.isString())) {
        return std::nullopt;
    }
    SyncStore::Record record {key.toString(), modified.toDouble(), deleted.toBool(), std::nullopt};
    // A deletion drops any data sent with it, so {"key": "a", "modified": 5, "deleted": true,
    // "data": "x"} is read as a record without data.
    if (data.isString() && !record.deleted) {
        record.data = data.toString();
    }
    return record;
}

SyncApi::SyncApi(Database &database, Limits limits)
    : m_db(database)
    , m_limits(limits)
{
}

ApiReply SyncApi::handle(const ApiCall &call)
{
    JsonFields fields(call.body, {"mac", "name", "since", "records"});
    const QString mac = fields.text("mac");
    const QString name = fields.text("name");
    if (!fields.ok()) {
        return badRequest(fields.problem());
    }
    // The name may be empty but mac may not, as it tells this computer from the account's others.
    if (mac.isEmpty() || mac.size() > m_limits.maxNameLength || name.size() > m_limits.maxNameLength) {
        return badRequest(QStringLiteral("\"mac\" and \"name\" must be short texts"));
    }
    const QJsonValue sinceValue = call.body.value(QLatin1String("since"));
    // A missing or non-numeric value becomes -1 and is refused, as is 2.5. The upper bound lies
    // just below 2^53 (about 9.007e15), up to which a double holds every whole number exactly, so
    // the cast to qint64 loses nothing.
    const double since = sinceValue.toDouble(-1);
    if (!sinceValue.isDouble() || since < 0 || since != std::floor(since) || since > 9e15) {
        return badRequest(QStringLiteral("\"since\" must be a whole number, 0 or more"));
    }
    const QJsonValue recordsValue = call.body.value(QLatin1String("records"));
    if (!recordsValue.isArray()) {
        return badRequest(QStringLiteral("\"records\" must be a list"));
    }
    const QJsonArray list = recordsValue.toArray();
    if (list.size() > m_limits.maxRecords) {
        return ApiReply::refusal(400, QStringLiteral("too_many_records"));
    }
    QList<SyncStore::Record> incoming;
    incoming.reserve(list.size());
    for (const QJsonValue &value : list) {
        const auto record = readWireRecord(value, m_limits.maxKeyLength);
        if (!record) {
            return badRequest(QStringLiteral("Every record needs a text \"key\", a number \"modified\", and may have \"deleted\" and \"data\""));
        }
        incoming.append(*record);
    }

    return m_db.transaction([&] {
        AccountStore accounts(m_db);
        // The key is checked in the transaction that writes, before the first write.
        const auto owner = authenticate(accounts, call.bearer);
        if (!owner) {
            return ApiReply::refusal(401, QStringLiteral("signed_out"));
        }
        SyncStore store(m_db);
        // Stored before the page is read, so the answer already reflects what was just sent.
        for (const SyncStore::Record &record : incoming) {
            store.put(owner->accountID, record);
        }
        store.noteComputer(owner->accountID, mac, name, QDateTime::currentMSecsSinceEpoch());
        // Bounded by both count and bytes. The page's cursor is what the computer sends as "since"
        // next time.
        const SyncStore::Page page = store.changesAfter(owner->accountID, qint64(since), m_limits.maxRecords, m_limits.maxDataBytes);
        QJsonArray records;
        for (const SyncStore::Record &record : page.records) {
            QJsonObject object {{QStringLiteral("key"), record.key},
                                {QStringLiteral("modified"), record.modified},
                                {QStringLiteral("deleted"), record.deleted}};
            if (record.data) {
                object.insert(QStringLiteral("data"), *record.data);
            }
            records.append(object);
        }
        QJsonArray macs;
        // The asking computer is left out by its mac. Times go out in UTC with milliseconds: 0
        // becomes 1970-01-01T00:00:00.000Z.
        for (const SyncStore::Computer &computer : store.otherComputers(owner->accountID, mac)) {
            macs.append(QJsonObject {{QStringLiteral("name"), computer.name},
                                     {QStringLiteral("synced"), QDateTime::fromMSecsSinceEpoch(computer.syncedMs, Qt::UTC).toString(Qt::ISODateWithMs)}});
        }
        QJsonObject answer {{QStringLiteral("records"), records},
                            {QStringLiteral("cursor"), page.cursor},
                            {QStringLiteral("more"), page.more},
                            {QStringLiteral("macs"), macs}};
        // A computer reading the whole stream from the start is told how many sessions it holds,
        // so that it can say how far it is. Counted once per such read, not for every page.
        if (since == 0 && page.more) {
            // A stream that fits in one page has more false and gets no count.
            answer.insert(QStringLiteral("session_records"), store.sessionRecords(owner->accountID));
        }
        ApiReply reply = ApiReply::ok(answer);
        reply.action = QStringLiteral("sync");
        return reply;
    });
}

} // namespace wls
