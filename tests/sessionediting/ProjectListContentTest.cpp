/*
 * These tests check how a database, a recent list, a query and an optional filter become sections,
 * an empty text, a scroll height and the project that Return picks. Nothing is drawn: a test fills
 * the in-memory database of ListData, calls projectListContent and compares the returned value.
 * The layout and names helpers flatten that value to strings, so that order and grouping show in
 * one comparison. The fixture swaps the default locale for British English and puts the old one
 * back afterwards. Text matching and filter equality need no database and are tested on their own.
 */
#include "sessionediting/ProjectListContent.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// A small data set built by name, so that tables can speak of "Book" and "Acme".
class ListData
{
public:
    // Append order is the stored order that some tests depend on, so the order of these calls
    // matters. The returned id is the link to hand to project(); names are not checked for
    // duplicates.
    QUuid client(const QString &name)
    {
        Client client;
        client.id = QUuid::createUuid();
        client.name = name;
        db.clients.append(client);
        return client.id;
    }

    QUuid group(const QString &name)
    {
        ProjectGroup group;
        group.id = QUuid::createUuid();
        group.name = name;
        db.groups.append(group);
        return group.id;
    }

    // The client and group ids are stored as given, without a look into the database. That lets a
    // test attach a project to a client that does not exist, as "Orphan" does below.
    QUuid project(const QString &name, const std::optional<QUuid> &client = std::nullopt,
                  const std::optional<QUuid> &group = std::nullopt, bool archived = false)
    {
        Project project;
        project.id = QUuid::createUuid();
        project.name = name;
        project.clientID = client;
        project.groupID = group;
        project.archived = archived;
        db.projects.append(project);
        return project.id;
    }

    // The result follows the order of the names, not the stored order, which is how a test sets up
    // its recent list. A name that no project has adds nothing, and a name shared by two projects
    // adds both. The entries are copies, so projects should be added before this is called.
    QList<Project> projects(const QStringList &names) const
    {
        QList<Project> found;
        for (const QString &name : names) {
            for (const Project &project : db.projects) {
                if (project.name == name) {
                    found.append(project);
                }
            }
        }
        return found;
    }

    Database db;
};

QStringList names(const QList<Project> &projects)
{
    QStringList result;
    for (const Project &project : projects) {
        result.append(project.name);
    }
    return result;
}

// "Title: A, B" per section, for compact comparisons.
QStringList layout(const ProjectListContent &content)
{
    QStringList result;
    for (const ProjectListSection &section : content.sections) {
        result.append(section.title + QStringLiteral(": ") + names(section.projects).join(QStringLiteral(", ")));
    }
    return result;
}

class ProjectListContentTest : public ::testing::Test
{
protected:
    // Members are constructed before this body runs, and a default QLocale copies the current
    // default. So previous already holds the old locale when the British one replaces it.
    ProjectListContentTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~ProjectListContentTest() override { QLocale::setDefault(previous); }

    QLocale previous;
    ListData data;
};

// The no-break space and the em space count as spaces here, while a line feed stays.
// QString::trimmed() would fail the fourth case, because it strips line feeds too. A query of
// nothing but spaces becomes empty.
TEST(ProjectListQuery, TrimsSpacesAndTabsButNotLineBreaks)
{
    const struct {
        QString query;
        QString trimmed;
    } cases[] = {
        {QStringLiteral("  brand book  "), QStringLiteral("brand book")},
        {QStringLiteral("\tbook\t"), QStringLiteral("book")},
        {QStringLiteral("\u00A0book\u2003"), QStringLiteral("book")},
        {QStringLiteral("\nbook\n"), QStringLiteral("\nbook\n")},
        {QStringLiteral("   "), QString()},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(normalisedQuery(entry.query), entry.trimmed) << entry.query.toStdString();
    }
}

