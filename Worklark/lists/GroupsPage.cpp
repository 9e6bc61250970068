/*
 * Turns the store's groups into the items of a list page, each with its count of open projects,
 * its hours and its money. items() receives the seconds per project, sorts them by group in one
 * pass, then walks the groups in store order. Each item carries its own callbacks for opening the
 * group and making its icon.
 */
#include "GroupsPage.h"

#include "datastore/Store.h"
#include "mainwindow/MainWindow.h"
#include "look/SecondaryText.h"
#include "pictures/GroupIcon.h"

namespace wl {

GroupsPage::GroupsPage(const PageContext &context, QWidget *parent)
    : ListPage(context, Period::thisMonth, parent)
{
    setObjectName(QStringLiteral("groups"));
    setWindowTitle(tr("Groups"));
    // Called here and not left to the base constructor, because the overrides of this class can't
    // be reached while the base is being constructed.
    refresh();
}

QString GroupsPage::projectCount(qsizetype open)
{
    return open == 1 ? tr("1 project") : tr("%n projects", nullptr, int(open));
}

QList<CollectionItem> GroupsPage::items(const QHash<QUuid, double> &seconds)
{
    const Store &store = *context().services.store;
    // One walk over the projects gathers every group's figures.
    struct Figures
    {
        QHash<QUuid, double> seconds;
        qsizetype open = 0;
    };
    QHash<QUuid, Figures> byGroup;
    for (const Project &project : store.db().projects) {
        if (!project.groupID) {
            continue;
        }
        // operator[] creates the entry at a group's first project; later projects add to the same
        // one.
        Figures &figures = byGroup[*project.groupID];
        if (!project.archived) {
            ++figures.open;
        }
        // Archived projects contribute time though they aren't counted. An open project with 3600
        // seconds and an archived one with 1800 give "1 project" and a total of 5400.
        const auto entry = seconds.constFind(project.id);
        if (entry != seconds.cend()) {
            figures.seconds.insert(project.id, *entry);
        }
    }
    const QColor symbolColour = secondaryTextColour(palette());
    QList<CollectionItem> items;
    for (const ProjectGroup &group : store.db().groups) {
        // A group without projects has no entry; value() then supplies empty figures, so it is
        // still listed, with zeros.
        const Figures figures = byGroup.value(group.id);
        double total = 0;
        for (const double value : figures.seconds) {
            total += value;
        }
        const QUuid id = group.id;
        items.append(CollectionItem {id, group.name, projectCount(figures.open), total,
                                     store.money(store.totalAmount(figures.seconds)),
                                     [this, id] { open(Destination::group(id)); },
                                     [group, symbolColour](int size) {
                                         // The callback holds its own copy of the group, so it
                                         // doesn't depend on the loop's reference. The symbol
                                         // scales with the icon: size 40 gives 24.
                                         auto *icon = new GroupIcon(group, size, symbolColour);
                                         icon->setSymbolSize(0.6 * size);
                                         return icon;
                                     },
                                     qHash(group)});
    }
    return items;
}

QString GroupsPage::emptyTitle() const
{
    return tr("No groups yet");
}

QString GroupsPage::emptyText() const
{
    return tr("Groups keep related projects together, like a channel you keep making videos for. Projects for a "
              "client are already together under Clients.");
}

QString GroupsPage::createLabel() const
{
    return tr("New group");
}

void GroupsPage::create()
{
    if (context().naming) {
        context().naming(MainWindow::newGroupRequest(context().services.store, context().services.navigator));
    }
}

} // namespace wl

#include "moc_GroupsPage.cpp"
