#pragma once

#include "DropTarget.h"
#include "MainWindowServices.h"

#include <QList>
#include <QStringList>
#include <QUuid>

namespace wl {

// What a drop of project rows onto a sidebar target does.
class SidebarDrops
{
public:
    explicit SidebarDrops(const MainWindowServices &services);

    // Takes the drop (true) or refuses it; a refused drop changes nothing.
    bool acceptDrop(const QStringList &texts, const DropTarget &target) const;
    void moveProjects(const QList<QUuid> &projectIDs, const DropTarget &target) const;

    // The account may share with the team now.
    bool mayShareWith(const QString &teamID) const;

private:
    MainWindowServices m_services;
};

} // namespace wl
