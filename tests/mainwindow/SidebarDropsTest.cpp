/*
 * Checks what a drop on the sidebar does to the project data, using SidebarDrops directly without
 * any widgets. The fixture builds two groups, a client, one project and a signed-in account with
 * two teams. Its drop helper sends project ids as text to acceptDrop, and the tests then read the
 * store, the tracker, the sharing counter and the simulated haptics. The return value tells
 * whether the drop was taken, which is not the same as whether data changed.
 */
#include "MainWindowFixture.h"

#include "mainwindow/SidebarDrops.h"

#include "datastore/AppRule.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

using test::MainWindowFixture;

struct DropFixture : MainWindowFixture
{
    DropFixture()
    {
        group = addGroup(QStringLiteral("Home")).id;
        otherGroup = addGroup(QStringLiteral("Work")).id;
        client = addClient(QStringLiteral("Acme")).id;
        site = addProject(QStringLiteral("Site"), otherGroup).id;
        signIn({AccountTeam {QStringLiteral("lead"), QStringLiteral("Leads"), QStringLiteral("admin"), 3},
                AccountTeam {QStringLiteral("plain"), QStringLiteral("Plain"), QStringLiteral("member"), 3}});
    }

    // An empty list stands for the fixture's own project, so a test cannot pass "no texts at all"
    // through this helper.
    bool drop(const DropTarget &target, const QStringList &texts = {})
    {
        return SidebarDrops(services).acceptDrop(texts.isEmpty() ? QStringList {uuidText(site)} : texts, target);
    }

    QUuid group, otherGroup, client, site;
};

TEST(SidebarDrops, eachTargetFilesTheProjectAsItsTableSays)
{
    DropFixture f;
    // Puts the project back in Work, with no client and no team. Each case picks the archived flag
    // the drop should change or leave alone, so a drop that does nothing cannot pass by luck.
    const auto reset = [&](bool archived) {
        f.store->updateProject(f.site, [&](Project &p) {
            p.groupID = f.otherGroup;
            p.clientID.reset();
            p.followsClientRate = false;
            p.archived = archived;
            p.teamID.reset();
        });
    };

    reset(true);
    EXPECT_TRUE(f.drop(DropTarget::group(f.group)));
    EXPECT_EQ(f.project(f.site).groupID, f.group);
    EXPECT_FALSE(f.project(f.site).archived) << "a group drop brings an archived project back";

    reset(true);
    EXPECT_TRUE(f.drop(DropTarget::client(f.client)));
    EXPECT_EQ(f.project(f.site).clientID, f.client);
    EXPECT_TRUE(f.project(f.site).followsClientRate);
    EXPECT_TRUE(f.project(f.site).archived) << "a client drop leaves the archive alone";
    EXPECT_EQ(f.project(f.site).groupID, f.otherGroup);

    reset(true);
    EXPECT_TRUE(f.drop(DropTarget::loose()));
    EXPECT_FALSE(f.project(f.site).groupID);
    EXPECT_FALSE(f.project(f.site).archived);

    reset(false);
    EXPECT_TRUE(f.drop(DropTarget::archive()));
    EXPECT_TRUE(f.project(f.site).archived);
    EXPECT_EQ(f.project(f.site).groupID, f.otherGroup);

    reset(true);
    // The project needs a client here, as sharing it must share that client as well.
    f.store->updateProject(f.site, [&](Project &p) { p.clientID = f.client; });
    EXPECT_TRUE(f.drop(DropTarget::forTeam(QStringLiteral("lead"))));
    const Project shared = f.project(f.site);
    EXPECT_EQ(shared.teamID, QStringLiteral("lead"));
    EXPECT_FALSE(shared.archived);
    EXPECT_EQ(shared.groupID, f.otherGroup) << "sharing keeps the group";
    EXPECT_EQ(f.store->client(f.client)->teamID, QStringLiteral("lead")) << "the client is shared too";
    // Runs queued events before the counter is read. Project and client both changed, yet one sync
    // is expected.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.sharing->syncs, 1);

    // One for each accepted drop above: group, client, loose, archive and team.
    EXPECT_EQ(f.sim.haptics.performed().count(QStringLiteral("alignment")), 5);
}

TEST(SidebarDrops, refusalsChangeNothingAndPlayNothing)
{
    DropFixture f;
    const Database before = f.store->db();
    EXPECT_FALSE(f.drop(DropTarget::forTeam(QStringLiteral("plain")))) << "a plain member cannot share";
    EXPECT_FALSE(f.drop(DropTarget::forTeam(QStringLiteral("gone")))) << "a team the account info no longer lists";
    // The list is not empty, so the helper does not fill in the site. Neither text reads as an id,
    // which leaves nothing to file.
    EXPECT_FALSE(f.drop(DropTarget::group(f.group), {QStringLiteral("not an id"), QString()}));
    // The lead team was accepted in the test above, so the missing account is what refuses it
    // here.
    f.account.setInfo(std::nullopt);
    EXPECT_FALSE(f.drop(DropTarget::forTeam(QStringLiteral("lead")))) << "signed out";
    EXPECT_TRUE(f.store->db().projects == before.projects && f.store->db().clients == before.clients);
    EXPECT_TRUE(f.sim.haptics.performed().isEmpty());
    EXPECT_EQ(f.sharing->syncs, 0);
}

TEST(SidebarDrops, unknownProjectsAreTakenButChangeNothingAndOtherTextsAreSkipped)
{
    DropFixture f;
    const Database before = f.store->db();
    // A well-formed id that no project has: the drop is taken, unlike one with no readable id.
    EXPECT_TRUE(f.drop(DropTarget::loose(), {uuidText(QUuid::createUuid())}));
    EXPECT_TRUE(f.store->db().projects == before.projects && f.store->db().clients == before.clients);

    EXPECT_TRUE(f.drop(DropTarget::group(f.group), {QStringLiteral("junk"), uuidText(f.site)}));
    EXPECT_EQ(f.project(f.site).groupID, f.group);
}

TEST(SidebarDrops, archivingTheCountingProjectStopsItSilently)
{
    DropFixture f;
    const QUuid other = f.addProject(QStringLiteral("Other")).id;
    f.tracker->setActiveProjectID(other);
    EXPECT_TRUE(f.drop(DropTarget::archive()));
    EXPECT_EQ(f.tracker->activeProjectID(), other) << "archiving another project leaves counting alone";

    f.tracker->setActiveProjectID(f.site);
    // The first drop archived the site, so it is brought back to let the second drop archive it
    // while it counts.
    f.store->unarchive(f.site);
    EXPECT_TRUE(f.drop(DropTarget::archive()));
    EXPECT_FALSE(f.tracker->activeProjectID());
    EXPECT_FALSE(f.tracker->summary()) << "a silent stop shows no summary";
}

} // namespace
} // namespace wl