// An accented letter may be one code point or a base letter plus a combining mark, and both forms
// must match each other. The reverse trap is "cafe" in the decomposed text: its first four
// characters are plain "Cafe", so a raw search would find it although the accent differs. An empty
// query matches any text.
TEST(ProjectListQuery, ContainsIgnoresCaseAndFormButNotAccents)
{
    const QString composed = QStringLiteral("Caf\u00E9 Noir");
    const QString decomposed = QStringLiteral("Cafe\u0301 Noir");
    const struct {
        QString text;
        QString query;
        bool found;
    } cases[] = {
        {QStringLiteral("Brand book"), QStringLiteral("BOOK"), true},
        {QStringLiteral("Brand book"), QStringLiteral("and bo"), true},
        {QStringLiteral("Brand book"), QStringLiteral("bk"), false},
        {QStringLiteral("Brand book"), QStringLiteral("boko"), false},
        {composed, QStringLiteral("caf\u00C9"), true},
        {composed, QStringLiteral("cafe\u0301"), true},
        {decomposed, QStringLiteral("CAF\u00C9"), true},
        {composed, QStringLiteral("cafe"), false},
        {decomposed, QStringLiteral("cafe"), false},
        {decomposed, QStringLiteral("noir"), true},
        {QStringLiteral("\u00C4hnlich"), QStringLiteral("\u00E4hn"), true},
        {QStringLiteral("Ahnlich"), QStringLiteral("\u00E4hn"), false},
        {QStringLiteral("anything"), QString(), true},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(textContains(entry.text, entry.query), entry.found)
            << entry.text.toStdString() << " / " << entry.query.toStdString();
    }
}

// The one project is archived, so it counts as none. The height of 48 is one row of 32 plus the
// same 16 that the filled lists add, which keeps room for the text.
TEST_F(ProjectListContentTest, WithoutOpenProjectsShowsTheEmptyTextInOneRowsPlace)
{
    data.project(QStringLiteral("Old"), std::nullopt, std::nullopt, true);
    const ProjectListContent content = projectListContent(data.db, {}, QString(), std::nullopt);
    EXPECT_TRUE(content.sections.isEmpty());
    EXPECT_EQ(content.emptyText, QStringLiteral("No open projects here"));
    EXPECT_EQ(content.scrollHeight, 48);
    EXPECT_EQ(returnPick(content), std::nullopt);
}

TEST_F(ProjectListContentTest, RecentFirstThenTheRestByName)
{
    // The names mix upper and lower case and are stored out of order. Sorting by character code
    // would put "apple" after "Elder", so the expected results hold only when sorting ignores
    // case.
    for (const char *name : {"Fig", "apple", "Date", "Cherry", "banana", "Elder"}) {
        data.project(QString::fromLatin1(name));
    }
    // All six are passed as recent, in an order that is neither stored nor alphabetical. The first
    // four keep this order under "Recent"; "apple" and "banana" fall past the limit and move to
    // the second section.
    const QList<Project> recent =
        data.projects({QStringLiteral("Elder"), QStringLiteral("Date"), QStringLiteral("Cherry"),
                       QStringLiteral("Fig"), QStringLiteral("apple"), QStringLiteral("banana")});

    // Six worked projects, no clients: four recent, the other two by name.
    const ProjectListContent six = projectListContent(data.db, recent, QString(), std::nullopt);
    EXPECT_EQ(layout(six), (QStringList {QStringLiteral("Recent: Elder, Date, Cherry, Fig"),
                                         QStringLiteral("More projects: apple, banana")}));
    // Two headers of 26, six rows of 32 and 16 extra make 52 + 192 + 16 = 260, still below the
    // limit of 340 tested further down.
    EXPECT_EQ(six.scrollHeight, 26 * 2 + 32 * 6 + 16);
    // Return takes the first project as stored, not the top row.
    EXPECT_EQ(returnPick(six), data.db.projects.first().id);

    // A query of spaces is no query.
    EXPECT_EQ(layout(projectListContent(data.db, recent, QStringLiteral("   "), std::nullopt)), layout(six));

    // A real query drops "Recent" and lists the matches alone under "Projects".
    const ProjectListContent searched = projectListContent(data.db, recent, QStringLiteral(" E "), std::nullopt);
    // " E " is trimmed to "E", which occurs in four of the names in either case; "Fig" and
    // "banana" have no such letter.
    EXPECT_EQ(layout(searched), QStringList {QStringLiteral("Projects: apple, Cherry, Date, Elder")});
}

