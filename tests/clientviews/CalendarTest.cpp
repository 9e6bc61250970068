/*
 * Checks the calendar from its date arithmetic up to the page. CalendarDays is tested alone first:
 * which days a month grid holds, and how sessions are divided over days in a given time zone. The
 * page tests then put sessions in the store around the clock's 15 June 2026 and compare the month
 * summary, the day cells and the detail below the grid. These three treat very short times
 * differently, which is what many of the chosen durations are about. The last test covers the
 * widths of the bars in a cell.
 */
#include "ChartFixture.h"
#include "PageShots.h"

#include "clientviews/CalendarDays.h"
#include "clientviews/CalendarView.h"
#include "clientviews/DayCell.h"
#include "clientviews/DayDetail.h"
#include "mainwindow/Navigator.h"
#include "sessionediting/SessionRow.h"
#include "texts/DurationText.h"

#include <QLabel>
#include <QLocale>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

// A fixed zone keeps the day borders the same on any machine.
const QTimeZone utc = QTimeZone::utc();

TEST(CalendarGrid, WholeWeeksFromTheFirstWeekday)
{
    // The cell count is the days before the 1st plus the length of the month, rounded up to whole
    // weeks. May 2026 starts on a Friday: with Saturday first, 6 days come before it, 6 + 31 = 37,
    // and that needs 42 cells.
    struct Case
    {
        QDate month;
        Qt::DayOfWeek first;
        QDate firstCell;
        qsizetype cells;
    };
    // 2026: February starts on a Sunday, March on a Sunday, June on a Monday.
    const Case cases[] = {
        {QDate(2026, 2, 1), Qt::Sunday, QDate(2026, 2, 1), 28}, // 28 days from the first weekday: 4 rows
        {QDate(2026, 2, 1), Qt::Monday, QDate(2026, 1, 26), 35},
        {QDate(2026, 3, 1), Qt::Monday, QDate(2026, 2, 23), 42}, // 31 days from a Sunday: 6 rows
        {QDate(2026, 6, 1), Qt::Monday, QDate(2026, 6, 1), 35},
        {QDate(2026, 5, 1), Qt::Saturday, QDate(2026, 4, 25), 42},
        {QDate(2026, 7, 1), Qt::Wednesday, QDate(2026, 7, 1), 35},
        {QDate(2026, 10, 1), Qt::Thursday, QDate(2026, 10, 1), 35},
        {QDate(2026, 1, 1), Qt::Tuesday, QDate(2025, 12, 30), 35},
        {QDate(2026, 8, 1), Qt::Friday, QDate(2026, 7, 31), 35},
    };
    // The day at size() - 7 opens the last row. It must still belong to the month, or that row
    // would hold nothing but the next month.
    for (const Case &c : cases) {
        const QList<QDate> days = CalendarDays {utc, c.first}.gridDays(c.month);
        EXPECT_EQ(days.first(), c.firstCell) << c.month.toString().toStdString();
        EXPECT_EQ(days.size(), c.cells) << c.month.toString().toStdString();
        EXPECT_EQ(days.first().dayOfWeek(), int(c.first));
        // No row of the next month alone.
        EXPECT_LE(days[days.size() - 7].month() == c.month.month() ? 0 : 1, 0);
    }
    // The list starts at the weekday given to CalendarDays, so that the headings stand above the
    // columns gridDays() fills.
    EXPECT_EQ((CalendarDays {utc, Qt::Sunday}.weekdaySymbols(QLocale(QLocale::English, QLocale::UnitedStates))),
              (QStringList {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"}));
    EXPECT_EQ((CalendarDays {utc, Qt::Monday}.weekdaySymbols(QLocale(QLocale::English, QLocale::UnitedKingdom))).first(),
              QStringLiteral("Mon"));
}

TEST(CalendarGrid, DayTotalsSplitAtEachMidnightOfTheZone)
{
    const QUuid project = QUuid::createUuid();
    auto session = [&](const QDateTime &start, const QDateTime &end) {
        Session s;
        s.id = QUuid::createUuid();
        s.projectID = project;
        s.start = start;
        s.end = end;
        return s;
    };
    const CalendarDays days {utc, Qt::Monday};
    // Wide enough to cut nothing, so the first totals depend on midnight alone.
    const TimeSpan wide = days.span(QDate(2026, 1, 1), QDate(2026, 12, 31));
    // From 23:00 to 01:30 gives one hour, 3600, to 9 March and an hour and a half, 5400, to 10
    // March.
    const auto totals = days.dayTotals(
        {session(QDateTime(QDate(2026, 3, 9), QTime(23, 0), utc), QDateTime(QDate(2026, 3, 10), QTime(1, 30), utc))},
        wide);
    EXPECT_EQ(totals.value(QDate(2026, 3, 9)).value(project), 3600);
    EXPECT_EQ(totals.value(QDate(2026, 3, 10)).value(project), 5400);

    // A 23-hour day: in Amsterdam the clocks go forward on 29 March 2026.
    const QTimeZone amsterdam("Europe/Amsterdam");
    ASSERT_TRUE(amsterdam.isValid());
    const CalendarDays local {amsterdam, Qt::Monday};
    const QDateTime dayStart = local.startOf(QDate(2026, 3, 29));
    // The session lasts 25 hours: one before midnight, then 24 from the start of the 29th. That
    // day has just 23 hours, so the last hour falls on the 30th. Adding a fixed 24 hours per day
    // would lose this.
    const auto spring = local.dayTotals({session(dayStart.addSecs(-3600), dayStart.addSecs(24 * 3600))},
                                        local.span(QDate(2026, 3, 1), QDate(2026, 4, 30)));
    EXPECT_EQ(spring.value(QDate(2026, 3, 28)).value(project), 3600);
    EXPECT_EQ(spring.value(QDate(2026, 3, 29)).value(project), 23 * 3600);
    EXPECT_EQ(spring.value(QDate(2026, 3, 30)).value(project), 3600);

    // A broken end far in the future is cut at the edge of what is shown.
    const TimeSpan march = days.span(QDate(2026, 2, 23), QDate(2026, 4, 5));
    // The last day given to span() is included whole: from noon on 5 April to the following
    // midnight leaves 12 hours. One entry in the result means that no day after the edge was
    // filled, although the session runs to the year 9999.
    const auto clipped = days.dayTotals(
        {session(QDateTime(QDate(2026, 4, 5), QTime(12, 0), utc), QDateTime(QDate(9999, 1, 1), QTime(0, 0), utc))},
        march);
    EXPECT_EQ(clipped.size(), 1);
    EXPECT_EQ(clipped.value(QDate(2026, 4, 5)).value(project), 12 * 3600);
}

struct CalendarPage : ChartFixture, ::testing::Test
{
    CalendarPage()
    {
        context.services.store = store.get();
        context.services.clock = &clock;
        context.services.navigator = &navigator;
    }

    // Looks among the cells the view shows now and returns null for a day outside the grid. After
    // a change of month the cell has to be looked up again.
    static DayCell *cellFor(CalendarView &view, const QDate &day)
    {
        for (DayCell *cell : view.cells()) {
            if (cell->state().day == day) {
                return cell;
            }
        }
        return nullptr;
    }

    Navigator navigator;
    PageContext context;
    // Zone and first weekday are pinned, as the machine's own settings would otherwise change the
    // grid and the day totals.
    const CalendarDays days {QTimeZone::utc(), Qt::Sunday};
};

TEST_F(CalendarPage, MonthFiguresCellsAndDetail)
{
    // The durations lie on both sides of one minute, per project and per day, because the summary,
    // the cells and the detail each draw the line in their own way.
    const Project site = addProject(QStringLiteral("Site"));
    const Project blog = addProject(QStringLiteral("Blog"));
    addSession(site.id, at(2026, 6, 2, 9), 2);
    addSession(blog.id, at(2026, 6, 2, 12), 30.0 / 3600); // under a minute: not listed
    addSession(site.id, at(2026, 6, 3, 9), 40.0 / 3600);
    addSession(blog.id, at(2026, 6, 3, 10), 40.0 / 3600); // 80 s in all: a worked day without a time
    addSession(site.id, at(2026, 5, 31, 23), 2); // an hour in May, an hour in June
    addSession(blog.id, at(2026, 6, 15, 8), 9);

    CalendarView view(context, {}, days);
    view.resize(900, 1100);
    savePageShot(view, QStringLiteral("calendar"));
    EXPECT_EQ(view.month(), QDate(2026, 6, 1));
    EXPECT_EQ(view.selectedDay(), QDate(2026, 6, 15));
    EXPECT_EQ(view.monthTitle()->text(), QLocale().toString(QDate(2026, 6, 1), QStringLiteral("MMMM yyyy")));
    // The month sums all seconds, short ones included: 7230 on 2 June, 80 on 3 June, 3600 on 1
    // June after midnight and 32400 on 15 June, 43310 in all. The hour on 31 May is left out.
    const double june = 2 * 3600 + 30 + 80 + 3600 + 9 * 3600;
    EXPECT_EQ(view.summaryLabel()->text(), QStringLiteral("%1 worked on 4 days").arg(formatClock(june)));

    DayCell *second = cellFor(view, QDate(2026, 6, 2));
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->showsTime());
    // The cell's total is 7200 and not 7230: a project under a minute is not added in.
    EXPECT_EQ(second->total(), 7200);
    // Each project has 40 seconds on 3 June, so the cell has no time to show, although the 80
    // seconds together make it one of the 4 worked days.
    EXPECT_FALSE(cellFor(view, QDate(2026, 6, 3))->showsTime());
    EXPECT_TRUE(cellFor(view, QDate(2026, 6, 15))->state().isToday);
    EXPECT_TRUE(cellFor(view, QDate(2026, 6, 15))->state().isSelected);

    // A day of the next month is dimmed and disabled, but its tooltip lists its time.
    view.shiftMonth(-1);
    // Changing the month drops the selection, and the detail goes with it.
    EXPECT_FALSE(view.selectedDay());
    EXPECT_EQ(view.findChild<DayDetail *>(), nullptr);
    // The May grid runs on to 6 June, so 1 June is in its last row. It holds the hour after
    // midnight of the session that began on 31 May.
    DayCell *trailing = cellFor(view, QDate(2026, 6, 1));
    ASSERT_NE(trailing, nullptr);
    EXPECT_FALSE(trailing->isEnabled());
    EXPECT_FALSE(trailing->showsTime());
    EXPECT_TRUE(trailing->toolTip().contains(QStringLiteral("Site · ") + formatClock(3600)));

    // Going to today also selects it, so the toggle that follows closes the detail instead of
    // opening it.
    view.goToToday();
    EXPECT_EQ(view.month(), QDate(2026, 6, 1));
    view.toggleDay(QDate(2026, 6, 15));
    EXPECT_EQ(view.findChild<DayDetail *>(), nullptr);
    cellFor(view, QDate(2026, 6, 3))->click();
    auto *detail = view.findChild<DayDetail *>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->findChild<QLabel *>(QStringLiteral("summaryLine"))->text(),
              QStringLiteral("%1 worked · 0 projects").arg(formatClock(0)));
    // Both 40-second sessions are listed, although neither project reaches the minute needed to
    // count in the line above them.
    EXPECT_EQ(detail->findChildren<SessionRow *>().size(), 2);

    cellFor(view, QDate(2026, 6, 1))->click();
    // Looked up anew after the click, since the earlier pointer belongs to the detail of 3 June.
    detail = view.findChild<DayDetail *>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->findChild<QLabel *>(QStringLiteral("summaryLine"))->text(),
              QStringLiteral("%1 worked · 1 project").arg(formatClock(3600)));
    // The session over midnight is listed whole.
    ASSERT_EQ(detail->findChildren<SessionRow *>().size(), 1);
    EXPECT_EQ(detail->findChildren<SessionRow *>().first()->session().start, at(2026, 5, 31, 23));
}

