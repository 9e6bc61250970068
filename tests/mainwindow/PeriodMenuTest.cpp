/*
 * These tests check the period button: its list, its check mark, its text and the signal it sends.
 * Triggering an item takes the path of a user's choice, while setPeriod() takes the path of a page
 * that changes the period itself; both move the mark, but only the first is announced.
 */
#include "mainwindow/PeriodMenu.h"

#include "TestSupport.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace wl::test {

namespace {

QStringList titles(const PeriodMenu &menu)
{
    QStringList result;
    for (const QAction *item : menu.items()) {
        result.append(item->text());
    }
    return result;
}

// Returns a list rather than one title, so that no mark or more than one mark would also fail a
// comparison.
QStringList checked(const PeriodMenu &menu)
{
    QStringList result;
    for (const QAction *item : menu.items()) {
        if (item->isChecked()) {
            result.append(item->text());
        }
    }
    return result;
}

} // namespace

TEST(PeriodMenu, OffersTheEightPeriodsInOrderWithTheCurrentOneChecked)
{
    PeriodMenu menu(Period::thisMonth);
    EXPECT_EQ(titles(menu), (QStringList {QStringLiteral("Today"), QStringLiteral("This week"),
                                          QStringLiteral("Last week"), QStringLiteral("This month"),
                                          QStringLiteral("Last month"), QStringLiteral("This year"),
                                          QStringLiteral("Last year"), QStringLiteral("All time")}));
    EXPECT_EQ(checked(menu), QStringList {QStringLiteral("This month")});
    EXPECT_EQ(menu.text(), QStringLiteral("This month"));
    EXPECT_EQ(menu.accessibleName(), QStringLiteral("Period"));
}

TEST(PeriodMenu, ChoosingAnotherPeriodAnnouncesItOnce)
{
    PeriodMenu menu(Period::allTime);
    QSignalSpy chosen(&menu, &PeriodMenu::periodChosen);
    // Counting from zero, item 2 is "Last week", after "Today" and "This week".
    menu.items().at(2)->trigger();
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen.at(0).at(0).value<Period>(), Period::lastWeek);
    EXPECT_EQ(menu.period(), Period::lastWeek);
    EXPECT_EQ(checked(menu), QStringList {QStringLiteral("Last week")});
    EXPECT_EQ(menu.text(), QStringLiteral("Last week"));

    // The current period again, or a change from the page itself, is no choice.
    menu.items().at(2)->trigger();
    menu.setPeriod(Period::today);
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(checked(menu), QStringList {QStringLiteral("Today")});
}

// The button and its open list, for a look by eye.
TEST(PeriodMenu, RendersTheButtonAndTheList)
{
    PeriodMenu menu(Period::thisMonth);
    menu.adjustSize();
    // grab() renders a widget that was never shown, so the button needs no open window. The size
    // is adjusted first so the picture fits the contents.
    EXPECT_TRUE(menu.grab().save(QDir(testHome()).filePath(QStringLiteral("period-menu.png"))));
    menu.menu()->adjustSize();
    EXPECT_TRUE(menu.menu()->grab().save(QDir(testHome()).filePath(QStringLiteral("period-menu-list.png"))));
}

TEST(PeriodMenu, APageMayOfferFewerPeriods)
{
    // Eight periods without the first leaves seven, and the list then starts at "This week".
    QList<Period> withoutToday = allPeriods();
    withoutToday.removeFirst();
    PeriodMenu menu(Period::thisWeek, nullptr, withoutToday);
    EXPECT_EQ(menu.items().size(), 7);
    EXPECT_EQ(menu.items().first()->text(), QStringLiteral("This week"));
}

} // namespace wl::test
