#include "Sync.h"

#include "accounts/Account.h"
#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"
#include "platform/Log.h"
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
    , m_journalBytes(replayJournal(m_files.journalPath, m_ledger, m_progress))
{
    if (!m_setup.serviceAddress) {
        m_setup.serviceAddress = [] { return ServiceAddress::serviceBaseURL(); };
    }
    // Records held back when the program last stopped are judged by the next pass.
    if (m_progress) {
        m_held = std::exchange(m_progress->held, {});
    }
    m_writer.setMaxThreadCount(1); // writes land in the order they were started
    connect(m_setup.store, &Store::writeFinished, this, &Sync::dataWriteFinished);
    forgetLedgerOfASetAsideDataFile();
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
    // State files still waiting for a data file write are written once it lands, so that a
    // quit or a restart reads them as fresh as the data.
    if (m_stateAwaitsWrite) {
        m_setup.store->waitForWrites();
    }
    waitForWrites();
}

void Sync::forgetLedgerOfASetAsideDataFile()
{
    // Once per data file set aside: a later Sync of the same run finds what the first received.
    static QSet<QString> forgotten;
    const QString kept = m_setup.store->keptFile();
    if (kept.isEmpty() || forgotten.contains(kept) || (m_ledger.isEmpty() && !m_progress)) {
        return;
    }
    forgotten.insert(kept);
    // The data file could not be read and starts empty: read against the ledger, that empty
    // data set would delete every record on the service and so on every other computer. Without
    // the ledger this computer is as a new one, and the next pass receives what the service has.
    // The files go now, so a kill before that pass cannot bring the ledger back.
    m_ledger.clear();
    m_progress.reset();
    m_stateChanged = true;
    m_wholeState = true;
    QFile::remove(m_files.journalPath);
    QFile::remove(m_files.ledgerPath);
    QFile::remove(m_files.progressPath);
    logLine(QStringLiteral("Sync: the data file was set aside, so this computer receives its records from the service again"));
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
        setProblem(tr("Sign in to sync."));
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
        m_progress = Progress {account, 0, {}, {}};
        m_stateChanged = true;
        m_wholeState = true;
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
    const RecordSet built = followStore(pass->restored, m_seen);
    m_editedDuringPass.clear();
    m_applied.reset();
    if (!m_held.isEmpty()) {
        m_stateChanged = true;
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

RecordSet Sync::followStore(bool restored, std::optional<Database> &seen, QSet<QString> *changedKeys)
{
    const Database &db = m_setup.store->db();
    const QDateTime now = m_setup.clock->now();
    if (restored || !seen) {
        RecordSet local = localRecords(db);
        if (updateLedger(m_ledger, local, now, restored, &m_changedEntries)) {
            m_stateChanged = true;
            m_wholeState = m_wholeState || restored;
            findUnsent();
        }
        seen = db;
        return local;
    }
    const RecordFilter changed = changedRecords(*seen, db);
    // Holding the data set keeps its lists shared until the store next changes one.
    seen = db;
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
        m_changedEntries.unite(keys);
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
            m_changedSent.insert(key);
            m_stateChanged = true;
            noteUnsent(key);
        }
    }
    // Edits made while the pass waited get their date now, so that no older incoming version replaces them.
    // What earlier replies applied is looked at by the next pass, all at once.
    followStore(false, m_applied ? m_applied : m_seen, &m_editedDuringPass);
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
        m_wholeState = true;
        for (const QString &key : keys) {
            noteUnsent(key);
        }
        QFile::remove(m_files.restoreMarkerPath);
    }
    applyRecords(incoming);
    m_applied = m_setup.store->db();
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
    m_applied.reset();
    m_running = false;
    Q_EMIT passFinished();
}

void Sync::fail()
{
    if (!m_setup.account->hasSession()) {
        setProblem(tr("Sign in to sync."));
    } else {
        setProblem(tr("Couldn't reach %1. Worklark tries again in a moment.").arg(m_setup.serviceAddress().host()));
    }
    saveState();
    m_applied.reset();
    m_running = false;
    Q_EMIT passFinished();
}

