/*
 * Checks the project and group lists from the layout setting up to whole pages. The collection
 * tests build rows and tiles from hand-made items; the page tests fill a PagesFixture store, build
 * a page on its context and read back the labels. Clicks are followed to their result in the
 * fixture: the navigator's selection, the stored layout, or the recorded requests to create a
 * project or name a group. Expected figures assume the fixture's clock, 4 March 2026, and its euro
 * setting.
 */
#include "PagesFixture.h"

#include "look/ElidingLabel.h"
#include "lists/EmptySection.h"
#include "lists/GroupsPage.h"
#include "lists/ItemCollection.h"
#include "lists/ItemRow.h"
#include "lists/ItemTile.h"
#include "lists/ProjectsPage.h"
#include "look/SegmentedPicker.h"
#include "mainwindow/PeriodMenu.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace wl::test {
namespace {

// Reads the full text, since an eliding label may show a shortened one. It goes through rows(), so
// the callers use it on pages that have items in the list layout.
QStringList titles(const ListPage &page)
{
    QStringList shown;
    for (ItemRow *row : page.collection()->rows()) {
        shown.append(row->titleLabel()->fullText());
    }
    return shown;
}

// The match is exact and case-sensitive: "Gallery" with a capital, an unknown word and a null
// string all fall back to the list.
TEST(ItemLayoutSetting, ReadsListUnlessGallery)
{
    for (const auto &[stored, expected] : std::initializer_list<std::pair<QString, ItemLayout>> {
             {QString(), ItemLayout::list}, {QStringLiteral("gallery"), ItemLayout::gallery},
             {QStringLiteral("Gallery"), ItemLayout::list}, {QStringLiteral("grid"), ItemLayout::list}}) {
        EXPECT_EQ(itemLayoutFromRawValue(stored), expected) << stored.toStdString();
    }
}

TEST(ItemCollection, ListDividesRowsButNotAfterTheLast)
{
    for (const int count : {1, 2, 3}) {
        QList<CollectionItem> items;
        for (int index = 0; index < count; ++index) {
            items.append({QUuid::createUuid(), QStringLiteral("P%1").arg(index), {}, 0, QStringLiteral("€0.00"), {}, {}});
        }
        ItemCollection collection(items, ItemLayout::list, QStringLiteral("this month"));
        EXPECT_EQ(collection.rows().size(), count);
        // A divider sits between neighbours only, so one row has none and three rows have two.
        EXPECT_EQ(collection.dividerCount(), count - 1);
    }
}

TEST(ItemCollection, RowsAndTilesShowFiguresAndLeaveOutAnEmptySubtitle)
{
    int clicks = 0;
    const CollectionItem bare {QUuid::createUuid(), QStringLiteral("Logo"), {}, 0, QStringLiteral("€0.00"),
                               [&clicks] { ++clicks; }, {}};
    // 6120 seconds are 6120 / 3600 = 1.7 hours, the figure the tile must show below.
    const CollectionItem full {QUuid::createUuid(), QStringLiteral("Site"), QStringLiteral("Acme · Web"), 6120,
                               QStringLiteral("€170.00"), {}, {}};
    ItemRow row(bare);
    // With no subtitle the label is not created at all, so code that uses subtitleLabel() has to
    // allow for null.
    EXPECT_EQ(row.subtitleLabel(), nullptr);
    EXPECT_EQ(row.hoursLabel()->text(), QStringLiteral("0.0 h"));
    EXPECT_EQ(row.moneyLabel()->text(), QStringLiteral("€0.00"));
    row.resize(400, 40);
    // The row is 400 by 40, so this presses its middle: the row itself takes the click and runs
    // the item's action.
    QTest::mouseClick(&row, Qt::LeftButton, {}, QPoint(200, 20));
    EXPECT_EQ(clicks, 1);

    ItemTile tile(full, QStringLiteral("this week"));
    ASSERT_NE(tile.subtitleLabel(), nullptr);
    EXPECT_EQ(tile.subtitleLabel()->fullText(), QStringLiteral("Acme · Web"));
    EXPECT_EQ(tile.hoursLabel()->text(), QStringLiteral("1.7 h this week"));
    // A tile adds the period's caption to the hours, where a row shows the hours alone.
    EXPECT_EQ(ItemTile(bare, QStringLiteral("this month")).hoursLabel()->text(), QStringLiteral("0.0 h this month"));
}

TEST(ItemCollection, GalleryFitsColumnsOfAtLeast220Points)
{
    // The limits follow from a 12-point gap: two columns need 220 + 12 + 220 = 452, so 451 still
    // gives one. Three need 684 and four 916, so 812 and 860 both give three. A width below 220
    // still gets one column.
    for (const auto &[width, columns] : std::initializer_list<std::pair<int, int>> {
             {100, 1}, {451, 1}, {452, 2}, {812, 3}, {860, 3}}) {
        EXPECT_EQ(ItemCollection::columnsFor(width), columns) << width;
    }
    QList<CollectionItem> items;
    for (int index = 0; index < 5; ++index) {
        items.append({QUuid::createUuid(), QStringLiteral("P%1").arg(index), {}, 0, {}, {}, {}});
    }
    ItemCollection gallery(items, ItemLayout::gallery, QStringLiteral("today"));
    // Qt holds back the resize event of a hidden widget until it is shown, so the gallery is shown
    // before its columns and tile widths are read.
    gallery.resize(812, 400);
    gallery.show();
    EXPECT_EQ(gallery.columnCount(), 3);
    EXPECT_EQ(gallery.tiles().size(), 5);
    EXPECT_EQ(gallery.tiles().at(0)->width(), gallery.tiles().at(2)->width());
}

TEST(ProjectsPage, ListsOpenOrArchivedProjectsInStoredOrderWithPeriodFigures)
{
    PagesFixture f;
    // Zeta is added before Alpha, so a page that sorted by name would fail the order check below.
    const Project zeta = f.addProject(QStringLiteral("Zeta"), 100);
    const Project alpha = f.addProject(QStringLiteral("Alpha"), 50);
    const Project done = f.addProject(QStringLiteral("Done"));
    f.store->archive(done.id);
    // Half of this session lies in February, before this month.
    f.addSession(alpha.id, f.at(2, 28, 23), 2);
    // January lies wholly outside this month, so Zeta is still listed but with zero hours and no
    // money.
    f.addSession(zeta.id, f.at(1, 10, 9), 3);

    ProjectsPage open(f.context, false);
    EXPECT_EQ(titles(open), (QStringList {QStringLiteral("Zeta"), QStringLiteral("Alpha")}));
    const QList<ItemRow *> rows = open.collection()->rows();
    EXPECT_EQ(rows.at(0)->hoursLabel()->text(), QStringLiteral("0.0 h"));
    EXPECT_EQ(rows.at(0)->moneyLabel()->text(), QStringLiteral("€0.00"));
    // The session runs from 23:00 on 28 February to 01:00 on 1 March. Only the hour after midnight
    // counts, at a rate of 50, which gives €50.00.
    EXPECT_EQ(rows.at(1)->hoursLabel()->text(), QStringLiteral("1.0 h"));
    EXPECT_EQ(rows.at(1)->moneyLabel()->text(), QStringLiteral("€50.00"));

    ProjectsPage archived(f.context, true);
    EXPECT_EQ(archived.period(), Period::allTime);
    EXPECT_EQ(titles(archived), QStringList {QStringLiteral("Done")});

    // Archiving moves a project at the next redraw; the other page's period is its own.
    f.store->archive(zeta.id);
    // Setting the period redraws this page, and Zeta, archived just before, drops out of it.
    open.setPeriod(Period::allTime);
    EXPECT_EQ(titles(open), QStringList {QStringLiteral("Alpha")});
    // Stored order holds here too: Zeta comes first although Done was archived earlier.
    EXPECT_EQ(titles(archived), (QStringList {QStringLiteral("Zeta"), QStringLiteral("Done")}));
    // The period set on the open page does not carry over; a new page starts at this month again.
    EXPECT_EQ(ProjectsPage(f.context, false).period(), Period::thisMonth);

    // The rows are fetched afresh, because the list taken earlier came from the collection shown
    // before Zeta left.
    QTest::mouseClick(open.collection()->rows().at(0), Qt::LeftButton);
    EXPECT_EQ(f.navigator.selection(), Destination::project(alpha.id));
}

TEST(ProjectsPage, RebuildsOnlyWhenWhatItShowsChanges)
{
    PagesFixture f;
    const Project site = f.addProject(QStringLiteral("Site"));
    f.addSession(site.id, f.at(3, 2, 9), 1);
    ProjectsPage page(f.context, false);
    // The collection's address stands for its identity: the same pointer means that the page kept
    // its widgets, another one that it built them anew.
    const ItemCollection *shown = page.collection();
    // A change that moves no figure keeps the rows.
    f.store->addClient(QStringLiteral("Acme"));
    // No project uses the new client, so nothing on the page differs although the store has
    // changed.
    EXPECT_EQ(page.collection(), shown);
    // A colour is no figure, but the page shows it, so this change does rebuild.
    f.changeProject(site.id, [](Project &p) { p.color = 5; });
    EXPECT_NE(page.collection(), shown);
    shown = page.collection();
    f.addSession(site.id, f.at(3, 3, 9), 0.5);
    EXPECT_NE(page.collection(), shown);
    // One hour plus the half hour just added, both within March.
    EXPECT_EQ(page.collection()->rows().at(0)->hoursLabel()->text(), QStringLiteral("1.5 h"));
}

TEST(ProjectsPage, SubtitleNamesTheClientAndGroupThatExist)
{
    PagesFixture f;
    const Client client = f.store->addClient(QStringLiteral("Acme"));
    const ProjectGroup group = f.store->addGroup(QStringLiteral("Web"));
    const Project project = f.addProject(QStringLiteral("Site"));
    struct Case
    {
        std::optional<QUuid> client;
        std::optional<QUuid> group;
        QString subtitle;
    };
    // The random ids point to no client or group. Such a name is left out together with its
    // separator, so a stale id reads the same as no id.
    for (const Case &c : {Case {std::nullopt, std::nullopt, QString()}, Case {std::nullopt, group.id, QStringLiteral("Web")},
                          Case {client.id, group.id, QStringLiteral("Acme · Web")},
                          Case {QUuid::createUuid(), group.id, QStringLiteral("Web")},
                          Case {client.id, QUuid::createUuid(), QStringLiteral("Acme")}}) {
        // Both ids are set in each round, so nothing is left over from the case before.
        f.changeProject(project.id, [&](Project &p) {
            p.clientID = c.client;
            p.groupID = c.group;
        });
        EXPECT_EQ(ProjectsPage::subtitle(*f.store, *f.store->project(project.id)), c.subtitle);
    }
}

TEST(ProjectsPage, EmptyPagesKeepTheirToolbarAndOnlyProjectsCanCreate)
{
    PagesFixture f;
    ProjectsPage open(f.context, false);
    ProjectsPage archived(f.context, true);
    ASSERT_NE(open.emptySection(), nullptr);
    EXPECT_EQ(open.emptySection()->titleLabel()->text(), QStringLiteral("No projects in progress"));
    EXPECT_EQ(archived.emptySection()->titleLabel()->text(), QStringLiteral("Nothing archived"));

    // The caller owns the toolbar that makeToolbar returns. It is kept in scope here because the
    // create button is clicked further down.
    std::unique_ptr<QWidget> openBar(open.makeToolbar());
    std::unique_ptr<QWidget> archivedBar(archived.makeToolbar());
    EXPECT_NE(openBar->findChild<PeriodMenu *>(), nullptr);
    EXPECT_NE(archivedBar->findChild<SegmentedPicker *>(), nullptr);
    EXPECT_EQ(archived.createButton(), nullptr);
    ASSERT_NE(open.createButton(), nullptr);
    open.createButton()->click();
    // The fixture only records the request. The single empty entry means that one project was
    // asked for, with no group chosen.
    EXPECT_EQ(f.created, QList<std::optional<QUuid>> {std::nullopt});
}

TEST(ListPages, LayoutChosenOnOnePageIsRememberedByEveryPage)
{
    PagesFixture f;
    f.addProject(QStringLiteral("Site"));
    f.store->addGroup(QStringLiteral("Web"));
    GroupsPage groups(f.context);
    EXPECT_EQ(groups.collection()->layout(), ItemLayout::list);
    std::unique_ptr<QWidget> bar(groups.makeToolbar());
    // The second segment is the gallery. One click has to store the choice and also redraw the
    // page that is already open.
    bar->findChild<SegmentedPicker *>()->segments().at(1)->click();
    EXPECT_EQ(f.settings.stringValue(sectionLayoutKey), QStringLiteral("gallery"));
    EXPECT_EQ(groups.collection()->layout(), ItemLayout::gallery);

    // This page is built after the click, so its layout can only come from the settings that both
    // pages share through the context.
    ProjectsPage projects(f.context, false);
    EXPECT_EQ(projects.collection()->layout(), ItemLayout::gallery);
    EXPECT_EQ(projects.collection()->tiles().size(), 1);
}

TEST(GroupsPage, CountsOpenProjectsAndSumsAllProjectsAtTheirOwnRates)
{
    PagesFixture f;
    const ProjectGroup web = f.store->addGroup(QStringLiteral("Web"));
    const ProjectGroup video = f.store->addGroup(QStringLiteral("Video"));
    const ProjectGroup empty = f.store->addGroup(QStringLiteral("Empty"));
    const Project site = f.addProject(QStringLiteral("Site"), 100, web.id);
    const Project shop = f.addProject(QStringLiteral("Shop"), 40, web.id);
    const Project reel = f.addProject(QStringLiteral("Reel"), 80, video.id);
    // This project has no group and must not bring a row of its own, so three rows are expected
    // for three groups.
    f.addProject(QStringLiteral("Loose"), 500);
    // Archiving takes Reel out of the group's project count but leaves its hours and money in the
    // sums.
    f.store->archive(reel.id);
    f.addSession(site.id, f.at(3, 2, 9), 2);
    f.addSession(shop.id, f.at(3, 3, 9), 1);
    f.addSession(reel.id, f.at(3, 3, 14), 1.5);

    GroupsPage page(f.context);
    const QList<ItemRow *> rows = page.collection()->rows();
    ASSERT_EQ(rows.size(), 3);
    struct Expected
    {
        QString subtitle, hours, money;
    };
    // Web has 2 h at 100 plus 1 h at 40, which is 3 h and €240.00. Video has 1.5 h at 80, €120.00,
    // all from its archived project. The rows keep the order in which the groups were added.
    const QList<Expected> expected {{QStringLiteral("2 projects"), QStringLiteral("3.0 h"), QStringLiteral("€240.00")},
                                    {QStringLiteral("0 projects"), QStringLiteral("1.5 h"), QStringLiteral("€120.00")},
                                    {QStringLiteral("0 projects"), QStringLiteral("0.0 h"), QStringLiteral("€0.00")}};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(rows.at(index)->subtitleLabel()->fullText(), expected.at(index).subtitle);
        EXPECT_EQ(rows.at(index)->hoursLabel()->text(), expected.at(index).hours);
        EXPECT_EQ(rows.at(index)->moneyLabel()->text(), expected.at(index).money);
    }
    EXPECT_EQ(GroupsPage::projectCount(1), QStringLiteral("1 project"));
    QTest::mouseClick(rows.at(2), Qt::LeftButton);
    EXPECT_EQ(f.navigator.selection(), Destination::group(empty.id));
}

TEST(GroupsPage, NewGroupAsksForANameAndOpensTheGroup)
{
    PagesFixture f;
    GroupsPage page(f.context);
    EXPECT_EQ(page.emptySection()->titleLabel()->text(), QStringLiteral("No groups yet"));
    std::unique_ptr<QWidget> bar(page.makeToolbar());
    page.createButton()->click();
    ASSERT_EQ(f.namings.size(), 1);
    EXPECT_EQ(f.namings.at(0).title, QStringLiteral("New group"));
    // Asking for a name creates nothing yet; the group appears only once the request's action is
    // called with the name.
    EXPECT_TRUE(f.store->db().groups.isEmpty());
    // Plays the part of the user confirming the name.
    f.namings.at(0).action(QStringLiteral("Channel"));
    ASSERT_EQ(f.store->db().groups.size(), 1);
    EXPECT_EQ(f.navigator.selection(), Destination::group(f.store->db().groups.at(0).id));
    // The page is not told to redraw here; it picks up the new group from the store by itself.
    EXPECT_EQ(page.collection()->rows().at(0)->titleLabel()->fullText(), QStringLiteral("Channel"));
}

} // namespace
} // namespace wl::test
