/*
 * Tests the monthly chart as a live widget: which bars and labels it shows, when it hides itself,
 * and when it repaints. Most tests fill a fixture store with sessions, put the chart on a shown
 * page and read its state back through accessors; the repaint test drives the bars widget
 * directly. Store changes and repaints arrive through the event loop, so events must be processed
 * before their effect is checked. Some tests also save a picture of the page.
 */
#include "ChartFixture.h"
#include "TestSupport.h"

#include "clientviews/MonthBars.h"
#include "clientviews/MonthlyChart.h"
#include "datastore/Period.h"
#include "look/Symbols.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// A shown page holding the chart, as the overview and the client page hold it.
struct ChartPage
{
    // The chart gets plain pointers to the fixture's store and clock, so the fixture must be
    // declared before the page and outlive it.
    ChartPage(ChartFixture &f, const std::optional<QSet<QUuid>> &projectIDs, const TimeSpan &interval)
    {
        auto *layout = new QVBoxLayout(&page);
        chart = new MonthlyChart(f.store.get(), &f.clock, projectIDs, interval);
        // Adding the chart to the layout makes it a child of the page, which deletes it; nothing
        // else may.
        layout->addWidget(chart);
        page.resize(700, 320);
        page.show();
    }

    QWidget page;
    MonthlyChart *chart;
};

TEST(MonthlyChartView, BarsBestMonthAndAverage)
{
    // The default locale is shared by the whole process, so each test that compares formatted text
    // sets it first.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ChartFixture f;
    const Project site = f.addProject(QStringLiteral("Site"));
    const Project other = f.addProject(QStringLiteral("Other"));
    f.addSession(site.id, ChartFixture::at(2026, 2, 10), 3);
    f.addSession(site.id, ChartFixture::at(2026, 4, 10), 5);
    f.addSession(site.id, ChartFixture::at(2026, 6, 10), 5);
    // This session is outside the chosen project. If it leaked in, the chart would begin in June
    // 2025 and have 13 bars instead of 5.
    f.addSession(other.id, ChartFixture::at(2025, 6, 10), 40);

    ChartPage page(f, QSet<QUuid> {site.id}, allTime);
    MonthlyChart *chart = page.chart;
    ASSERT_TRUE(chart->isVisible());
    EXPECT_EQ(chart->bars()->barCount(), 5);
    ASSERT_NE(chart->bestLabel(), nullptr);
    // April and June both earn 500, and the earlier one is named. The average spreads 300 + 500 +
    // 500 over all five months: 1300 / 5 = 260.
    EXPECT_EQ(chart->bestLabel()->text(), QStringLiteral("Best: April 2026 · €500.00"));
    EXPECT_EQ(chart->averageLabel()->text(), QStringLiteral("Average: €260.00 a month"));
    // March has no time: a bar of no height.
    EXPECT_TRUE(chart->bars()->barRect(1).isEmpty());
    // Bar 0 is February with 3 hours and bar 2 is April with 5.
    EXPECT_GT(chart->bars()->barRect(2).height(), chart->bars()->barRect(0).height());
    EXPECT_EQ(chart->bars()->markTexts().first(), QStringLiteral("€0.00"));
    // The highest bar is 500, and the scale goes on to the next round mark.
    EXPECT_EQ(chart->bars()->markTexts().last(), QStringLiteral("€600.00"));
    EXPECT_EQ(chart->bars()->height(), MonthBars::chartHeight);
    for (const char *symbol : {"arrow.up.right", "equal"}) {
        EXPECT_TRUE(hasSymbol(QString::fromLatin1(symbol))) << symbol;
    }
}

