/*
 * Looks up, adds, changes and deletes projects, groups and clients, and decides whether a project
 * is paid by its own terms or its client's. Lookups hand out copies, and changes to the database
 * are made inside functions passed to update(). The small setters go through updateProject and
 * updateClient, which try the change on a copy and store it only if its numbers can be saved.
 * Deleting a client or group first clears the projects' references to it, while deleting a project
 * takes its rules and sessions along.
 */
#include "Store.h"

#include "ProjectColour.h"
#include "ProjectPeople.h"

#include "platform/Log.h"

#include <QHash>

#include <algorithm>

namespace wl {

namespace {

// Returns a copy, so the caller can keep it while the list changes.
template<typename Record>
std::optional<Record> firstWithID(const QList<Record> &records, const QUuid &id)
{
    const auto found = std::find_if(records.cbegin(), records.cend(), [&id](const Record &record) {
        return record.id == id;
    });
    if (found == records.cend()) {
        return std::nullopt;
    }
    return *found;
}

// A number that JSON cannot hold must never reach the data file.
bool hasOnlyStorableNumbers(const Project &project)
{
    // A floating-point field added to Project has to be listed here as well, or updateProject
    // would store infinity or NaN in it.
    for (const double value : {project.rate, project.dayRate, project.hoursPerDay, project.budgetDays,
                               project.budgetTotal}) {
        if (!Store::isStorable(value)) {
            return false;
        }
    }
    return std::all_of(project.phases.cbegin(), project.phases.cend(), [](const ProjectPhase &phase) {
        return Store::isStorable(phase.plannedDays);
    });
}

bool hasOnlyStorableNumbers(const Client &client)
{
    QList<double> values {client.rate, client.dayRate, client.hoursPerDay};
    // The framing is optional, and its numbers are checked only when it is there.
    if (client.logoFraming) {
        values << client.logoFraming->zoom << client.logoFraming->x << client.logoFraming->y;
    }
    return std::all_of(values.cbegin(), values.cend(), &Store::isStorable);
}

// Gives a position rather than a copy, so the record can be replaced in place, and -1 when there
// is none. The position holds only until records are added, removed or moved.
template<typename Record>
qsizetype positionOf(const QList<Record> &records, const QUuid &id)
{
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (records.at(i).id == id) {
            return i;
        }
    }
    return -1;
}

} // namespace

std::optional<Project> Store::project(const QUuid &id) const
{
    return firstWithID(m_db.projects, id);
}

std::optional<ProjectGroup> Store::group(const QUuid &id) const
{
    return firstWithID(m_db.groups, id);
}

std::optional<Client> Store::client(const QUuid &id) const
{
    return firstWithID(m_db.clients, id);
}

QList<Project> Store::activeProjects() const
{
    QList<Project> active;
    for (const Project &project : m_db.projects) {
        if (!project.archived) {
            active.append(project);
        }
    }
    return active;
}

// Finds the latest end per project in one pass over the sessions, sorts the projects by it and
// takes active ones until the limit is reached. A project without sessions does not appear.
QList<Project> Store::recentProjects(qsizetype limit) const
{
    // Each project's latest session end; on equal ends the session stored first wins,
    // as it would in a stable sort by end.
    struct Latest
    {
        QDateTime end;
        qsizetype position;
    };
    QHash<QUuid, Latest> latest;
    for (qsizetype position = 0; position < m_db.sessions.size(); ++position) {
        const Session &session = m_db.sessions.at(position);
        const auto found = latest.find(session.projectID);
        if (found == latest.end()) {
            latest.insert(session.projectID, Latest{session.end, position});
        } else if (session.end > found->end) {
            *found = Latest{session.end, position};
        }
    }
    QList<QUuid> order = latest.keys();
    std::sort(order.begin(), order.end(), [&latest](const QUuid &a, const QUuid &b) {
        const Latest &x = latest[a];
        const Latest &y = latest[b];
        // No two projects share a position, so equal ends still give a definite order that does
        // not depend on the order of the hash's keys.
        return x.end != y.end ? x.end > y.end : x.position < y.position;
    });
    QList<Project> recent;
    for (const QUuid &projectID : std::as_const(order)) {
        if (recent.size() >= limit) {
            break;
        }
        // Archived projects, and identifiers in sessions that match no project, are passed over
        // without using up the limit.
        const auto active = std::find_if(m_db.projects.cbegin(), m_db.projects.cend(), [&projectID](const Project &p) {
            return p.id == projectID && !p.archived;
        });
        if (active != m_db.projects.cend()) {
            recent.append(*active);
        }
    }
    return recent;
}

