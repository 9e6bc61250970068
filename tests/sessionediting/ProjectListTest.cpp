/*
 * The tests here drive a real ProjectList with mouse and key events on top of the fixture's store
 * and tracker. A pick leaves the list through one callback, which appends to picks, while clicks
 * and Return also show up in the simulated haptics. Store edits made while a list is shown should
 * reach it without an explicit refresh. During a mouse press or with the filter menu open that
 * update has to wait, and the tests then run the event loop before looking again. Two tests also
 * save a picture of the list.
 */
#include "SessionEditingFixture.h"

#include "sessionediting/ProjectList.h"
#include "sessionediting/ProjectListRow.h"

#include "TestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace wl::test {
namespace {

// The environment variable chooses the folder for saved pictures, and testHome() is used when it
// is not set. The folder is not created here, so saving fails, and the test with it, if the folder
// does not exist.
QString picturePath(const QString &name)
{
    return QDir(qEnvironmentVariable("WORKLARK_PICTURES", testHome())).filePath(name);
}

class ProjectListTest : public SessionEditingTest
{
protected:
    QUuid addClient(const QString &name)
    {
        const QUuid id = store->addClient(name).id;
        store->commitPendingEdit();
        return id;
    }

    // Both fields are written each time, so leaving out the group clears any group the project
    // had.
    void setClient(const QUuid &project, const std::optional<QUuid> &client,
                   const std::optional<QUuid> &group = std::nullopt)
    {
        store->updateProject(project, [&](Project &record) {
            record.clientID = client;
            record.groupID = group;
        });
        store->commitPendingEdit();
    }

    // Times count back from 10:00, and a smaller number means more recent work: 1 gives a session
    // from 09:00 to 09:30, 3 gives one from 07:00 to 07:30.
    void workOn(const QUuid &project, int hoursAgo)
    {
        addSession(project, morning.addSecs(-3600 * hoursAgo), 1800);
    }

    // The list keeps working with the fixture's store and haptics, and its callback captures the
    // fixture, so it must be destroyed before them. Holding it in a local of the test body ensures
    // that. It is shown right away because isVisible() on its children is false while the list
    // itself is hidden.
    std::unique_ptr<ProjectList> makeList(const std::optional<QUuid> &selection = std::nullopt)
    {
        auto list = std::make_unique<ProjectList>(store.get(), &sim.haptics, selection, 320,
                                                  [this](const QUuid &id) { picks.append(id); });
        list->show();
        return list;
    }

    // Names come from top to bottom over all sections, without a break where a new section starts.
    static QStringList rowNames(const ProjectList &list)
    {
        QStringList names;
        for (const ProjectListRow *row : list.rows()) {
            names.append(row->project().name);
        }
        return names;
    }

    static QStringList headerTexts(const ProjectList &list)
    {
        QStringList texts;
        for (const QLabel *header : list.sectionHeaders()) {
            texts.append(header->text());
        }
        return texts;
    }

    static QStringList menuTexts(const QMenu &menu)
    {
        QStringList texts;
        for (const QAction *action : menu.actions()) {
            texts.append(action->text());
        }
        return texts;
    }

    // Qt lets a separator carry text, so a heading could equal a client's name; separators are
    // passed over for that reason. The first match wins, and the result is null when there is
    // none, which would crash a direct trigger().
    static QAction *menuAction(const QMenu &menu, const QString &text)
    {
        for (QAction *action : menu.actions()) {
            if (action->text() == text && !action->isSeparator()) {
                return action;
            }
        }
        return nullptr;
    }

