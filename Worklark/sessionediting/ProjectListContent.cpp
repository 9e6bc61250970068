/*
 * Turns the database, the recent projects, the search text and the filter into one plain value
 * that says what the picker shows. projectListContent() trims the query, keeps the unarchived
 * projects that projectMatches() accepts, puts the recent ones in a section of their own and
 * groups the rest by client through clientRuns(). It then works out the empty text, the scroll
 * height and the menu entries. Searching compares folded text, while sorting uses a collator for
 * the current locale. No state is kept between calls, so ProjectList can compare a result with the
 * one before.
 */
#include "ProjectListContent.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>

#include <algorithm>

namespace wl {

namespace {

// The category covers the no-break space as well as the plain one. A tab is a control character in
// Unicode, so it is tested separately.
bool isQuerySpace(QChar character)
{
    return character == QLatin1Char('\t') || character.category() == QChar::Separator_Space;
}

bool isMark(QChar character)
{
    const QChar::Category category = character.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining
        || category == QChar::Mark_Enclosing;
}

// Lower-cased and folded in the current locale, in composed form, so that equal
// letters are equal code units whatever case or form they were typed in.
QString searchForm(const QString &text)
{
    // Lowering and folding can leave text that is no longer composed, hence the second
    // normalisation. An "E" followed by U+0301 first becomes "É" and then the single unit "é".
    const QString lowered = QLocale().toLower(text.normalized(QString::NormalizationForm_C));
    return lowered.toCaseFolded().normalized(QString::NormalizationForm_C);
}

// Gives null both for a missing id and for an id that no client has. The pointer leads into
// db.clients and holds only while that list is unchanged.
const Client *findClient(const Database &db, const std::optional<QUuid> &id)
{
    if (!id) {
        return nullptr;
    }
    const auto found = std::find_if(db.clients.cbegin(), db.clients.cend(),
                                    [&id](const Client &client) { return client.id == *id; });
    return found == db.clients.cend() ? nullptr : &*found;
}

const ProjectGroup *findGroup(const Database &db, const std::optional<QUuid> &id)
{
    if (!id) {
        return nullptr;
    }
    const auto found = std::find_if(db.groups.cbegin(), db.groups.cend(),
                                    [&id](const ProjectGroup &group) { return group.id == *id; });
    return found == db.groups.cend() ? nullptr : &*found;
}

QCollator nameCollator()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

// The sort is stable, so names that compare equal, such as "acme" and "Acme", keep their stored
// order.
template<typename Record>
void sortByName(QList<Record> &records, const QCollator &collator)
{
    std::stable_sort(records.begin(), records.end(), [&collator](const Record &a, const Record &b) {
        return collator.compare(a.name, b.name) < 0;
    });
}

// A project without a client never passes a client filter, because an empty optional equals no id;
// the same goes for groups.
bool passesFilter(const Project &project, const std::optional<ProjectListFilter> &filter)
{
    if (!filter) {
        return true;
    }
    const std::optional<QUuid> &owner =
        filter->kind == ProjectListFilter::Kind::Client ? project.clientID : project.groupID;
    return owner == filter->id;
}

// The client is null when the projects have no client id and also when their id is not in the
// database. It points into the database, so a run must not outlive it.
struct ClientRun
{
    std::optional<QUuid> clientID;
    const Client *client = nullptr;
    QList<Project> projects;
};

// Groups in one pass, then sorts. Projects of clients A, none, B, A give the runs A with two
// projects, none with one and B with one; sorting by name then yields A, B, none. The indexes in
// positions and withoutClient are valid only until that sort.
QList<ClientRun> clientRuns(const Database &db, const QList<Project> &projects, const QCollator &collator)
{
    QList<ClientRun> runs;
    QHash<QUuid, qsizetype> positions;
    std::optional<qsizetype> withoutClient;
    for (const Project &project : projects) {
        std::optional<qsizetype> position = withoutClient;
        if (project.clientID) {
            const auto found = positions.constFind(*project.clientID);
            position = found == positions.cend() ? std::nullopt : std::optional<qsizetype>(*found);
        }
        if (position) {
            runs[*position].projects.append(project);
            continue;
        }
        // The size is read before the append below, so it is the index the new run will have.
        if (project.clientID) {
            positions.insert(*project.clientID, runs.size());
        } else {
            withoutClient = runs.size();
        }
        runs.append(ClientRun{project.clientID, findClient(db, project.clientID), {project}});
    }
    for (ClientRun &run : runs) {
        sortByName(run.projects, collator);
    }
    // Projects whose client is unknown come after every named client.
    std::stable_sort(runs.begin(), runs.end(), [&collator](const ClientRun &a, const ClientRun &b) {
        // Two runs without a known client compare as equal, which keeps the ordering consistent,
        // as std::stable_sort requires, and leaves them in the order they were found.
        if (!a.client || !b.client) {
            return a.client && !b.client;
        }
        return collator.compare(a.client->name, b.client->name) < 0;
    });
    return runs;
}

// "No client" makes sense only beside other runs, so a lone run without a known client gets a
// general title. The count leaves out the Recent section, which showsRecent stands for. The
// translation context is the one that tr() uses inside ProjectList.
QString runTitle(const ClientRun &run, qsizetype runCount, bool showsRecent)
{
    if (run.client) {
        return run.client->name;
    }
    if (runCount == 1) {
        return showsRecent ? QCoreApplication::translate("wl::ProjectList", "More projects") : QCoreApplication::translate("wl::ProjectList", "Projects");
    }
    return QCoreApplication::translate("wl::ProjectList", "No client");
}

} // namespace

// The kind is hashed along with the id, as equality compares both.
size_t qHash(const ProjectListFilter &filter, size_t seed)
{
    return qHashMulti(seed, static_cast<int>(filter.kind), filter.id);
}

// For two spaces, "web site" and one space, first stops at 2 and end at 10, which leaves "web
// site" with its inner space. If there are only spaces, the two indexes meet and the result is
// empty.
QString normalisedQuery(const QString &query)
{
    qsizetype first = 0;
    qsizetype end = query.size();
    while (first < end && isQuerySpace(query.at(first))) {
        ++first;
    }
    while (end > first && isQuerySpace(query.at(end - 1))) {
        --end;
    }
    return query.mid(first, end - first);
}

bool textContains(const QString &text, const QString &query)
{
    const QString haystack = searchForm(text);
    const QString needle = searchForm(query);
    if (needle.isEmpty()) {
        return true;
    }
    // A letter followed by a combining accent is a different letter: "e" does not
    // match the start of "é" written in decomposed form.
    for (qsizetype at = haystack.indexOf(needle); at >= 0; at = haystack.indexOf(needle, at + 1)) {
        // Composing has already joined most accents to their letters, so this matters for pairs
        // that have no composed form. In "x", U+0301, "a", "x", a search for "x" rejects index 0,
        // because a mark follows, and accepts index 3 at the end of the text.
        const qsizetype after = at + needle.size();
        if (after >= haystack.size() || !isMark(haystack.at(after))) {
            return true;
        }
    }
    return false;
}

// The query is looked for as a whole in one name at a time, so "acme web" does not find the
// project "Web" of the client "Acme". The client and group are looked up only if the project's own
// name fails.
bool projectMatches(const Database &db, const Project &project, const QString &query,
                    const std::optional<ProjectListFilter> &filter)
{
    if (!passesFilter(project, filter)) {
        return false;
    }
    if (query.isEmpty() || textContains(project.name, query)) {
        return true;
    }
    if (const Client *client = findClient(db, project.clientID); client && textContains(client->name, query)) {
        return true;
    }
    const ProjectGroup *group = findGroup(db, project.groupID);
    return group && textContains(group->name, query);
}

// A filter holds only an id, so it can outlast its client or group; a general word then stands in
// for the name.
QString filterName(const Database &db, const ProjectListFilter &filter)
{
    if (filter.kind == ProjectListFilter::Kind::Client) {
        const Client *client = findClient(db, filter.id);
        return client ? client->name : QCoreApplication::translate("wl::ProjectList", "Client");
    }
    const ProjectGroup *group = findGroup(db, filter.id);
    return group ? group->name : QCoreApplication::translate("wl::ProjectList", "Group");
}

ProjectListContent projectListContent(const Database &db, const QList<Project> &recent, const QString &query,
                                      const std::optional<ProjectListFilter> &filter)
{
    const QString trimmed = normalisedQuery(query);
    const QCollator collator = nameCollator();
    ProjectListContent content;
    QSet<QUuid> activeClients;
    QSet<QUuid> activeGroups;
    for (const Project &project : db.projects) {
        if (project.archived) {
            continue;
        }
        // Clients and groups are noted before the match test, so neither the query nor the filter
        // shortens the filter menu.
        if (project.clientID) {
            activeClients.insert(*project.clientID);
        }
        if (project.groupID) {
            activeGroups.insert(*project.groupID);
        }
        if (projectMatches(db, project, trimmed, filter)) {
            content.matching.append(project);
        }
    }

    QSet<QUuid> listed;
    if (trimmed.isEmpty() && !filter && !recent.isEmpty()) {
        ProjectListSection section{QCoreApplication::translate("wl::ProjectList", "Recent"), recent.mid(0, projectListRecentLimit)};
        // Projects shown under Recent are remembered here and left out of the client sections, so
        // that they do not appear twice.
        for (const Project &project : std::as_const(section.projects)) {
            listed.insert(project.id);
        }
        content.sections.append(section);
        content.showsRecent = true;
    }
    QList<Project> remaining;
    for (const Project &project : std::as_const(content.matching)) {
        if (!listed.contains(project.id)) {
            remaining.append(project);
        }
    }
    const QList<ClientRun> runs = clientRuns(db, remaining, collator);
    for (const ClientRun &run : runs) {
        content.sections.append(ProjectListSection{runTitle(run, runs.size(), content.showsRecent), run.projects});
    }

    if (content.matching.isEmpty()) {
        content.emptyText = trimmed.isEmpty()
            ? QCoreApplication::translate("wl::ProjectList", "No open projects here")
            : QCoreApplication::translate("wl::ProjectList", "No project called “%1”").arg(trimmed);
    }
    // At least one row is counted, which leaves room for the empty text. Three sections and five
    // matches give 26 * 3 + 32 * 5 + 16 = 254; ten matches give 414, which is cut to 340. The cap
    // comes before the cast, so the value fits an int.
    const qsizetype rows = std::max<qsizetype>(1, content.matching.size());
    const qsizetype height = projectListHeaderHeight * content.sections.size() + projectListRowHeight * rows + 16;
    content.scrollHeight = static_cast<int>(std::min<qsizetype>(projectListMaxHeight, height));

    // Walking the stored clients rather than the ids means that an id without a record gets no
    // menu entry.
    for (const Client &client : db.clients) {
        if (activeClients.contains(client.id)) {
            content.menuClients.append(client);
        }
    }
    sortByName(content.menuClients, collator);
    for (const ProjectGroup &group : db.groups) {
        if (activeGroups.contains(group.id)) {
            content.menuGroups.append(group);
        }
    }
    sortByName(content.menuGroups, collator);
    return content;
}

std::optional<QUuid> returnPick(const ProjectListContent &content)
{
    if (content.matching.isEmpty()) {
        return std::nullopt;
    }
    return content.matching.first().id;
}

} // namespace wl