void Sync::saveState()
{
    // An idle pass changes nothing; rewriting a ledger of every record would cost more than the pass.
    if (!m_stateChanged && QFile::exists(m_files.ledgerPath) && (!m_progress || QFile::exists(m_files.progressPath))) {
        return;
    }
    if (!QFile::exists(m_files.ledgerPath) || (m_progress && !QFile::exists(m_files.progressPath))) {
        m_wholeState = true;
    }
    // The ledger names what the replies put into the data set. Written before the data file holds
    // it, a crash in between would leave those records missing here and named in the ledger, which
    // the next start reads as deleted on this computer and sends to every other: the state waits
    // for the data file's write.
    Store *store = m_setup.store;
    if (store->writesRefused()) {
        return;
    }
    if (const auto write = store->writeHoldingCurrentData()) {
        m_stateAwaitsWrite = *write;
        return;
    }
    writeState();
}

void Sync::dataWriteFinished(bool succeeded)
{
    if (!m_stateAwaitsWrite || m_setup.store->writesFinished() < *m_stateAwaitsWrite) {
        return;
    }
    m_stateAwaitsWrite.reset();
    // A failed write leaves the state to the next pass, as it is still marked changed. A pass
    // under way may already have put more into the data set than that write holds: its end
    // saves the state.
    if (succeeded && !m_running) {
        writeState();
    }
}