TEST(MonthlyChartView, AllTimeShowsTheFirstSixtyMonthsWithLabelsThatFit)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ChartFixture f;
    const Project site = f.addProject(QStringLiteral("Site"));
    // There are 90 months here, January 2019 to June 2026, of which the chart keeps the first 60.
    // Hours grow with the month number, so each December has 13 hours and 1,300; the first of
    // these equal Decembers is the best.
    for (QDate month(2019, 1, 1); month < QDate(2026, 7, 1); month = month.addMonths(1)) {
        f.addSession(site.id, QDateTime(month.addDays(9), QTime(9, 0), Qt::UTC), 1 + month.month());
    }
    ChartPage page(f, std::nullopt, allTime);
    const QList<MonthlyChart::Month> months = page.chart->shownMonths();
    ASSERT_EQ(months.size(), MonthlyChart::maximumMonths);
    // The starts are read back as local dates because the chart cuts its months by the local
    // calendar.
    EXPECT_EQ(months.first().start.toLocalTime().date(), QDate(2019, 1, 1));
    EXPECT_EQ(months.last().start.toLocalTime().date(), QDate(2023, 12, 1));
    EXPECT_EQ(page.chart->bestLabel()->text(), QStringLiteral("Best: December 2019 · €1,300.00"));

    // Sixty short month names do not fit side by side in 700 points: every k-th is shown.
    const QList<qsizetype> labelled = page.chart->bars()->labelledBars();
    // At least two labels are needed to measure the stride below.
    ASSERT_GE(labelled.size(), 2);
    EXPECT_LT(labelled.size(), 60);
    EXPECT_EQ(labelled.first(), 0);
    // The distance between two labelled bars, in bars. Their centres must lie further apart than a
    // short month name is wide at the scaled-down size, or neighbouring labels would touch.
    const qsizetype stride = labelled[1] - labelled[0];
    const QRectF first = page.chart->bars()->barRect(0);
    const QRectF next = page.chart->bars()->barRect(stride);
    const QFontMetricsF metrics(page.chart->bars()->font());
    EXPECT_GT(next.center().x() - first.center().x(), metrics.horizontalAdvance(QStringLiteral("May")) * 10 / 13);
    EXPECT_TRUE(page.page.grab().save(QDir(testHome()).filePath(QStringLiteral("monthly-chart-sixty.png"))));
}

TEST(MonthlyChartView, NoBestMonthWithoutMoney)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ChartFixture f;
    // A rate of 0 gives months with time but no money. bestMonth() would still name the first of
    // them, so leaving the label out is the view's own decision; the average stays.
    const Project free = f.addProject(QStringLiteral("Free"), 0);
    f.addSession(free.id, ChartFixture::at(2026, 5, 10), 3);
    f.addSession(free.id, ChartFixture::at(2026, 6, 10), 3);
    ChartPage page(f, std::nullopt, allTime);
    ASSERT_TRUE(page.chart->isVisible());
    EXPECT_EQ(page.chart->bestLabel(), nullptr);
    EXPECT_EQ(page.chart->averageLabel()->text(), QStringLiteral("Average: €0.00 a month"));
}

TEST(MonthlyChartView, AbsentBelowTwoMonthsAndFollowsTheStoreAndInterval)
{
    ChartFixture f;
    const Project site = f.addProject(QStringLiteral("Site"));
    f.addSession(site.id, ChartFixture::at(2026, 6, 10), 3);
    ChartPage page(f, std::nullopt, allTime);
    // isHidden() is about the chart's own state, so it tells the chart hid itself although its
    // page is shown.
    EXPECT_TRUE(page.chart->isHidden());

    f.addSession(site.id, ChartFixture::at(2026, 4, 10), 3);
    // On screen, the chart follows the store once the change's turn is over.
    QCoreApplication::processEvents();
    ASSERT_TRUE(page.chart->isVisible());
    // The new session in April moves the start back, and May comes along empty: April, May and
    // June.
    EXPECT_EQ(page.chart->bars()->barCount(), 3);

    // This month only: one month at most.
    page.chart->setInterval(periodInterval(Period::thisMonth, f.clock.now()));
    EXPECT_TRUE(page.chart->isHidden());

    // No chosen project means no months, so the chart is hidden from the start.
    ChartPage none(f, QSet<QUuid> {}, allTime);
    EXPECT_TRUE(none.chart->isHidden());
}

