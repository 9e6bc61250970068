#pragma once

#include "Asks.h"
#include "CallHistory.h"
#include "platform/WholeSecondTimer.h"

#include <QList>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

namespace wl {

class Clock;
class Contacts;
class IdleTime;
class PhoneRelay;
class Settings;
class Workspace;
struct Client;
struct Project;

// Asks about calls the user made or took on the phone, as the phone relay reports them
// into the program's own call history: calls of at least a minute that ended within the
// hour and were not counted another way.
class PhoneWatcher : public QObject
{
    Q_OBJECT
public:
    using Call = CallHistory::Call;

    struct Hooks
    {
        std::function<bool()> askAboutPhoneCalls;
        // Seconds of sessions (of every project) inside the span; overlapping sessions count each.
        std::function<double(const QDateTime &start, const QDateTime &end)> sessionSecondsWithin;
        std::function<bool(const QUuid &)> projectExists;
        std::function<std::optional<QUuid>(const std::optional<QString> &name)> guessProject;
    };

    static constexpr int checkMilliseconds = 10000;
    static constexpr int keptIds = 500;
    static constexpr double shortestCallSeconds = 60;
    static constexpr double latestEndSeconds = 3600;
    static constexpr double coveredShare = 0.8;
    static constexpr int wakeDelaysSeconds[4] = {5, 20, 60, 180};

    struct Sources
    {
        PhoneRelay *relay = nullptr;
        // When the user was last at this computer: a call taken on the phone ends there.
        const IdleTime *idle = nullptr;
        QString historyPath = CallHistory::standardPath();
    };

    PhoneWatcher(Asks *asks, Settings *settings, const Contacts *contacts, const Workspace *workspace,
                 const Clock *clock, Hooks hooks, const Sources &sources, QObject *parent = nullptr);

    void check();
    // Passes at about 5, 25, 85 and 265 seconds after the computer woke or was unlocked.
    void recheckAfterWake();
    bool isCovered(const QDateTime &start, const QDateTime &end) const;
    std::optional<QString> contactName(const QString &number) const;

    static QString phoneKey(const QString &number);
    // The project to suggest for a caller: the client whose contact person or name is
    // the caller, its most recently worked active project, else its first active one.
    static std::optional<QUuid> guessProject(const std::optional<QString> &name, const QList<Client> &clients,
                                             const QList<Project> &activeProjects, const QList<QUuid> &recentProjects);
    // Allows asking from two hours before the first switch-on.
    static void turnOn(Settings &settings, const Clock &clock);
    // The ids to keep across a restart: those of the newest calls first.
    static QStringList idsToKeep(const QSet<QString> &ids, const QHash<QString, QDateTime> &starts);

    const QSet<QString> &asked() const { return m_asked; }
    const CallHistory &history() const { return m_history; }

private:
    Asks *m_asks;
    Settings *m_settings;
    const Contacts *m_contacts;
    const Clock *m_clock;
    Hooks m_hooks;
    const IdleTime *m_idle;
    CallHistory m_history;
    WholeSecondTimer m_timer;
    QSet<QString> m_asked;
    QHash<QString, QDateTime> m_callStarts;
    std::optional<quint64> m_lastChange;
};

} // namespace wl
