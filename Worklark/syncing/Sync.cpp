#include "Sync.h"

#include "accounts/Account.h"
#include "datastore/Store.h"
#include "datastore/WritesFrozen.h"
#include "platform/Clock.h"
#include "platform/Log.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <cstdlib>
#include <malloc.h>

namespace wl {

using namespace sync;

namespace {

// The free end of a heap the allocator keeps (see the constructor).
constexpr int trimThreshold = 4 * 1024 * 1024;

// Gives back what the calling thread's heap holds free. malloc_trim gives back the free pages
// among the blocks of every heap and the free end of the program's main one, but the heap of a
// thread of its own (the worker's, the writer's) keeps its free end while it is under the trim
// threshold: after a first upload, megabytes the worker never uses again. A free of a large block
// looks at that end, and with the threshold at nothing for that moment gives it back.
void giveBackFreeHeap()
{
    malloc_trim(0);
    mallopt(M_TRIM_THRESHOLD, 0);
    void *volatile block = std::malloc(256 * 1024);
    std::free(block);
    mallopt(M_TRIM_THRESHOLD, trimThreshold);
}

} // namespace

Sync::Sync(Setup setup, QObject *parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_files(m_setup.folder)
    , m_behindMarker(std::make_shared<BehindMarker>(m_files.behindMarkerPath))
    , m_behind(m_behindMarker->found())
{
    // Reading the state files and every pass that sends or receives much allocate and let go of
    // blocks the size of the history, on this thread and the worker and writer threads. By
    // default the allocator then raises its thresholds to the largest such block, after which a
    // block that size no longer goes back to the system when freed, and the free end of a
    // thread's heap stays resident up to twice that: tens of megabytes kept for good after one
    // pass. Fixed thresholds give them back. At the allocator's starting values (128 KiB) a
    // receiving pass spent half as much CPU again on fresh pages; at 1 and 4 MiB about as much
    // memory goes back.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, trimThreshold);
    bool ledgerRead = false;
    m_ledger = loadLedger(m_files.ledgerPath, &ledgerRead);
    m_progress = loadProgress(m_files.progressPath, m_ledger);
    m_journalBytes = replayJournal(m_files.journalPath, m_ledger, m_progress);
    if (!m_setup.serviceAddress) {
        m_setup.serviceAddress = [account = m_setup.account] { return account->serviceAddress(); };
    }
    // Records held back when the program last stopped are judged by the next pass.
    if (m_progress) {
        m_held = std::exchange(m_progress->held, {});
    }
    m_writer.setMaxThreadCount(1); // writes land in the order they were started
    m_worker.setMaxThreadCount(1);
    // Neither thread waits for more work once it has none: while it lives, a thread keeps blocks of
    // its own (the allocator's cache of small blocks, its thread data) resident among what its heap
    // gave back, about half a megabyte between passes; starting one again costs far less than a pass.
    m_worker.setExpiryTimeout(0);
    m_writer.setExpiryTimeout(0);
    connect(m_setup.store, &Store::writeFinished, this, &Sync::dataWriteFinished);
    connect(m_setup.store, &Store::dbAboutToChange, this, &Sync::storeAboutToChange);
    forgetLedgerOfASetAsideDataFile();
    if (!ledgerRead && m_progress) {
        // This computer has synced, but the ledger is missing or broken. Without its entries every
        // record here would count as new, dated now, and replace what other computers changed
        // since this one last synced. The service's records are read again from the start: one
        // that is still the version this computer last exchanged brings its entry back, any other
        // is newer and taken. Only then is what differs here judged as this computer's own edit.
        m_rebuilding = true;
        m_behind = true;
        m_progress->cursor = 0;
        m_wholeState = true;
        logLine(QStringLiteral("Sync: the sync ledger %1 is missing or unreadable; it is rebuilt from the service's records "
                               "before anything here is sent as newer")
                    .arg(m_files.ledgerPath));
    }
    findUnsent();
    if (m_behind) {
        // Killed after the data file took received records and before the state named them: those
        // records come again from the saved cursor. Dated now, they would go back up as this
        // computer's edits and replace what other computers changed since. The first pass looks
        // only at what changes from here on; the pass after it, at everything.
        m_seen = m_setup.store->db();
        m_seenRevision = m_setup.store->sessionsRevision();
        if (!m_rebuilding) {
            logLine(QStringLiteral("Sync: the sync state was older than the data file; received records are read again"));
        }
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
    // the sessions since they were seen, they are let go and each counting write notes the
    // session it changes instead.
    if (!m_seenSessionsLetGo) {
        const QList<Session> &sessions = m_setup.store->db().sessions;
        const bool same = m_seen->sessions.constData() == sessions.constData();
        const bool onlyCounted = same || m_seenRevision == m_setup.store->sessionsRevision();
        if (m_running || m_seen->sessions.isEmpty() || !onlyCounted) {
            return;
        }
        if (!same) {
            m_counted.unite(sync::countedChanges(m_seen->sessions, sessions));
        }
        m_seen->sessions = {};
        m_seenSessionsLetGo = true;
    }
    if (const Session *session = m_setup.store->countedSessionComing()) {
        m_counted.sessions.insert(session->id);
        // A session added or dropped changes its project's phase plan, when it is in a phase.
        if (!m_setup.store->countedEndOnlyComing() && session->phaseID) {
            m_counted.phasings.insert(session->projectID);
        }
    }
}

void Sync::takeSeenSessionsBack()
{
    if (!std::exchange(m_seenSessionsLetGo, false)) {
        return;
    }
    if (m_seen) {
        m_seen->sessions = m_setup.store->db().sessions;
        m_seenRevision = m_setup.store->sessionsRevision();
    }
}

void Sync::waitForWrites()
{
    m_writer.waitForDone();
}

void Sync::noteUnsent(const RecordKey &key)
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
    if (!m_setup.account->sessionKnown()) {
        // Whether to sync or to ask for a sign-in waits for the keyring.
        connect(m_setup.account, &Account::hasSessionChanged, this, &Sync::syncNow,
                Qt::ConnectionType(Qt::SingleShotConnection | Qt::UniqueConnection));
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
        m_progress = Progress {account, 0, {}};
        m_ledger.clearSent();
        m_stateChanged = true;
        m_wholeState = true;
        start->findUnsent = true;
    }
    pass->restored = QFile::exists(m_files.restoreMarkerPath);
    // A restored data set is dated now and wins everywhere: nothing of a lost ledger is needed.
    m_rebuilding = m_rebuilding && !pass->restored;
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
            pass->batch = std::move(start->first);
            pass->outbox = std::move(start->outbox);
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
            pass->batch = std::move(start->first);
            pass->outbox = std::move(start->outbox);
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
            m_changedEntries = std::exchange(start.changed, {});
        } else {
            m_changedEntries.unite(std::exchange(start.changed, {}));
        }
    }
    if (!m_seen) {
        m_seen = start.db;
        m_seenRevision = m_passStartRevision;
    }
    // Every key sent is noted: room for them all at once, not by doubling as replies come.
    m_changedSent.reserve(m_changedSent.size() + m_unsent.size());
}

