/*
 * Drives the overview page and its tiles as real widgets over the fixture's store. A test puts
 * projects and sessions in the store, makes a view with the fixture's context, then changes the
 * store, the clock or the period and reads the result back through the view's accessors. Store
 * changes reach an existing view or bar chart without a call from the test, while the today tile
 * is refreshed by hand. Money follows from the fixture's rate of 100 an hour.
 */
#include "OverviewFixture.h"

#include "overview/OverviewView.h"
#include "overview/RecommendButton.h"
#include "overview/PeriodTile.h"
#include "overview/ProjectLine.h"
#include "overview/TileNumbers.h"
#include "overview/TodayTile.h"
#include "overview/WeekBars.h"

#include "exports/ExportMenu.h"
#include "platform/Settings.h"
#include "sessionediting/AddTimeButton.h"
#include "texts/DurationText.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Names of the project lines from top to bottom. Each id is looked up in the store, so the helper
// suits only lines whose project still exists there.
QStringList lineNames(OverviewFixture &f, const OverviewView &view)
{
    QStringList names;
    for (ProjectLine *line : view.projectLines()) {
        names.append(f.store->project(line->projectID())->name);
    }
    return names;
}

// Finds a period by the exact text the menu shows, so a test chooses it the way a user does. Null
// when no item has that text.
QAction *menuItem(PeriodTile *tile, const QString &title)
{
    for (QAction *item : tile->periodMenu()->actions()) {
        if (item->text() == title) {
            return item;
        }
    }
    return nullptr;
}

TEST(TileNumbers, EmptyAndOneDayTotals)
{
    OverviewFixture f;
    const Project project = f.addProject(QStringLiteral("Site"));
    TileNumbers numbers(f.store.get());
    EXPECT_EQ(numbers.moneyText(), f.store->money(0));
    EXPECT_EQ(numbers.detailText(), QStringLiteral("0:00 worked · 0.0 days"));
    // Eight hours at the fixture's 100 an hour make 800, and they fill exactly one working day,
    // which also brings the singular "day".
    numbers.setTotals({{project.id, 8 * 3600}});
    EXPECT_EQ(numbers.moneyText(), f.store->money(800));
    EXPECT_EQ(numbers.detailText(), QStringLiteral("8:00 worked · 1.0 day"));
}

TEST(WeekBars, BarsAgainstTheBusiestDayButAtLeastAnHour)
{
    OverviewFixture f;
    const Project a = f.addProject(QStringLiteral("A"), 1);
    const Project b = f.addProject(QStringLiteral("B"), 2);
    const Project c = f.addProject(QStringLiteral("C"), 3);
    WeekBars bars(f.store.get(), [&f] { return f.clock.now(); });
    const TimeSpan week = periodInterval(Period::thisWeek, f.clock.now());
    bars.setWeek(week);

    QList<WeekBars::Column> columns = bars.columns();
    ASSERT_EQ(columns.size(), 7);
    int todays = 0;
    for (const WeekBars::Column &column : columns) {
        EXPECT_TRUE(column.segments.isEmpty());
        todays += column.isToday ? 1 : 0;
    }
    // The fixture's clock stands inside this week, so exactly one of the seven columns is today's.
    EXPECT_EQ(todays, 1);

    const QDate monday = week.start.date();
    f.addSession(a.id, QDateTime(monday, QTime(9, 0), Qt::UTC), 1800);
    // Half an hour against the one-hour floor gives 0.5. value(0) yields a default segment when
    // the column is empty, so a missing bar fails the comparison instead of reading past the end.
    EXPECT_DOUBLE_EQ(bars.columns()[0].segments.value(0).fraction, 0.5);

    // A busier day becomes the scale; three projects stack in stored order.
    const QDate tuesday = monday.addDays(1);
    f.addSession(c.id, QDateTime(tuesday, QTime(8, 0), Qt::UTC), 3600);
    f.addSession(a.id, QDateTime(tuesday, QTime(9, 0), Qt::UTC), 3600);
    f.addSession(b.id, QDateTime(tuesday, QTime(10, 0), Qt::UTC), 3 * 3600);
    f.addSession(a.id, QDateTime(tuesday.addDays(1), QTime(6, 0), Qt::UTC), 2.5 * 3600);
    // Tuesday now holds 1 + 1 + 3 = 5 hours and sets the scale, so its three parts add up to 1.0
    // and Wednesday's 2.5 hours reach half. The sessions were added as C, A, B, yet the segments
    // run A, B, C.
    columns = bars.columns();
    ASSERT_EQ(columns[1].segments.size(), 3);
    EXPECT_EQ(columns[1].segments[0].projectID, a.id);
    EXPECT_EQ(columns[1].segments[2].projectID, c.id);
    EXPECT_DOUBLE_EQ(columns[1].segments[0].fraction + columns[1].segments[1].fraction
                         + columns[1].segments[2].fraction, 1.0);
    EXPECT_DOUBLE_EQ(columns[2].segments[0].fraction, 0.5);
    EXPECT_TRUE(columns[1].toolTip.contains(QStringLiteral(" · 5:00 · ")));
}

