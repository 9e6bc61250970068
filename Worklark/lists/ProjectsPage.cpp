/*
 * Lists the projects whose archived flag matches the page's own, with their time and money. That
 * flag is fixed at construction and decides the starting period, the titles and empty-page texts,
 * and whether a create label is given. The seconds per project come in from outside; the store
 * prices them, and subtitle() looks up client and group by identifier. Each row carries callbacks
 * that hold the store and the page, so both must outlive the rows.
 */
#include "ProjectsPage.h"

#include "datastore/Store.h"
#include "pictures/ProjectIcon.h"

namespace wl {

ProjectsPage::ProjectsPage(const PageContext &context, bool archived, QWidget *parent)
    : ListPage(context, archived ? Period::allTime : Period::thisMonth, parent)
    , m_archived(archived)
{
    setObjectName(archived ? QStringLiteral("archived") : QStringLiteral("projects"));
    setWindowTitle(archived ? tr("Archived") : tr("Projects"));
    // Virtual calls made from here reach this class's overrides, which they would not do from the
    // base constructor.
    refresh();
}

QString ProjectsPage::subtitle(const Store &store, const Project &project)
{
    QStringList parts;
    if (project.clientID) {
        if (const std::optional<Client> client = store.client(*project.clientID)) {
            parts.append(client->name);
        }
    }
    if (project.groupID) {
        if (const std::optional<ProjectGroup> group = store.group(*project.groupID)) {
            parts.append(group->name);
        }
    }
    // Joining a list sets the separator between two parts at most: a project with just the group
    // Web reads "Web".
    return parts.join(QStringLiteral(" · "));
}

QList<CollectionItem> ProjectsPage::items(const QHash<QUuid, double> &seconds)
{
    Store *store = context().services.store;
    QList<CollectionItem> items;
    for (const Project &project : store->db().projects) {
        if (project.archived != m_archived) {
            continue;
        }
        // A project without an entry counts as 0 seconds and is still listed.
        const double projectSeconds = seconds.value(project.id);
        const QUuid id = project.id;
        // The callbacks run after the loop has moved on, so they capture the identifier and the
        // project by value. The icon therefore shows the project as it was when listed.
        items.append(CollectionItem {
            id, project.name, subtitle(*store, project), projectSeconds,
            store->money(store->amount(id, projectSeconds)), [this, id] { open(Destination::project(id)); },
            [store, project](int size) { return new ProjectIcon(store, project, size); }, qHash(project)});
    }
    return items;
}

QString ProjectsPage::emptyTitle() const
{
    return m_archived ? tr("Nothing archived") : tr("No projects in progress");
}

QString ProjectsPage::emptyText() const
{
    return m_archived ? tr("Finished projects go here with their hours. Archive one from its menu, or drag it onto "
                           "Archived in the sidebar.")
                      : tr("Start one with New project at the bottom of the sidebar.");
}

QString ProjectsPage::createLabel() const
{
    return m_archived ? QString() : tr("New project");
}

void ProjectsPage::create()
{
    if (context().createProject) {
        context().createProject(std::nullopt);
    }
}

} // namespace wl

#include "moc_ProjectsPage.cpp"
