#pragma once

#include "Asks.h"
#include "platform/WholeSecondTimer.h"

#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace wl {

class Clock;
class MicrophoneUsers;
class Scripting;
class Workspace;

// Notices calls: while a call application, or a browser on a meeting site, takes
// microphone input, it keeps one call question in the queue, and ends it a minute
// after the call was last seen.
class CallWatcher : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<bool()> askAboutCalls;
        std::function<std::optional<QUuid>()> activeProjectID;
    };

    static constexpr int tickMilliseconds = 5000;
    static constexpr double quietSeconds = 60;

    CallWatcher(Asks *asks, const Clock *clock, const Workspace *workspace, const MicrophoneUsers *microphone,
                Scripting *scripting, Hooks hooks, QObject *parent = nullptr);

    void tick();
    void endCurrent(const QDateTime &date);

    QStringList microphoneUsers() const;
    std::optional<Asks::Call> detectCall(const QStringList &users) const;

    static bool usesMicrophone(const QString &bundleID, const QStringList &users);
    // Call applications: identifier to the service's name.
    static const QHash<QString, QString> &callApps();
    // Meeting sites: host to the service's name.
    static const QHash<QString, QString> &meetingHosts();

    std::optional<QUuid> currentAsk() const { return m_current ? std::optional<QUuid>(m_current->ask) : std::nullopt; }

private:
    struct Current
    {
        Asks::Call kind;
        QUuid ask;
    };

    QStringList orderedCallApps(const QString &front) const;

    Asks *m_asks;
    const Clock *m_clock;
    const Workspace *m_workspace;
    const MicrophoneUsers *m_microphone;
    Scripting *m_scripting;
    Hooks m_hooks;
    WholeSecondTimer m_timer;
    QStringList m_callAppOrder;
    std::optional<Current> m_current;
    std::optional<QDateTime> m_quietSince;
};

} // namespace wl