TEST(OverviewView, EmptyPeriodShowsOnlyTheTilesAndTheHint)
{
    OverviewFixture f;
    OverviewView view(f.context);
    ASSERT_NE(view.emptyText(), nullptr);
    EXPECT_TRUE(view.emptyText()->text().startsWith(QStringLiteral("No time counted this week yet.")));
    EXPECT_TRUE(view.projectLines().isEmpty());
    EXPECT_EQ(view.daysToggle(), nullptr);
    ASSERT_NE(view.periodTile()->weekBars(), nullptr);

    // A week's bars suit only a week, so the tile drops them for all time, and the hint changes
    // its wording with the period.
    view.setPeriod(Period::allTime);
    EXPECT_TRUE(view.emptyText()->text().startsWith(QStringLiteral("No time counted of all time yet.")));
    EXPECT_EQ(view.periodTile()->weekBars(), nullptr);
}

TEST(OverviewView, ListsProjectsByPeriodTimeAndSelectsOnClick)
{
    OverviewFixture f;
    const Project a = f.addProject(QStringLiteral("A"));
    const Project b = f.addProject(QStringLiteral("B"));
    const Project c = f.addProject(QStringLiteral("C"));
    f.changeProject(c.id, [](Project &p) {
        p.archived = true;
    });
    f.addSession(a.id, f.at(3, 9), 3600);
    f.addSession(b.id, f.at(3, 11), 3600);
    f.addSession(c.id, f.at(4, 9), 7200);
    f.addSession(QUuid::createUuid(), f.at(4, 10), 9000); // its project is gone
    f.addSession(b.id, f.at(1, 9).addDays(-30), 36000);   // long ago

    OverviewView view(f.context);
    // This week C has two hours, A and B tie at one hour and keep their stored order. C is listed
    // although archived; the 9000 seconds of the unknown project get no line.
    EXPECT_EQ(lineNames(f, view), QStringList({"C", "A", "B"}));
    EXPECT_EQ(view.projectsHeader()->text(), QStringLiteral("Projects this week"));
    EXPECT_EQ(view.projectLines()[2]->timeText(), QStringLiteral("1:00"));

    QSignalSpy selected(&f.navigator, &Navigator::selectionChanged);
    QTest::mouseClick(view.projectLines()[1], Qt::LeftButton);
    EXPECT_EQ(f.navigator.selection(), Destination::project(a.id));
    EXPECT_EQ(selected.count(), 1);
    // A second click on the project already selected must not announce a change again, so the
    // count stays at one.
    QTest::mouseClick(view.projectLines()[1], Qt::LeftButton);
    EXPECT_EQ(selected.count(), 1);

    view.setPeriod(Period::allTime);
    // With the session of 30 January counted, B has 36000 + 3600 = 39600 seconds and moves ahead
    // of C with 7200 and A with 3600.
    EXPECT_EQ(lineNames(f, view), QStringList({"B", "C", "A"}));
    EXPECT_EQ(view.projectsHeader()->text(), QStringLiteral("Projects of all time"));
}

