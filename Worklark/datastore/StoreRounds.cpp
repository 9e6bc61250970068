/*
 * Adds feedback rounds to projects and passes a project with all stored sessions to the functions
 * that divide time by round.
 */
#include "Store.h"

namespace wl {

void Store::addFeedbackRound(const QUuid &projectID, const QDateTime &start)
{
    updateProject(projectID, [&start](Project &project) {
        // The name counts from the rounds already there: with two rounds, the new one gets number
        // 3.
        project.rounds.append(FeedbackRound{QUuid::createUuid(), feedbackRoundName(project.rounds.size() + 1), start});
    });
}

QList<RoundTime> Store::timeByRound(const Project &project) const
{
    return wl::timeByRound(project, m_db.sessions);
}

QList<DayTime> Store::roundDays(const QUuid &projectID, qsizetype count) const
{
    const std::optional<Project> found = project(projectID);
    if (!found) {
        return {};
    }
    return wl::roundDays(*found, m_db.sessions, count);
}

} // namespace wl
