/*
 * Drives a whole AdminView against the running service, by clicking as a person would. The test
 * goes from Home to Teams by a tile, then to Accounts, and from there to Activity through a
 * "Story" button. Pages fill in from the service's answers, so each step waits for its data before
 * it touches the next widget.
 */
#include "StaffPageFixture.h"

#include "staff/AdminAccounts.h"
#include "staff/AdminActivity.h"
#include "staff/AdminHome.h"
#include "staff/AdminView.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace wl::test {
namespace {

using StaffConsolePagesTest = StaffPageFixture;

// The pages in the console itself, as staff meet them: Home's tiles switch the
// section, and an account's "Story" opens Activity with that person looked up.
TEST_F(StaffConsolePagesTest, TilesSwitchSectionsAndAStoryOpensActivity)
{
    AdminView::Setup setup;
    // The console is built from the fixture's setup and so shares the secret store that the
    // fixture's login used.
    setup.client = clientSetup;
    AdminView console(setup);
    auto *home = qobject_cast<AdminHome *>(console.sectionPage());
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(waitUntil([&] { return home->tiles().size() >= 3; }, 20000));
    render(console, QStringLiteral("console-home"), QSize(820, 760));
    // The position picks the tile, so this depends on the order of Home's tiles.
    home->tileGrid()->findChildren<QAbstractButton *>().at(1)->click(); // Teams
    EXPECT_EQ(console.section(), AdminSection::teams);

    console.setSection(AdminSection::accounts);
    auto *accounts = qobject_cast<AdminAccounts *>(console.sectionPage());
    ASSERT_NE(accounts, nullptr);
    ASSERT_TRUE(waitUntil([&] { return accounts->accounts().has_value(); }, 20000));
    // The details are opened before the search for "Story" buttons; if several match, the last one
    // found is clicked.
    for (QToolButton *arrow : accounts->findChildren<QToolButton *>()) {
        if (arrow->accessibleName() == QLatin1String("Details")) {
            arrow->click();
        }
    }
    QPushButton *story = nullptr;
    for (QPushButton *button : accounts->findChildren<QPushButton *>()) {
        story = button->text() == QLatin1String("Story") ? button : story;
    }
    ASSERT_NE(story, nullptr);
    story->click();
    ASSERT_TRUE(waitUntil([&] { return console.section() == AdminSection::activity; }, wl::test::patience));
    auto *activity = qobject_cast<AdminActivity *>(console.sectionPage());
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->searchField()->text(), QStringLiteral("ops@example.com"));
    ASSERT_TRUE(waitUntil([&] { return activity->person() == QStringLiteral("ops@example.com"); }, 20000));
    // The jump that led here is used up, so it cannot be followed a second time.
    EXPECT_FALSE(console.client()->jump().has_value());
}

} // namespace
} // namespace wl::test