TEST(OverviewView, OnlyGoneProjectsLeaveTheHint)
{
    OverviewFixture f;
    // The week does hold 2.5 hours, but they belong to no stored project. With nothing to list,
    // the hint has to stay.
    f.addSession(QUuid::createUuid(), f.at(4, 10), 9000);
    OverviewView view(f.context);
    EXPECT_NE(view.emptyText(), nullptr);
}

TEST(OverviewView, EarlierDaysToggle)
{
    OverviewFixture f;
    const Project a = f.addProject(QStringLiteral("A"));
    f.addSession(a.id, f.at(4, 8), 600);
    f.addSession(a.id, f.at(4, 9), 600);
    OverviewView view(f.context);
    EXPECT_EQ(view.shownSessions().size(), 2);
    // Both sessions lie on the 4th, so there is no earlier day to offer and no toggle.
    EXPECT_EQ(view.daysToggle(), nullptr);

    // A session on the 2nd brings the toggle into the open view, but the list stays at the latest
    // day's two until the toggle is clicked.
    f.addSession(a.id, f.at(2, 9), 600);
    ASSERT_NE(view.daysToggle(), nullptr);
    EXPECT_EQ(view.shownSessions().size(), 2);
    EXPECT_EQ(view.daysToggle()->text(), QStringLiteral("Earlier days"));

    view.daysToggle()->click();
    // Lets work that the click queued run before the page is read; the toggle is then asked for
    // again instead of being kept as a pointer.
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.showsEarlierDays());
    EXPECT_EQ(view.shownSessions().size(), 3);
    ASSERT_NE(view.daysToggle(), nullptr);
    EXPECT_EQ(view.daysToggle()->text(), QStringLiteral("Only the latest day"));

    // The choice outlives a change of period.
    view.setPeriod(Period::thisMonth);
    EXPECT_TRUE(view.showsEarlierDays());
}

TEST(OverviewView, PeriodMenuChoosesThePeriodAndTheChartComesWithLongPeriods)
{
    OverviewFixture f;
    const Project a = f.addProject(QStringLiteral("A"));
    f.addSession(a.id, f.at(4, 8), 600);
    OverviewParts parts;
    // The chart comes from a factory handed in by the caller, so a bare widget is enough to see
    // when the page asks for one. The given parent takes ownership of it.
    parts.monthlyChart = [](const TimeSpan &, QWidget *parent) {
        return new QWidget(parent);
    };
    OverviewView view(f.context, parts);
    PeriodTile *tile = view.periodTile();
    EXPECT_EQ(tile->periodMenu()->actions().size(), 8);
    EXPECT_EQ(tile->periodButton()->toolTip(), QStringLiteral("Choose the period"));

    menuItem(tile, QStringLiteral("Last week"))->trigger();
    EXPECT_EQ(view.period(), Period::lastWeek);
    // Last week is still a week, so the bars stay and start seven days before this week's first
    // day. Only the long periods trade them for the monthly chart.
    ASSERT_NE(tile->weekBars(), nullptr);
    EXPECT_EQ(tile->weekBars()->columns().first().day,
              periodInterval(Period::thisWeek, f.clock.now()).start.date().addDays(-7));
    EXPECT_EQ(view.monthlyChart(), nullptr);

    menuItem(tile, QStringLiteral("This year"))->trigger();
    EXPECT_EQ(tile->weekBars(), nullptr);
    EXPECT_NE(view.monthlyChart(), nullptr);
    // Only the worked time at the front is compared: 600 seconds read as 0:10.
    EXPECT_EQ(tile->numbers()->detailText().left(4), QStringLiteral("0:10"));

    menuItem(tile, QStringLiteral("This month"))->trigger();
    EXPECT_EQ(view.monthlyChart(), nullptr);
}

