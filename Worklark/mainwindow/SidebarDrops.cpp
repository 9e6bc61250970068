/*
 * Turns the texts of a drop into project identifiers and files those projects under the target
 * they were dropped on. acceptDrop parses and checks first, then moveProjects writes each project
 * through the store, shares it when the target is a team and stops the tracker when a running
 * project goes to the archive. All checks come before the first write.
 */
#include "SidebarDrops.h"

#include "accounts/Account.h"
#include "syncing/TeamSync.h"

#include "datastore/Store.h"
#include "tracking/Tracker.h"

namespace wl {

namespace {

QList<QUuid> projectIdentifiers(const QStringList &texts)
{
    QList<QUuid> ids;
    for (const QString &text : texts) {
        // fromString gives a null id for text that is no UUID, so stray lines drop out and the
        // valid ones still count.
        const QUuid id = QUuid::fromString(text.trimmed());
        if (!id.isNull()) {
            ids.append(id);
        }
    }
    return ids;
}

void fileUnder(Project &project, const DropTarget &target)
{
    switch (target.kind) {
    case DropTarget::Kind::group:
        project.groupID = target.id;
        project.archived = false;
        break;
    // A client drop leaves the archived flag alone, while group, team and loose drops bring a
    // project back from the archive.
    case DropTarget::Kind::client:
        project.clientID = target.id;
        project.followsClientRate = true;
        break;
    case DropTarget::Kind::team:
        project.archived = false;
        break;
    case DropTarget::Kind::loose:
        project.groupID.reset();
        project.archived = false;
        break;
    // Only the flag changes; the project keeps its group and client.
    case DropTarget::Kind::archive:
        project.archived = true;
        break;
    }
}

} // namespace

SidebarDrops::SidebarDrops(const MainWindowServices &services)
    : m_services(services)
{
}

bool SidebarDrops::mayShareWith(const QString &teamID) const
{
    if (!m_services.account || !m_services.account->info()) {
        return false;
    }
    const AccountTeam *team = m_services.account->info()->team(teamID);
    return team && leadsTeam(*team);
}

bool SidebarDrops::acceptDrop(const QStringList &texts, const DropTarget &target) const
{
    const QList<QUuid> ids = projectIdentifiers(texts);
    if (ids.isEmpty()) {
        return false;
    }
    if (target.kind == DropTarget::Kind::team && !mayShareWith(target.team)) {
        return false;
    }
    moveProjects(ids, target);
    m_services.alignmentHaptic();
    return true;
}

// Relies on acceptDrop for the team check and makes none itself.
void SidebarDrops::moveProjects(const QList<QUuid> &projectIDs, const DropTarget &target) const
{
    for (const QUuid &id : projectIDs) {
        m_services.store->updateProject(id, [&](Project &project) { fileUnder(project, target); });
        if (target.kind == DropTarget::Kind::team && m_services.teamSync) {
            m_services.teamSync->share(id, target.team);
        }
        if (target.kind == DropTarget::Kind::archive && m_services.tracker
            && m_services.tracker->activeProjectID() == id) {
            m_services.tracker->stop(Tracker::StopMode::silent);
        }
    }
}

} // namespace wl