void Sync::writeState()
{
    m_stateChanged = false;
    std::optional<Progress> progress = m_progress;
    if (progress) {
        progress->held = m_held;
    }
    // A pass that changed a few entries appends them to the journal; the files are written
    // whole when much changed or the journal has grown to a good part of their size.
    const qint64 journalLimit = std::max<qint64>(256 * 1024, qint64(m_ledger.size()) * 40);
    const qsizetype changed = m_changedEntries.size() + m_changedSent.size();
    if (!m_wholeState && progress && changed < std::max<qsizetype>(1000, m_ledger.size() / 16) && m_journalBytes < journalLimit) {
        QByteArray line = journalLine(m_ledger, *progress, m_changedEntries, m_changedSent);
        m_journalBytes += line.size();
        m_changedEntries.clear();
        m_changedSent.clear();
        m_writer.start([path = m_files.journalPath, line = std::move(line)] { appendJournal(path, line); });
        return;
    }
    m_wholeState = false;
    m_journalBytes = 0;
    m_changedEntries.clear();
    m_changedSent.clear();
    // The copies share their data with ours until the next pass changes an entry, by when the write is done.
    // The journal goes first: a crash before the files are written whole reads them as they
    // were, an older state that the next passes bring up to date again.
    m_writer.start([files = m_files, ledger = m_ledger, progress = std::move(progress)] {
        QFile::remove(files.journalPath);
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

// The sessions while one reply is applied: a reply may hold thousands of session
// records, so they are found by identifier, removed by marking and added at the
// end, and the list is compacted and put in order of start once, when it is done.
// That ends as removing, appending and sorting record by record would.
struct Sync::Sessions
{
    explicit Sessions(QList<Session> &list)
        : list(list)
        , before(list.size())
    {
    }

    // The first live session with the identifier, or -1.
    qsizetype find(const QUuid &id)
    {
        index();
        if (repeated.contains(id)) {
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (!gone.at(i) && list.at(i).id == id) {
                    return i;
                }
            }
            return -1;
        }
        const auto slot = first.constFind(id);
        return slot != first.cend() && !gone.at(*slot) ? *slot : -1;
    }

    void removeAll(const QUuid &id)
    {
        for (qsizetype i = find(id); i >= 0; i = find(id)) {
            gone[i] = true;
            removed = true;
        }
    }

    void append(const Session &session)
    {
        index();
        if (find(session.id) >= 0) {
            repeated.insert(session.id);
        } else {
            first.insert(session.id, list.size());
        }
        list.append(session);
        gone.append(false);
        appended = true;
    }

    bool live(qsizetype i) const { return !indexed || !gone.at(i); }

    void finish()
    {
        qsizetype earlier = before; // sessions that were there before this reply
        if (removed) {
            qsizetype kept = 0;
            for (qsizetype i = 0; i < list.size(); ++i) {
                if (i == before) {
                    earlier = kept;
                }
                if (!gone.at(i)) {
                    if (kept != i) {
                        list[kept] = std::move(list[i]);
                    }
                    ++kept;
                }
            }
            if (before == list.size()) {
                earlier = kept;
            }
            list.resize(kept);
        }
        if (appended) {
            // The sessions that were there are in order of start as a rule: the new ones are
            // sorted on their own and merged in, which ends as sorting the whole list would.
            auto byStart = [](const Session &a, const Session &b) { return a.start < b.start; };
            const auto added = list.begin() + earlier;
            std::stable_sort(added, list.end(), byStart);
            if (std::is_sorted(list.begin(), added, byStart)) {
                std::inplace_merge(list.begin(), added, list.end(), byStart);
            } else {
                std::stable_sort(list.begin(), list.end(), byStart);
            }
        }
    }

private:
    void index()
    {
        if (indexed) {
            return;
        }
        indexed = true;
        first.reserve(list.size());
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (first.contains(list.at(i).id)) {
                repeated.insert(list.at(i).id);
            } else {
                first.insert(list.at(i).id, i);
            }
        }
        gone.fill(false, list.size());
    }

    QList<Session> &list;
    qsizetype before; // the list's size when the reply came
    bool indexed = false;
    QHash<QUuid, qsizetype> first;
    QSet<QUuid> repeated; // found by looking at every session
    QList<bool> gone;
    bool removed = false;
    bool appended = false;
};

bool Sync::wins(const Record &record) const
{
    const auto entry = m_ledger.constFind(record.key);
    if (entry == m_ledger.cend() || record.modified > entry->modified) {
        return true;
    }
    if (record.modified < entry->modified) {
        return false;
    }
    // Two versions of the same second: the service keeps one of them, the same on every
    // computer, and sends it back to a computer whose version lost. Once this computer's
    // version has gone up, what comes for that second is the one the service kept; before
    // that, this computer's version goes up first and the service judges.
    if (m_unsent.contains(record.key)) {
        return false;
    }
    const std::optional<QString> theirs = record.deleted || !record.data ? std::nullopt : std::optional(recordHash(record.data->toUtf8()));
    const std::optional<QString> ours = entry->deleted ? std::nullopt : entry->hash;
    return theirs != ours;
}

void Sync::applyRecords(const QList<Record> &records)
{
    QList<const Record *> candidates;
    for (const Record &record : records) {
        if (m_editedDuringPass.contains(record.key)) {
            // Saved with the state, which the cursor past it is saved with: a quit or a crash loses none.
            m_held.append(record);
            m_stateChanged = true;
            continue;
        }
        if (wins(record)) {
            candidates.append(&record);
        }
    }
    if (candidates.isEmpty()) {
        return;
    }
    m_stateChanged = true;
    // No undo step.
    Store::Quiet quiet(*m_setup.store);
    if (applyGrownSessions(candidates)) {
        return;
    }
    // One assignment of the data set for the whole reply.
    auto apply = [&](Database &db) {
        Sessions sessions(db.sessions);
        for (const Record *record : candidates) {
            // An earlier record of this reply may have brought a newer version of the key.
            if (!wins(*record)) {
                continue;
            }
            applyIncoming(db, sessions, *record);
            noteExchanged(*record);
        }
        sessions.finish();
    };
    if (std::any_of(candidates.cbegin(), candidates.cend(), [this](const Record *record) { return touchesSessions(*record); })) {
        m_setup.store->update(apply);
    } else {
        m_setup.store->updateOtherThanSessions(apply);
    }
}

void Sync::noteExchanged(const Record &record)
{
    if (m_progress) {
        m_progress->sent.insert(record.key, record.modified);
        m_changedSent.insert(record.key);
    }
    noteUnsent(record.key);
}

void Sync::noteApplied(const Record &record)
{
    m_ledger.insert(record.key, {record.data ? std::optional(recordHash(record.data->toUtf8())) : std::nullopt, record.modified, record.deleted});
    m_changedEntries.insert(record.key);
}

bool Sync::touchesSessions(const Record &record) const
{
    if (record.key.startsWith(u"session:") || record.key.startsWith(u"phasing:")) {
        return true;
    }
    // A new project takes the phase plan that waited for it, its sessions' phases included.
    if (record.key.startsWith(u"project:")) {
        const auto id = DataCodec::uuidFromText(record.key.mid(8));
        return id && m_waitingProjects.contains(*id);
    }
    return false;
}

bool Sync::applyGrownSessions(const QList<const Record *> &candidates)
{
    // A session that goes on growing on another computer comes again every pass with a
    // later end and nothing else changed: its end moves in place, and the store follows
    // that one end instead of looking at every session again.
    constexpr qsizetype most = 16;
    if (candidates.size() > most) {
        return false;
    }
    struct Grown
    {
        const Record *record;
        qsizetype index;
        QDateTime end;
    };
    QList<Grown> grown;
    QSet<QString> keys;
    const QList<Session> &list = m_setup.store->db().sessions;
    for (const Record *record : candidates) {
        if (record->deleted || !record->data || !record->key.startsWith(u"session:") || keys.contains(record->key)) {
            return false;
        }
        keys.insert(record->key);
        Session incoming;
        if (!DataCodec::decode(record->data->toUtf8(), incoming) || u"session:" + idText(incoming.id) != record->key) {
            return false;
        }
        // The sessions that grow are the latest: looked for from the end, and only one may have the identifier.
        qsizetype index = -1;
        for (qsizetype i = list.size() - 1; i >= 0; --i) {
            if (list.at(i).id == incoming.id) {
                if (index >= 0) {
                    return false;
                }
                index = i;
            }
        }
        if (index < 0) {
            return false;
        }
        Session expected = list.at(index);
        expected.end = incoming.end;
        incoming.phaseID = expected.phaseID; // records carry no phase; this computer's stays
        if (!(expected == incoming)) {
            return false;
        }
        grown.append({record, index, incoming.end});
    }
    for (const Grown &session : grown) {
        if (list.at(session.index).end != session.end) {
            m_setup.store->setSessionEnd(session.index, session.end);
        }
        noteApplied(*session.record);
        noteExchanged(*session.record);
    }
    return true;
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

void Sync::applyPlan(Database &db, Sessions &sessions, Project &project, const Phasing &plan, const QDateTime &planDate)
{
    project.phases = plan.phases;
    project.currentPhaseID = plan.current;
    for (qsizetype i = 0; i < db.sessions.size(); ++i) {
        if (!sessions.live(i) || db.sessions.at(i).projectID != project.id) {
            continue;
        }
        Session &session = db.sessions[i];
        const QString id = idText(session.id);
        // A session this computer changed after the plan was made keeps its own phase.
        const auto entry = m_ledger.constFind(QStringLiteral("session:") + id);
        if (entry != m_ledger.cend() && entry->modified > planDate) {
            continue;
        }
        const auto phase = plan.sessions.constFind(id);
        session.phaseID = phase != plan.sessions.cend() ? std::optional(*phase) : std::nullopt;
    }
    for (auto it = plan.sessions.cbegin(); it != plan.sessions.cend(); ++it) {
        const auto uuid = DataCodec::uuidFromText(it.key());
        // Sessions are named by their upper-case text; any other text names none of them.
        if (uuid && (idText(*uuid) != it.key() || sessions.find(*uuid) < 0)) {
            m_waitingSessions.insert(*uuid, *it);
        }
    }
}

bool Sync::applyIncoming(Database &db, Sessions &sessions, const Record &record)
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
    // Entities are named by their upper-case text: compared as identifiers, without making that text for each.
    const std::optional<QUuid> uuid = DataCodec::uuidFromText(id);
    const bool named = uuid && idText(*uuid) == id;
    auto sameId = [&](const auto &entity) { return named && entity.id == *uuid; };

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
                    applyPlan(db, sessions, db.projects.last(), waiting.first, waiting.second);
                }
            }
        }
    } else if (kind == u"phasing") {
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
            applyPlan(db, sessions, *it, *plan, record.modified);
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
        const qsizetype oldSlot = named ? sessions.find(*uuid) : -1;
        const std::optional<QUuid> oldPhase = oldSlot >= 0 ? db.sessions.at(oldSlot).phaseID : std::nullopt;
        if (named) {
            sessions.removeAll(*uuid);
        }
        if (*value && !deleted) {
            Session session = **value;
            if (oldPhase) {
                session.phaseID = oldPhase;
            } else {
                const auto waiting = m_waitingSessions.constFind(session.id);
                session.phaseID = waiting != m_waitingSessions.cend() ? std::optional(*waiting) : std::nullopt;
                m_waitingSessions.remove(session.id);
            }
            sessions.append(session);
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
    noteApplied(record);
    return true;
}

} // namespace wl
