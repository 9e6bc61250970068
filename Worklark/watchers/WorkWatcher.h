#pragma once

#include "WorkContext.h"
#include "platform/WholeSecondTimer.h"

#include <QDateTime>
#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

namespace wl {

class Asks;
class Clock;
class IdleTime;
class Scripting;
class Windows;
class Workspace;

// Notices work that no project's applications cover: mail, documents and notes, in
// their applications or as web applications. A context seen for 20 seconds without a
// remembered answer becomes a question; one answered before goes to its project.
class WorkWatcher : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<bool()> askAboutWork;
        std::function<bool()> isIdle;
        std::function<std::optional<QUuid>()> activeProjectID;
        std::function<std::optional<QUuid>()> mostRecentProject;
        // True when a project counts the application itself (a rule in the work role).
        std::function<bool(const QString &bundleID)> isWorkApplication;
        std::function<bool(const QUuid &)> projectExists;
        std::function<void(const QUuid &project, const QString &bundleID, const QString &appName, const QDateTime &start,
                           const QDateTime &end)>
            addTime;
    };

    static constexpr int tickMilliseconds = 5000;
    static constexpr double askAfterSeconds = 20;
    static constexpr double shortestCountedSeconds = 60;

    WorkWatcher(Asks *asks, const Clock *clock, const Workspace *workspace, const Windows *windows, const IdleTime *idle,
                Scripting *scripting, Hooks hooks, QObject *parent = nullptr);

    void tick();
    std::optional<WorkContext> frontContext() const;
    void finish(const WorkContext &context, const QDateTime &since, const std::optional<QUuid> &ask, const QDateTime &end);

    std::optional<WorkContext> currentContext() const
    {
        return m_current ? std::optional<WorkContext>(m_current->context) : std::nullopt;
    }

private:
    struct Current
    {
        WorkContext context;
        QDateTime since;
        std::optional<QUuid> ask;
    };

    Asks *m_asks;
    const Clock *m_clock;
    const Workspace *m_workspace;
    const Windows *m_windows;
    const IdleTime *m_idle;
    Scripting *m_scripting;
    Hooks m_hooks;
    WholeSecondTimer m_timer;
    std::optional<Current> m_current;
};

} // namespace wl