// Without a group identifier this gives the active projects that are in no group, because two
// empty optionals compare equal.
QList<Project> Store::projectsInGroup(const std::optional<QUuid> &groupID) const
{
    QList<Project> members;
    for (const Project &project : m_db.projects) {
        if (!project.archived && project.groupID == groupID) {
            members.append(project);
        }
    }
    return members;
}

// The client whose terms replace the project's own. There is none when pay is fixed, when the
// project does not follow its client or has none, or when the client is not found or has no rate.
std::optional<Client> Store::rateClient(const Project &project) const
{
    if (project.pay == PayKind::Fixed || !project.followsClientRate || !project.clientID) {
        return std::nullopt;
    }
    std::optional<Client> owner = client(*project.clientID);
    if (!owner || !owner->hasRate) {
        return std::nullopt;
    }
    return owner;
}

// The terms are replaced in a copy meant for calculating. The stored project keeps its own, which
// count again once it stops following the client, so do not write the result back.
Project Store::projectWithClientTerms(const Project &project) const
{
    Project withTerms = project;
    if (const std::optional<Client> owner = rateClient(project)) {
        withTerms.pay = owner->pay;
        withTerms.rate = owner->rate;
        withTerms.dayRate = owner->dayRate;
        withTerms.hoursPerDay = owner->hoursPerDay;
    }
    return withTerms;
}

Project Store::addProject(const std::optional<QUuid> &groupID)
{
    Project project;
    project.id = QUuid::createUuid();
    project.name = tr("New project");
    project.color = nextProjectColor();
    project.groupID = groupID;
    if (groupID) {
        // A new project of a group starts with the terms of the group's last active project.
        const QList<Project> members = projectsInGroup(groupID);
        // Stored order decides which member is last, not when it was worked on. A group without
        // active projects leaves the new project with its default terms.
        if (!members.isEmpty()) {
            const Project &last = members.last();
            project.rate = last.rate;
            project.pay = last.pay;
            project.dayRate = last.dayRate;
            project.hoursPerDay = last.hoursPerDay;
        }
    }
    update([&project](Database &db) {
        db.projects.append(project);
    });
    return project;
}

ProjectGroup Store::addGroup(const QString &name)
{
    ProjectGroup group;
    group.id = QUuid::createUuid();
    group.name = name;
    update([&group](Database &db) {
        db.groups.append(group);
    });
    return group;
}

Client Store::addClient(const QString &name)
{
    Client client;
    client.id = QUuid::createUuid();
    client.name = name;
    // Goes round the colours by the number of clients before this one. If there were 8 colours,
    // the ninth client would get 8 % 8 = 0, the first colour again. Since the count falls when a
    // client is deleted, a new client can share a colour with an existing one.
    client.color = m_db.clients.size() % projectColourCount;
    update([&client](Database &db) {
        db.clients.append(client);
    });
    return client;
}

// Rules and sessions refer to the project by identifier and would point to nothing once it is
// gone, so its tracked time is removed with it.
void Store::deleteProject(const QUuid &id)
{
    update([&id](Database &db) {
        db.projects.removeIf([&id](const Project &project) {
            return project.id == id;
        });
    });
    update([&id](Database &db) {
        db.rules.removeIf([&id](const AppRule &rule) {
            return rule.projectID == id;
        });
    });
    update([&id](Database &db) {
        db.sessions.removeIf([&id](const Session &session) {
            return session.projectID == id;
        });
    });
}

