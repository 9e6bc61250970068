/*
 * Checks a group's page against a live store: its figures, project rows, name field, icon popover
 * and dropped pictures, and its end when the group is deleted or another page is chosen. Changes
 * go into the store and are read back from page widgets that already exist, so the tests also show
 * that the page follows the store. Two tests put pages into a main window through page makers,
 * where the navigator's selection decides which page is built. The last test saves pictures of the
 * pages and checks little beyond that.
 */
#include "PagesFixture.h"
#include "TestSupport.h"

#include "lists/FinishSheet.h"
#include "lists/GroupView.h"
#include "lists/GroupsPage.h"
#include "lists/HeadlineNumber.h"
#include "lists/ProjectsPage.h"
#include "panels/Popover.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/SidebarRow.h"
#include "pictures/GroupIconPicker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// The names in the order the page shows them, which is what the test of the sorting compares.
QStringList rowNames(const GroupView &page)
{
    QStringList names;
    for (QAbstractButton *row : page.projectRows()) {
        names.append(row->text());
    }
    return names;
}

TEST(GroupView, FiguresIncludeArchivedProjectsAndListOpenOnesFirst)
{
    PagesFixture f;
    const ProjectGroup group = f.store->addGroup(QStringLiteral("Web"));
    // Built while the group is still empty, so the figures below have to arrive through store
    // changes.
    GroupView page(f.context, group.id);
    EXPECT_EQ(page.hoursLine()->text(), QStringLiteral("0.0 h this month, across 0 projects"));
    EXPECT_NE(page.emptyHint(), nullptr);

    const Project old = f.addProject(QStringLiteral("Old"), 100, group.id);
    f.store->archive(old.id);
    EXPECT_EQ(page.hoursLine()->text(), QStringLiteral("0.0 h this month, across 1 project"));
    // An archived project alone is enough to remove the hint for an empty group.
    EXPECT_EQ(page.emptyHint(), nullptr);
    const Project site = f.addProject(QStringLiteral("Site"), 50, group.id);
    f.addProject(QStringLiteral("Elsewhere"), 50);
    f.addSession(old.id, f.at(3, 2, 9), 2);
    f.addSession(site.id, f.at(3, 3, 9), 1);
    // A January session. It lies outside the fixture's current month of March and only shows up
    // under all time.
    f.addSession(site.id, f.at(1, 3, 9), 4);
    // The archived project was added first but is listed last.
    EXPECT_EQ(rowNames(page), (QStringList {QStringLiteral("Site"), QStringLiteral("Old")}));
    // 2 hours at €100 plus 1 hour at €50; the project outside the group adds nothing.
    EXPECT_EQ(page.moneyLabel()->text(), QStringLiteral("€250.00"));
    EXPECT_EQ(page.hoursLine()->text(), QStringLiteral("3.0 h this month, across 2 projects"));
    page.setPeriod(Period::allTime);
    // The 3 hours of March plus the 4 of January.
    EXPECT_EQ(page.hoursLine()->text(), QStringLiteral("7.0 h of all time, across 2 projects"));

    // The second row is the archived project, which can still be opened.
    QTest::mouseClick(page.projectRows().at(1), Qt::LeftButton);
    EXPECT_EQ(f.navigator.selection(), Destination::project(old.id));
    page.newProjectButton()->click();
    // The new project is asked for with this group's id, so it starts out inside the group.
    EXPECT_EQ(f.created, QList<std::optional<QUuid>> {group.id});
}

TEST(GroupView, NameWritesAsTypedAndADeletedGroupLeavesAnEmptyPage)
{
    PagesFixture f;
    const ProjectGroup group = f.store->addGroup(QStringLiteral("Web"));
    GroupView page(f.context, group.id);
    page.show();
    page.nameField()->setFocus();
    // Puts the cursor behind "Web" without selecting it, so the typed letters extend the name and
    // do not replace it.
    page.nameField()->end(false);
    QTest::keyClicks(page.nameField(), QStringLiteral("sites"));
    EXPECT_EQ(f.store->group(group.id)->name, QStringLiteral("Websites"));
    EXPECT_EQ(page.windowTitle(), QStringLiteral("Websites"));
    // Opened before the deletion so that the page has a popover to take down along with its
    // content.
    page.openIconPicker();
    ASSERT_NE(page.iconPopover(), nullptr);

    f.store->deleteGroup(group.id);
    EXPECT_EQ(page.content(), nullptr);
    EXPECT_EQ(page.iconPopover(), nullptr);
    // A late edit of a gone group writes nothing.
    f.store->updateGroup(group.id, [](ProjectGroup &g) { g.name = QStringLiteral("x"); });
    // The update by the old id must not bring the group back.
    EXPECT_TRUE(f.store->db().groups.isEmpty());
}

