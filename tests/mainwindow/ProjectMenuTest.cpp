/*
 * These tests build a project's context menu from the current store and account, compare it as
 * text lines and trigger its items. Items that change data act on the store, the tracker or the
 * sharing service at once; items that need a name hand a NameRequest to the fixture, which keeps
 * the latest one. The menu is built from a copy of the project as it stands, so a new menu is made
 * after each change.
 */
#include "MainWindowFixture.h"
#include "MenuText.h"

#include "mainwindow/ProjectMenu.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

using test::MainWindowFixture;
using test::menuItem;
using test::menuLines;

struct MenuFixture : MainWindowFixture
{
    // Replaces the menu of the previous call and thereby destroys it, so a pointer from an earlier
    // call must not be used again. The fixture keeps ownership.
    ProjectMenu *menuFor(const QUuid &id, std::function<void()> onDelete = {})
    {
        m_menu = std::make_unique<ProjectMenu>(services, project(id),
                                               [this](const NameRequest &request) { naming = request; }, onDelete);
        return m_menu.get();
    }
    // Builds a new menu without a delete callback and runs the item with that exact text, which
    // includes any doubled ampersand.
    void trigger(const QUuid &id, const QString &text)
    {
        QAction *action = menuItem(menuFor(id), text);
        // Inside a helper this leaves only the helper; the calling test carries on and reports the
        // failure.
        ASSERT_TRUE(action) << text.toStdString();
        action->trigger();
    }

    // The last request the menu made. It is not cleared between triggers.
    std::optional<NameRequest> naming;
    std::unique_ptr<ProjectMenu> m_menu;
};

TEST(ProjectMenu, listsItsItemsForAProjectInAGroup)
{
    MenuFixture f;
    const ProjectGroup home = f.addGroup(QStringLiteral("Home & garden"));
    f.addGroup(QStringLiteral("Work"));
    const QUuid id = f.addProject(QStringLiteral("Site"), home.id).id;
    f.store->setProjectColor(id, 3);

    const QStringList lines = menuLines(f.menuFor(id));
    // The project's present group is disabled because moving there would change nothing. The
    // ampersand is doubled since Qt reads a single one in an item's text as a shortcut mark.
    // Colours are numbered from 1 in menu order, so colour 3 is Pink.
    const QStringList expected {
        QStringLiteral("Rename…"),
        QStringLiteral("Move to group"),
        QStringLiteral("  No group"),
        QStringLiteral("  -"),
        QStringLiteral("  ~Home && garden"),
        QStringLiteral("  Work"),
        QStringLiteral("  -"),
        QStringLiteral("  New group…"),
        QStringLiteral("Colour"),
        QStringLiteral("  Blue"),
        QStringLiteral("  Orange"),
        QStringLiteral("  *Pink"),
        QStringLiteral("  Purple"),
        QStringLiteral("  Teal"),
        QStringLiteral("  Yellow"),
        QStringLiteral("  Green"),
        QStringLiteral("Archive"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(ProjectMenu, withoutGroupsOrColourAndWithADeleteAction)
{
    MenuFixture f;
    const QUuid id = f.addProject(QStringLiteral("Loose")).id;
    f.store->setProjectColor(id, 0);
    bool deleted = false;
    const QStringList lines = menuLines(f.menuFor(id, [&] { deleted = true; }));
    // Skips "Rename…" and takes the four lines of the group part. Without groups there is one
    // divider instead of two, and "No group" is the disabled current choice.
    EXPECT_EQ(lines.mid(1, 4), (QStringList {QStringLiteral("Move to group"), QStringLiteral("  ~No group"),
                                             QStringLiteral("  -"), QStringLiteral("  New group…")}));
    EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QLatin1Char('*'))) << "colour 0 shows no choice";
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList {QStringLiteral("-"), QStringLiteral("Delete project…")}));
    // Uses the menu already built, because trigger() would make a new one that has no delete
    // action.
    menuItem(f.m_menu.get(), QStringLiteral("Delete project…"))->trigger();
    EXPECT_TRUE(deleted);
}

TEST(ProjectMenu, actionsChangeTheProject)
{
    MenuFixture f;
    const ProjectGroup work = f.addGroup(QStringLiteral("Work"));
    const QUuid id = f.addProject(QStringLiteral("Site")).id;
    f.store->archive(id);

    f.trigger(id, QStringLiteral("Work"));
    EXPECT_EQ(f.project(id).groupID, work.id);
    EXPECT_TRUE(f.project(id).archived) << "moving keeps the archive flag";

    f.trigger(id, QStringLiteral("No group"));
    EXPECT_FALSE(f.project(id).groupID);

    f.trigger(id, QStringLiteral("Teal"));
    // Teal is the fifth entry in the colour list.
    EXPECT_EQ(f.project(id).color, 5);

    // Nothing is being counted beforehand, so an active project after the next step could only
    // come from unarchiving.
    f.tracker->setActiveProjectID(std::nullopt);
    f.trigger(id, QStringLiteral("Unarchive"));
    EXPECT_FALSE(f.project(id).archived);
    EXPECT_FALSE(f.tracker->activeProjectID()) << "unarchiving never starts counting";

    f.tracker->setActiveProjectID(id);
    f.trigger(id, QStringLiteral("Archive"));
    EXPECT_TRUE(f.project(id).archived);
    EXPECT_FALSE(f.tracker->activeProjectID()) << "archiving the counting project stops it";
    EXPECT_FALSE(f.tracker->summary());
    // Five items were triggered in this test, but just two haptic cues are expected.
    EXPECT_EQ(f.sim.haptics.performed(), (QStringList {QStringLiteral("alignment"), QStringLiteral("alignment")}));
}

