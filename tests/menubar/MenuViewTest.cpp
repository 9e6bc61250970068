/*
 * Builds a MenuView over a prepared store and tracker, finds its widgets by object name, and
 * checks their texts, order and effects. Projects and sessions are stored before the menu is
 * constructed; some tests then click, or change the store or tracker, to see the open menu follow.
 * The fixture's callbacks write into one shared list, which shows what ran and in which order. Two
 * helpers flatten the project section into strings, so a single comparison covers names, symbols
 * and order.
 */
#include "MenuBarFixture.h"

#include "menubar/MenuView.h"
#include "platform/sim/SimPlatform.h"

#include <QAbstractButton>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace wl::test {

namespace {

class MenuViewTest : public MenuBarTest
{
protected:
    // The callbacks capture this, so the fixture has to outlive any menu that holds them. The
    // menus are locals of the test bodies and are destroyed first.
    MenuViewTest()
    {
        actions.openApp = [this] { calls << QStringLiteral("openApp"); };
        actions.openSettings = [this] { calls << QStringLiteral("openSettings"); };
        actions.quit = [this] { calls << QStringLiteral("quit"); };
        actions.openSupportMail = [this](const QString &subject) { calls << QStringLiteral("mail ") + subject; };
        actions.openHelpPage = [this] { calls << QStringLiteral("helpPage"); };
        // done is copied into the click handler because it runs after quickAdd has returned. The
        // button belongs to its parent and doneButtons only borrows it, so read last() while the
        // form it stands for is still open.
        actions.quickAdd = [this](std::function<void()> done, QWidget *parent) {
            auto *button = new QToolButton(parent);
            QObject::connect(button, &QToolButton::clicked, button, [done] { done(); });
            doneButtons << button;
            return button;
        };
        actions.windows = &sim.windows;
    }

    // A project with a session ending the given number of minutes before noon.
    QUuid recent(const QString &name, int minutesAgo, bool archived = false)
    {
        const QUuid id = addProject(name, 1, archived);
        // Two days back keeps these sessions out of today's total, yet they still rank the
        // projects: a smaller minutesAgo is more recent. With 3, the session starts at 11:57 and
        // lasts 30 seconds.
        addSession(id, noon.addDays(-2).addSecs(-minutesAgo * 60), 30);
        return id;
    }

    static QStringList buttonNames(const MenuView &menu)
    {
        QStringList names;
        for (const auto *button : menu.findChildren<QAbstractButton *>(QStringLiteral("recentProject"))) {
            // The menu is often not shown in these tests, so isVisible() would be false
            // throughout; isHidden() singles out the widgets hidden on purpose. The parent test
            // skips a button placed directly on the menu, which has no parent itself.
            if (!button->isHidden() && button->parentWidget()->parentWidget()) {
                names << button->accessibleName() + QLatin1Char(' ')
                        + button->findChild<QLabel *>(QStringLiteral("symbol"))->property("symbol").toString();
            }
        }
        return names;
    }

    // A missing menu and an empty one both give an empty list, so a test that expects no names
    // doesn't tell the two apart.
    static QStringList otherNames(const MenuView &menu)
    {
        QStringList names;
        if (const auto *other = menu.findChild<QMenu *>(QStringLiteral("otherProjectsMenu"))) {
            for (const QAction *action : other->actions()) {
                names << action->text();
            }
        }
        return names;
    }

