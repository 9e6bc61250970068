#pragma once

#include "TeamRecords.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <optional>

namespace wl {

class Account;
class Clock;
class Store;

// Carries each shared project, its client and this computer's sessions on it to
// the project's team, and keeps the other members' sessions for the team page.
// A pass lets go of teams the account left, then exchanges one batch with each
// team in turn.
class TeamSync : public QObject
{
    Q_OBJECT
public:
    struct Setup
    {
        Store *store = nullptr;
        Account *account = nullptr;
        Clock *clock = nullptr;
        QString folder; // beside the data file: one state file per team
        bool startTimer = true; // tests start passes themselves
        std::function<QUrl()> serviceAddress; // none: the account's
    };

    static constexpr int intervalSeconds = 60;
    static constexpr int maxBatch = 1000;

    explicit TeamSync(Setup setup, QObject *parent = nullptr);
    ~TeamSync() override;

    // One pass; returns at once while one runs or writes are frozen.
    virtual void syncNow();
    bool running() const { return m_running; }

    // Shares the project (and its client) with the team, or stops sharing it
    // (team none, the client stays shared); then a pass starts.
    void share(const QUuid &projectID, const std::optional<QString> &team);

    const std::optional<QDateTime> &lastSync() const { return m_lastSync; }
    const std::optional<QString> &problem() const { return m_problem; }
    // The other members' sessions of the team, in no particular order.
    QList<teamsync::TheirSession> others(const QString &team) const { return m_others.value(team); }
    const QHash<QString, teamsync::State> &states() const { return m_states; }

Q_SIGNALS:
    void othersChanged();
    void lastSyncChanged();
    void problemChanged();
    // A pass has ended, however it ended.
    void passFinished();

private:
    void forgetStatesOfASetAsideDataFile();
    void dropGoneTeams(const QStringList &teams);
    void exchange(QStringList teams);
    void endPass();
    // True when the team's records are read again from the start and more may come at once.
    bool handleReply(const QString &team, const QStringList &batch, const QJsonObject &reply);
    teamsync::State &stateOf(const QString &team);
    QString pathOf(const QString &team) const;
    void publishOthers(const QString &team);
    // Writes the team's state file once the data file holds what the state's cursor has passed.
    void saveStateAfterData(const QString &team, bool receivedData);
    void dataWriteFinished(bool succeeded);
    // Brings the team's ledger up to what changed in the data set since the team's last look;
    // returns the team records it built.
    sync::RecordSet followStore(const QString &team, teamsync::State &state);
    void noteLooked(const QString &team);
    void writeState(const QString &team, const teamsync::State &state);
    void setProblem(const std::optional<QString> &problem);
    bool isAccountTeam(const QString &team) const;

    Setup m_setup;
    QTimer m_timer;
    bool m_running = false;
    bool m_waitingForInfo = false; // a pass found a key but no account yet
    QHash<QString, teamsync::State> m_states;
    struct WaitingState
    {
        quint64 write; // the data file write it waits for
        QString team;
        teamsync::State state;
    };
    QList<WaitingState> m_waitingStates;
    // The data set at each team's last ledger update, and the store's revision then.
    struct Looked
    {
        quint64 revision = 0;
        Database db;
    };
    QHash<QString, Looked> m_looked;
    QHash<QString, teamsync::State> m_saved; // as each team's file was last written in this run
    // Teams whose state file did not read: until their records have all been read again from the
    // start, nothing here is dated or sent, and the damaged file stays for a start to try again.
    QSet<QString> m_rebuilding;
    QHash<QString, QList<teamsync::TheirSession>> m_others;
    std::optional<QDateTime> m_lastSync;
    std::optional<QString> m_problem;
};

} // namespace wl
