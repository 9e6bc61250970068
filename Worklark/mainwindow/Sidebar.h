#pragma once

#include "accounts/Account.h"
#include "Destination.h"
#include "DropTarget.h"
#include "MainWindowServices.h"
#include "NameRequest.h"
#include "SidebarDrops.h"

#include "datastore/Client.h"
#include "datastore/Project.h"
#include "datastore/ProjectGroup.h"

#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace wl {

class RefreshWhenSeen;
class SidebarRow;

// The main window's left column: one list that leads to every page, with the
// account's teams, the loose projects, the groups, the clients and the archive,
// and the footer's new-project, new-group and settings buttons.
class Sidebar : public QWidget
{
    Q_OBJECT
public:
    using Naming = std::function<void(const NameRequest &)>;
    using Create = std::function<void(const std::optional<QUuid> &groupID)>;

    Sidebar(const MainWindowServices &services, Naming naming, Create onCreate, QWidget *parent = nullptr);

    // Builds the rows again from the data; changes arrive here on the next turn of the event loop.
    void rebuild();
    QList<SidebarRow *> rows() const { return m_rows; }

    // View state; it lives as long as this sidebar.
    const QSet<QUuid> &collapsed() const { return m_collapsed; }
    const QSet<QUuid> &openClients() const { return m_openClients; }
    const QSet<QString> &closedTeams() const { return m_closedTeams; }
    bool showArchive() const { return m_showArchive; }
    const std::optional<DropTarget> &dropTarget() const { return m_dropTarget; }
    const std::optional<AccountTeam> &leaving() const { return m_leaving; }

    void toggleGroup(const QUuid &id);
    void toggleTeam(const QString &id);
    void toggleClient(const QUuid &id);
    void setShowArchive(bool show);

    // What the rows do.
    void select(const Destination &destination);
    std::optional<Destination> selection() const;
    void hover(bool isTargeted, const DropTarget &target);
    bool drop(const QStringList &texts, const DropTarget &target);
    void newProjectForClient(const QUuid &clientID);
    void newGroup(const QString &name);
    void renameGroup(const QUuid &groupID, const QString &name);
    void askToLeave(const AccountTeam &team);
    void leaveTeam(const AccountTeam &team);

    QPixmap dragPreview(const QUuid &projectID) const;
    // A drag of one of the rows is held; the rows stay as they are until it ends.
    void setDragging(bool dragging);
    QHash<QUuid, double> weekTotals() const { return m_weekTotals; }

    QAbstractButton *newProjectButton() const { return m_newProject; }
    QAbstractButton *newGroupButton() const { return m_newGroup; }
    QAbstractButton *settingsButton() const { return m_settings; }
    QMessageBox *leaveConfirmation() const { return m_leaveConfirmation; }

private:
    // A rebuild whatever changed, or a look at what changed (the rows' week times only,
    // unless what the rows show changed).
    void scheduleRebuild();
    void scheduleRefresh();
    void refresh();
    size_t structure() const;
    bool dragging() const;
    QHash<QUuid, double> currentWeekTotals() const;
    void updateWeekTimes();
    void buildFooter(QVBoxLayout *outer);
    void clearRows();
    SidebarRow *addRow(SidebarRow *row);
    void addPageRow(const QString &title, const QString &symbol, Destination::Kind kind);
    SidebarRow *addSectionHeader(const QString &title, Destination::Kind kind, const QString &help);
    void addTeamsSection(const AccountInfo &info);
    void addTeamEntry(const AccountTeam &team);
    void addProjectsSection(const QList<Project> &looseProjects);
    void addGroupEntry(const ProjectGroup &group);
    void addClientEntry(const Client &client);
    void addArchivedSection();
    SidebarRow *addProjectRow(const Project &project, int indent);
    void fillGroupMenu(QMenu *menu, const ProjectGroup &group);
    void fillTeamMenu(QMenu *menu, const AccountTeam &team);
    void fillClientMenu(QMenu *menu, const Client &client);
    void refreshHighlights();

    MainWindowServices m_services;
    Naming m_naming;
    Create m_onCreate;
    SidebarDrops m_drops;

    QSet<QUuid> m_collapsed;
    QSet<QUuid> m_openClients;
    bool m_showArchive = false;
    std::optional<DropTarget> m_dropTarget;
    QSet<QString> m_closedTeams;
    std::optional<AccountTeam> m_leaving;

    QHash<QUuid, double> m_weekTotals;
    QScrollArea *m_scroll = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
    QList<SidebarRow *> m_rows;
    bool m_rebuildScheduled = false;
    // While the window is minimised or closed, a scheduled refresh waits for its return.
    RefreshWhenSeen *m_sight = nullptr;
    bool m_rebuildWanted = false;
    bool m_dragging = false;
    bool m_refreshAfterDrag = false;
    size_t m_builtStructure = 0;
    QAbstractButton *m_newProject = nullptr;
    QAbstractButton *m_newGroup = nullptr;
    QAbstractButton *m_settings = nullptr;
    QPointer<QMessageBox> m_leaveConfirmation;
};

} // namespace wl
