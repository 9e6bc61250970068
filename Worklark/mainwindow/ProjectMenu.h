#pragma once

#include "look/MenuText.h"

#include "MainWindowServices.h"
#include "NameRequest.h"

#include "datastore/Project.h"

#include <QMenu>

#include <functional>

namespace wl {

// The actions on one project: rename, move to a group, colour, archive, share
// and, where the holder gives a delete action, delete. Built fresh from a copy
// of the project each time it is shown.
class ProjectMenu : public QMenu
{
    Q_OBJECT
public:
    using Naming = std::function<void(const NameRequest &)>;

    ProjectMenu(const MainWindowServices &services, const Project &project, Naming naming,
                std::function<void()> onDelete = {}, QWidget *parent = nullptr);

private:
    void addRename();
    void addMoveToGroup();
    void addColour();
    void addArchive();
    void addSharing();
    void archiveProject();

    MainWindowServices m_services;
    Project m_project;
    Naming m_naming;
};


} // namespace wl
