/*
 * These tests check where a project's icon comes from: one of its work applications, chosen by
 * name, or else a dot in the project's colour. Rules are written straight into the store's
 * database, and the dot is checked by reading single pixels.
 */
#include "MainWindowFixture.h"

#include "look/Palette.h"
#include "pictures/ProjectIcon.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

AppRule rule(const QUuid &project, const QString &bundleID, const QString &name, AppRole role = AppRole::Work)
{
    AppRule made;
    made.projectID = project;
    made.bundleID = bundleID;
    made.appName = name;
    made.role = role;
    return made;
}

TEST(ProjectIcon, firstWorkApplicationByNameGivesTheIcon)
{
    test::MainWindowFixture f;
    const Project project = f.addProject(QStringLiteral("Site"));
    const Project other = f.addProject(QStringLiteral("Other"));
    // Both names sort before the later candidates, so each would win if its role or its project
    // were ignored.
    f.store->update([&](Database &db) {
        db.rules.append(rule(project.id, QStringLiteral("helper"), QStringLiteral("Aardvark"), AppRole::Helper));
        db.rules.append(rule(other.id, QStringLiteral("foreign"), QStringLiteral("Able")));
    });
    EXPECT_FALSE(projectIconApp(f.store->db(), project)) << "helpers never give the icon";

    f.store->update([&](Database &db) {
        db.rules.append(rule(project.id, QStringLiteral("zed"), QStringLiteral("Zed")));
        db.rules.append(rule(project.id, QStringLiteral("mail"), QStringLiteral("mail")));
        db.rules.append(rule(project.id, QStringLiteral("notes"), QStringLiteral("Notes")));
    });
    // A comparison by character code would put "Notes" and "Zed" before the lower-case "mail".
    EXPECT_EQ(projectIconApp(f.store->db(), project), QStringLiteral("mail")) << "case is ignored";
}

TEST(ProjectIcon, withoutApplicationsADotInTheProjectsColour)
{
    test::MainWindowFixture f;
    Project project = f.addProject(QStringLiteral("Site"));
    // A negative colour is drawn like its positive counterpart, here 3.
    project.color = -3;
    const QImage dot = ProjectIcon::pixmap(f.store.get(), project, 20).toImage();
    EXPECT_EQ(dot.size(), QSize(20, 20));
    EXPECT_EQ(dot.pixelColor(10, 10).rgb(), projectColour(3).rgb());
    // At 20 pixels the dot is 10 wide and spans 5 to 15, so x = 4 on the middle row lies just
    // outside it.
    EXPECT_EQ(dot.pixelColor(2, 2).alpha(), 0) << "half the size, centred";
    EXPECT_EQ(dot.pixelColor(4, 10).alpha(), 0);

    // Without a project the dot takes colour 0.
    const QImage neutral = ProjectIcon::pixmap(f.store.get(), std::nullopt, 20).toImage();
    EXPECT_EQ(neutral.pixelColor(10, 10).rgb(), projectColour(0).rgb());
}

} // namespace
} // namespace wl