TEST(ProjectMenu, renameAndNewGroupGoThroughNamingRequests)
{
    MenuFixture f;
    const QUuid id = f.addProject(QStringLiteral("Site")).id;
    f.navigator.setSelection(Destination::project(id));

    f.trigger(id, QStringLiteral("Rename…"));
    ASSERT_TRUE(f.naming);
    EXPECT_EQ(f.naming->title, QStringLiteral("Rename project"));
    EXPECT_EQ(f.naming->name, QStringLiteral("Site"));
    // Calls the request's action directly, in place of a sheet whose save button was pressed.
    f.naming->action(QStringLiteral("Website"));
    EXPECT_EQ(f.project(id).name, QStringLiteral("Website"));

    f.trigger(id, QStringLiteral("New group…"));
    EXPECT_EQ(f.naming->title, QStringLiteral("New group"));
    EXPECT_TRUE(f.naming->name.isEmpty());
    f.naming->action(QStringLiteral("Clients"));
    ASSERT_EQ(f.store->db().groups.size(), 1);
    // The new group is created and the project moved into it by the same action.
    EXPECT_EQ(f.project(id).groupID, f.store->db().groups.first().id);
    // A new group asked for through the navigator becomes the selection; one made from this menu
    // does not.
    EXPECT_EQ(f.navigator.selection(), Destination::project(id)) << "the selection stays";
}

TEST(ProjectMenu, sharingEntryFollowsTheAccountsRoles)
{
    MenuFixture f;
    const QUuid id = f.addProject(QStringLiteral("Site")).id;
    // Keeps what follows "Archive". If that item were absent, indexOf() would give -1 and the
    // whole menu would be returned, so the checks for an empty list would fail rather than pass by
    // accident.
    const auto sharingLines = [&] {
        QStringList lines = menuLines(f.menuFor(id));
        return lines.mid(lines.indexOf(QStringLiteral("Archive")) + 1);
    };
    EXPECT_TRUE(sharingLines().isEmpty()) << "signed out";
    f.signIn({});
    EXPECT_TRUE(sharingLines().isEmpty()) << "no teams";
    f.signIn({AccountTeam {QStringLiteral("a"), QStringLiteral("Alpha"), QStringLiteral("member"), 2}});
    EXPECT_TRUE(sharingLines().isEmpty()) << "leads no team";

    f.store->setProjectTeam(id, QStringLiteral("a"));
    // A member who leads no team sees who shares the project but cannot change it.
    EXPECT_EQ(sharingLines(), QStringList {QStringLiteral("~Shared by Alpha")});

    f.signIn({AccountTeam {QStringLiteral("a"), QStringLiteral("Alpha"), QStringLiteral("owner"), 2},
              AccountTeam {QStringLiteral("b"), QStringLiteral("R&D"), QStringLiteral("admin"), 2},
              AccountTeam {QStringLiteral("c"), QStringLiteral("Gamma"), QStringLiteral("member"), 2}});
    // Only teams led as owner or admin are offered, so Gamma is left out. Alpha is disabled as the
    // current team.
    EXPECT_EQ(sharingLines(), (QStringList {QStringLiteral("Share with team"), QStringLiteral("  Not shared"),
                                            QStringLiteral("  -"), QStringLiteral("  ~Alpha"),
                                            QStringLiteral("  R&&D")}));

    f.trigger(id, QStringLiteral("R&&D"));
    EXPECT_EQ(f.project(id).teamID, QStringLiteral("b"));
    f.trigger(id, QStringLiteral("Not shared"));
    EXPECT_FALSE(f.project(id).teamID);
    // Lets work posted to the event loop run before the syncs are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.sharing->syncs, 2) << "sharing and unsharing both start a sync";

    f.store->setProjectTeam(id, QStringLiteral("elsewhere"));
    // The project's team is unknown to the account, so only the first two lines are checked: the
    // way to unshare must remain.
    EXPECT_EQ(sharingLines().mid(0, 2), (QStringList {QStringLiteral("Share with team"), QStringLiteral("  Not shared")}))
        << "a team the info does not list: a leader may unshare";
}

} // namespace
} // namespace wl
