/*
 * Builds an overview page from two factory functions, lets it show all time, and checks the chart
 * and the jobs card it made. The project is then archived, which must hide the card while the
 * chart stays. The factories capture plain pointers into the fixture, so the fixture is declared
 * before the view and outlives it.
 */
#include "ChartFixture.h"

#include "clientviews/MonthBars.h"
#include "clientviews/MonthlyChart.h"
#include "lists/JobsCard.h"
#include "mainwindow/Navigator.h"
#include "overview/OverviewView.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// The overview makes both cards through its parts and places them in its column.
TEST(OverviewPlacement, ChartForLongPeriodsAndJobsOfOpenProjects)
{
    ChartFixture f;
    const Project logo = f.addProject(QStringLiteral("Logo"));
    f.store->updateProject(logo.id, [](Project &p) {
        p.pay = PayKind::Daily;
        p.budgetDays = 1;
    });
    f.addSession(logo.id, ChartFixture::at(2026, 4, 10), 4);
    f.addSession(logo.id, ChartFixture::at(2026, 6, 10), 6);

    Navigator navigator;
    PageContext context;
    context.services.store = f.store.get();
    context.services.clock = &f.clock;
    context.services.navigator = &navigator;
    OverviewParts parts;
    Store *store = f.store.get();
    Clock *clock = &f.clock;
    parts.monthlyChart = [store, clock](const TimeSpan &interval, QWidget *parent) {
        return new MonthlyChart(store, clock, std::nullopt, interval, parent);
    };
    parts.jobsCard = [store](const QList<QUuid> &ids, QWidget *parent) { return new JobsCard(store, ids, parent); };

    OverviewView view(context, parts);
    view.resize(800, 900);
    view.show();
    view.setPeriod(Period::allTime);
    // Work the page has queued runs here, before its children are looked up.
    QCoreApplication::processEvents();
    auto *chart = qobject_cast<MonthlyChart *>(view.monthlyChart());
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    // Months 4 to 6 make three bars: month 5 counts although it has no session.
    EXPECT_EQ(chart->bars()->barCount(), 3);
    const QList<JobsCard *> cards = view.findChildren<JobsCard *>();
    ASSERT_EQ(cards.size(), 1);
    EXPECT_TRUE(cards[0]->isVisible());
    EXPECT_EQ(cards[0]->projectIDs(), QList<QUuid> {logo.id});

    // Archived projects leave the overview's jobs card; the chart still counts their time.
    f.store->archive(logo.id);
    QCoreApplication::processEvents();
    const QList<JobsCard *> after = view.findChildren<JobsCard *>();
    // The number of cards is left open after the change; the last one found is the one checked.
    ASSERT_FALSE(after.isEmpty());
    EXPECT_TRUE(after.last()->isHidden());
    EXPECT_TRUE(qobject_cast<MonthlyChart *>(view.monthlyChart())->isVisible());
}

} // namespace
} // namespace wl::test