TEST_F(CalendarPage, DetailFollowsTheSelectedDaysSessions)
{
    const Project site = addProject(QStringLiteral("Site"));
    addSession(site.id, at(2026, 6, 15, 8), 1);
    CalendarView view(context, {}, days);
    // Finds the detail and its label at each call, so the check holds whether the view updates
    // them or builds new ones.
    auto summary = [&view] {
        return view.findChild<DayDetail *>()->findChild<QLabel *>(QStringLiteral("summaryLine"))->text();
    };
    EXPECT_EQ(summary(), QStringLiteral("%1 worked · 1 project").arg(formatClock(3600)));
    // The session grows: same rows, new figures.
    store->update([](Database &db) { db.sessions.last().end = db.sessions.last().end.addSecs(1800); });
    // Half an hour was added to the session: 3600 + 1800 = 5400.
    EXPECT_EQ(summary(), QStringLiteral("%1 worked · 1 project").arg(formatClock(5400)));
    EXPECT_EQ(view.findChild<DayDetail *>()->findChildren<SessionRow *>().first()->session().end,
              at(2026, 6, 15, 9).addSecs(1800));
    // A new session is listed.
    addSession(site.id, at(2026, 6, 15, 11), 1);
    EXPECT_EQ(view.findChild<DayDetail *>()->findChildren<SessionRow *>().size(), 2);
    // The new hour joins the 5400 from before, which gives 9000. It is the same project, so the
    // count stays at 1.
    EXPECT_EQ(summary(), QStringLiteral("%1 worked · 1 project").arg(formatClock(9000)));
}

