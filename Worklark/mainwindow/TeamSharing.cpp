/*
 * Marks a project and its client in the store as belonging to a team, then calls the virtual
 * syncNow, even for a project the store does not know.
 */
#include "TeamSharing.h"

#include "datastore/Store.h"

namespace wl {

TeamSharing::TeamSharing(Store *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

void TeamSharing::share(const QUuid &projectID, const QString &teamID)
{
    if (const std::optional<Project> project = m_store->project(projectID)) {
        m_store->setProjectTeam(projectID, teamID);
        if (project->clientID) {
            m_store->setClientTeam(*project->clientID, teamID);
        }
    }
    syncNow();
}

void TeamSharing::syncNow()
{
}

} // namespace wl