// With three projects, all fit under "Recent", and no second section with an empty body may
// follow. The height confirms it with a single header: 26 + 96 + 16 = 138.
TEST_F(ProjectListContentTest, OnlyRecentWhenEveryProjectIsRecent)
{
    data.project(QStringLiteral("One"));
    data.project(QStringLiteral("Two"));
    data.project(QStringLiteral("Three"));
    const QList<Project> recent =
        data.projects({QStringLiteral("Two"), QStringLiteral("Three"), QStringLiteral("One")});
    const ProjectListContent content = projectListContent(data.db, recent, QString(), std::nullopt);
    EXPECT_EQ(layout(content), QStringList {QStringLiteral("Recent: Two, Three, One")});
    EXPECT_EQ(content.scrollHeight, 26 + 32 * 3 + 16);
}

// Clients are stored as zeta, Acme, bold, so the expected order shows sorting by name without
// regard to case. "bold" gets no section because its one project is archived.
TEST_F(ProjectListContentTest, SectionsFollowTheirClientsNamesWithTheClientlessLast)
{
    const QUuid zeta = data.client(QStringLiteral("zeta"));
    const QUuid acme = data.client(QStringLiteral("Acme"));
    const QUuid bold = data.client(QStringLiteral("bold"));
    // This id belongs to no client in the database, as if the client had been removed while the
    // project still pointed to it.
    const QUuid gone = QUuid::createUuid();
    data.project(QStringLiteral("Loose"));
    data.project(QStringLiteral("Site"), zeta);
    data.project(QStringLiteral("poster"), acme);
    data.project(QStringLiteral("Orphan"), gone);
    data.project(QStringLiteral("Flyer"), acme);
    data.project(QStringLiteral("flyer"), acme);
    data.project(QStringLiteral("Hidden"), bold, std::nullopt, true);

    const ProjectListContent content = projectListContent(data.db, {}, QString(), std::nullopt);
    const QStringList sections = layout(content);
    // This must stop the test on failure, since at(0) and at(1) below need those entries to exist.
    ASSERT_EQ(sections.size(), 4);
    // Equal names keep their stored order; a vanished client counts as none.
    EXPECT_EQ(sections.at(0), QStringLiteral("Acme: Flyer, flyer, poster"));
    EXPECT_EQ(sections.at(1), QStringLiteral("zeta: Site"));
    // "Loose" has no client id and "Orphan" has an id without a client. They end up in two
    // separate sections with the same title, and the test leaves open which of the two comes
    // first.
    EXPECT_TRUE(sections.contains(QStringLiteral("No client: Loose")));
    EXPECT_TRUE(sections.contains(QStringLiteral("No client: Orphan")));
    // Four headers, with "No client" counted twice, and six open projects give 104 + 192 + 16 =
    // 312.
    EXPECT_EQ(content.scrollHeight, 26 * 4 + 32 * 6 + 16);
    // "bold" has only an archived project: not offered in the menu.
    QStringList menu;
    for (const Client &client : content.menuClients) {
        menu.append(client.name);
    }
    EXPECT_EQ(menu, (QStringList {QStringLiteral("Acme"), QStringLiteral("zeta")}));
}

// "NOORD" reaches "Logo" through its client alone, and "print" reaches "Poster" through its group
// but "Print shop site" through its own name. "Archived print" would match on both name and group,
// yet archived projects are left out before the search counts.
TEST_F(ProjectListContentTest, QueriesSearchProjectClientAndGroupNames)
{
    const QUuid studio = data.client(QStringLiteral("Studio Noord"));
    const QUuid print = data.group(QStringLiteral("Print work"));
    data.project(QStringLiteral("Logo"), studio);
    data.project(QStringLiteral("Poster"), std::nullopt, print);
    data.project(QStringLiteral("R\u00E9sum\u00E9"));
    data.project(QStringLiteral("Print shop site"));
    data.project(QStringLiteral("Archived print"), std::nullopt, print, true);

    const struct {
        QString query;
        QStringList matching;
    } cases[] = {
        {QStringLiteral("NOORD"), {QStringLiteral("Logo")}},
        {QStringLiteral("print"), {QStringLiteral("Poster"), QStringLiteral("Print shop site")}},
        {QStringLiteral("resume"), {}},
        {QStringLiteral("R\u00C9SUM\u00C9"), {QStringLiteral("R\u00E9sum\u00E9")}},
        {QStringLiteral("go"), {QStringLiteral("Logo")}},
    };
    for (const auto &entry : cases) {
        const ProjectListContent content = projectListContent(data.db, {}, entry.query, std::nullopt);
        EXPECT_EQ(names(content.matching), entry.matching) << entry.query.toStdString();
    }
}