    // Picks are kept in order and not merged, so a click that fired twice would show as two
    // entries.
    QList<QUuid> picks;
};

// "Logo" comes before "Poster" because its session is later, not because of its name. Projects
// listed under "Recent" do not appear again below, and the archived "Old brochure" is missing
// altogether.
TEST_F(ProjectListTest, ShowsRecentWorkThenClientsAndMarksTheSelection)
{
    const QUuid acme = addClient(QStringLiteral("Acme & Sons"));
    const QUuid poster = addProject(QStringLiteral("Poster"));
    const QUuid logo = addProject(QStringLiteral("Logo"));
    const QUuid flyer = addProject(QStringLiteral("Flyer"));
    const QString longName = QStringLiteral("Website for the spring campaign of the northern regional office");
    const QUuid site = addProject(longName);
    const QUuid old = addProject(QStringLiteral("Old brochure"));
    setClient(flyer, acme);
    setClient(site, acme);
    workOn(logo, 1);
    workOn(poster, 3);
    store->archive(old);
    store->commitPendingEdit();

    auto list = makeList(logo);
    EXPECT_EQ(headerTexts(*list), (QStringList {QStringLiteral("Recent"), QStringLiteral("Acme & Sons")}));
    EXPECT_EQ(rowNames(*list), (QStringList {QStringLiteral("Logo"), QStringLiteral("Poster"),
                                             QStringLiteral("Flyer"), longName}));
    for (const ProjectListRow *row : list->rows()) {
        EXPECT_EQ(row->isSelected(), row->project().id == logo);
    }
    // Two headers and four rows: 52 + 128 + 16 = 196.
    EXPECT_EQ(list->scrollArea()->height(), 26 * 2 + 32 * 4 + 16);
    // A long name is cut short instead of widening the list.
    QCoreApplication::processEvents();
    // The events processed just above let pending layout work finish, so that these widths are
    // final. The row may take at most 320 - 12 = 308, which leaves 6 on either side.
    EXPECT_EQ(list->width(), 320);
    EXPECT_LE(list->rows().last()->width(), 320 - 2 * 6);
    EXPECT_EQ(list->searchField()->placeholderText(), QStringLiteral("Search projects, clients or groups"));
    EXPECT_EQ(list->filterButton()->toolTip(), QStringLiteral("Show one client or group"));
    EXPECT_TRUE(list->filterButton()->isEnabled());
    EXPECT_FALSE(list->filterChip()->isVisible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->grab().save(picturePath(QStringLiteral("project-list.png"))));

    // An archived selection is not offered, so nothing carries the mark.
    auto archivedSelection = makeList(old);
    for (const ProjectListRow *row : archivedSelection->rows()) {
        EXPECT_FALSE(row->isSelected());
    }
}

TEST_F(ProjectListTest, ClickingARowPicksItAndWritesNothing)
{
    addProject(QStringLiteral("Poster"));
    const QUuid logo = addProject(QStringLiteral("Logo"));
    auto list = makeList();
    // The revision is read after the list is made and shown, so the comparison below covers the
    // click and nothing else.
    const quint64 revision = store->revision();
    ProjectListRow *row = list->rows().at(0);
    // "Logo" is on top by name although "Poster" was stored first. Checking it here keeps a change
    // in sorting from looking like a failure of the click.
    ASSERT_EQ(row->project().id, logo);
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_EQ(picks, QList<QUuid> {logo});
    EXPECT_EQ(sim.haptics.performed(), QStringList {QStringLiteral("alignment")});
    EXPECT_EQ(store->revision(), revision);
}

// The stored order is Poster, Logo, Booklet and the order on screen is the reverse, so the row
// that Return takes cannot be confused with the top one. "Booklet" also carries a group, for the
// search by group name.
TEST_F(ProjectListTest, TypingNarrowsAndReturnPicksTheFirstStoredMatch)
{
    const QUuid print = store->addGroup(QStringLiteral("Print")).id;
    const QUuid poster = addProject(QStringLiteral("Poster"));
    const QUuid logo = addProject(QStringLiteral("Logo"));
    const QUuid booklet = addProject(QStringLiteral("Booklet"));
    setClient(booklet, std::nullopt, print);
    workOn(logo, 1);
    auto list = makeList();

    QTest::keyClicks(list->searchField(), QStringLiteral("o"));
    // "Logo" has recent work, so before typing it stood under "Recent"; a query replaces that
    // section.
    EXPECT_TRUE(headerTexts(*list).contains(QStringLiteral("Projects")));
    EXPECT_EQ(rowNames(*list), (QStringList {QStringLiteral("Booklet"), QStringLiteral("Logo"),
                                             QStringLiteral("Poster")}));
    // The top row is Booklet, but Return takes the first project as stored.
    QTest::keyClick(list->searchField(), Qt::Key_Return);
    EXPECT_EQ(picks, QList<QUuid> {poster});
    EXPECT_EQ(sim.haptics.performed(), QStringList {QStringLiteral("alignment")});

    // The group's name is searched too.
    list->searchField()->clear();
    QTest::keyClicks(list->searchField(), QStringLiteral("PRINT"));
    // No project name contains "print", so this match comes from the group alone.
    EXPECT_EQ(rowNames(*list), QStringList {QStringLiteral("Booklet")});

    list->searchField()->clear();
    QTest::keyClicks(list->searchField(), QStringLiteral("zebra "));
    EXPECT_TRUE(list->rows().isEmpty());
    // The label is a pointer that may be null, so the test has to stop here before the lines below
    // read from it.
    ASSERT_NE(list->emptyText(), nullptr);
    EXPECT_EQ(list->emptyText()->text(), QStringLiteral("No project called \u201Czebra\u201D"));
    // The label repeats what the user typed. As plain text, a query such as "<b>" is shown as
    // typed instead of being read as markup.
    EXPECT_EQ(list->emptyText()->textFormat(), Qt::PlainText);
    QTest::keyClick(list->searchField(), Qt::Key_Return);
    // The single entry is the earlier pick of "Poster": Return without a match adds nothing and
    // does not repeat the last pick.
    EXPECT_EQ(picks.size(), 1);
}

TEST_F(ProjectListTest, FilterMenuNarrowsToAClientOrGroupAndTheChipClearsIt)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    const QUuid flyer = addProject(QStringLiteral("Flyer"));
    workOn(poster, 1);
    auto list = makeList();
    // Nothing to narrow to yet.
    EXPECT_FALSE(list->filterButton()->isEnabled());

