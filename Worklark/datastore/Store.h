#pragma once

#include "Database.h"
#include "EditHistory.h"
#include "Place.h"
#include "RoundFigures.h"
#include "SessionIndex.h"
#include "TimeSpan.h"

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <cmath>
#include <functional>
#include <optional>

namespace wl {

class Clock;
class Haptics;
struct InstalledApp;

// The program's one data store: the whole saved state as one Database value,
// its data file, and the undo history of the user's edits.
//
// Every write goes through setDb() or update(): observers are told, a save is
// scheduled, and the change is noted for undo. Writes inside a Quiet block
// (the tracker's tick, records from sync) are saved but make no undo step.
class Store : public QObject
{
    Q_OBJECT

public:
    // dataFile empty: the standard location (dataFileURL()).
    explicit Store(Clock *clock, const QString &dataFile = QString(), QObject *parent = nullptr);
    ~Store() override;

    const Database &db() const { return m_db; }
    void setDb(const Database &value);

    // Changes db in place (change is called with a Database &), through the
    // same write sequence as setDb but without copying lists it leaves alone.
    template<typename Change>
    void update(Change &&change)
    {
        write(std::forward<Change>(change), true);
    }
    // The same for a change that leaves the sessions alone: what is kept about them
    // (their index, the period totals) stays.
    template<typename Change>
    void updateOtherThanSessions(Change &&change)
    {
        write(std::forward<Change>(change), false);
    }
    // A session's end set to end, as one write like update's, followed by what is kept
    // about the sessions instead of dropping it (records of a session growing elsewhere).
    void setSessionEnd(qsizetype index, const QDateTime &end);

    // Counts every write; a cheap way to tell whether derived figures are stale.
    quint64 revision() const { return m_revision; }
    // Counts the writes that may have changed sessions other than as counting does (an
    // end moving, a session added after the others or the last one dropped).
    quint64 sessionsRevision() const { return m_sessionsRevision; }
    // While dbAboutToChange is told: the write coming is plain counting, which changes sessions
    // only by moving ends, adding them or removing them, and keeps their order.
    bool countingWriteComing() const { return m_countingWriteComing; }
    // With it: the session the write changes, as it is before the write (the one it adds, when
    // it adds one), or none (a write of the day's application times); and whether only its end moves.
    const Session *countedSessionComing() const { return m_countedSessionComing; }
    bool countedEndOnlyComing() const { return m_countedEndOnlyComing; }

    // ---- undo ----
    EditHistory &history() { return m_history; }
    const EditHistory &history() const { return m_history; }
    int quietDepth() const { return m_quietDepth; }
    void beginQuiet() { ++m_quietDepth; }
    void endQuiet() { --m_quietDepth; }
    bool replaying() const { return m_replaying; }
    bool hasPendingEdit() const { return m_pendingBefore.has_value(); }
    void noteChange(const Database &old);
    void commitPendingEdit();
    void undo();
    void redo();
    void setHaptics(Haptics *haptics) { m_haptics = haptics; }

    // Raises quietDepth for its lifetime.
    class Quiet
    {
    public:
        explicit Quiet(Store &store)
            : m_store(store)
        {
            m_store.beginQuiet();
        }
        ~Quiet() { m_store.endQuiet(); }
        Quiet(const Quiet &) = delete;
        Quiet &operator=(const Quiet &) = delete;

    private:
        Store &m_store;
    };

    // ---- saving ----
    static constexpr double saveIntervalSeconds = 30;
    void scheduleSave();
    bool savePending() const { return m_savePending; }
    // The pending save's timer calls this; tests call it after moving the clock.
    void saveIfDue();
    // Starts writing at once; the file is written on a worker from a snapshot.
    void saveNow();
    // Blocks until every started write has finished (quit, backups, restore, tests).
    void waitForWrites();
    QDateTime lastSave() const { return m_lastSave; }
    // Data file writes finished so far; they finish in the order they started.
    quint64 writesFinished() const { return m_writesFinished; }
    // For what must never reach the disk before the data does: starts a pending save at once
    // and gives the write that will hold the data as it is now, or none when the data file
    // already does (see writesRefused() for when it never will).
    std::optional<quint64> writeHoldingCurrentData();
    // The data file was set aside unread: nothing in memory goes to it.
    bool writesRefused() const { return m_writesRefused; }

