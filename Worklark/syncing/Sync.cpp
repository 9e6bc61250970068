#include "Sync.h"

#include "accounts/Account.h"
#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"
#include "program/ServiceAddress.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>

namespace wl {

using namespace sync;

Sync::Sync(Setup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_files(m_setup.folder)
    , m_ledger(loadLedger(m_files.ledgerPath))
    , m_progress(loadProgress(m_files.progressPath))
{
    if (!m_setup.serviceAddress) {
        m_setup.serviceAddress = [] { return ServiceAddress::serviceBaseURL(); };
    }
    m_writer.setMaxThreadCount(1); // writes land in the order they were started
    findUnsent();
    m_timer.setInterval(intervalSeconds * 1000);
    connect(&m_timer, &QTimer::timeout, this, &Sync::syncNow);
    if (m_setup.startTimer) {
        m_timer.start();
        QMetaObject::invokeMethod(this, &Sync::syncNow, Qt::QueuedConnection);
    }
}

Sync::~Sync()
{
    waitForWrites();
}

void Sync::waitForWrites()
{
    m_writer.waitForDone();
}

void Sync::noteUnsent(const QString &key)
{
    const auto entry = m_ledger.constFind(key);
    const auto sent = m_progress ? m_progress->sent.constFind(key) : QHash<QString, QDateTime>::const_iterator {};
    if (entry != m_ledger.cend() && (!m_progress || sent == m_progress->sent.cend() || *sent < entry->modified)) {
        m_unsent.insert(key);
    } else {
        m_unsent.remove(key);
    }
}

void Sync::findUnsent()
{
    m_unsent.clear();
    for (auto it = m_ledger.cbegin(); it != m_ledger.cend(); ++it) {
        noteUnsent(it.key());
    }
}

QString Sync::macIDFrom(const QString &environmentMac, const QString &machineIdentifier)
{
    return environmentMac.isEmpty() ? machineIdentifier.left(16) : environmentMac;
}

void Sync::syncNow()
{
    if (!m_setup.store->db().preferences.accountSync || !m_setup.allowed || writesFrozen() || m_running) {
        return;
    }
    if (!m_setup.account->hasSession()) {
        setProblem(QStringLiteral("Sign in to sync."));
        return;
    }
    QString account;
    if (m_setup.account->info()) {
        account = m_setup.account->info()->id;
    } else if (m_progress) {
        account = m_progress->account;
    } else {
        setProblem(std::nullopt);
        return;
    }
    m_running = true;
    startPass(account, false);
}

QList<QJsonArray> Sync::batches(const QList<QJsonObject> &records)
{
    QList<QJsonArray> result {QJsonArray {}};
    qint64 size = 0;
    for (const QJsonObject &record : records) {
        const qint64 bytes = record.value(QLatin1String("data")).toString().toUtf8().size();
        if (bytes > maxRecordBytes) {
            continue;
        }
        QJsonArray &current = result.last();
        if (current.size() < maxBatchRecords && (current.isEmpty() || size + bytes <= maxBatchBytes)) {
            current.append(record);
            size += bytes;
        } else {
            result.append(QJsonArray {record});
            size = bytes;
        }
    }
    return result;
}

void Sync::startPass(const QString &account, bool secondPass)
{
    if (!m_progress || m_progress->account != account) {
        m_progress = Progress {account, 0, {}};
        m_stateChanged = true;
        findUnsent();
    }
    auto pass = std::make_shared<Pass>();
    pass->account = account;
    pass->secondPass = secondPass;
    pass->restored = QFile::exists(m_files.restoreMarkerPath);
    if (pass->restored) {
        m_progress->cursor = 0;
        m_stateChanged = true;
    }
    const RecordSet built = followStore(pass->restored);
    m_editedDuringPass.clear();
    if (!m_held.isEmpty()) {
        applyRecords(std::exchange(m_held, {}));
    }

    const QList<QString> keys = m_unsent.values();
    QSet<QString> unbuilt;
    for (const QString &key : keys) {
        if (!m_ledger.value(key).deleted && !built.contains(key)) {
            unbuilt.insert(key);
        }
    }
    const RecordSet more = unbuilt.isEmpty() ? RecordSet {} : localRecords(m_setup.store->db(), RecordFilter::fromKeys(unbuilt));
    QList<QJsonObject> chosen;
    chosen.reserve(keys.size());
    for (const QString &key : keys) {
        const Entry &entry = m_ledger.value(key);
        std::optional<QByteArray> data;
        if (!entry.deleted) {
            const auto found = built.constFind(key);
            if (found != built.cend()) {
                data = *found;
            } else if (const auto other = more.constFind(key); other != more.cend()) {
                data = *other;
            }
        }
        chosen.append(wireRecord(key, entry.modified, entry.deleted, data));
    }
    pass->batches = batches(chosen);
    sendNext(pass);
}

RecordSet Sync::followStore(bool restored, QSet<QString> *changedKeys)
{
    const Database &db = m_setup.store->db();
    const QDateTime now = m_setup.clock->now();
    if (restored || !m_seen) {
        RecordSet local = localRecords(db);
        if (updateLedger(m_ledger, local, now, restored)) {
            m_stateChanged = true;
            findUnsent();
        }
        m_seen = db;
        return local;
    }
    const RecordFilter changed = changedRecords(*m_seen, db);
    // Holding the data set keeps its lists shared until the store next changes one.
    m_seen = db;
    if (changed.isEmpty()) {
        return {};
    }
    RecordSet local = localRecords(db, changed);
    const QSet<QString> keys = updateLedger(m_ledger, local, changed.keys(), now);
    for (const QString &key : keys) {
        noteUnsent(key);
    }
    if (!keys.isEmpty()) {
        m_stateChanged = true;
        if (changedKeys) {
            changedKeys->unite(keys);
        }
    }
    return local;
}

void Sync::sendNext(std::shared_ptr<Pass> pass)
{
    const QJsonArray batch = pass->batches.at(pass->next);
    QPointer<Sync> self(this);
    m_setup.account->postSync(m_setup.macID, m_setup.macName, m_progress ? m_progress->cursor : 0, batch,
                              [self, pass](const std::optional<QJsonObject> &reply) {
                                  if (!self) {
                                      return;
                                  }
                                  if (!reply) {
                                      self->fail();
                                      return;
                                  }
                                  self->handleReply(pass, *reply);
                              });
}

void Sync::handleReply(std::shared_ptr<Pass> pass, const QJsonObject &reply)
{
    for (const QJsonValue &value : pass->batches.at(pass->next)) {
        // The date the batch carried: the entry may have moved on since it was built.
        const QJsonObject record = value.toObject();
        const QString key = record.value(QLatin1String("key")).toString();
        const QDateTime sentDate = dateFromSeconds(record.value(QLatin1String("modified")).toDouble());
        if (m_ledger.contains(key) && m_progress->sent.value(key) != sentDate) {
            m_progress->sent.insert(key, sentDate);
            m_stateChanged = true;
            noteUnsent(key);
        }
    }
    // Edits made while the pass waited get their date now, so that no older incoming version replaces them.
    followStore(false, &m_editedDuringPass);
    QList<Record> incoming;
    for (const QJsonValue &value : reply.value(QLatin1String("records")).toArray()) {
        if (const auto record = parseRecord(value.toObject())) {
            incoming.append(*record);
        }
    }
    if (pass->restored) {
        QSet<QString> keys;
        for (const Record &record : incoming) {
            keys.insert(record.key);
        }
        afterRestore(m_ledger, incoming, localRecords(m_setup.store->db(), RecordFilter::fromKeys(keys)), m_setup.clock->now());
        m_stateChanged = true;
        for (const QString &key : keys) {
            noteUnsent(key);
        }
        QFile::remove(m_files.restoreMarkerPath);
    }
    applyRecords(incoming);
    const QJsonValue cursor = reply.value(QLatin1String("cursor"));
    bool advanced = false;
    if (cursor.isDouble() && m_progress->cursor != cursor.toInteger()) {
        advanced = cursor.toInteger() > m_progress->cursor;
        m_progress->cursor = cursor.toInteger();
        m_stateChanged = true;
    }
    QList<Other> others;
    for (const QJsonValue &value : reply.value(QLatin1String("macs")).toArray()) {
        const QJsonObject mac = value.toObject();
        const QJsonValue name = mac.value(QLatin1String("name"));
        QDateTime written = QDateTime::fromString(mac.value(QLatin1String("synced")).toString(), Qt::ISODateWithMs);
        if (!name.isString() || !written.isValid()) {
            continue;
        }
        others.append({name.toString(), written.toUTC()});
    }
    const bool othersDiffer = others.size() != m_others.size()
                              || !std::equal(others.cbegin(), others.cend(), m_others.cbegin(), [](const Other &a, const Other &b) {
                                     return a.name == b.name && a.written == b.written;
                                 });
    m_others = others;
    if (othersDiffer) {
        Q_EMIT othersChanged();
    }

    if (++pass->next < pass->batches.size()) {
        sendNext(pass);
        return;
    }
    // The service hands out its changes a page at a time: ask for the next one while
    // it says more are waiting and the cursor moves on.
    if (reply.value(QLatin1String("more")).toBool() && advanced) {
        pass->batches.append(QJsonArray {});
        sendNext(pass);
        return;
    }
    setProblem(std::nullopt);
    saveState();
    setLastSync(m_setup.clock->now());
    if (pass->restored && !pass->secondPass) {
        startPass(pass->account, true);
        return;
    }
    m_running = false;
    Q_EMIT passFinished();
}

void Sync::fail()
{
    if (!m_setup.account->hasSession()) {
        setProblem(QStringLiteral("Sign in to sync."));
    } else {
        setProblem(QStringLiteral("Couldn't reach ") + m_setup.serviceAddress().host() + QStringLiteral(". Worklark tries again in a moment."));
    }
    saveState();
    m_running = false;
    Q_EMIT passFinished();
}

void Sync::saveState()
{
    // An idle pass changes nothing; rewriting a ledger of every record would cost more than the pass.
    if (!m_stateChanged && QFile::exists(m_files.ledgerPath) && (!m_progress || QFile::exists(m_files.progressPath))) {
        return;
    }
    m_stateChanged = false;
    // The copies share their data with ours until the next pass changes an entry, by when the write is done.
    m_writer.start([files = m_files, ledger = m_ledger, progress = m_progress] {
        saveLedger(files.ledgerPath, ledger);
        if (progress) {
            saveProgress(files.progressPath, *progress);
        }
    });
}

void Sync::setProblem(const std::optional<QString> &problem)
{
    if (m_problem != problem) {
        m_problem = problem;
        Q_EMIT problemChanged();
    }
}

void Sync::setLastSync(const QDateTime &when)
{
    if (m_lastSync != when) {
        m_lastSync = when;
        Q_EMIT lastSyncChanged();
    }
}

void Sync::applyRecords(const QList<Record> &records)
{
    QList<const Record *> winners;
    for (const Record &record : records) {
        if (m_editedDuringPass.contains(record.key)) {
            m_held.append(record);
            continue;
        }
        const auto entry = m_ledger.constFind(record.key);
        if (entry == m_ledger.cend() || record.modified > entry->modified) {
            winners.append(&record);
        }
    }
    if (winners.isEmpty()) {
        return;
    }
    m_stateChanged = true;
    // One assignment of the data set for the whole reply, and no undo step.
    Store::Quiet quiet(*m_setup.store);
    m_setup.store->update([&](Database &db) {
        for (const Record *record : winners) {
            applyIncoming(db, *record);
            if (m_progress) {
                m_progress->sent.insert(record->key, record->modified);
            }
            noteUnsent(record->key);
        }
    });
}

namespace {

template<typename T>
std::optional<T> decodeAs(const QByteArray &bytes)
{
    T value;
    if (!DataCodec::decode(bytes, value)) {
        return std::nullopt;
    }
    return value;
}

template<typename List, typename Match>
void removeAll(List &list, Match match)
{
    list.erase(std::remove_if(list.begin(), list.end(), match), list.end());
}

} // namespace

void Sync::applyPlan(Database &db, Project &project, const Phasing &plan, const QDateTime &planDate)
{
    project.phases = plan.phases;
    project.currentPhaseID = plan.current;
    QSet<QString> present;
    for (Session &session : db.sessions) {
        const QString id = idText(session.id);
        present.insert(id);
        if (session.projectID != project.id) {
            continue;
        }
        // A session this computer changed after the plan was made keeps its own phase.
        const auto entry = m_ledger.constFind(QStringLiteral("session:") + id);
        if (entry != m_ledger.cend() && entry->modified > planDate) {
            continue;
        }
        const auto phase = plan.sessions.constFind(id);
        session.phaseID = phase != plan.sessions.cend() ? std::optional(*phase) : std::nullopt;
    }
    for (auto it = plan.sessions.cbegin(); it != plan.sessions.cend(); ++it) {
        if (!present.contains(it.key())) {
            if (const auto uuid = DataCodec::uuidFromText(it.key())) {
                m_waitingSessions.insert(*uuid, *it);
            }
        }
    }
}

bool Sync::applyIncoming(Database &db, const Record &record)
{
    const qsizetype colon = record.key.indexOf(u':');
    if (colon <= 0 || colon == record.key.size() - 1) {
        return false;
    }
    const QString kind = record.key.left(colon);
    const QString id = record.key.mid(colon + 1);
    const std::optional<QByteArray> bytes = record.data ? std::optional(record.data->toUtf8()) : std::nullopt;
    const bool deleted = record.deleted;

    auto decoded = [&]<typename T>() -> std::optional<std::optional<T>> {
        // Outer none: ignore the record. Inner none: a tombstone.
        if (bytes) {
            if (auto value = decodeAs<T>(*bytes)) {
                return std::optional<T>(std::move(*value));
            }
            if (!deleted) {
                return std::nullopt;
            }
            return std::optional<T>();
        }
        if (!deleted) {
            return std::nullopt;
        }
        return std::optional<T>();
    };
    auto sameId = [&](const auto &entity) { return idText(entity.id) == id; };

    if (kind == u"project") {
        const auto value = decoded.template operator()<Project>();
        if (!value) {
            return false;
        }
        const auto oldIt = std::find_if(db.projects.cbegin(), db.projects.cend(), sameId);
        const std::optional<Project> old = oldIt != db.projects.cend() ? std::optional(*oldIt) : std::nullopt;
        removeAll(db.projects, sameId);
        if (*value && !deleted) {
            Project project = **value;
            project.teamID = old ? old->teamID : std::nullopt;
            project.people = old ? old->people : std::nullopt;
            if (old) {
                project.phases = old->phases;
                project.currentPhaseID = old->currentPhaseID;
                db.projects.append(project);
            } else {
                const auto waiting = m_waitingProjects.take(project.id);
                db.projects.append(project);
                if (!waiting.first.phases.isEmpty() || waiting.first.current || !waiting.first.sessions.isEmpty()) {
                    applyPlan(db, db.projects.last(), waiting.first, waiting.second);
                }
            }
        }
    } else if (kind == u"phasing") {
        const auto uuid = DataCodec::uuidFromText(id);
        if (!uuid) {
            return false;
        }
        std::optional<Phasing> plan = bytes ? decodePhasing(*bytes) : std::nullopt;
        if (!plan && !deleted) {
            return false;
        }
        if (!plan) {
            plan = Phasing {};
        }
        const auto it = std::find_if(db.projects.begin(), db.projects.end(), [&](const Project &p) { return p.id == *uuid; });
        if (it != db.projects.end()) {
            applyPlan(db, *it, *plan, record.modified);
        } else if (!deleted) {
            m_waitingProjects.insert(*uuid, {*plan, record.modified});
        }
    } else if (kind == u"client") {
        const auto value = decoded.template operator()<Client>();
        if (!value) {
            return false;
        }
        const auto oldIt = std::find_if(db.clients.cbegin(), db.clients.cend(), sameId);
        const std::optional<QString> team = oldIt != db.clients.cend() ? oldIt->teamID : std::nullopt;
        removeAll(db.clients, sameId);
        if (*value && !deleted) {
            Client client = **value;
            client.teamID = team;
            db.clients.append(client);
        }
    } else if (kind == u"group") {
        const auto value = decoded.template operator()<ProjectGroup>();
        if (!value) {
            return false;
        }
        removeAll(db.groups, sameId);
        if (*value && !deleted) {
            db.groups.append(**value);
        }
    } else if (kind == u"rule") {
        const auto value = decoded.template operator()<AppRule>();
        if (!value) {
            return false;
        }
        auto sameRule = [&](const AppRule &rule) { return idText(rule.projectID) + u'/' + rule.bundleID == id; };
        removeAll(db.rules, sameRule);
        if (*value && !deleted) {
            db.rules.append(**value);
        }
    } else if (kind == u"phase") {
        const auto value = decoded.template operator()<Phase>();
        if (!value) {
            return false;
        }
        removeAll(db.phases, sameId);
        if (*value && !deleted) {
            db.phases.append(**value);
        }
    } else if (kind == u"session") {
        const auto value = decoded.template operator()<Session>();
        if (!value) {
            return false;
        }
        const auto oldIt = std::find_if(db.sessions.cbegin(), db.sessions.cend(), sameId);
        const std::optional<QUuid> oldPhase = oldIt != db.sessions.cend() ? oldIt->phaseID : std::nullopt;
        removeAll(db.sessions, sameId);
        if (*value && !deleted) {
            Session session = **value;
            if (oldPhase) {
                session.phaseID = oldPhase;
            } else {
                const auto waiting = m_waitingSessions.constFind(session.id);
                session.phaseID = waiting != m_waitingSessions.cend() ? std::optional(*waiting) : std::nullopt;
                m_waitingSessions.remove(session.id);
            }
            db.sessions.append(session);
            std::stable_sort(db.sessions.begin(), db.sessions.end(), [](const Session &a, const Session &b) { return a.start < b.start; });
        }
    } else if (kind == u"setting") {
        if (id != u"currency" || !bytes) {
            return false;
        }
        const QJsonDocument doc = QJsonDocument::fromJson("[" + *bytes + "]");
        if (!doc.isArray() || doc.array().size() != 1 || !doc.array().first().isString()) {
            return false;
        }
        db.preferences.currency = doc.array().first().toString();
    } else {
        return false;
    }
    m_ledger.insert(record.key, {bytes ? std::optional(recordHash(*bytes)) : std::nullopt, record.modified, deleted});
    return true;
}

} // namespace wl