    // The list is already on screen, so everything created from here on also tests that the button
    // and its menu follow the store.
    const QUuid acme = addClient(QStringLiteral("Acme"));
    const QUuid idle = addClient(QStringLiteral("Idle"));
    const QUuid print = store->addGroup(QStringLiteral("Print")).id;
    const QUuid archived = addProject(QStringLiteral("Gone"));
    setClient(flyer, acme, print);
    // "Idle" has just this one project, which is then archived. That is why "Idle" is missing from
    // the menu below.
    setClient(archived, idle);
    store->archive(archived);
    store->commitPendingEdit();
    EXPECT_TRUE(list->filterButton()->isEnabled());
    EXPECT_EQ(menuTexts(*list->filterMenu()),
              (QStringList {QStringLiteral("All projects"), QStringLiteral("Clients"), QStringLiteral("Acme"),
                            QStringLiteral("Groups"), QStringLiteral("Print")}));

    menuAction(*list->filterMenu(), QStringLiteral("Acme"))->trigger();
    EXPECT_EQ(list->filter(), ProjectListFilter::client(acme));
    EXPECT_TRUE(list->filterChip()->isVisible());
    EXPECT_EQ(list->filterChipText()->text(), QStringLiteral("Acme"));
    EXPECT_EQ(list->clearFilterButton()->toolTip(), QStringLiteral("Show all projects"));
    EXPECT_EQ(headerTexts(*list), QStringList {QStringLiteral("Acme")});
    // "Poster" has no client and drops out, and its recent work no longer brings up a "Recent"
    // section.
    EXPECT_EQ(rowNames(*list), QStringList {QStringLiteral("Flyer")});
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->grab().save(picturePath(QStringLiteral("project-list-filtered.png"))));

    // Choosing another replaces it; the chip's button and "All projects" clear it.
    menuAction(*list->filterMenu(), QStringLiteral("Print"))->trigger();
    // "Flyer" has both the client and the group, so the rows would be the same under either
    // filter. The filter value itself is compared to show that the second choice replaced the
    // first.
    EXPECT_EQ(list->filter(), ProjectListFilter::group(print));
    QTest::mouseClick(list->clearFilterButton(), Qt::LeftButton);
    EXPECT_EQ(list->filter(), std::nullopt);
    EXPECT_FALSE(list->filterChip()->isVisible());
    EXPECT_EQ(headerTexts(*list).first(), QStringLiteral("Recent"));
    // The chip's button has just cleared the filter, so it is set again to give "All projects"
    // something to clear.
    list->setFilter(ProjectListFilter::client(acme));
    menuAction(*list->filterMenu(), QStringLiteral("All projects"))->trigger();
    EXPECT_EQ(list->filter(), std::nullopt);
}