    // ---- counting ----
    // Plain counting (a session's end moving on, the day's application times) changes the
    // data every few seconds. Those writes go to a small journal beside the data file, at
    // most every saveIntervalSeconds, and the data file is written only for other changes
    // or at saveNow(); the journal is folded in when the data is next read.
    void extendSession(qsizetype index, const QDateTime &end);
    // The tracker's own session starts and short sessions it drops, the same way while
    // its writes are quiet (else as any write).
    void addCountedSession(const Session &session);
    void removeCountedSession(qsizetype index);
    // The pending journal write's timer calls this; tests call it after moving the clock.
    void writeJournalIfDue();
    bool journalPending() const { return m_journalPending; }
    QString journalPath() const;

    static QString dataFileURL();
    QString dataFilePath() const { return m_dataFile; }

    int nextProjectColor() const;

    // One plain sentence for the user when something went wrong with the data file; empty otherwise.
    QString message() const { return m_message; }
    void clearMessage();
    // Where an unreadable data file was kept at start; empty when it loaded (or there was none).
    QString keptFile() const { return m_keptFile; }
    // The system's reason the latest save failed ("No space left on device"); empty once a save succeeds.
    QString saveProblem() const { return m_saveProblem; }

    // Numbers that cannot be saved (infinity, NaN) are refused where they enter.
    static bool isStorable(double value) { return std::isfinite(value); }

    // ---- projects, clients and groups ----
    // Look-ups take the first record with the identifier, in stored order.
    std::optional<Project> project(const QUuid &id) const;
    std::optional<ProjectGroup> group(const QUuid &id) const;
    std::optional<Client> client(const QUuid &id) const;
    QList<Project> activeProjects() const;
    // Active projects by their latest session, newest first.
    QList<Project> recentProjects(qsizetype limit) const;
    // Active projects of a group; no group: the ungrouped ones.
    QList<Project> projectsInGroup(const std::optional<QUuid> &groupID) const;
    // The client whose pay terms the project follows, if any.
    std::optional<Client> rateClient(const Project &project) const;
    Project projectWithClientTerms(const Project &project) const;
    Project addProject(const std::optional<QUuid> &groupID = std::nullopt);
    ProjectGroup addGroup(const QString &name);
    Client addClient(const QString &name);
    void deleteProject(const QUuid &id);
    void deleteClient(const QUuid &id);
    void deleteGroup(const QUuid &id);
    // Setters change nothing (and save nothing) when no project has the identifier.
    void updateProject(const QUuid &id, const std::function<void(Project &)> &change);
    // The same for a group and a client: the record is found by its identifier,
    // which the change cannot alter; a client change holding a number that
    // cannot be saved is refused whole.
    void updateGroup(const QUuid &id, const std::function<void(ProjectGroup &)> &change);
    void updateClient(const QUuid &id, const std::function<void(Client &)> &change);
    void renameProject(const QUuid &id, const QString &name);
    void setProjectColor(const QUuid &id, qint64 color);
    void setArchived(const QUuid &id, bool archived);
    void archive(const QUuid &id) { setArchived(id, true); }
    void unarchive(const QUuid &id) { setArchived(id, false); }
    void ungroupProject(const QUuid &id);
    void detachClient(const QUuid &id);
    void setProjectTeam(const QUuid &id, const std::optional<QString> &teamID);
    void setProjectPerson(const QUuid &id, const QString &person, bool add);
    void setClientTeam(const QUuid &id, const std::optional<QString> &teamID);

    // ---- the user's own edits of sessions and preferences ----
    // A session's project, times and phase as set by hand. No identifier, or one whose session
    // was removed meanwhile: the time is added as a new session under appName.
    void saveSession(const std::optional<QUuid> &id, const QUuid &projectID, const QDateTime &start,
                     const QDateTime &end, const std::optional<QUuid> &phaseID, const QString &appName);
    // Sessions none of which is stored any more make no write, and so no empty undo step.
    void deleteSessions(const QSet<QUuid> &ids);
    void deleteSession(const QUuid &id) { deleteSessions({id}); }
    void updatePreferences(const std::function<void(Preferences &)> &change);
    // An application is listed once at most; a setting already in place writes nothing.
    void setAlwaysAsk(const QString &bundleID, const QString &appName, bool ask);
    void setFollowsSwitches(const QString &bundleID, bool follows);

