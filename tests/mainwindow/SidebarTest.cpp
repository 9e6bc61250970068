/*
 * Drives a real Sidebar over the fixture's store, tracker, account and navigator, and compares
 * what its rows show and do. Most tests change the data, call lines() to get the rows as text, or
 * find one row and use its menu, fold button or drop target. Access goes through sidebar(), which
 * builds the widget on first use and runs queued events on each call, so waiting refreshes happen
 * before rows are read. The two callbacks given to the Sidebar record name requests and new
 * projects in the fixture, where tests can inspect them or run them.
 */
#include "MainWindowFixture.h"
#include "MenuText.h"

#include "mainwindow/FoldButton.h"
#include "mainwindow/Sidebar.h"
#include "mainwindow/SidebarRow.h"

#include "datastore/AppRule.h"
#include "pictures/ClientAvatar.h"
#include "pictures/ImageReading.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace wl {
namespace {

using test::MainWindowFixture;
using test::menuItem;
using test::menuLines;

struct SidebarFixture : MainWindowFixture
{
    // Reading through this method is what lets the sidebar catch up. A refresh may replace rows,
    // so a row pointer kept from an earlier call is good only where the test expects the rows to
    // stay.
    Sidebar &sidebar()
    {
        if (!m_sidebar) {
            m_sidebar = std::make_unique<Sidebar>(
                services, [this](const NameRequest &request) { naming = request; },
                [this](const std::optional<QUuid> &group) {
                    created.append(group);
                    const Project project = store->addProject(group);
                    navigator.setSelection(Destination::project(project.id));
                });
            m_sidebar->resize(260, 700);
        }
        QCoreApplication::processEvents();
        return *m_sidebar;
    }

    // The rows as lines: "# " before section titles, "[G] ", "[T] ", "[C] " before
    // group, team and client rows, "· " before project rows (indented ones with two
    // more spaces), then the week's time or "~" for the running project.
    QStringList lines()
    {
        QStringList result;
        for (SidebarRow *row : sidebar().rows()) {
            QString line;
            switch (row->kind()) {
            case SidebarRow::Kind::section:
            case SidebarRow::Kind::teamsTitle:
                line = QStringLiteral("# ");
                break;
            case SidebarRow::Kind::group:
                line = QStringLiteral("[G] ");
                break;
            case SidebarRow::Kind::team:
                line = QStringLiteral("[T] ");
                break;
            case SidebarRow::Kind::client:
                line = QStringLiteral("[C] ");
                break;
            case SidebarRow::Kind::project:
                // Indentation is told by the content's left margin: above 8 counts as indented, so
                // a project under a group, team or open client gets the longer prefix.
                line = row->content()->contentsMargins().left() > 8 ? QStringLiteral("  · ") : QStringLiteral("· ");
                break;
            case SidebarRow::Kind::hint:
                line = QStringLiteral("(hint) ");
                break;
            case SidebarRow::Kind::page:
                break;
            }
            line += row->text();
            // Asks isHidden and not isVisible, because isVisible is false for every child of a
            // window that is not shown, and most tests never show the sidebar.
            if (auto *time = row->findChild<QLabel *>(QStringLiteral("weekTime")); time && !time->isHidden()) {
                line += QLatin1Char(' ') + time->text();
            }
            if (row->findChild<QWidget *>(QStringLiteral("runningNow"))) {
                line += QStringLiteral(" ~");
            }
            result.append(line);
        }
        return result;
    }

    // Compares the row's bare text, without the prefix or time that lines() adds, and returns the
    // first match. With no match it records a failure naming the text and returns null.
    SidebarRow *row(SidebarRow::Kind kind, const QString &text)
    {
        for (SidebarRow *candidate : sidebar().rows()) {
            if (candidate->kind() == kind && candidate->text() == text) {
                return candidate;
            }
        }
        ADD_FAILURE() << "no row " << text.toStdString();
        return nullptr;
    }