TEST(OverviewView, ToolbarAddsTimeExportsThePeriodAndRecommends)
{
    OverviewFixture f;
    Settings settings(f.folder.filePath(QStringLiteral("settings.ini")));
    // The settings join the context before the view is made from it.
    f.context.services.settings = &settings;
    OverviewView view(f.context);
    std::unique_ptr<QWidget> toolbar(view.makeToolbar());
    // Direct children only, so that a button nested inside one of the items is not counted as an
    // item of the bar.
    const QList<QToolButton *> items = toolbar->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(items.size(), 3);
    EXPECT_NE(qobject_cast<AddTimeButton *>(items[0]), nullptr);
    auto *exports = qobject_cast<ExportMenu *>(items[1]);
    ASSERT_NE(exports, nullptr);
    EXPECT_NE(qobject_cast<RecommendButton *>(items[2]), nullptr);

    EXPECT_EQ(exports->suggestedFileName(), QStringLiteral("Worklark This week.csv"));
    // The page exports its whole period with a summary, narrowed neither to a client nor to
    // certain projects.
    EXPECT_TRUE(exports->scope().withSummary);
    EXPECT_FALSE(exports->scope().client);
    EXPECT_FALSE(exports->scope().projects);
    // The toolbar was made before this choice, so the export menu has to follow the view's period
    // and not keep the one it started with.
    menuItem(view.periodTile(), QStringLiteral("Today"))->trigger();
    EXPECT_EQ(exports->suggestedFileName(), QStringLiteral("Worklark Today.csv"));
}

TEST(OverviewView, TodayFollowsTheTickNotMidnight)
{
    OverviewFixture f;
    const Project a = f.addProject(QStringLiteral("A"));
    f.addSession(a.id, f.at(4, 8), 3600);
    QDateTime tick = f.clock.now();
    // The tile takes its moment from this function, apart from the store's clock, so the two can
    // be moved separately.
    TodayTile tile(f.store.get(), nullptr, [&tick] { return tick; });
    EXPECT_EQ(tile.numbers()->detailText().left(4), QStringLiteral("1:00"));
    // The store's clock is now one minute past midnight, but the tick still says the 4th, so a
    // refresh keeps the hour. Only once the tick reaches the 5th does today start at 0:00.
    f.clock.set(f.at(5, 0, 1));
    tile.refresh();
    EXPECT_EQ(tile.numbers()->detailText().left(4), QStringLiteral("1:00"));
    tick = f.clock.now();
    tile.refresh();
    EXPECT_EQ(tile.numbers()->detailText().left(4), QStringLiteral("0:00"));
}

TEST(OverviewView, CountingMovesTheFiguresWithoutLayingOutThePage)
{
    OverviewFixture f;
    const Project a = f.addProject(QStringLiteral("A"));
    f.addSession(a.id, f.at(4, 9), 3600);
    OverviewView view(f.context);
    menuItem(view.periodTile(), QStringLiteral("All time"))->trigger();
    view.resize(800, 900);
    view.show();
    // The first showing lays the page out anyway; that has to be over before requests are counted
    // below, or it would be taken for the ticks' doing.
    test::settleLayouts();
    ASSERT_EQ(view.projectLines().size(), 1);
    ProjectLine *line = view.projectLines().first();
    const QString money = line->moneyText();
    const QString periodMoney = view.periodTile()->numbers()->moneyText();

    // Six seconds a tick at 100 an hour: the money moves each time, its length and the
    // minutes stay.
    test::LayoutRequests requests;
    QDateTime end = f.at(4, 10);
    for (int tick = 0; tick < 5; ++tick) {
        end = end.addSecs(6);
        f.clock.set(end);
        // The fixture keeps sessions sorted by start, so the last index is the running one. Five
        // ticks lengthen it from 10:00:00 to 10:00:30.
        f.store->extendSession(f.store->db().sessions.size() - 1, end);
        test::settleLayouts();
    }
    // Compares widget pointers, not texts: a line that was replaced by an equal one would fail
    // here.
    EXPECT_EQ(view.projectLines(), QList<ProjectLine *>({line})) << "the line is kept and changed in place";
    // One hour gives 100, and the 30 added seconds give 30 * 100 / 3600, about 0.83 more.
    EXPECT_EQ(line->moneyText(), f.store->money(100 + 30 * 100.0 / 3600));
    EXPECT_NE(line->moneyText(), money);
    EXPECT_EQ(view.periodTile()->numbers()->moneyText(), line->moneyText());
    EXPECT_NE(view.periodTile()->numbers()->moneyText(), periodMoney);
    EXPECT_EQ(requests.count(), 0) << requests.receivers().toStdString();
}

} // namespace
} // namespace wl::test
