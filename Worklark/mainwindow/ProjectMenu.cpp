/*
 * Fills a context menu for one project, section by section, in the constructor. The copied project
 * decides which items are enabled or checked, while the actions write to the store by project id,
 * or go through the team sync or the tracker where those are present. Actions that need a name
 * hand a request to the naming callback, and the store is written only when that request delivers
 * the name.
 */
#include "ProjectMenu.h"

#include "accounts/Account.h"
#include "syncing/TeamSync.h"

#include "datastore/Store.h"
#include "look/Palette.h"
#include "tracking/Tracker.h"

#include <QActionGroup>
#include <QPixmap>

#include <algorithm>
#include <iterator>

namespace wl {

// The order of the add calls is the order of the items. The delete item and its separator appear
// only when a delete callback is given.
ProjectMenu::ProjectMenu(const MainWindowServices &services, const Project &project, Naming naming,
                         std::function<void()> onDelete, QWidget *parent)
    : QMenu(parent)
    , m_services(services)
    , m_project(project)
    , m_naming(std::move(naming))
{
    addRename();
    addMoveToGroup();
    addColour();
    addArchive();
    addSharing();
    if (onDelete) {
        addSeparator();
        QAction *remove = addAction(tr("Delete project…"), this, std::move(onDelete));
        remove->setObjectName(QStringLiteral("deleteProject"));
    }
}

void ProjectMenu::addRename()
{
    // The inner callback captures the store and the id but not the menu, so a name may be
    // delivered after the menu has been destroyed. Without a naming callback the item does
    // nothing.
    addAction(tr("Rename…"), this, [store = m_services.store, project = m_project, naming = m_naming] {
        if (naming) {
            const QUuid id = project.id;
            naming(NameRequest::make(tr("Rename project"), project.name,
                                     [store, id](const QString &name) { store->renameProject(id, name); }));
        }
    });
}

void ProjectMenu::addMoveToGroup()
{
    Store *store = m_services.store;
    const QUuid id = m_project.id;
    QMenu *move = addMenu(tr("Move to group"));
    QAction *none = move->addAction(tr("No group"), this, [store, id] { store->ungroupProject(id); });
    none->setEnabled(m_project.groupID.has_value());
    const QList<ProjectGroup> groups = store->db().groups;
    if (!groups.isEmpty()) {
        move->addSeparator();
    }
    for (const ProjectGroup &group : groups) {
        const QUuid groupID = group.id;
        QAction *into = move->addAction(menuText(group.name), this, [store, id, groupID] {
            // Changes only the group of the stored record; the menu's copy of the project is not
            // written back, so it cannot overwrite other fields.
            store->updateProject(id, [&](Project &project) { project.groupID = groupID; });
        });
        // An empty optional differs from every id, so a project without a group can be moved to
        // any of them, while a grouped project finds its own group disabled.
        into->setEnabled(m_project.groupID != groupID);
    }
    move->addSeparator();
    move->addAction(tr("New group…"), this, [store, id, naming = m_naming] {
        if (naming) {
            naming(NameRequest::make(tr("New group"), QString(), [store, id](const QString &name) {
                // The group has to be added first, because the project is then pointed at the id
                // that addGroup() returns.
                const ProjectGroup group = store->addGroup(name);
                store->updateProject(id, [&](Project &project) { project.groupID = group.id; });
            }));
        }
    });
}

void ProjectMenu::addColour()
{
    Store *store = m_services.store;
    const QUuid id = m_project.id;
    QMenu *colours = addMenu(tr("Colour"));
    auto *choices = new QActionGroup(colours);
    choices->setExclusive(true);
    // Starts at 1, so colour 0 is not offered, and a project that has it shows no item checked. A
    // projectColourCount of 5 would give the items 1 to 4.
    for (int index = 1; index < projectColourCount; ++index) {
        QAction *choice = colours->addAction(colourName(index), this, [store, id, index] {
            store->setProjectColor(id, index);
        });
        choice->setCheckable(true);
        choice->setChecked(m_project.color == index);
        choice->setActionGroup(choices);
        QPixmap swatch(12, 12);
        swatch.fill(projectColour(index));
        choice->setIcon(QIcon(swatch));
    }
}

void ProjectMenu::addArchive()
{
    if (m_project.archived) {
        addAction(tr("Unarchive"), this, [services = m_services, id = m_project.id] {
            services.store->unarchive(id);
            services.alignmentHaptic();
        });
    } else {
        addAction(tr("Archive"), this, &ProjectMenu::archiveProject);
    }
}

// Stops the tracker first if it is running on this project, so that no session goes on for an
// archived one. When nothing is running, the active id is an empty optional and does not match.
void ProjectMenu::archiveProject()
{
    if (m_services.tracker && m_services.tracker->activeProjectID() == m_project.id) {
        m_services.tracker->stop(Tracker::StopMode::silent);
    }
    m_services.store->archive(m_project.id);
    m_services.alignmentHaptic();
}

void ProjectMenu::addSharing()
{
    QList<AccountTeam> teams;
    if (m_services.account && m_services.account->info()) {
        teams = m_services.account->info()->teams;
    }
    // A project shared by a team the user does not lead gets one disabled line naming that team,
    // and no way to change the sharing. If the user leads the team, or it is not in the account's
    // list, the code goes on to the submenu.
    if (m_project.teamID) {
        for (const AccountTeam &team : teams) {
            if (team.id == *m_project.teamID) {
                if (!leadsTeam(team)) {
                    QAction *sharedBy = addAction(menuText(tr("Shared by %1").arg(team.name)));
                    sharedBy->setEnabled(false);
                    return;
                }
                break;
            }
        }
    }
    QList<AccountTeam> led;
    std::copy_if(teams.cbegin(), teams.cend(), std::back_inserter(led), leadsTeam);
    // Only teams the user leads can be chosen, so someone who leads none, or has no account
    // information, gets no submenu.
    if (led.isEmpty()) {
        return;
    }
    Store *store = m_services.store;
    TeamSync *sync = m_services.teamSync;
    const QUuid id = m_project.id;
    QMenu *share = addMenu(tr("Share with team"));
    QAction *unshared = share->addAction(tr("Not shared"), this, [store, sync, id] {
        // With a team sync the change goes through it; without one the team is cleared directly in
        // the store, so a project can still be unshared.
        if (sync) {
            sync->share(id, std::nullopt);
        } else {
            store->setProjectTeam(id, std::nullopt);
        }
    });
    unshared->setEnabled(m_project.teamID.has_value());
    share->addSeparator();
    for (const AccountTeam &team : led) {
        const QString teamID = team.id;
        QAction *with = share->addAction(menuText(team.name), this, [sync, id, teamID] {
            if (sync) {
                sync->share(id, teamID);
            }
        });
        // The team that already has the project is disabled, and the others stay enabled so the
        // project can be moved between teams.
        with->setEnabled(m_project.teamID != teamID);
    }
}

} // namespace wl

#include "moc_ProjectMenu.cpp"