    // The menu is made without a parent and owned by the fixture. The next call deletes it, so
    // finish with one menu before asking for another.
    QMenu *menu(SidebarRow *row)
    {
        m_menu.reset(row->makeMenu(nullptr));
        return m_menu.get();
    }

    // Holds the latest request. Its action can be run more than once, which lets a test rename a
    // group after it was deleted.
    std::optional<NameRequest> naming;
    // The group asked for by each new project request, in order; an empty optional means no group.
    QList<std::optional<QUuid>> created;
    // Members of this struct are destroyed before those of its base, so the menu goes first, then
    // the sidebar, and then the inherited store and tracker they work on.
    std::unique_ptr<Sidebar> m_sidebar;
    std::unique_ptr<QMenu> m_menu;
};

TEST(Sidebar, entriesFollowTheDataAndTheAccount)
{
    SidebarFixture f;
    EXPECT_EQ(f.lines(), (QStringList {QStringLiteral("Overview"), QStringLiteral("Calendar"), QStringLiteral("Clients"),
                                       QStringLiteral("Apps")}))
        << "no projects: no sections";

    const QUuid site = f.addProject(QStringLiteral("Site")).id;
    const ProjectGroup home = f.addGroup(QStringLiteral("Home"));
    f.addProject(QStringLiteral("Garden"), home.id);
    const Client acme = f.addClient(QStringLiteral("Acme"));
    f.store->updateProject(site, [&](Project &p) { p.clientID = acme.id; });
    // Takes the Apps entry out of the next list.
    f.store->update([](Database &db) { db.preferences.trackAppUsage = false; });
    const Project shared = f.addProject(QStringLiteral("Shared"));
    f.store->setProjectTeam(shared.id, QStringLiteral("t1"));
    f.signIn({AccountTeam {QStringLiteral("t1"), QStringLiteral("Studio"), QStringLiteral("member"), 2}}, true);

    // Site has a client but no group, so it stands under Projects. Acme is still folded and does
    // not repeat it, while the team and the group start open. With a client present, the Clients
    // section takes the place of the Clients page entry.
    EXPECT_EQ(f.lines(), (QStringList {
                             QStringLiteral("Overview"),
                             QStringLiteral("Calendar"),
                             QStringLiteral("Admin"),
                             QStringLiteral("# Teams"),
                             QStringLiteral("[T] Studio"),
                             QStringLiteral("  · Shared"),
                             QStringLiteral("# Projects"),
                             QStringLiteral("· Site"),
                             QStringLiteral("# Groups"),
                             QStringLiteral("[G] Home"),
                             QStringLiteral("  · Garden"),
                             QStringLiteral("# Clients"),
                             QStringLiteral("[C] Acme"),
                             QStringLiteral("# Archived"),
                         }));

    f.account.setInfo(std::nullopt);
    const QStringList signedOut = f.lines();
    EXPECT_FALSE(signedOut.contains(QStringLiteral("Admin")));
    EXPECT_FALSE(signedOut.contains(QStringLiteral("# Teams")));
    // The comparison is with whole lines, so this looks for Shared without indentation, as a loose
    // project would appear.
    EXPECT_FALSE(signedOut.contains(QStringLiteral("· Shared"))) << "a shared project is not loose";
}

TEST(Sidebar, projectsSectionShowsTheHintOrNothing)
{
    SidebarFixture f;
    const Project only = f.addProject(QStringLiteral("Only"));
    // A project with a team is not loose, even though nobody is signed in and no Teams section can
    // hold it.
    f.store->setProjectTeam(only.id, QStringLiteral("t"));
    EXPECT_FALSE(f.lines().contains(QStringLiteral("# Projects"))) << "no group and no loose unshared project";
    EXPECT_TRUE(f.lines().contains(QStringLiteral("# Archived"))) << "one project is enough for the archive";

    // With a group present there is something to drag out of, so the section appears for its hint
    // although no loose project exists.
    f.addGroup(QStringLiteral("Home"));
    const QStringList lines = f.lines();
    const qsizetype title = lines.indexOf(QStringLiteral("# Projects"));
    ASSERT_GE(title, 0);
    EXPECT_EQ(lines.at(title + 1), QStringLiteral("(hint) Drag a project here to take it out of its group"));
    // Cuts off the seven characters of "(hint) " that lines() put in front, leaving the row's own
    // text.
    EXPECT_EQ(f.row(SidebarRow::Kind::hint, lines.at(title + 1).mid(7))->dropTarget(), DropTarget::loose());
}

TEST(Sidebar, projectRowsShowTheWeeksTimeOrTheRunningMark)
{
    SidebarFixture f;
    // Whole minutes count and seconds are dropped: 59 seconds show no time at all, 60 show 0:01.
    // Hours have no leading zero.
    const QList<std::pair<double, QString>> cases {{59, QString()},
                                                   {60, QStringLiteral(" 0:01")},
                                                   {3600, QStringLiteral(" 1:00")},
                                                   {36000, QStringLiteral(" 10:00")}};
    for (const auto &[seconds, shown] : cases) {
        const QString name = QStringLiteral("P%1").arg(seconds);
        f.addSeconds(f.addProject(name).id, seconds);
    }
    const QStringList lines = f.lines();
    for (const auto &[seconds, shown] : cases) {
        EXPECT_TRUE(lines.contains(QStringLiteral("· P%1").arg(seconds) + shown)) << seconds;
    }

    // The cases were added in order, so the last project is P36000.
    const QUuid running = f.store->db().projects.last().id;
    f.tracker->setActiveProjectID(running);
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· P36000 ~"))) << "the running mark takes the time's place";
    f.tracker->setActiveProjectID(std::nullopt);
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· P36000 10:00")));

    // Archived rows keep their time and are drawn secondary.
    f.store->archive(running);
    f.sidebar().setShowArchive(true);
    SidebarRow *archived = f.row(SidebarRow::Kind::project, QStringLiteral("P36000"));
    EXPECT_TRUE(archived->isSecondary());
    EXPECT_FALSE(archived->dropTarget());
    // The archive is listed at the bottom, so the archived project is the very last line.
    EXPECT_TRUE(f.lines().endsWith(QStringLiteral("· P36000 10:00")));
}

TEST(Sidebar, waitsWhileItsWindowIsMinimisedOrClosedAndCatchesUpOnItsReturn)
{
    SidebarFixture f;
    const Project project = f.addProject(QStringLiteral("Site"));
    f.sidebar().show();
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· Site")));

    // The sidebar has no parent here and is its own window, so it can be minimised by itself.
    f.sidebar().showMinimized();
    f.addSeconds(project.id, 3600);
    // Lines are compared whole: finding "· Site" means the row still shows no time, although an
    // hour was added.
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· Site"))) << "no refresh while minimised";
    f.sidebar().showNormal();
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· Site 1:00")));

    f.sidebar().hide();
    f.addSeconds(project.id, 3600);
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· Site 1:00"))) << "no refresh while closed";
    f.sidebar().show();
    // Both hours are there, including the one added while the sidebar was hidden.
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· Site 2:00")));
}

TEST(Sidebar, theRunningMarkShowsTheRowsOwnGroundAroundItsBars)
{
    // The mark paints its own ground, so that its steps repaint nothing behind it: that
    // ground must be what the row shows beside it, plain, selected or lit as a drop target.
    SidebarFixture f;
    const Project project = f.addProject(QStringLiteral("Site"));
    f.tracker->setActiveProjectID(project.id);
    // Draws the whole sidebar to an image and compares the mark's top left pixel with the one
    // three pixels to its left, which belongs to the row. ASSERT_TRUE leaves this lambda only, so
    // the later states are still tried.
    const auto groundMatches = [&](const char *state) {
        SidebarRow *row = f.row(SidebarRow::Kind::project, QStringLiteral("Site"));
        QWidget *mark = row->findChild<QWidget *>(QStringLiteral("runningNow"));
        ASSERT_TRUE(mark) << state;
        const QImage shown = f.sidebar().grab().toImage();
        const QPoint corner = mark->mapTo(&f.sidebar(), QPoint(0, 0));
        // The painter's own blending may round a channel the other way.
        const QColor mine = shown.pixelColor(corner);
        const QColor beside = shown.pixelColor(corner - QPoint(3, 0));
        // Adds up the differences of the three channels: one step off in two channels gives 2 and
        // passes, one step off in all three gives 3 and fails.
        EXPECT_LE(std::abs(mine.red() - beside.red()) + std::abs(mine.green() - beside.green())
                      + std::abs(mine.blue() - beside.blue()),
                  2)
            << state << ": " << mine.name().toStdString() << " beside " << beside.name().toStdString();
    };
    groundMatches("plain");
    f.navigator.setSelection(Destination::project(project.id));
    groundMatches("selected");
    // Site has no group, so its row belongs to the loose target and is lit with it. It is also
    // still selected from the step before.
    f.sidebar().hover(true, DropTarget::loose());
    groundMatches("drop target");
}

TEST(Sidebar, ticksUpdateTheRowsInPlaceAndAHeldDragKeepsThem)
{
    SidebarFixture f;
    const QUuid poster = f.addProject(QStringLiteral("Poster")).id;
    const QUuid site = f.addProject(QStringLiteral("Site")).id;
    SidebarRow *row = f.row(SidebarRow::Kind::project, QStringLiteral("Site"));
    // Kept to compare pointers: equal lists mean the same row objects in the same order, not just
    // rows with equal text.
    const QList<SidebarRow *> before = f.sidebar().rows();

    // A tick: the session grows and the clock moves on; the rows stay, the time follows.
    f.addSeconds(site, 3600);
    f.tracker->setNow(f.tracker->now().addSecs(5));
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· Site 1:00")));
    EXPECT_EQ(f.sidebar().rows(), before);

    // While a drag is held, even a change of what the rows show waits for its end.
    f.sidebar().setDragging(true);
    // A new name changes what the rows show, unlike the tick above. It is made on the other
    // project, so both a name and a time are waiting when the drag ends.
    f.store->renameProject(poster, QStringLiteral("Poster 2"));
    f.addSeconds(site, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.sidebar().rows(), before);
    // The old pointer can be used because the rows were just shown to be the same objects.
    EXPECT_EQ(row->text(), QStringLiteral("Site"));
    f.sidebar().setDragging(false);
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· Poster 2")));
    // 3600 and 600 seconds make 4200, which is 1:10.
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· Site 1:10")));
}

TEST(Sidebar, groupsFoldAndTheirMenuActs)
{
    SidebarFixture f;
    // The ampersand is there for the menu: Qt reads a single one as a shortcut mark, so the menu
    // text must double it while the row keeps the plain name.
    const ProjectGroup home = f.addGroup(QStringLiteral("Home & co"));
    const ProjectGroup empty = f.addGroup(QStringLiteral("Empty"));
    f.addProject(QStringLiteral("Garden"), home.id);

    SidebarRow *emptyRow = f.row(SidebarRow::Kind::group, QStringLiteral("Empty"));
    EXPECT_FALSE(emptyRow->findChild<FoldButton *>()->isInert()) << "an empty group still folds";
    f.row(SidebarRow::Kind::group, QStringLiteral("Home & co"))->findChild<FoldButton *>()->click();
    EXPECT_TRUE(f.sidebar().collapsed().contains(home.id));
    EXPECT_FALSE(f.lines().contains(QStringLiteral("  · Garden")));
    // Opens the group again by the direct call, after the button folded it.
    f.sidebar().toggleGroup(home.id);
    EXPECT_TRUE(f.lines().contains(QStringLiteral("  · Garden")));

    QMenu *menu = f.menu(f.row(SidebarRow::Kind::group, QStringLiteral("Home & co")));
    EXPECT_EQ(menuLines(menu), (QStringList {QStringLiteral("New project in Home && co"), QStringLiteral("Rename…"),
                                             QStringLiteral("-"), QStringLiteral("Delete group")}));
    menuItem(menu, QStringLiteral("New project in Home && co"))->trigger();
    EXPECT_EQ(f.created, (QList<std::optional<QUuid>> {home.id}));

    menuItem(f.menu(f.row(SidebarRow::Kind::group, QStringLiteral("Empty"))), QStringLiteral("Rename…"))->trigger();
    ASSERT_TRUE(f.naming);
    EXPECT_EQ(f.naming->title, QStringLiteral("Rename group"));
    EXPECT_EQ(f.naming->name, QStringLiteral("Empty"));
    // Runs the stored action with a new name, in place of a user filling in the name and accepting
    // it.
    f.naming->action(QStringLiteral("Full"));
    EXPECT_EQ(f.store->group(empty.id)->name, QStringLiteral("Full"));
    f.store->deleteGroup(empty.id);
    // The request outlives the group it was made for, so its action has to cope with an id the
    // store no longer knows.
    f.naming->action(QStringLiteral("Again"));
    EXPECT_FALSE(f.store->group(empty.id)) << "renaming a deleted group changes nothing";

    // The group's page is open when the group goes, so the selection must move to a page that
    // still exists.
    f.navigator.setSelection(Destination::group(home.id));
    menuItem(f.menu(f.row(SidebarRow::Kind::group, QStringLiteral("Home & co"))), QStringLiteral("Delete group"))
        ->trigger();
    EXPECT_EQ(f.navigator.selection(), Destination::page(Destination::Kind::overview));
    EXPECT_TRUE(f.lines().contains(QStringLiteral("· Garden"))) << "its projects become loose";
}

TEST(Sidebar, clientsUnfoldAndCreateProjects)
{
    SidebarFixture f;
    const Client acme = f.addClient(QStringLiteral("Acme"));
    const Client idle = f.addClient(QStringLiteral("Idle"));
    const Project old = f.addProject(QStringLiteral("Old"));
    // Idle's one project is archived next, which leaves the client with nothing to unfold.
    f.store->updateProject(old.id, [&](Project &p) { p.clientID = idle.id; });
    f.store->archive(old.id);

    EXPECT_TRUE(f.row(SidebarRow::Kind::client, QStringLiteral("Idle"))->findChild<FoldButton *>()->isInert())
        << "only archived projects count as none";

    QMenu *menu = f.menu(f.row(SidebarRow::Kind::client, QStringLiteral("Acme")));
    EXPECT_EQ(menuLines(menu), (QStringList {QStringLiteral("New project for Acme"), QStringLiteral("Show all clients")}));
    menuItem(menu, QStringLiteral("New project for Acme"))->trigger();
    // The archived project is still stored, so the new one makes two.
    ASSERT_EQ(f.store->db().projects.size(), 2);
    const Project created = f.store->db().projects.last();
    EXPECT_EQ(created.clientID, acme.id);
    EXPECT_TRUE(created.followsClientRate);
    EXPECT_EQ(f.navigator.selection(), Destination::project(created.id));
    // Clients start folded. Creating a project from the menu opens the client, or the new row
    // would not be seen.
    EXPECT_TRUE(f.sidebar().openClients().contains(acme.id));
    EXPECT_TRUE(f.lines().contains(QStringLiteral("  · ") + created.name));
    EXPECT_EQ(f.sim.haptics.performed(), QStringList {QStringLiteral("alignment")});

    menuItem(f.menu(f.row(SidebarRow::Kind::client, QStringLiteral("Acme"))), QStringLiteral("Show all clients"))
        ->trigger();
    EXPECT_EQ(f.navigator.selection(), Destination::page(Destination::Kind::clients));
}

TEST(Sidebar, clientRowsShowTheClientsAvatar)
{
    SidebarFixture f;
    const Client acme = f.addClient(QStringLiteral("Acme"));
    // Looks the row and avatar up afresh each time, as a change of the client may replace them.
    const auto avatar = [&f] {
        return f.row(SidebarRow::Kind::client, QStringLiteral("Acme"))->findChild<ClientAvatar *>();
    };
    ASSERT_TRUE(avatar());
    EXPECT_EQ(avatar()->client().id, acme.id);
    EXPECT_EQ(avatar()->size(), QSize(18, 18));
    EXPECT_FALSE(avatar()->showsLogo());

    QImage logo(40, 40, QImage::Format_ARGB32);
    logo.fill(Qt::darkGreen);
    f.store->updateClient(acme.id, [&](Client &c) { c.logo = downscaledImageData(logo); });
    QCoreApplication::processEvents();
    ASSERT_TRUE(avatar());
    EXPECT_TRUE(avatar()->showsLogo());
}

TEST(Sidebar, teamsShowMembersFoldAndLeave)
{
    SidebarFixture f;
    // Solo is owned and has one person, Duo is joined as a member and has two. The pair covers
    // both the member count and who may leave.
    f.signIn({AccountTeam {QStringLiteral("solo"), QStringLiteral("Solo"), QStringLiteral("owner"), 1},
              AccountTeam {QStringLiteral("duo"), QStringLiteral("Duo"), QStringLiteral("member"), 2}});
    f.addProject(QStringLiteral("Loose"));

    SidebarRow *solo = f.row(SidebarRow::Kind::team, QStringLiteral("Solo"));
    // A team of one shows no count at all, not a "1".
    EXPECT_FALSE(solo->findChild<QLabel *>(QStringLiteral("members")));
    EXPECT_TRUE(solo->findChild<FoldButton *>()->isInert()) << "no projects: an inert fold button";
    QLabel *members = f.row(SidebarRow::Kind::team, QStringLiteral("Duo"))->findChild<QLabel *>(QStringLiteral("members"));
    ASSERT_TRUE(members);
    EXPECT_EQ(members->text(), QStringLiteral("2"));
    EXPECT_EQ(members->toolTip(), QStringLiteral("2 people"));

    f.store->setProjectTeam(f.store->db().projects.first().id, QStringLiteral("solo"));
    EXPECT_FALSE(f.row(SidebarRow::Kind::team, QStringLiteral("Solo"))->findChild<FoldButton *>()->isInert());

    EXPECT_EQ(menuLines(f.menu(f.row(SidebarRow::Kind::team, QStringLiteral("Solo")))),
              QStringList {QStringLiteral("Open team page")})
        << "an owner cannot leave";
    QMenu *duoMenu = f.menu(f.row(SidebarRow::Kind::team, QStringLiteral("Duo")));
    EXPECT_EQ(menuLines(duoMenu),
              (QStringList {QStringLiteral("Open team page"), QStringLiteral("-"), QStringLiteral("Leave team…")}));

    // Cancelling sends nothing.
    menuItem(duoMenu, QStringLiteral("Leave team…"))->trigger();
    // Triggering the menu item returns with the box still open, so the test can read it and press
    // its buttons.
    ASSERT_TRUE(f.sidebar().leaveConfirmation());
    EXPECT_EQ(f.sidebar().leaving()->id, QStringLiteral("duo"));
    EXPECT_EQ(f.sidebar().leaveConfirmation()->text(), QStringLiteral("Leave Duo?"));
    // Cancel must also clear the team being left, or the sidebar would still hold a pending leave.
    f.sidebar().leaveConfirmation()->button(QMessageBox::Cancel)->click();
    EXPECT_FALSE(f.sidebar().leaving());
    EXPECT_TRUE(f.account.removals.isEmpty());

    // Leaving the team whose page is open goes to the overview.
    f.navigator.setSelection(Destination::forTeam(QStringLiteral("duo")));
    menuItem(f.menu(f.row(SidebarRow::Kind::team, QStringLiteral("Duo"))), QStringLiteral("Leave team…"))->trigger();
    QMessageBox *box = f.sidebar().leaveConfirmation();
    ASSERT_TRUE(box);
    for (QAbstractButton *button : box->buttons()) {
        if (button->text() == QStringLiteral("Leave team")) {
            button->click();
        }
    }
    // One removal in the list: the cancelled box earlier added none.
    EXPECT_EQ(f.account.removals, QStringList {QStringLiteral("me/duo")});
    EXPECT_EQ(f.navigator.selection(), Destination::page(Destination::Kind::overview));

    // A refused leave keeps the selection.
    f.account.removalAccepted = false;
    f.navigator.setSelection(Destination::forTeam(QStringLiteral("duo")));
    // Called directly, which skips the confirmation. The account info still lists the team here,
    // as the lookup is dereferenced.
    f.sidebar().leaveTeam(*f.account.info()->team(QStringLiteral("duo")));
    EXPECT_EQ(f.navigator.selection(), Destination::forTeam(QStringLiteral("duo")));
}

TEST(Sidebar, footerAndRowsSelectCreateAndName)
{
    SidebarFixture f;
    f.addProject(QStringLiteral("First"));
    f.sidebar().newProjectButton()->click();
    // The footer button asks for a project in no group, which is one empty optional in the list
    // and not an empty list.
    EXPECT_EQ(f.created, (QList<std::optional<QUuid>> {std::nullopt}));

    f.sidebar().settingsButton()->click();
    EXPECT_EQ(f.navigator.selection(), Destination::page(Destination::Kind::settings));

    f.sidebar().newGroupButton()->click();
    ASSERT_TRUE(f.naming);
    EXPECT_EQ(f.naming->title, QStringLiteral("New group"));
    // A new group starts with an empty name, where renaming fills in the current one.
    EXPECT_TRUE(f.naming->name.isEmpty());
    f.naming->action(QStringLiteral("Home"));
    ASSERT_EQ(f.store->db().groups.size(), 1);
    EXPECT_EQ(f.navigator.selection(), Destination::group(f.store->db().groups.first().id));
    EXPECT_TRUE(f.lines().contains(QStringLiteral("[G] Home")));

    SidebarRow *calendar = f.row(SidebarRow::Kind::page, QStringLiteral("Calendar"));
    QTest::mouseClick(calendar, Qt::LeftButton);
    EXPECT_EQ(f.navigator.selection(), Destination::page(Destination::Kind::calendar));
    // The same row object is asked after the click: selecting a page marks the row and leaves it
    // in place.
    EXPECT_TRUE(calendar->isSelected());
    // A section title can be clicked too and leads to its page.
    QTest::mouseClick(f.row(SidebarRow::Kind::section, QStringLiteral("Archived")), Qt::LeftButton);
    EXPECT_EQ(f.navigator.selection(), Destination::page(Destination::Kind::archived));
}

TEST(Sidebar, hoveredTargetLightsAllItsRowsAndADropFilesTheProject)
{
    SidebarFixture f;
    const ProjectGroup home = f.addGroup(QStringLiteral("Home"));
    f.addProject(QStringLiteral("Garden"), home.id);
    const Project loose = f.addProject(QStringLiteral("Loose"));

    f.sidebar().hover(true, DropTarget::group(home.id));
    QStringList lit;
    // Collects the lit rows in order. The group's own row and the project inside it belong to one
    // target, while Loose must stay dark.
    for (SidebarRow *row : f.sidebar().rows()) {
        if (row->isHighlighted()) {
            lit.append(row->text());
        }
    }
    EXPECT_EQ(lit, (QStringList {QStringLiteral("Home"), QStringLiteral("Garden")}));

    // A drop first takes the light away, as the row's drop does, then files the project.
    f.sidebar().hover(false, DropTarget::group(home.id));
    EXPECT_FALSE(f.sidebar().dropTarget());
    EXPECT_TRUE(f.sidebar().drop({uuidText(loose.id)}, DropTarget::group(home.id)));
    EXPECT_TRUE(f.lines().contains(QStringLiteral("  · Loose")));
}

} // namespace
} // namespace wl