    MenuActions actions;
    QStringList calls;
    QList<QToolButton *> doneButtons;
};

TEST_F(MenuViewTest, StartListOffersThreeRecentAndTheRestInOtherMenu)
{
    recent(QStringLiteral("A"), 1);
    recent(QStringLiteral("B"), 2);
    recent(QStringLiteral("C"), 3);
    // Fourth in recency, so it falls past the three buttons. In an action's text a single
    // ampersand marks a shortcut letter, which is why the expected entry doubles it.
    recent(QStringLiteral("D & Co"), 4);
    // With 0 minutes this would be the most recent project of all, so its absence from the buttons
    // can only come from being archived.
    recent(QStringLiteral("Archived"), 0, true);
    addProject(QStringLiteral("Never"));
    MenuView menu(store.get(), tracker.get(), actions, parts());

    EXPECT_EQ(text(&menu, QStringLiteral("projectsTitle")), QStringLiteral("Start on"));
    EXPECT_EQ(buttonNames(menu),
              (QStringList {QStringLiteral("A play.fill"), QStringLiteral("B play.fill"), QStringLiteral("C play.fill")}));
    EXPECT_EQ(otherNames(menu), (QStringList {QStringLiteral("D && Co"), QStringLiteral("Never")}));
}

TEST_F(MenuViewTest, SwitchListLeavesOutTheRunningProject)
{
    const QUuid a = recent(QStringLiteral("A"), 1);
    const QUuid b = recent(QStringLiteral("B"), 2);
    recent(QStringLiteral("C"), 3);
    recent(QStringLiteral("D"), 4);
    addProject(QStringLiteral("E"));
    MenuView menu(store.get(), tracker.get(), actions, parts());

    auto buttons = menu.findChildren<QAbstractButton *>(QStringLiteral("recentProject"));
    // Clicking changes the lists, so the button pointers fetched above shouldn't be used again;
    // buttonNames() searches afresh. B leaves the recent three, D moves up from the other menu,
    // and only E stays there.
    QTest::mouseClick(buttons.at(1), Qt::LeftButton); // B, while nothing counts
    EXPECT_EQ(tracker->activeProjectID(), b);
    EXPECT_EQ(text(&menu, QStringLiteral("projectsTitle")), QStringLiteral("Switch to"));
    EXPECT_EQ(buttonNames(menu), (QStringList {QStringLiteral("A arrow.right"), QStringLiteral("C arrow.right"),
                                               QStringLiteral("D arrow.right")}));
    EXPECT_EQ(otherNames(menu), QStringList {QStringLiteral("E")});

    // Choosing from the other menu switches directly, while B counts.
    menu.findChild<QMenu *>(QStringLiteral("otherProjectsMenu"))->actions().first()->trigger();
    EXPECT_EQ(tracker->activeProjectID().has_value(), true);
    EXPECT_NE(tracker->activeProjectID(), b);
    // One for the click on B and one for the entry chosen from the menu.
    EXPECT_EQ(sim.haptics.performed().size(), 2);
    Q_UNUSED(a);
}

// The title and the arrows depend on different things: the title needs a stored project behind the
// identifier, while the arrows appear as soon as an identifier is set.
TEST_F(MenuViewTest, CountingUnknownProjectReadsStartOnWithSwitchArrows)
{
    recent(QStringLiteral("A"), 1);
    count(QUuid::createUuid());
    MenuView menu(store.get(), tracker.get(), actions, parts());
    EXPECT_EQ(text(&menu, QStringLiteral("projectsTitle")), QStringLiteral("Start on"));
    EXPECT_EQ(buttonNames(menu), QStringList {QStringLiteral("A arrow.right")});
}

TEST_F(MenuViewTest, NoProjectsLeavesOutTheSectionAndShowsZeroToday)
{
    MenuView menu(store.get(), tracker.get(), actions, parts());
    const auto *section = menu.findChild<QWidget *>(QStringLiteral("projectsSection"));
    ASSERT_NE(section, nullptr);
    // The section stays in the widget tree and is only hidden, so finding it proves nothing about
    // whether the user sees it.
    EXPECT_TRUE(section->isHidden());
    EXPECT_EQ(text(&menu, QStringLiteral("todayTotal")), QStringLiteral("0:00 · ") + store->money(0));
    EXPECT_TRUE(menu.findChildren<QWidget *>(QStringLiteral("todayRow")).isEmpty());
}

// The rows drop Short, at 59 seconds, but the sum keeps it: 60 + 59 + 3900 = 4019 seconds, which
// is 66 full minutes, or 1:06. Yesterday's 7200 seconds would have made it 3:06. An archived
// project still gets its row, though no start button.
TEST_F(MenuViewTest, TodayRowsNeedAMinuteButTheSumTakesEverything)
{
    const QUuid minute = addProject(QStringLiteral("Minute"));
    const QUuid short_ = addProject(QStringLiteral("Short"));
    const QUuid archived = addProject(QStringLiteral("Archived"), 2, true);
    addSession(minute, noon.addSecs(-600), 60);
    addSession(short_, noon.addSecs(-600), 59);
    addSession(archived, noon.addSecs(-5000), 3600 + 5 * 60);
    addSession(minute, noon.addDays(-1), 7200); // yesterday
    MenuView menu(store.get(), tracker.get(), actions, parts());

    QStringList rows;
    for (const QWidget *row : menu.findChildren<QWidget *>(QStringLiteral("todayRow"))) {
        rows << text(row, QStringLiteral("name")) + QLatin1Char(' ') + text(row, QStringLiteral("time"));
    }
    EXPECT_EQ(rows, (QStringList {QStringLiteral("Minute 0:01"), QStringLiteral("Archived 1:05")}));
    const double money = store->totalAmount({{minute, 60}, {short_, 59}, {archived, 3900}});
    EXPECT_EQ(text(&menu, QStringLiteral("todayTotal")), QStringLiteral("1:06 · ") + store->money(money));
    EXPECT_EQ(buttonNames(menu), (QStringList {QStringLiteral("Minute play.fill"), QStringLiteral("Short play.fill")}));
    EXPECT_TRUE(otherNames(menu).isEmpty());

    // The tracker's first tick after midnight moves the block to the new day.
    tracker->setNow(noon.addDays(1));
    // No event loop runs in between, so the old rows must leave the tree at once; rows merely
    // hidden would still be found.
    EXPECT_TRUE(menu.findChildren<QWidget *>(QStringLiteral("todayRow")).isEmpty());
}

TEST_F(MenuViewTest, BottomBarAndHelpMenuCallTheirActions)
{
    MenuView menu(store.get(), tracker.get(), actions, parts());
    for (const QString &name : {QStringLiteral("openApp"), QStringLiteral("openSettings"), QStringLiteral("quit")}) {
        QTest::mouseClick(menu.findChild<QAbstractButton *>(name), Qt::LeftButton);
    }
    const QList<QAction *> help = menu.findChild<QMenu *>(QStringLiteral("helpMenu"))->actions();
    // Stops the test before at() is called with an index the list doesn't have. A separator would
    // count as an action too.
    ASSERT_EQ(help.size(), 2);
    EXPECT_EQ(help.at(0)->text(), QStringLiteral("Email support…"));
    EXPECT_EQ(help.at(1)->text(), QStringLiteral("Help page"));
    help.at(0)->trigger();
    help.at(1)->trigger();
    EXPECT_EQ(calls, (QStringList {QStringLiteral("openApp"), QStringLiteral("openSettings"), QStringLiteral("quit"),
                                   QStringLiteral("mail Help with Worklark"), QStringLiteral("helpPage")}));
    EXPECT_EQ(menu.findChild<QToolButton *>(QStringLiteral("addTime"))->toolTip(),
              QStringLiteral("Add time: a call, a meeting"));
    EXPECT_EQ(menu.findChild<QToolButton *>(QStringLiteral("quit"))->toolTip(), QStringLiteral("Quit Worklark"));
}

// Covers both ways out of the form: its own done callback, and hiding the whole menu while the
// form is open.
TEST_F(MenuViewTest, AddTimeReplacesTheMenuUntilDoneOrClosed)
{
    MenuView menu(store.get(), tracker.get(), actions, parts());
    // isVisible() is true only when the ancestors are shown as well, so the menu must really be on
    // screen here.
    menu.show();
    QTest::mouseClick(menu.findChild<QToolButton *>(QStringLiteral("addTime")), Qt::LeftButton);
    EXPECT_TRUE(menu.adding());
    EXPECT_FALSE(menu.nowCard()->isVisible());
    QTest::mouseClick(doneButtons.last(), Qt::LeftButton);
    EXPECT_FALSE(menu.adding());
    EXPECT_TRUE(menu.nowCard()->isVisible());

    QTest::mouseClick(menu.findChild<QToolButton *>(QStringLiteral("addTime")), Qt::LeftButton);
    menu.hide();
    EXPECT_FALSE(menu.adding());
    menu.show();
    EXPECT_TRUE(menu.nowCard()->isVisible());
}

TEST_F(MenuViewTest, AccessibilityReminderOnlyWhileRecognising)
{
    MenuView menu(store.get(), tracker.get(), actions, parts());
    const auto *row = menu.findChild<QWidget *>(QStringLiteral("accessibilityRow"));
    ASSERT_NE(row, nullptr);
    // Rests on the fixture's starting state; nothing in this test turns recognising on.
    EXPECT_FALSE(row->isHidden());
    store->update([](Database &db) { db.preferences.recogniseProjects = false; });
    store->commitPendingEdit();
    EXPECT_TRUE(row->isHidden());
}

} // namespace

} // namespace wl::test
