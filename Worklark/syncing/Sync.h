#pragma once

#include "SyncLedger.h"
#include "SyncRecords.h"
#include "SyncWork.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QThreadPool>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace wl {

class Account;
class Clock;
class Store;

// Keeps the data set the same on every computer signed in to one account: each
// pass brings the ledger up to the local records, sends what changed in batches,
// applies what the service sends back and remembers how far it has read.
class Sync : public QObject
{
    Q_OBJECT
public:
    struct Setup
    {
        Store *store = nullptr;
        Account *account = nullptr;
        Clock *clock = nullptr;
        QString folder;  // beside the data file: ledger, progress, restore marker
        QString macID;   // this computer towards the service
        QString macName; // shown on the other computers
        bool allowed = true;
        bool startTimer = true; // tests start passes themselves
        // Received records applied to the store in one turn of the event loop.
        int sliceRecords = 1000;
        std::function<QUrl()> serviceAddress; // none: the account's
    };

    static constexpr int intervalSeconds = 30;
    static constexpr int maxBatchRecords = sync::maxBatchRecords;
    static constexpr qint64 maxBatchBytes = sync::maxBatchBytes;
    static constexpr qint64 maxRecordBytes = sync::maxRecordBytes;

    explicit Sync(Setup setup, QObject *parent = nullptr);
    ~Sync() override;

    // WORKLARK_MAC, else the first 16 characters of the machine identifier.
    static QString macIDFrom(const QString &environmentMac, const QString &machineIdentifier);
    // A separate data folder syncs only when WORKLARK_ACCOUNT_SYNC is set.
    static bool allowedFrom(bool separateDataFolder, bool accountSyncSet) { return !separateDataFolder || accountSyncSet; }

    void syncNow();
    bool running() const { return m_running; }

    struct Other
    {
        QString name;
        QDateTime written;
    };
    const QList<Other> &others() const { return m_others; }
    const std::optional<QDateTime> &lastSync() const { return m_lastSync; }
    const std::optional<QString> &problem() const { return m_problem; }
    // While a pass reads the account's records from the start and the service said how many
    // sessions there are: how many of them came so far.
    struct Receiving
    {
        qint64 received = 0;
        qint64 total = 0;
    };
    const std::optional<Receiving> &receiving() const { return m_receiving; }

    // The state files are written on a worker; this waits for the writes started so far.
    void waitForWrites();

    const sync::Ledger &ledger() const { return m_ledger; }
    const std::optional<sync::Progress> &progress() const { return m_progress; }

    // Applies, in order, each record newer than this computer's version (of the same
    // second: the one the service kept). A record of
    // an entity edited here while the pass waited is held back until the next pass
    // has dated that edit, and then judged like any other.
    void applyRecords(const QList<sync::Record> &records);

    // Batches for the chosen records, as a pass splits them.
    static QList<QJsonArray> batches(const QList<QJsonObject> &records);

Q_SIGNALS:
    void othersChanged();
    void lastSyncChanged();
    void problemChanged();
    void receivingChanged();
    // A pass (with its second pass after a restore) has ended, however it ended.
    void passFinished();

private:
    struct Pass
    {
        QString account;
        bool restored = false;
        sync::Batch batch; // the one sent, until its reply is handled
        // Builds the batches after it on the worker, the next while one is sent; none once all are built.
        std::shared_ptr<sync::Outbox> outbox;
        std::optional<sync::Batch> ready; // the next batch, built
        bool building = false;
        // A reply was handled while the next batch was still being built: the pass goes on once it is.
        bool waitingForBatch = false;
        bool morePages = false; // the service has more to hand out
        bool secondPass = false;
        // The first pass after a start that found the state behind the data: what the data set
        // holds beyond the ledger is judged against what the service sends again, not dated here.
        bool behind = false;
        std::optional<sync::ReadReply> reply; // the reply being applied
        qsizetype applied = 0; // of its records
    };

