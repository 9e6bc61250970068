#include "Sync.h"

#include "accounts/Account.h"
#include "datastore/DataCodec.h"
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QFile>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <malloc.h>

namespace wl {

using namespace sync;

Sync::Sync(Setup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_files(m_setup.folder)
    , m_behindMarker(std::make_shared<BehindMarker>(m_files.behindMarkerPath))
    , m_behind(m_behindMarker->found())
    , m_ledger(loadLedger(m_files.ledgerPath))
    , m_progress(loadProgress(m_files.progressPath))
    , m_journalBytes(replayJournal(m_files.journalPath, m_ledger, m_progress))
{
    if (m_progress) {
        shareKeys(m_ledger, *m_progress);
    }
    if (!m_setup.serviceAddress) {
        m_setup.serviceAddress = [account = m_setup.account] { return account->serviceAddress(); };
    }
    // Records held back when the program last stopped are judged by the next pass.
    if (m_progress) {
        m_held = std::exchange(m_progress->held, {});
    }
    m_writer.setMaxThreadCount(1); // writes land in the order they were started
    m_worker.setMaxThreadCount(1);
    connect(m_setup.store, &Store::writeFinished, this, &Sync::dataWriteFinished);
    connect(m_setup.store, &Store::dbAboutToChange, this, &Sync::storeAboutToChange);
    forgetLedgerOfASetAsideDataFile();
    findUnsent();
    if (m_behind) {
        // Killed after the data file took received records and before the state named them: those
        // records come again from the saved cursor. Dated now, they would go back up as this
        // computer's edits and replace what other computers changed since. The first pass looks
        // only at what changes from here on; the pass after it, at everything.
        m_seen = m_setup.store->db();
        m_seenRevision = m_setup.store->sessionsRevision();
        logLine(QStringLiteral("Sync: the sync state was older than the data file; received records are read again"));
    }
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
    // A pass's work under way ends with it; what it would have handed back is not used.
    m_worker.waitForDone();
    // A pass stopped half-way (a quit): what it applied so far is written with the data that holds
    // it, and the reply it was applying comes again. While the ledger is with the worker, nothing of
    // this pass has reached the data yet and the files stay as they are.
    const bool halfWay = m_running && !m_ledgerAway && m_stateChanged;
    m_running = false;
    if (halfWay) {
        saveState();
    }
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

void Sync::storeAboutToChange()
{
    if (!m_seen) {
        return;
    }
    if (!m_setup.store->countingWriteComing()) {
        takeSeenSessionsBack();
        return;
    }
    // Counting moves an end every few seconds: the sessions seen would stay as a second copy of
    // every session once the store changes its list. Between passes, while only counting changed
    // the sessions since they were seen, a little of each tells what it changed.
    const QList<Session> &sessions = m_setup.store->db().sessions;
    const bool onlyCounted = m_seen->sessions.constData() == sessions.constData() || m_seenRevision == m_setup.store->sessionsRevision();
    if (!m_running && !m_seenSessions && !m_seen->sessions.isEmpty() && onlyCounted) {
        m_seenSessions = sync::seenSessions(m_seen->sessions);
        m_seen->sessions = {};
    }
}

void Sync::takeSeenSessionsBack()
{
    if (!m_seenSessions) {
        return;
    }
    const QList<Session> &sessions = m_setup.store->db().sessions;
    m_counted.unite(sync::countedChanges(*m_seenSessions, sessions));
    m_seenSessions.reset();
    if (m_seen) {
        m_seen->sessions = sessions;
        m_seenRevision = m_setup.store->sessionsRevision();
    }
}

void Sync::waitForWrites()
{
    m_writer.waitForDone();
}

void Sync::noteUnsent(const QString &key)
{
    sync::noteUnsent(m_unsent, m_ledger, m_progress, key);
}

void Sync::findUnsent()
{
    m_unsent = sync::findUnsent(m_ledger, m_progress);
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
    return splitBatches(records);
}

void Sync::startPass(const QString &account, bool secondPass)
{
    auto pass = std::make_shared<Pass>();
    pass->account = account;
    pass->secondPass = secondPass;
    auto start = std::make_shared<PassStart>();
    if (!m_progress || m_progress->account != account) {
        m_progress = Progress {account, 0, {}, {}};
        m_stateChanged = true;
        m_wholeState = true;
        start->findUnsent = true;
    }
    pass->restored = QFile::exists(m_files.restoreMarkerPath);
    pass->behind = m_behind;
    if (pass->restored) {
        m_progress->cursor = 0;
        m_stateChanged = true;
    }
    // The ledger, the progress and the keys to send go to the worker with a snapshot of the
    // data set, and come back with the ledger brought up to it and the batches chosen.
    start->db = m_setup.store->db();
    m_passStartRevision = m_setup.store->sessionsRevision();
    takeSeenSessionsBack();
    start->seen = std::move(m_seen);
    start->counted = std::exchange(m_counted, {});
    m_seen.reset();
    start->restored = pass->restored;
    start->now = m_setup.clock->now();
    start->ledger = std::exchange(m_ledger, {});
    start->progress = std::exchange(m_progress, {});
    start->unsent = std::exchange(m_unsent, {});
    m_ledgerAway = true;
    // Records held back wait for their edits to be dated, and are judged before records are chosen.
    const bool held = !m_held.isEmpty();
    onWorker([start, held] { followPass(*start, !held); }, [this, pass, start, held] {
        takeBack(*start);
        m_editedDuringPass.clear();
        m_applied.reset();
        if (!held) {
            pass->batches = std::move(start->batches);
            sendNext(pass);
            return;
        }
        m_stateChanged = true;
        applyRecords(std::exchange(m_held, {}));
        start->db = m_setup.store->db();
        start->ledger = std::exchange(m_ledger, {});
        start->progress = std::exchange(m_progress, {});
        start->unsent = std::exchange(m_unsent, {});
        m_ledgerAway = true;
        onWorker([start] { choosePass(*start); }, [this, pass, start] {
            takeBack(*start);
            pass->batches = std::move(start->batches);
            sendNext(pass);
        });
    });
}

void Sync::takeBack(PassStart &start)
{
    m_ledgerAway = false;
    m_ledger = std::move(start.ledger);
    m_progress = std::move(start.progress);
    m_unsent = std::move(start.unsent);
    if (!start.changed.isEmpty()) {
        m_stateChanged = true;
        m_wholeState = m_wholeState || start.restored;
        if (m_changedEntries.isEmpty()) {
            m_changedEntries = std::move(start.changed);
        } else {
            m_changedEntries.unite(start.changed);
        }
        start.changed = {};
    }
    if (!m_seen) {
        m_seen = start.db;
        m_seenRevision = m_passStartRevision;
    }
    // Every key sent gets its sent date: room for them all at once, not by doubling as replies come.
    if (m_progress) {
        m_progress->sent.reserve(m_progress->sent.size() + m_unsent.size());
    }
    m_changedSent.reserve(m_changedSent.size() + m_unsent.size());
}

template<typename Work, typename Then>
void Sync::onWorker(Work work, Then then)
{
    // The continuation runs on this object's thread, and not at all once this object is gone.
    QtConcurrent::run(&m_worker, std::move(work)).then(this, std::move(then));
}

sync::RecordSet Sync::followStore(bool restored, std::optional<Database> &seen, QSet<QString> *changedKeys)
{
    const Database &db = m_setup.store->db();
    sync::RecordFilter counted;
    if (&seen == &m_seen) {
        takeSeenSessionsBack();
        counted = std::exchange(m_counted, {});
    }
    Followed followed = followData(m_ledger, db, seen, restored, m_setup.clock->now(), counted);
    // Holding the data set keeps its lists shared until the store next changes one.
    seen = db;
    if (&seen == &m_seen) {
        m_seenRevision = m_setup.store->sessionsRevision();
    }
    if (followed.changed.isEmpty()) {
        return std::move(followed.built);
    }
    m_stateChanged = true;
    if (followed.everything) {
        m_wholeState = m_wholeState || restored;
        findUnsent();
    } else {
        for (const QString &key : std::as_const(followed.changed)) {
            noteUnsent(key);
        }
    }
    if (changedKeys) {
        changedKeys->unite(followed.changed);
    }
    m_changedEntries.unite(followed.changed);
    return std::move(followed.built);
}

void Sync::sendNext(std::shared_ptr<Pass> pass)
{
    const QJsonArray batch = pass->batches.at(pass->next);
    QPointer<Sync> self(this);
    m_setup.account->postSyncForBody(m_setup.macID, m_setup.macName, m_progress ? m_progress->cursor : 0, batch,
                                     [self, pass](int status, const QByteArray &body) {
                                         if (self) {
                                             self->readReplyOnWorker(pass, status, body);
                                         }
                                     });
}

bool Sync::knownSessionsCurrent() const
{
    return m_knownSessions && m_knownRevision == m_setup.store->revision();
}

void Sync::readReplyOnWorker(std::shared_ptr<Pass> pass, int status, const QByteArray &body)
{
    struct Read
    {
        std::optional<ReadReply> reply;
        std::optional<QSet<QUuid>> sessions;
    };
    // The identifiers of the sessions here, so that the records of new sessions are told apart
    // without an index of every session in each slice.
    std::optional<QList<Session>> sessions;
    const quint64 revision = m_setup.store->revision();
    if (!knownSessionsCurrent()) {
        sessions = m_setup.store->db().sessions;
    }
    auto read = std::make_shared<Read>();
    onWorker(
        [read, status, body, sessions = std::move(sessions)]() mutable {
            read->reply = readReply(status, body);
            if (read->reply && sessions) {
                QSet<QUuid> ids;
                ids.reserve(sessions->size());
                for (const Session &session : std::as_const(*sessions)) {
                    ids.insert(session.id);
                }
                read->sessions = std::move(ids);
            }
            sessions.reset();
        },
        [this, pass, read, revision] {
            if (!read->reply) {
                fail();
                return;
            }
            if (read->sessions && m_setup.store->revision() == revision) {
                m_knownSessions = std::move(read->sessions);
                m_knownRevision = revision;
            }
            handleReply(pass, std::move(*read->reply));
        });
}

void Sync::handleReply(std::shared_ptr<Pass> pass, ReadReply reply)
{
    for (const QJsonValue &value : pass->batches.at(pass->next)) {
        // The date the batch carried: the entry may have moved on since it was built.
        const QJsonObject record = value.toObject();
        const auto entry = m_ledger.constFind(record.value(QLatin1String("key")).toString());
        const QDateTime sentDate = dateFromSeconds(record.value(QLatin1String("modified")).toDouble());
        if (entry != m_ledger.cend() && m_progress->sent.value(entry.key()) != sentDate) {
            // The ledger's own key: one text of it for every map that names the record.
            const QString &key = entry.key();
            m_progress->sent.insert(key, sentDate);
            m_changedSent.insert(key);
            m_stateChanged = true;
            noteUnsent(key);
        }
    }
    // Let go of the batch now: all of them at the pass's end would hold the window that long.
    pass->batches[pass->next] = QJsonArray();
    // Edits made while the pass waited get their date now, so that no older incoming version replaces them.
    // What earlier replies applied is looked at by the next pass, all at once.
    followStore(false, m_applied ? m_applied : m_seen, &m_editedDuringPass);
    if (pass->restored) {
        QSet<QString> keys;
        QList<Record> incoming;
        incoming.reserve(reply.records.size());
        for (const Incoming &record : std::as_const(reply.records)) {
            keys.insert(record.record.key);
            incoming.append(record.record);
        }
        afterRestore(m_ledger, incoming, localRecords(m_setup.store->db(), RecordFilter::fromKeys(keys)), m_setup.clock->now());
        m_stateChanged = true;
        m_wholeState = true;
        for (const QString &key : keys) {
            noteUnsent(key);
        }
        QFile::remove(m_files.restoreMarkerPath);
    }
    if (reply.sessionRecords && !m_receiving && reply.more) {
        setReceiving(Receiving {0, *reply.sessionRecords});
        // What grows with every record received grows once, while it is small, not by doubling later.
        const qsizetype coming = qsizetype(*reply.sessionRecords);
        m_ledger.reserve(m_ledger.size() + coming);
        m_progress->sent.reserve(m_progress->sent.size() + coming);
        m_changedEntries.reserve(m_changedEntries.size() + coming);
        m_changedSent.reserve(m_changedSent.size() + coming);
        if (m_knownSessions) {
            m_knownSessions->reserve(m_knownSessions->size() + coming);
        }
    }
    pass->reply = std::move(reply);
    pass->applied = 0;
    applySlice(pass);
}

void Sync::applySlice(std::shared_ptr<Pass> pass)
{
    const QList<Incoming> &records = pass->reply->records;
    if (pass->applied > 0) {
        // The user, or counting, may have changed the data between two slices.
        followStore(false, m_applied ? m_applied : m_seen, &m_editedDuringPass);
    }
    const qsizetype from = pass->applied;
    const qsizetype end = std::min<qsizetype>(records.size(), from + std::max(1, m_setup.sliceRecords));
    // Letting go of the copy first spares the store copying every session for this slice.
    m_applied.reset();
    const qsizetype to = applyIncomingRecords(records, from, end, sliceBudgetNanoseconds);
    m_applied = m_setup.store->db();
    pass->applied = to;
    if (m_receiving) {
        const qint64 sessions = std::count_if(records.cbegin() + from, records.cbegin() + to, [](const Incoming &record) {
            return record.isSession();
        });
        setReceiving(Receiving {std::min(m_receiving->total, m_receiving->received + sessions), m_receiving->total});
    }
    if (to < records.size()) {
        // The rest after the events that waited, so that the window answers between slices.
        QTimer::singleShot(0, this, [this, pass] { applySlice(pass); });
        return;
    }
    finishReply(pass);
}

void Sync::finishReply(std::shared_ptr<Pass> pass)
{
    ReadReply &reply = *pass->reply;
    bool advanced = false;
    if (reply.cursor && m_progress->cursor != *reply.cursor) {
        advanced = *reply.cursor > m_progress->cursor;
        m_progress->cursor = *reply.cursor;
        m_stateChanged = true;
    }
    QList<Other> others;
    for (const ReadReply::Mac &mac : std::as_const(reply.macs)) {
        others.append({mac.name, mac.written});
    }
    const bool more = reply.more;
    // A reply's records are let go on the worker.
    m_worker.start([done = std::make_shared<ReadReply>(std::move(*pass->reply))]() mutable { done.reset(); });
    pass->reply.reset();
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
    if (more && advanced) {
        pass->batches.append(QJsonArray {});
        sendNext(pass);
        return;
    }
    setProblem(std::nullopt);
    if (pass->behind) {
        // Everything the data set holds beyond the ledger and the service did not send again is
        // this computer's own: the next pass looks at every record, and comes at once.
        m_behind = false;
        m_seen.reset();
        m_seenSessions.reset();
        m_counted = {};
    }
    saveState();
    setLastSync(m_setup.clock->now());
    if ((pass->restored || pass->behind) && !pass->secondPass) {
        startPass(pass->account, true);
        return;
    }
    endPass();
}

void Sync::endPass()
{
    m_applied.reset();
    // Told apart again for the next reply when it comes; between passes they would only take room.
    m_knownSessions.reset();
    // Keys to send are taken out one by one as replies come; the room they took stays unless given back.
    m_unsent.squeeze();
    // A pass that sent or received much let go of as much again, on this thread and the worker:
    // the allocator keeps such memory for this process unless told to give it back. After the
    // worker has let go of the last reply.
    m_worker.start([] { malloc_trim(0); });
    setReceiving(std::nullopt);
    m_running = false;
    Q_EMIT passFinished();
}

void Sync::setReceiving(const std::optional<Receiving> &receiving)
{
    const bool same = m_receiving.has_value() == receiving.has_value()
                      && (!receiving || (m_receiving->received == receiving->received && m_receiving->total == receiving->total));
    if (!same) {
        m_receiving = receiving;
        Q_EMIT receivingChanged();
    }
}

void Sync::fail()
{
    if (!m_setup.account->hasSession()) {
        setProblem(tr("Sign in to sync."));
    } else {
        setProblem(tr("Couldn't reach %1. Worklark tries again in a moment.").arg(m_setup.serviceAddress().host()));
    }
    saveState();
    endPass();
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
    const quint64 received = m_behindMarker->received();
    m_wholeState = m_wholeState || m_behindMarker->wholeWriteNeeded();
    if (!m_wholeState && progress && changed < std::max<qsizetype>(1000, m_ledger.size() / 16) && m_journalBytes < journalLimit) {
        QByteArray line = journalLine(m_ledger, *progress, m_changedEntries, m_changedSent);
        m_journalBytes += line.size();
        m_changedEntries.clear();
        m_changedSent.clear();
        m_writer.start([path = m_files.journalPath, line = std::move(line), marker = m_behindMarker, received] {
            marker->written(received, false, appendJournal(path, line));
        });
        return;
    }
    m_wholeState = false;
    m_journalBytes = 0;
    // After a pass that received much these are large: they are let go on the writer.
    auto letGo = std::make_shared<std::pair<QSet<QString>, QSet<QString>>>(std::exchange(m_changedEntries, {}),
                                                                           std::exchange(m_changedSent, {}));
    // The copies share their data with ours until the next pass changes an entry, by when the write is done.
    // The journal goes first: a crash before the files are written whole reads them as they
    // were, an older state that the next passes bring up to date again.
    // Until both are written, the files may be older than the data: the marker says so meanwhile.
    m_writer.start([files = m_files, ledger = m_ledger, progress = std::move(progress), letGo = std::move(letGo),
                    marker = m_behindMarker, received]() mutable {
        letGo.reset();
        marker->keep();
        QFile::remove(files.journalPath);
        const bool written = saveLedger(files.ledgerPath, ledger) && (!progress || saveProgress(files.progressPath, *progress));
        marker->written(received, true, written);
        // The files' text is as large as the ledger: gone now, and given back.
        malloc_trim(0);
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
    // known: every identifier the list may hold (a superset), or none to index the list.
    Sessions(QList<Session> &list, const QSet<QUuid> *known)
        : list(list)
        , known(known)
        , before(list.size())
    {
    }

    // Sessions that the list did not hold before, appended without indexing it.
    QSet<QUuid> added;
    QSet<QUuid> removedIds;

    // The first live session with the identifier, or -1.
    qsizetype find(const QUuid &id)
    {
        if (!indexed && known && !known->contains(id) && !added.contains(id)) {
            return -1;
        }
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
            removedIds.insert(id);
        }
    }

    // Whether a live session has the identifier, without indexing the list when the known ones tell.
    bool contains(const QUuid &id)
    {
        if (!indexed && known) {
            return known->contains(id) || added.contains(id);
        }
        return find(id) >= 0;
    }

    void append(const Session &session)
    {
        if (!indexed && known && !known->contains(session.id) && !added.contains(session.id)) {
            added.insert(session.id);
            list.append(session);
            appended = true;
            return;
        }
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
        if (appended && earlier < list.size()) {
            // The sessions that were there are in order of start as a rule: the new ones are
            // sorted on their own and merged in, which ends as sorting the whole list would.
            auto byStart = [](const Session &a, const Session &b) { return a.start < b.start; };
            const auto added = list.begin() + earlier;
            std::stable_sort(added, list.end(), byStart);
            if (std::is_sorted(list.begin(), added, byStart)) {
                // Only the earlier sessions that start after the first new one are merged: moving
                // all of them on every slice would hold the window longer the more has come.
                const auto from = std::upper_bound(list.begin(), added, *added, byStart);
                std::inplace_merge(from, added, list.end(), byStart);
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
    const QSet<QUuid> *known;
    qsizetype before; // the list's size when the slice came
    bool indexed = false;
    QHash<QUuid, qsizetype> first;
    QSet<QUuid> repeated; // found by looking at every session
    QList<bool> gone;
    bool removed = false;
    bool appended = false;
};

bool Sync::wins(const Incoming &incoming) const
{
    const Record &record = incoming.record;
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
    const std::optional<RecordHash> theirs = record.deleted ? std::nullopt : incoming.hash;
    const std::optional<RecordHash> ours = entry->deleted ? std::nullopt : entry->hash;
    return theirs != ours;
}

void Sync::applyRecords(const QList<Record> &records)
{
    QList<Incoming> incoming;
    incoming.reserve(records.size());
    for (const Record &record : records) {
        incoming.append(readIncoming(record));
    }
    applyIncomingRecords(incoming, 0, incoming.size(), 0);
}

qsizetype Sync::applyIncomingRecords(const QList<Incoming> &records, qsizetype from, qsizetype to, qint64 budgetNanoseconds)
{
    auto holdBack = [this](const Incoming &record) {
        if (!m_editedDuringPass.contains(record.record.key)) {
            return false;
        }
        // Saved with the state, which the cursor past it is saved with: a quit or a crash loses none.
        m_held.append(record.record);
        m_stateChanged = true;
        return true;
    };
    QList<const Incoming *> candidates;
    bool touches = false;
    for (qsizetype i = from; i < to; ++i) {
        const Incoming &record = records.at(i);
        if (!m_editedDuringPass.contains(record.record.key) && wins(record)) {
            candidates.append(&record);
            touches = touches || touchesSessions(record.record);
        }
    }
    if (candidates.isEmpty()) {
        std::for_each(records.cbegin() + from, records.cbegin() + to, holdBack);
        return to;
    }
    m_stateChanged = true;
    m_behindMarker->receiving();
    // No undo step.
    Store::Quiet quiet(*m_setup.store);
    const bool known = knownSessionsCurrent();
    if (applyGrownSessions(candidates)) {
        std::for_each(records.cbegin() + from, records.cbegin() + to, holdBack);
        keepKnownSessions(known, {}, {});
        return to;
    }
    // One assignment of the data set for the whole slice, which ends early once it has taken its time.
    qsizetype next = to;
    QSet<QUuid> added;
    QSet<QUuid> removed;
    auto apply = [&](Database &db) {
        if (m_receiving && db.sessions.capacity() < db.sessions.size() + (m_receiving->total - m_receiving->received)) {
            // Room for what is still to come: the list grows once, while it is still small.
            db.sessions.reserve(db.sessions.size() + (m_receiving->total - m_receiving->received));
        }
        Sessions sessions(db.sessions, known ? &*m_knownSessions : nullptr);
        QElapsedTimer taken;
        taken.start();
        for (qsizetype i = from; i < to; ++i) {
            const Incoming &record = records.at(i);
            // An earlier record of this slice may have brought a newer version of the key.
            // A record that goes through every session starts a slice of its own.
            if (budgetNanoseconds > 0 && i > from && touchesEverySession(record.record)) {
                next = i;
                break;
            }
            if (!holdBack(record) && wins(record)) {
                applyIncoming(db, sessions, record);
                noteExchanged(record.record);
            }
            if (budgetNanoseconds > 0 && taken.nsecsElapsed() > budgetNanoseconds) {
                next = i + 1;
                break;
            }
        }
        sessions.finish();
        added = std::move(sessions.added);
        removed = std::move(sessions.removedIds);
    };
    if (touches) {
        m_setup.store->update(apply);
    } else {
        m_setup.store->updateOtherThanSessions(apply);
    }
    keepKnownSessions(known, added, removed);
    return next;
}

void Sync::keepKnownSessions(bool wasCurrent, const QSet<QUuid> &added, const QSet<QUuid> &removed)
{
    // After a removal the list was indexed anyway; the next reply's reading counts the identifiers again.
    if (!wasCurrent || !removed.isEmpty()) {
        m_knownSessions.reset();
        return;
    }
    m_knownSessions->unite(added);
    m_knownRevision = m_setup.store->revision();
}

void Sync::noteExchanged(const Record &record)
{
    // The ledger's own text of the key, where it has one.
    const auto entry = m_ledger.constFind(record.key);
    const QString &key = entry != m_ledger.cend() ? entry.key() : record.key;
    if (m_progress) {
        m_progress->sent.insert(key, record.modified);
        m_changedSent.insert(key);
    }
    noteUnsent(key);
}

void Sync::noteApplied(const Record &record, const std::optional<RecordHash> &hash)
{
    const Entry entry {hash, record.modified, record.deleted};
    auto found = m_ledger.find(record.key);
    if (found != m_ledger.end()) {
        *found = entry;
    } else {
        // A text of its own: the reply's key sits among the records' data, and would keep that
        // memory from going back to the system once the reply is let go.
        found = m_ledger.insert(QString(record.key.constData(), record.key.size()), entry);
    }
    m_changedEntries.insert(found.key());
}

QString Sync::sharedText(const QString &text)
{
    auto found = m_sessionTexts.constFind(text);
    if (found == m_sessionTexts.cend()) {
        found = m_sessionTexts.insert(text);
    }
    return *found;
}

bool Sync::touchesEverySession(const Record &record) const
{
    return record.key.startsWith(u"phasing:") || (record.key.startsWith(u"project:") && touchesSessions(record));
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

bool Sync::applyGrownSessions(const QList<const Incoming *> &candidates)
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
        std::optional<RecordHash> hash;
        qsizetype index;
        QDateTime end;
    };
    QList<Grown> grown;
    QSet<QString> keys;
    const QList<Session> &list = m_setup.store->db().sessions;
    for (const Incoming *candidate : candidates) {
        const Record *record = &candidate->record;
        const Session *decoded = std::get_if<Session>(&candidate->value);
        if (record->deleted || !decoded || keys.contains(record->key)) {
            return false;
        }
        keys.insert(record->key);
        Session incoming = *decoded;
        if (u"session:" + idText(incoming.id) != record->key) {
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
        grown.append({record, candidate->hash, index, incoming.end});
    }
    for (const Grown &session : grown) {
        if (list.at(session.index).end != session.end) {
            m_setup.store->setSessionEnd(session.index, session.end);
        }
        noteApplied(*session.record, session.hash);
        noteExchanged(*session.record);
    }
    return true;
}

namespace {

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
        if (uuid && (idText(*uuid) != it.key() || !sessions.contains(*uuid))) {
            m_waitingSessions.insert(*uuid, *it);
        }
    }
}

bool Sync::applyIncoming(Database &db, Sessions &sessions, const Incoming &incoming)
{
    const Record &record = incoming.record;
    const qsizetype colon = record.key.indexOf(u':');
    if (colon <= 0 || colon == record.key.size() - 1) {
        return false;
    }
    const QString kind = record.key.left(colon);
    const QString id = record.key.mid(colon + 1);
    const bool deleted = record.deleted;

    auto decoded = [&]<typename T>() -> std::optional<std::optional<T>> {
        // Outer none: ignore the record. Inner none: a tombstone.
        if (const T *value = std::get_if<T>(&incoming.value)) {
            return std::optional<T>(*value);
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
        std::optional<Phasing> plan;
        if (const Phasing *value = std::get_if<Phasing>(&incoming.value)) {
            plan = *value;
        }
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
            // Each record brings its own texts: thousands of sessions of one application share one.
            session.bundleID = sharedText(session.bundleID);
            session.appName = sharedText(session.appName);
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
        const QString *currency = std::get_if<QString>(&incoming.value);
        if (id != u"currency" || !currency) {
            return false;
        }
        db.preferences.currency = *currency;
    } else {
        return false;
    }
    noteApplied(record, incoming.hash);
    return true;
}

} // namespace wl