// References are cleared before the client is removed, so at no step does a project name a client
// that this call has deleted. The projects stay and are paid by their own terms from then on.
void Store::deleteClient(const QUuid &id)
{
    // The count and the positions hold for the whole loop, because it changes a field and neither
    // adds nor removes projects.
    const qsizetype count = m_db.projects.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (m_db.projects.at(i).clientID == id) {
            update([i](Database &db) {
                db.projects[i].clientID.reset();
            });
        }
    }
    update([&id](Database &db) {
        db.clients.removeIf([&id](const Client &client) {
            return client.id == id;
        });
    });
}

// Works in the same order as deleteClient: the group's projects, archived ones included, are kept
// without a group before the group itself goes.
void Store::deleteGroup(const QUuid &id)
{
    const qsizetype count = m_db.projects.size();
    for (qsizetype i = 0; i < count; ++i) {
        if (m_db.projects.at(i).groupID == id) {
            update([i](Database &db) {
                db.projects[i].groupID.reset();
            });
        }
    }
    update([&id](Database &db) {
        db.groups.removeIf([&id](const ProjectGroup &group) {
            return group.id == id;
        });
    });
}

// The change runs on a copy, so a refused one leaves the stored project as it was. For an unknown
// identifier the change is not called at all.
void Store::updateProject(const QUuid &id, const std::function<void(Project &)> &change)
{
    const qsizetype position = positionOf(m_db.projects, id);
    if (position < 0) {
        return;
    }
    Project changed = m_db.projects.at(position);
    change(changed);
    if (!hasOnlyStorableNumbers(changed)) {
        logLine(QStringLiteral("Project change refused: a number that cannot be saved (infinity or NaN)"));
        return;
    }
    // The position was found before the change ran, so a change must touch only the project it is
    // given and not add or remove projects.
    update([position, &changed](Database &db) {
        db.projects[position] = std::move(changed);
    });
}

void Store::renameProject(const QUuid &id, const QString &name)
{
    updateProject(id, [&name](Project &project) {
        project.name = name;
    });
}

void Store::setProjectColor(const QUuid &id, qint64 color)
{
    updateProject(id, [color](Project &project) {
        project.color = color;
    });
}

void Store::setArchived(const QUuid &id, bool archived)
{
    updateProject(id, [archived](Project &project) {
        project.archived = archived;
    });
}

void Store::ungroupProject(const QUuid &id)
{
    updateProject(id, [](Project &project) {
        project.groupID.reset();
    });
}

void Store::detachClient(const QUuid &id)
{
    updateProject(id, [](Project &project) {
        project.clientID.reset();
    });
}

void Store::setProjectTeam(const QUuid &id, const std::optional<QString> &teamID)
{
    updateProject(id, [&teamID](Project &project) {
        project.teamID = teamID;
    });
}

void Store::setProjectPerson(const QUuid &id, const QString &person, bool add)
{
    updateProject(id, [&person, add](Project &project) {
        project.people = withPerson(project, person, add);
    });
}

// Works like updateProject, but without a check of numbers. An unknown group is ignored.
void Store::updateGroup(const QUuid &id, const std::function<void(ProjectGroup &)> &change)
{
    const qsizetype position = positionOf(m_db.groups, id);
    if (position < 0) {
        return;
    }
    ProjectGroup changed = m_db.groups.at(position);
    change(changed);
    // Projects refer to their group by identifier; a change never moves it.
    changed.id = id;
    update([position, &changed](Database &db) {
        db.groups[position] = std::move(changed);
    });
}

void Store::updateClient(const QUuid &id, const std::function<void(Client &)> &change)
{
    const qsizetype position = positionOf(m_db.clients, id);
    if (position < 0) {
        return;
    }
    Client changed = m_db.clients.at(position);
    change(changed);
    // Projects name their client by identifier, so it is put back whatever the change did to it.
    changed.id = id;
    // The whole client is refused if one number fails, so the other edits made by the same change
    // are not stored either.
    if (!hasOnlyStorableNumbers(changed)) {
        logLine(QStringLiteral("Client change refused: a number that cannot be saved (infinity or NaN)"));
        return;
    }
    update([position, &changed](Database &db) {
        db.clients[position] = std::move(changed);
    });
}

void Store::setClientTeam(const QUuid &id, const std::optional<QString> &teamID)
{
    updateClient(id, [&teamID](Client &client) {
        client.teamID = teamID;
    });
}

} // namespace wl