    void startPass(const QString &account, bool secondPass);
    // Brings the ledger up to the store's data set, encoding only the records of
    // entities changed since seen (none: every record), which becomes the data set.
    // Returns the records it built.
    sync::RecordSet followStore(bool restored, std::optional<Database> &seen, QSet<QString> *changedKeys = nullptr);
    // Work on the worker, then what follows on this object's thread.
    template<typename Work, typename Then>
    void onWorker(Work work, Then then);
    void takeBack(sync::PassStart &start);
    void sendNext(std::shared_ptr<Pass> pass);
    void readReplyOnWorker(std::shared_ptr<Pass> pass, int status, const QByteArray &body);
    void handleReply(std::shared_ptr<Pass> pass, sync::ReadReply reply);
    // Applies the reply's next slice of records, and the rest after the events that waited.
    void applySlice(std::shared_ptr<Pass> pass);
    void finishReply(std::shared_ptr<Pass> pass);
    // After a reply: the next batch, the next page, or the pass's end.
    void continuePass(std::shared_ptr<Pass> pass);
    void endPass();
    void fail();
    void setReceiving(const std::optional<Receiving> &receiving);
    // Writes the state files once the data file holds what they name.
    void saveState();
    void dataWriteFinished(bool succeeded);
    void writeState();
    // Keeps the keys to send (ledger entry newer than its sent date) without a look at every entry.
    void noteUnsent(const sync::RecordKey &key);
    void noteUnsent(const QString &key) { noteUnsent(sync::RecordKey::of(key)); }
    void findUnsent();
    void forgetLedgerOfASetAsideDataFile();
    // While the ledger is rebuilt: an incoming record that is the version this computer last
    // exchanged (or older) brings back the entry the ledger had for it, and is not applied.
    void rebuildEntry(const sync::Incoming &record);
    // Before the store writes: counting lets go of the sessions seen, anything else takes them back.
    void storeAboutToChange();
    // The sessions seen whole again (the store's), what counting changed since noted in m_counted.
    void takeSeenSessionsBack();
    void setProblem(const std::optional<QString> &problem);
    void setLastSync(const QDateTime &when);
    // Whether an incoming version replaces what this computer holds.
    bool wins(const sync::Incoming &record) const;
    // Applies records from..to in order, stopping after the record that used up the budget (0: none);
    // returns the first record it left.
    qsizetype applyIncomingRecords(const QList<sync::Incoming> &records, qsizetype from, qsizetype to, qint64 budgetNanoseconds);
    // What one slice may take of the program's thread.
    static constexpr qint64 sliceBudgetNanoseconds = 8'000'000;
    // After an incoming record was taken: its ledger entry; after it was judged: its sent date.
    void noteApplied(const sync::Record &record, const std::optional<sync::RecordHash> &hash);
    void noteExchanged(const sync::Record &record);
    bool touchesSessions(const sync::Record &record) const;
    // The one text of received sessions equal to this.
    QString sharedText(const QString &text);
    // A phase plan goes through every session of the list.
    bool touchesEverySession(const sync::Record &record) const;
    // Applies records that only move the ends of sessions here; false (nothing done) for any other.
    bool applyGrownSessions(const QList<const sync::Incoming *> &candidates);
    struct Sessions;
    bool applyIncoming(Database &db, Sessions &sessions, const sync::Incoming &record);
    // Whether m_knownSessions still holds every session identifier of the store.
    bool knownSessionsCurrent() const;
    void keepKnownSessions(bool wasCurrent, const QSet<QUuid> &added, const QSet<QUuid> &removed);
    void applyPlan(Database &db, Sessions &sessions, Project &project, const sync::Phasing &plan, const QDateTime &planDate);

    Setup m_setup;
    sync::StateFiles m_files;
    std::shared_ptr<sync::BehindMarker> m_behindMarker;
    // Until a pass has read the service's records again after such a start.
    bool m_behind = false;
    // The ledger did not read while the progress did: until a pass has read every record of the
    // service again, entries are rebuilt from them and the state files are not written.
    bool m_rebuilding = false;
    sync::Ledger m_ledger;
    std::optional<sync::Progress> m_progress;
    qint64 m_journalBytes = 0;
    QTimer m_timer;
    bool m_running = false;
    bool m_stateChanged = false; // since the state files were last written
    // What the next write appends to the journal, unless it writes the files whole.
    bool m_wholeState = false;
    sync::KeySet m_changedEntries;
    sync::KeySet m_changedSent;
    std::optional<quint64> m_stateAwaitsWrite; // the data file write the state files wait for
    sync::KeySet m_unsent;
    QThreadPool m_writer;
    QThreadPool m_worker; // one thread: a pass's steps run in order
    bool m_ledgerAway = false; // the ledger, progress and unsent keys are with the worker
    std::optional<QSet<QUuid>> m_knownSessions;
    quint64 m_knownRevision = 0;
    std::optional<Receiving> m_receiving;
    std::optional<Database> m_seen; // the data set the ledger was last brought up to
    // Between passes, while only counting changes the sessions: m_seen's sessions are let go, and
    // the records counting changed since they were seen are noted instead.
    bool m_seenSessionsLetGo = false;
    sync::RecordFilter m_counted;
    // The store's sessions revision when m_seen's sessions were taken, and when the pass started.
    quint64 m_seenRevision = 0;
    quint64 m_passStartRevision = 0;
    // During a pass, the data set as the last reply left it: what differs is the user's.
    std::optional<Database> m_applied;
    QSet<QString> m_editedDuringPass;
    QList<sync::Record> m_held;
    QHash<QUuid, std::pair<sync::Phasing, QDateTime>> m_waitingProjects;
    QHash<QUuid, QUuid> m_waitingSessions;
    QSet<QString> m_sessionTexts;
    QList<Other> m_others;
    std::optional<QDateTime> m_lastSync;
    std::optional<QString> m_problem;
};

} // namespace wl