// The query sits between curly quotes without the spaces typed around it. With no match, Return
// has nothing to pick.
TEST_F(ProjectListContentTest, NothingFoundNamesTheTrimmedQuery)
{
    data.project(QStringLiteral("Logo"));
    const ProjectListContent content = projectListContent(data.db, {}, QStringLiteral("  zebra "), std::nullopt);
    EXPECT_TRUE(content.sections.isEmpty());
    EXPECT_EQ(content.emptyText, QStringLiteral("No project called \u201Czebra\u201D"));
    EXPECT_EQ(returnPick(content), std::nullopt);
}

TEST_F(ProjectListContentTest, FiltersNarrowFirstAndHideRecent)
{
    const QUuid acme = data.client(QStringLiteral("Acme"));
    const QUuid other = data.client(QStringLiteral("Other"));
    const QUuid print = data.group(QStringLiteral("Print"));
    data.project(QStringLiteral("Poster"), acme, print);
    data.project(QStringLiteral("Flyer"), acme);
    data.project(QStringLiteral("Card"), other, print);
    data.project(QStringLiteral("Menu"), other);
    // Both recent projects are valid and open, so when "Recent" is missing below, the filter is
    // the cause.
    const QList<Project> recent = data.projects({QStringLiteral("Menu"), QStringLiteral("Poster")});

    const ProjectListContent byClient =
        projectListContent(data.db, recent, QString(), ProjectListFilter::client(acme));
    EXPECT_FALSE(byClient.showsRecent);
    // One section of an existing client keeps the client's name.
    EXPECT_EQ(layout(byClient), QStringList {QStringLiteral("Acme: Flyer, Poster")});

    const ProjectListContent byGroup = projectListContent(data.db, recent, QString(), ProjectListFilter::group(print));
    // "Flyer" and "Menu" lack the group and drop out. The two that remain are still divided by
    // client, so filtering by group does not merge the sections.
    EXPECT_EQ(layout(byGroup), (QStringList {QStringLiteral("Acme: Poster"), QStringLiteral("Other: Card")}));

    // The query searches within the filter.
    const ProjectListContent both =
        projectListContent(data.db, recent, QStringLiteral("other"), ProjectListFilter::group(print));
    // "other" matches the client of both "Card" and "Menu", but "Menu" is not in the group, so the
    // filter has already removed it.
    EXPECT_EQ(names(both.matching), QStringList {QStringLiteral("Card")});

    // A filter naming a vanished client leaves nothing and says so in the chip.
    const ProjectListFilter gone = ProjectListFilter::client(QUuid::createUuid());
    EXPECT_EQ(projectListContent(data.db, recent, QString(), gone).emptyText, QStringLiteral("No open projects here"));
    // Without a record to take a name from, the chip falls back to the general word for the kind
    // of filter.
    EXPECT_EQ(filterName(data.db, gone), QStringLiteral("Client"));
    EXPECT_EQ(filterName(data.db, ProjectListFilter::group(QUuid::createUuid())), QStringLiteral("Group"));
    EXPECT_EQ(filterName(data.db, ProjectListFilter::group(print)), QStringLiteral("Print"));
}

TEST_F(ProjectListContentTest, ManyProjectsStopGrowingAt340)
{
    for (int i = 0; i < 20; ++i) {
        data.project(QStringLiteral("Project %1").arg(i));
    }
    // Even under one header, twenty rows would need 26 + 640 + 16 = 682, so this is the limit at
    // work and not a sum.
    EXPECT_EQ(projectListContent(data.db, {}, QString(), std::nullopt).scrollHeight, 340);
}

TEST(ProjectListFilterValue, EqualByKindAndIdentifier)
{
    const QUuid id = QUuid::createUuid();
    EXPECT_EQ(ProjectListFilter::client(id), ProjectListFilter::client(id));
    EXPECT_NE(ProjectListFilter::client(id), ProjectListFilter::group(id));
    // Equality would still be correct if these hashes collided, so this asks for more than a hash
    // must give: the kind has to enter the hash as well as the id.
    EXPECT_NE(qHash(ProjectListFilter::client(id)), qHash(ProjectListFilter::group(id)));
}

} // namespace
} // namespace wl::test