template<typename Work, typename Then>
void Sync::onWorker(Work work, Then then)
{
    // The continuation runs on this object's thread, and not at all once this object is gone: it
    // waits for the worker, and what the worker posted to it goes with it. Not a future's
    // continuation: this Qt can run one twice when the work ends while it is being attached, and
    // the second run starts a promise the first took, which crashes.
    m_worker.start([this, work = std::move(work), then = std::move(then)]() mutable {
        work();
        QMetaObject::invokeMethod(this, std::move(then), Qt::QueuedConnection);
    });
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
        for (const RecordKey &key : std::as_const(followed.changed)) {
            noteUnsent(key);
        }
    }
    for (const RecordKey &key : std::as_const(followed.changed)) {
        m_changedEntries.insert(key);
        if (changedKeys) {
            changedKeys->insert(key.text());
        }
    }
    return std::move(followed.built);
}

void Sync::sendNext(std::shared_ptr<Pass> pass)
{
    const QJsonArray batch = wireBatch(pass->batch);
    QPointer<Sync> self(this);
    m_setup.account->postSyncForBody(m_setup.macID, m_setup.macName, m_progress ? m_progress->cursor : 0, batch,
                                     [self, pass](int status, const QByteArray &body) {
                                         if (self) {
                                             self->readReplyOnWorker(pass, status, body);
                                         }
                                     });
    if (!pass->outbox) {
        return;
    }
    // The next batch is built while this one is on its way: before its reply is read, as the
    // worker takes its work in order.
    pass->building = true;
    auto built = std::make_shared<std::optional<Batch>>();
    onWorker([outbox = pass->outbox, built] { *built = outbox->next(); },
             [this, pass, built] {
                 pass->building = false;
                 pass->ready = std::move(*built);
                 if (!pass->ready || pass->outbox->finished()) {
                     pass->outbox.reset();
                 }
                 if (std::exchange(pass->waitingForBatch, false)) {
                     continuePass(pass);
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
    for (const Outgoing &record : std::as_const(pass->batch)) {
        // The date the batch carried, as the wire carried it: the entry may have moved on since it was built.
        const RecordKey &key = record.key;
        const QDateTime sentDate = dateFromSeconds(secondsSince1970(record.modified));
        if (m_ledger.contains(key) && m_ledger.sent(key).value_or(QDateTime()) != sentDate) {
            m_ledger.setSent(key, sentDate);
            m_changedSent.insert(key);
            m_stateChanged = true;
            noteUnsent(key);
        }
    }
    // Let go of the batch now: all of them at the pass's end would hold the window that long.
    pass->batch = {};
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
    // The service hands out its changes a page at a time: the next one is asked for while it says
    // more are waiting and the cursor moves on.
    pass->morePages = reply.more && advanced;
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

    continuePass(pass);
}

void Sync::continuePass(std::shared_ptr<Pass> pass)
{
    if (pass->building) {
        pass->waitingForBatch = true;
        return;
    }
    if (pass->ready) {
        pass->batch = std::move(*pass->ready);
        pass->ready.reset();
        sendNext(pass);
        return;
    }
    if (pass->morePages) {
        pass->batch = {};
        sendNext(pass);
        return;
    }
    setProblem(std::nullopt);
    if (pass->behind) {
        // Everything the data set holds beyond the ledger and the service did not send again is
        // this computer's own: the next pass looks at every record, and comes at once.
        m_behind = false;
        m_rebuilding = false;
        m_seen.reset();
        m_seenSessionsLetGo = false;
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
    // The entries a pass added go into the ledger's array, and the room it grew by goes.
    m_ledger.settle();
    // A pass that sent or received much let go of as much again, on this thread and the worker:
    // the allocator keeps such memory for this process unless told to give it back. After the
    // worker has let go of the last reply.
    m_worker.start(giveBackFreeHeap);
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
    // A ledger written half rebuilt would read whole at the next start, and what it lacks would
    // count as new here: until the rebuild is done the broken file stays, and a start rebuilds again.
    if (m_rebuilding) {
        return;
    }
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
    // A pass that failed while records received before this start were being read again names
    // only part of them: the next start must still know that the data file holds more.
    const bool caughtUp = !m_behind;
    m_wholeState = m_wholeState || m_behindMarker->wholeWriteNeeded();
    if (!m_wholeState && progress && changed < std::max<qsizetype>(1000, m_ledger.size() / 16) && m_journalBytes < journalLimit) {
        QByteArray line = journalLine(m_ledger, *progress, m_changedEntries, m_changedSent);
        m_journalBytes += line.size();
        m_changedEntries.clear();
        m_changedSent.clear();
        m_writer.start([path = m_files.journalPath, line = std::move(line), marker = m_behindMarker, received, caughtUp] {
            marker->written(received, false, appendJournal(path, line), caughtUp);
        });
        return;
    }
    m_wholeState = false;
    m_journalBytes = 0;
    // After a pass that received much these are large: they are let go on the writer.
    auto letGo = std::make_shared<std::pair<KeySet, KeySet>>(std::exchange(m_changedEntries, {}), std::exchange(m_changedSent, {}));
    // The copies share their data with ours until the next pass changes an entry, by when the write is done.
    // The journal goes first: a crash before the files are written whole reads them as they
    // were, an older state that the next passes bring up to date again.
    // Until both are written, the files may be older than the data: the marker says so meanwhile.
    m_writer.start([files = m_files, ledger = m_ledger, progress = std::move(progress), letGo = std::move(letGo),
                    marker = m_behindMarker, received, caughtUp]() mutable {
        letGo.reset();
        marker->keep();
        QFile::remove(files.journalPath);
        const bool written = saveLedger(files.ledgerPath, ledger) && (!progress || saveProgress(files.progressPath, *progress, ledger));
        marker->written(received, true, written, caughtUp);
        // What the write took is gone now, and given back.
        giveBackFreeHeap();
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

} // namespace wl

#include "moc_Sync.cpp"