// Counts the paints a widget gets.
class MonthBarsPaints : public QObject
{
public:
    explicit MonthBarsPaints(QWidget *watched) { watched->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Paint ? 1 : 0;
        // Returning false passes the event on, so the widget still paints while being counted.
        return false;
    }
};

TEST(MonthlyChartView, BarsArePaintedOnlyWhenWhatIsDrawnChanges)
{
    QWidget page;
    auto *layout = new QVBoxLayout(&page);
    auto *bars = new MonthBars;
    layout->addWidget(bars);
    page.resize(700, 320);
    MonthBarsPaints paints(bars);
    const auto money = [](double value) { return QString::number(value, 'f', 2); };
    const QDate january(2026, 1, 1);
    const QDate february(2026, 2, 1);
    bars->setBars({{january, 500}, {february, 300}}, money);
    page.show();
    ASSERT_TRUE(waitUntil([&] { return paints.count > 0; }));
    // What showing the page still has to paint.
    QCoreApplication::processEvents();

    // The cases build on each other: each is compared with the bars the previous one left, so
    // their order matters. Going from 300 to 300.001 moves the bar by far less than a pixel and
    // must not repaint. An empty third month does repaint, although its bar has no height, because
    // the month itself is new on the axis.
    const struct
    {
        const char *change;
        QList<MonthBars::Bar> bars;
        bool painted;
    } cases[] {
        {"a second of counting", {{january, 500}, {february, 300.001}}, false},
        {"the same bars", {{january, 500}, {february, 300.001}}, false},
        {"a bar a few pixels taller", {{january, 500}, {february, 320}}, true},
        {"a new month of nothing", {{january, 500}, {february, 320}, {QDate(2026, 3, 1), 0}}, true},
        {"a higher scale", {{january, 900}, {february, 320}, {QDate(2026, 3, 1), 0}}, true},
    };
    for (const auto &c : cases) {
        paints.count = 0;
        bars->setBars(c.bars, money);
        // A repaint is only requested by setBars() and delivered by the event loop, so the count
        // is not meaningful before this.
        QCoreApplication::processEvents();
        EXPECT_EQ(paints.count > 0, c.painted) << c.change;
    }
}

// Draws the chart with sample data into the test home, for a look by eye.
TEST(MonthlyChartView, Render)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ChartFixture f;
    const Project site = f.addProject(QStringLiteral("Site"));
    const Project book = f.addProject(QStringLiteral("Book"), 70);
    // Seventeen months from February 2025 to June 2026. The 0 falls in May 2025 and leaves a gap
    // in the middle of the chart.
    const int hours[] {12, 30, 22, 0, 41, 35, 18, 52, 44, 27, 33, 60, 48, 20, 38, 25, 9};
    QDate month(2025, 2, 1);
    for (const int h : hours) {
        if (h > 0) {
            // The hours are shared 60 to 40 between two projects with different rates, so money is
            // not simply proportional to one rate.
            f.addSession(site.id, QDateTime(month.addDays(4), QTime(9, 0), Qt::UTC), h * 0.6);
            f.addSession(book.id, QDateTime(month.addDays(11), QTime(9, 0), Qt::UTC), h * 0.4);
        }
        month = month.addMonths(1);
    }
    ChartPage page(f, std::nullopt, allTime);
    // The height follows the layout's own wish, so the picture has neither cut-off labels nor
    // spare room.
    page.page.resize(720, page.page.sizeHint().height());
    // Only the saving is checked here; the picture is not compared with anything.
    EXPECT_TRUE(page.page.grab().save(QDir(testHome()).filePath(QStringLiteral("monthly-chart.png"))));
    ChartPage year(f, std::nullopt, {ChartFixture::at(2026, 1, 1, 0), ChartFixture::at(2027, 1, 1, 0)});
    year.page.resize(720, year.page.sizeHint().height());
    EXPECT_TRUE(year.page.grab().save(QDir(testHome()).filePath(QStringLiteral("monthly-chart-year.png"))));
}

} // namespace
} // namespace wl::test