TEST(GroupView, DropTakesTheFirstImageFileAndRefusesOthersWithAMessage)
{
    PagesFixture f;
    const ProjectGroup group = f.store->addGroup(QStringLiteral("Web"));
    GroupView page(f.context, group.id);
    const QString text = f.folder.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    // Closed before the drop, so that the content is on disk when the page reads the file.
    file.close();
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString png = f.folder.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(image.save(png));

    QMimeData onlyText;
    // A folder and a text file: neither is a picture, so the drop has to be refused as a whole.
    onlyText.setUrls({QUrl::fromLocalFile(f.folder.path()), QUrl::fromLocalFile(text)});
    EXPECT_FALSE(page.dropImage(&onlyText));
    EXPECT_FALSE(f.store->group(group.id)->image.has_value());
    EXPECT_FALSE(page.message().isEmpty());

    QMimeData mixed;
    // The picture comes last, so the page has to pass over the two unusable entries and not give
    // up at the first.
    mixed.setUrls({QUrl::fromLocalFile(f.folder.path()), QUrl::fromLocalFile(text), QUrl::fromLocalFile(png)});
    EXPECT_TRUE(page.dropImage(&mixed));
    ASSERT_TRUE(f.store->group(group.id)->image.has_value());
    // A successful drop also clears the message left by the refused one.
    EXPECT_TRUE(page.message().isEmpty());
    // The stored bytes decode to a picture of the original size.
    EXPECT_EQ(QImage::fromData(*f.store->group(group.id)->image).size(), QSize(40, 20));
}

// The icon's popover runs its image dialog in a loop of its own. Another page chosen while
// that dialog is up takes the page, the popover and the dialog with it: the picker, gone
// too, is left alone when the dialog's loop ends.
TEST(GroupView, AnotherPageChosenWhileTheImageDialogIsUpEndsItQuietly)
{
    PagesFixture f;
    const ProjectGroup books = f.store->addGroup(QStringLiteral("Books"));
    f.addProject(QStringLiteral("Annual report"), 100, books.id);
    MainWindow window(f.context.services);
    // Both kinds need a maker, as the test moves from a group's page to the list of groups.
    window.setPageMaker(Destination::Kind::groups, [](const Destination &, const PageContext &context, QWidget *parent) {
        return new GroupsPage(context, parent);
    });
    window.setPageMaker(Destination::Kind::group, [](const Destination &page, const PageContext &context, QWidget *parent) {
        return new GroupView(context, page.id, parent);
    });
    window.resize(1000, 600);
    window.show();
    f.navigator.setSelection(Destination::group(books.id));
    ASSERT_TRUE(waitUntil([&] { return window.findChild<GroupView *>() != nullptr; }));
    GroupView *page = window.findChild<GroupView *>();
    QTest::mouseClick(page->findChild<QAbstractButton *>(QStringLiteral("iconButton")), Qt::LeftButton);
    ASSERT_NE(page->iconPopover(), nullptr);
    // A guarded pointer, which turns null when the picker is destroyed and can then be checked
    // without touching it.
    const QPointer<QWidget> picker = page->iconPopover()->content();
    SidebarRow *groupsRow = nullptr;
    for (SidebarRow *row : window.findChildren<SidebarRow *>()) {
        if (row->text() == QStringLiteral("Groups")) {
            groupsRow = row;
        }
    }
    ASSERT_NE(groupsRow, nullptr);

    bool dialogShown = false;
    // Queued before the click that opens the dialog, because that click does not return until the
    // dialog's loop ends. The timer fires inside that loop, waits for the dialog to be the active
    // modal widget and then chooses the other page.
    QTimer::singleShot(0, [&] {
        dialogShown = waitUntil([] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()) != nullptr; });
        QTest::mouseClick(groupsRow, Qt::LeftButton);
    });
    // Returns only after the page, and the picker whose button is clicked here, are gone.
    QTest::mouseClick(qobject_cast<GroupIconPicker *>(picker.data())->chooseButton(), Qt::LeftButton);
    EXPECT_TRUE(dialogShown);
    EXPECT_TRUE(picker.isNull());
    EXPECT_EQ(f.navigator.selection(), Destination::page(Destination::Kind::groups));
    // A dialog that outlived its page would still be among the top-level widgets.
    for (QWidget *shown : QApplication::topLevelWidgets()) {
        EXPECT_FALSE(qobject_cast<QFileDialog *>(shown) && shown->isVisible());
    }
}