TEST_F(ProjectListTest, FollowsTheStoreAndStartsAfreshEachTimeItShows)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    auto list = makeList();
    store->renameProject(poster, QStringLiteral("Big poster"));
    addProject(QStringLiteral("Atlas"));
    // The rename and the new project both appear without running the event loop, and "Atlas" is
    // sorted in above the older project.
    EXPECT_EQ(rowNames(*list), (QStringList {QStringLiteral("Atlas"), QStringLiteral("Big poster")}));

    const QUuid acme = addClient(QStringLiteral("Acme"));
    setClient(poster, acme);
    list->setFilter(ProjectListFilter::client(acme));
    QTest::keyClicks(list->searchField(), QStringLiteral("big"));
    list->hide();
    list->show();
    EXPECT_EQ(list->query(), QString());
    // focusWidget() names the child that would receive the keys, which holds even when the test
    // window is not the active one. hasFocus() would depend on the desktop.
    EXPECT_EQ(list->focusWidget(), list->searchField());
    // Showing again keeps the filter.
    EXPECT_EQ(list->filter(), ProjectListFilter::client(acme));
}

// A click needs its press and its release on the same widget. If an update replaced the rows in
// between, the release would have no row to land on and the pick would be lost.
TEST_F(ProjectListTest, AClickThatStraddlesATickStillPicks)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    addProject(QStringLiteral("Flyer"));
    tracker->start(poster);
    auto list = makeList();
    // The row needs its final size before its centre is taken.
    QCoreApplication::processEvents();
    ProjectListRow *row = list->rows().constLast();
    ASSERT_EQ(row->project().id, poster);
    const QPoint centre = row->rect().center();

    // A tick, and a sync bringing a project, between the press and the release.
    QTest::mousePress(row, Qt::LeftButton, {}, centre);
    clock.advance(1);
    tracker->tick();
    addProject(QStringLiteral("Atlas"));
    // Looking up the pointer does not read through it, so this is a sound test even if the row had
    // been deleted. It must stop the test, because the next lines do use the row.
    ASSERT_TRUE(list->rows().contains(row));
    EXPECT_TRUE(row->isVisible());
    QTest::mouseRelease(row, Qt::LeftButton, {}, centre);
    EXPECT_EQ(picks, QList<QUuid> {poster});

    // The list catches up once the click is done.
    QCoreApplication::processEvents();
    EXPECT_TRUE(rowNames(*list).contains(QStringLiteral("Atlas")));
}

// Rebuilding the menu while it is open would delete the entry the user is about to click. The test
// changes the store in that moment, clicks the old entry, and then expects the new client once the
// menu has closed.
TEST_F(ProjectListTest, TheOpenFilterMenuKeepsItsItemsThroughATick)
{
    const QUuid flyer = addProject(QStringLiteral("Flyer"));
    const QUuid acme = addClient(QStringLiteral("Acme"));
    setClient(flyer, acme);
    tracker->start(flyer);
    auto list = makeList();
    QTest::mouseClick(list->filterButton(), Qt::LeftButton);
    QMenu *menu = list->filterMenu();
    ASSERT_TRUE(waitUntil([menu] { return menu->isVisible(); }));
    // A QPointer turns null when its action is deleted, so the checks after the tick can tell a
    // kept entry from a rebuilt one with the same text.
    const QPointer<QAction> item = menuAction(*menu, QStringLiteral("Acme"));
    ASSERT_TRUE(item);

    // A tick and a new client while the menu is open: the item under the pointer stays.
    clock.advance(1);
    tracker->tick();
    const QUuid bolt = addClient(QStringLiteral("Bolt"));
    setClient(addProject(QStringLiteral("Banner")), bolt);
    ASSERT_TRUE(item);
    ASSERT_TRUE(menu->actions().contains(item.data()));
    // Every header reads whole, however short the names below it.
    const QAction *header = menu->actions().at(1);
    // Index 1 is the "Clients" heading, after "All projects". The entry must be at least 10 wider
    // than its text in the menu's font.
    EXPECT_GE(menu->actionGeometry(const_cast<QAction *>(header)).width(),
              QFontMetrics(menu->font()).horizontalAdvance(header->text()) + 10);
    // The click goes to the entry's own place in the menu instead of calling trigger(), so the
    // open menu handles it as it would a user's click and closes.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    EXPECT_EQ(list->filter(), ProjectListFilter::client(acme));

    // Closed, the menu catches up with the new client.
    QCoreApplication::processEvents();
    EXPECT_NE(menuAction(*menu, QStringLiteral("Bolt")), nullptr);
}

} // namespace
} // namespace wl::test