TEST_F(CalendarPage, EmptyMonthsAndEmptyDays)
{
    const Project site = addProject(QStringLiteral("Site"));
    addSession(site.id, at(2026, 4, 2), 10.0 / 3600);
    CalendarView view(context, {}, days);
    // The clock stands in June and the one session lies in April, so the opening month is empty.
    EXPECT_EQ(view.summaryLabel()->text(), QStringLiteral("Nothing counted this month yet"));
    EXPECT_NE(view.findChild<QLabel *>(QStringLiteral("nothingCounted")), nullptr);
    view.shiftMonth(-2);
    // Ten seconds are part of the month's total but do not make a worked day, unlike the 80
    // seconds of 3 June in the test above. Having some time, April does not get the text for an
    // empty month.
    EXPECT_EQ(view.summaryLabel()->text(), QStringLiteral("%1 worked on 0 days").arg(formatClock(10)));
}

TEST(CalendarBar, WidthsAndEntries)
{
    // Nine hours of eight is more than a full bar. The expression cuts the share to 1 before the
    // call, which gives the whole 100.
    EXPECT_EQ(DayBar::barWidth(100, 9.0 / 8 > 1 ? 1 : 9.0 / 8), 100);
    // A minute of eight hours would be about 0.2 of 100, so the smallest width, 8, is used.
    EXPECT_EQ(DayBar::barWidth(100, 60.0 / 28800), 8);
    Project a;
    Project b;
    // The long entry gets its share of 3610 seconds less 1, about 98.7. The short one would get
    // under 0.3 and is raised to 2.
    EXPECT_EQ(DayBar::segmentWidths({{a, 3600}, {b, 10}}, 100), (QList<double> {100.0 * 3600 / 3610 - 1, 2}));
}

} // namespace