// Draws every page and part with sample data into the test home, for a look by eye.
TEST(ListsRender, PagesWithSampleData)
{
    PagesFixture f;
    const Client acme = f.store->addClient(QStringLiteral("Acme & Sons"));
    const ProjectGroup web = f.store->addGroup(QStringLiteral("Web"));
    const ProjectGroup video = f.store->addGroup(QStringLiteral("Video channel"));
    const Project site = f.addProject(QStringLiteral("Harbour site"), 90, web.id);
    const Project shop = f.addProject(QStringLiteral("Shop redesign with a rather long name that will not fit"), 70, web.id);
    const Project reel = f.addProject(QStringLiteral("Showreel"), 60, video.id);
    const Project book = f.addProject(QStringLiteral("Book layout"), 0);
    f.changeProject(site.id, [&](Project &p) { p.clientID = acme.id; });
    f.changeProject(book.id, [](Project &p) {
        p.pay = PayKind::Fixed;
        p.budgetTotal = 5000;
        p.budgetDays = 5;
    });
    // Gives the archived page a project to show.
    f.store->archive(reel.id);
    f.addSession(site.id, f.at(3, 2, 9), 5.5);
    f.addSession(shop.id, f.at(3, 3, 9), 2.25);
    f.addSession(reel.id, f.at(3, 3, 14), 3);
    // Four days of 8 hours from 2 to 5 February, against 5 planned days, so the finish sheet at
    // the end shows a job done a day early.
    for (int day = 1; day <= 4; ++day) {
        f.addSession(book.id, f.at(2, day + 1, 9), 8);
    }
    const QDir home(testHome());
    auto save = [&home](QWidget &widget, const QString &name, QSize size) {
        widget.resize(size);
        widget.show();
        // The gallery places its tiles for the width it is given, a turn later.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_TRUE(widget.grab().save(home.filePath(name)));
    };
    ProjectsPage projects(f.context, false);
    save(projects, QStringLiteral("projects-list.png"), {860, 420});
    // The page already exists and has to change its layout when the setting does. The new layout
    // also holds for the groups page built next, until it is set back.
    f.settings.setValue(sectionLayoutKey, QStringLiteral("gallery"));
    save(projects, QStringLiteral("projects-gallery.png"), {860, 420});
    EXPECT_EQ(projects.collection()->columnCount(), 3) << projects.collection()->width();
    GroupsPage groups(f.context);
    save(groups, QStringLiteral("groups-gallery.png"), {860, 300});
    f.settings.setValue(sectionLayoutKey, QStringLiteral("list"));
    save(groups, QStringLiteral("groups-list.png"), {860, 300});
    ProjectsPage archived(f.context, true);
    save(archived, QStringLiteral("archived.png"), {860, 260});
    // A second fixture with a store of its own, as the first one already holds projects.
    PagesFixture empty;
    ProjectsPage none(empty.context, false);
    save(none, QStringLiteral("projects-empty.png"), {860, 200});
    GroupView group(f.context, web.id);
    save(group, QStringLiteral("group-page.png"), {760, 520});
    HeadlineNumber headline(&f.settings);
    headline.setFigures({QStringLiteral("€1,250.00"), 43500, 1.5, QStringLiteral("this month · today 1:10 · this week 4:30")});
    save(headline, QStringLiteral("headline.png"), {560, 90});

    // In the window, with the toolbar above the page.
    MainWindow window(f.context.services);
    window.setPageMaker(Destination::Kind::projects, [](const Destination &, const PageContext &context, QWidget *parent) {
        return new ProjectsPage(context, false, parent);
    });
    window.setPageMaker(Destination::Kind::group, [](const Destination &page, const PageContext &context, QWidget *parent) {
        return new GroupView(context, page.id, parent);
    });
    // Selected before the window is first shown, so that its first picture already has the
    // projects page.
    f.navigator.setSelection(Destination::page(Destination::Kind::projects));
    save(window, QStringLiteral("window-projects.png"), {1100, 520});
    f.navigator.setSelection(Destination::group(web.id));
    save(window, QStringLiteral("window-group.png"), {1100, 520});
    // The group deleted while its page shows: the window turns to the overview.
    f.store->deleteGroup(web.id);
    // The window changes its page in a later turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.shownPage(), Destination::page(Destination::Kind::overview));

    f.store->archive(book.id);
    FinishSheet sheet(f.store.get(), book.id);
    save(sheet, QStringLiteral("finish-sheet.png"), sheet.sizeHint());
}

} // namespace
} // namespace wl::test