    // ---- money and period figures (periods are half-open) ----
    // Money for seconds of a project, on its client's terms where it follows them.
    double amount(const QUuid &projectID, double seconds) const;
    double totalAmount(const QHash<QUuid, double> &secondsByProject) const;
    // Working days; seconds of a missing project count at 8 hours a day.
    double totalDays(const QHash<QUuid, double> &secondsByProject) const;
    QString money(double amount) const;
    QHash<QUuid, double> secondsByProject(const TimeSpan &period) const;
    // Over the local calendar day that holds the moment: the one figure of today's time (and,
    // through amount, money) that every view shows, so two views never disagree.
    QHash<QUuid, double> secondsByProjectOnDay(const QDateTime &moment) const;
    // Sessions overlapping the period, whole, latest start first.
    QList<Session> sessionsIn(const TimeSpan &period) const;
    // How many sessions overlap the period, and the first of sessionsIn, without copying them all.
    qsizetype sessionCountIn(const TimeSpan &period) const;
    std::optional<Session> latestSessionIn(const TimeSpan &period) const;
    // The first `count` of sessionsIn, and the rest of those starting with the last of
    // them; costs what it returns, however many sessions the period holds.
    QList<Session> latestSessionsIn(const TimeSpan &period, qsizetype count) const;
    // The latest end of any session of each given project that has one.
    QHash<QUuid, QDateTime> latestEnds(const QSet<QUuid> &projects) const;
    // Seconds per application of the days whose local midnight lies in the period.
    QHash<QString, double> appUsageIn(const TimeSpan &period) const;
    // The activity blocks of the moment's local day that no session covers.
    QList<ActivityBlock> untrackedActivity(const QDateTime &moment) const;

    // ---- app rules, places, added time and app usage ----
    void addRule(const InstalledApp &app, const QUuid &projectID, AppRole role);
    void removeRule(const QString &bundleID, const QUuid &projectID);
    // Sites belong to one rule: the project's rule of the application in that role.
    void setRuleSites(const QStringList &sites, const QString &bundleID, const QUuid &projectID, AppRole role);
    // Active projects with a work rule for the application, the one last worked on in it first.
    QList<Project> projectsForApp(const QString &bundleID) const;
    void addKnownAs(const QUuid &projectID, const Place &place);
    // Makes the place belong to that project alone.
    void learnPlace(const Place &place, const QUuid &projectID);
    // The project that learned the place itself (or a folder holding it) comes first;
    // only a place no project holds goes to a project of a nearby folder.
    std::optional<Project> projectForPlace(const Place &place) const;
    // The project that learned the place itself or a folder holding it, the deepest
    // such folder winning; none when the place is only near a learned folder.
    std::optional<Project> projectHoldingPlace(const Place &place) const;
    // Adds the parts of the span that no session covers yet (a minute or longer) as sessions.
    void addTime(const QUuid &projectID, const QString &bundleID, const QString &appName, const QDateTime &start,
                 const QDateTime &end);
    // Credits the seconds up to the moment to the application's day and its activity blocks.
    void recordAppUsage(const QString &bundleID, const QDateTime &moment, double seconds);

    // ---- feedback rounds ----
    void addFeedbackRound(const QUuid &projectID, const QDateTime &start);
    QList<RoundTime> timeByRound(const Project &project) const;
    QList<DayTime> roundDays(const QUuid &projectID, qsizetype count) const;

Q_SIGNALS:
    void dbAboutToChange();
    void dbChanged();
    void messageChanged();
    void saveProblemChanged();
    // Undo or redo had nothing to do: the alert sound.
    void beepRequested();
    void writeFinished(bool succeeded);

private:
    bool wantsOldValue() const;
    void finishWrite(const Database *old, bool sessionsChanged);
    template<typename Change>
    void write(Change &&change, bool sessionsChanged)
    {
        Q_EMIT dbAboutToChange();
        std::optional<Database> old;
        if (wantsOldValue()) {
            old = m_db;
        }
        std::forward<Change>(change)(m_db);
        finishWrite(old ? &*old : nullptr, sessionsChanged);
    }
    void load();
    void setAside(const QString &reason);
    // A free name beside the file for keeping an unreadable copy of it.
    QString asideName(const QString &file) const;
    void fixMissingColours();
    void replay(ChangeDirection direction);
    void setMessage(const QString &text);
    void writeFinishedOnMain(bool succeeded, const QString &error, int nonFiniteNumbers);

