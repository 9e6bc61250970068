/*
 * Answers the scripting actions from the running program's store and tracker. Each action fetches
 * them through m_parts when it runs and checks the ones it uses for null, so without them it gives
 * a fixed text or an empty list. Starting and stopping go through the tracker, while projects,
 * hours and money come from the store.
 */
#include "ShortcutActions.h"

#include "WidgetFeed.h"
#include "datastore/Store.h"
#include "menubar/MenuView.h"
#include "platform/Clock.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"

#include <QCoreApplication>
#include <QSet>

namespace wl {

namespace {

constexpr qsizetype kRecentProjects = 20;

} // namespace

// The clock is not owned and must outlive this object. The parts function must be set, as calling
// an empty std::function throws std::bad_function_call.
ShortcutActions::ShortcutActions(PartsSource parts, Clock *clock)
    : m_parts(std::move(parts))
    , m_clock(clock)
{
}

QList<ProjectEntity> ShortcutActions::entities(const QList<QUuid> &ids) const
{
    const Parts parts = m_parts();
    QList<ProjectEntity> found;
    if (!parts.store) {
        return found;
    }
    for (const QUuid &id : ids) {
        if (const std::optional<Project> project = parts.store->project(id)) {
            found.append({project->id, project->name});
        }
    }
    return found;
}

QList<ProjectEntity> ShortcutActions::suggestedEntities() const
{
    const Parts parts = m_parts();
    QList<ProjectEntity> suggested;
    if (!parts.store) {
        return suggested;
    }
    // Keeps a recent project from appearing again among the active ones: recent A, B and active B,
    // C, A give A, B, C.
    QSet<QUuid> taken;
    const QList<Project> recent = parts.store->recentProjects(kRecentProjects);
    for (const Project &project : recent) {
        suggested.append({project.id, project.name});
        taken.insert(project.id);
    }
    for (const Project &project : parts.store->activeProjects()) {
        if (!taken.contains(project.id)) {
            suggested.append({project.id, project.name});
            taken.insert(project.id);
        }
    }
    return suggested;
}

QString ShortcutActions::startCounting(const ProjectEntity &project) const
{
    const Parts parts = m_parts();
    if (!parts.store || !parts.tracker || !parts.store->project(project.id)) {
        return QCoreApplication::translate("ShortcutActions", "That project isn't in Worklark anymore.");
    }
    parts.tracker->start(project.id);
    // The answer rests on what the tracker counts now, not on the call to start having been made.
    if (!isCounting(project.id)) {
        // The tracker refuses archived projects; saying "Counting" then would be untrue.
        return QCoreApplication::translate("ShortcutActions", "Worklark couldn't start counting on %1.").arg(project.name);
    }
    return QCoreApplication::translate("ShortcutActions", "Counting on %1.").arg(project.name);
}

bool ShortcutActions::isCounting(const QUuid &projectID) const
{
    const Parts parts = m_parts();
    return parts.tracker && parts.tracker->activeProjectID() == projectID;
}

QString ShortcutActions::stopCounting() const
{
    const Parts parts = m_parts();
    const QString notCounting = QCoreApplication::translate("ShortcutActions", "Worklark wasn't counting.");
    if (!parts.store || !parts.tracker) {
        return notCounting;
    }
    const std::optional<QUuid> active = parts.tracker->activeProjectID();
    // Looked up before the stop, because the answer needs the name of the project that was active
    // until then.
    const std::optional<Project> project = active ? parts.store->project(*active) : std::nullopt;
    if (!project) {
        return notCounting;
    }
    parts.tracker->stop(Tracker::StopMode::user);
    return QCoreApplication::translate("ShortcutActions", "Stopped counting on %1.").arg(project->name);
}

ShortcutActions::Answer ShortcutActions::todaysHours() const
{
    const Parts parts = m_parts();
    if (!parts.store) {
        // The value stays empty so that a script gets no figure, while the dialog text says why.
        return {QString(), QCoreApplication::translate("ShortcutActions", "Worklark isn't running.")};
    }
    const QHash<QUuid, double> seconds = parts.store->secondsByProject(localDay(m_clock->now()));
    double total = 0;
    for (const double value : seconds) {
        total += value;
    }
    // Giving arg both texts at once fills the places in one pass, so a percent sign in the first
    // text can't be taken for the place of the second.
    const QString text = QCoreApplication::translate("ShortcutActions", "%1 today, worth %2.")
                             .arg(formatShortDuration(total), parts.store->money(parts.store->totalAmount(seconds)));
    return {text, text};
}

QList<QPair<QString, double>> ShortcutActions::todaysProjects() const
{
    const Parts parts = m_parts();
    QList<QPair<QString, double>> listed;
    if (!parts.store) {
        return listed;
    }
    const QHash<QUuid, double> seconds = parts.store->secondsByProject(localDay(m_clock->now()));
    // The wl:: is needed, as this member hides the free function of the same name. A project
    // without an entry in seconds is listed with 0.
    for (const Project &project : wl::todaysProjects(parts.store->db().projects, seconds)) {
        listed.append({project.name, seconds.value(project.id)});
    }
    return listed;
}

} // namespace wl
