#pragma once

#include "datastore/Database.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace wl {

// What the project list is narrowed to: one client or one group.
struct ProjectListFilter
{
    enum class Kind { Client, Group };

    Kind kind = Kind::Client;
    QUuid id;

    static ProjectListFilter client(const QUuid &id) { return {Kind::Client, id}; }
    static ProjectListFilter group(const QUuid &id) { return {Kind::Group, id}; }

    friend bool operator==(const ProjectListFilter &, const ProjectListFilter &) = default;
};

size_t qHash(const ProjectListFilter &filter, size_t seed = 0);

// One titled run of rows: "Recent", or the projects of one client.
struct ProjectListSection
{
    QString title;
    QList<Project> projects;

    friend bool operator==(const ProjectListSection &, const ProjectListSection &) = default;
};

// Everything the list shows, derived afresh from the data, the query and the filter.
struct ProjectListContent
{
    // The active projects that pass the filter and the query, in stored order.
    QList<Project> matching;
    // Empty or a "Recent" section first, then one section per client.
    QList<ProjectListSection> sections;
    bool showsRecent = false;
    // Shown in place of the rows when nothing matches; empty otherwise.
    QString emptyText;
    int scrollHeight = 0;
    // Clients and groups that at least one active project belongs to, by name.
    QList<Client> menuClients;
    QList<ProjectGroup> menuGroups;

    friend bool operator==(const ProjectListContent &, const ProjectListContent &) = default;
};

// The query without surrounding spaces and tabs (line breaks stay).
QString normalisedQuery(const QString &query);

// A substring search in the current locale that ignores letter case and the
// composed or decomposed form of characters, but not accents.
bool textContains(const QString &text, const QString &query);

// Whether the project passes the filter and the (normalised) query, which
// searches its name, its client's name and its group's name.
bool projectMatches(const Database &db, const Project &project, const QString &query,
                    const std::optional<ProjectListFilter> &filter);

// The chip's text for a filter.
QString filterName(const Database &db, const ProjectListFilter &filter);

// `recent` is the store's recent projects, newest first; the list shows at most
// four of them, and only with an empty query and no filter.
ProjectListContent projectListContent(const Database &db, const QList<Project> &recent, const QString &query,
                                      const std::optional<ProjectListFilter> &filter);

// Where Return in the search field leads: the first match in stored order.
std::optional<QUuid> returnPick(const ProjectListContent &content);

constexpr int projectListRecentLimit = 4;
constexpr int projectListMaxHeight = 340;
constexpr int projectListHeaderHeight = 26;
constexpr int projectListRowHeight = 32;

} // namespace wl