    // A write of plain counting: observers are told as for any write, no undo step is
    // made, and only the journal is scheduled.
    template<typename Change>
    void countingWrite(Change &&change, const Session *session = nullptr, bool endOnly = false)
    {
        m_countingWriteComing = true;
        m_countedSessionComing = session;
        m_countedEndOnlyComing = endOnly;
        Q_EMIT dbAboutToChange();
        m_countingWriteComing = false;
        m_countedSessionComing = nullptr;
        std::forward<Change>(change)(m_db);
        ++m_revision;
        scheduleJournal();
        Q_EMIT dbChanged();
    }
    void scheduleJournal();
    void writeJournalNow();
    // Keeps the session index and the remembered period totals up to date with one
    // session's change instead of dropping them.
    void followSessionEnd(qsizetype index, qint64 oldEndMs);
    void followAddedSession();
    void followRemovedSession(const Session &removed);
    void addToPeriodTotals(const QUuid &project, qint64 start, qint64 oldEnd, qint64 newEnd);
    void foldJournal();
    // The data file's snapshot holds every counting write so far.
    void countingWritesSaved();
    void addAppUsage(const QString &day, const QString &bundleID, double seconds);
    // index: the block replaced, or the list's size to append one.
    void extendActivity(qsizetype index, const ActivityBlock &block);
    // Leaves out the activity that ended before cutoff.
    void dropActivityBefore(const QDateTime &cutoff);

    Clock *m_clock;
    QString m_dataFile;
    Database m_db;
    EditHistory m_history;
    int m_quietDepth = 0;
    bool m_replaying = false;
    std::optional<Database> m_pendingBefore;
    quint64 m_revision = 0;
    bool m_countingWriteComing = false;
    const Session *m_countedSessionComing = nullptr;
    bool m_countedEndOnlyComing = false;
    Haptics *m_haptics = nullptr;

    bool m_savePending = false;
    qint64 m_saveDueBootMilliseconds = 0;
    QTimer m_saveTimer;
    QDateTime m_lastSave;
    // After a load failure that could not be moved aside, saving would destroy the only copy.
    bool m_writesRefused = false;
    quint64 m_writesStarted = 0;
    quint64 m_writesFinished = 0;
    bool m_nonFiniteLogged = false;
    QThreadPool m_writer;

    // Counting writes since the data file's last snapshot.
    QSet<QUuid> m_countedSessions;
    // Sessions added since then, which the data file does not hold yet.
    QSet<QUuid> m_addedSessions;
    QSet<std::pair<QString, QString>> m_countedUsage;
    qsizetype m_countedActivityFrom = -1;
    // Blocks left out at the front of the data file's activity.
    qsizetype m_droppedActivity = 0;
    // The sessions of the latest journal written.
    QSet<QUuid> m_journaledSessions;
    // The first journal of a run, or after a save removed the journal, is a new file.
    bool m_journalFresh = true;
    quint64 m_journalSequence = 0;
    bool m_journalPending = false;
    qint64 m_journalDueBootMilliseconds = 0;
    QTimer m_journalTimer;
    QDateTime m_lastJournal;

    QString m_message;
    QString m_keptFile;
    QString m_saveProblem;

    // Counts the writes that may have changed sessions in ways the index and the
    // period totals do not follow.
    quint64 m_sessionsRevision = 0;
    // Sessions by start for period look-ups, rebuilt after such writes.
    const SessionIndex &sessionIndex() const;
    bool sessionIndexCurrent() const { return m_sessionIndexBuilt && m_sessionIndexRevision == m_sessionsRevision; }
    mutable SessionIndex m_sessionIndex;
    // The latest period totals: one page asks for the same periods from several of its
    // parts, and every tick again. Milliseconds, so following a change adds exactly what
    // counting them again would.
    struct PeriodTotals
    {
        qint64 start;
        qint64 end;
        QHash<QUuid, qint64> milliseconds;
        QHash<QUuid, double> seconds;
    };
    mutable QList<PeriodTotals> m_periodTotals;
    mutable quint64 m_periodTotalsRevision = 0;
    // The latest latestEnds() answer, followed while ends only move on.
    struct LatestEnds
    {
        QSet<QUuid> projects;
        QHash<QUuid, qint64> ends;
    };
    mutable std::optional<LatestEnds> m_latestEnds;
    mutable quint64 m_latestEndsRevision = 0;
    void followLatestEnd(const QUuid &project, qint64 oldEnd, qint64 newEnd);
    QHash<QUuid, qint64> walkLatestEnds(const QSet<QUuid> &projects) const;
    mutable quint64 m_sessionIndexRevision = 0;
    mutable bool m_sessionIndexBuilt = false;
};

} // namespace wl
