/*
 * Checks how recorded app use becomes rows, totals and a timeline, and how a stretch of the
 * timeline is put on a project. The first test calls the static helpers of AppUsageView with plain
 * values. The others build the page on the fixture's store and test clock, fill appUsage for the
 * totals and activity for the timeline, and read the labels back by object name. Choosing a
 * project in the timeline writes a session to the same store, after which the stretch is no longer
 * offered.
 */
#include "ChartFixture.h"
#include "PageShots.h"

#include "TestSupport.h"
#include "clientviews/AppUsageView.h"
#include "clientviews/DayTimeline.h"
#include "datastore/DayKey.h"
#include "datastore/OwnBundle.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "sessionediting/ProjectList.h"
#include "sessionediting/ProjectListRow.h"
#include "texts/DurationText.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

TEST(AppUsageRows, NamesThresholdOwnAppAndOrder)
{
    // The names differ in where ".app" stands: it is cut from the end of a name, as in the third
    // entry, but stays in the middle of one, as in the second.
    const QList<InstalledApp> apps {{QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"), {}},
                                    {QStringLiteral("chat"), QStringLiteral("Whatsapp.app Helper"), {}},
                                    {QStringLiteral("old"), QStringLiteral("Mail.app"), {}}};
    struct Case
    {
        QString bundleID;
        QString name;
    };
    // The last case has no entry in apps, so its identifier is shown whole, with its ".app"
    // ending.
    for (const Case &c : {Case {"org.gnome.gedit", "Text Editor"}, Case {"chat", "Whatsapp.app Helper"},
                          Case {"old", "Mail"}, Case {"gone.app", "gone.app"}}) {
        EXPECT_EQ(AppUsageView::appName(c.bundleID, apps), c.name) << c.bundleID.toStdString();
    }

    // Of these six, "a" is dropped for being under 60 seconds, and the two own identifiers are
    // dropped despite their 9000. That leaves "c" and "d" with 600 and "b" with exactly 60.
    const QHash<QString, double> usage {{"a", 59}, {"b", 60}, {"c", 600}, {ownBundleID(), 9000},
                                        {ownBundleID() + ".away", 9000}, {"d", 600}};
    const AppSeconds rows = AppUsageView::rows(usage);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.last(), (QPair<QString, double> {"b", 60}));
    // "c" and "d" tie at 600 and a QHash has no fixed order, so the seconds are checked here and
    // not the identifier.
    EXPECT_EQ(rows.first().second, 600);

    // Equal values must keep their incoming order: "y" stays before "w", and "x" before "z". An
    // unstable sort could swap them.
    AppSeconds ties {{"x", 5}, {"y", 9}, {"z", 5}, {"w", 9}};
    sortBySecondsDescending(ties);
    EXPECT_EQ(ties, (AppSeconds {{"y", 9}, {"w", 9}, {"x", 5}, {"z", 5}}));

    EXPECT_EQ(AppUsageView::barWidth(300, 600, 600), 300);
    // One second of 600 would be half a pixel out of 300; the bar is raised to 6 so that it can
    // still be seen.
    EXPECT_EQ(AppUsageView::barWidth(300, 1, 600), 6);
}

// ChartFixture is a base class, so the store and clock exist before the constructor hands their
// addresses to context, and they outlive it.
struct AppsPage : ChartFixture, ::testing::Test
{
    AppsPage()
    {
        context.services.store = store.get();
        context.services.clock = &clock;
    }

    // Days are counted from the test clock's date in the machine's own time zone. With today as 15
    // June, local(-1, 8) is 14 June at 08:00 local time.
    QDateTime local(int dayOffset, int hour, int minute = 0) const
    {
        return QDateTime(clock.now().toLocalTime().date().addDays(dayOffset), QTime(hour, minute));
    }

    void addActivity(const QString &bundleID, const QDateTime &start, const QDateTime &end)
    {
        store->update([&](Database &db) { db.activity.append(ActivityBlock {bundleID, start, end}); });
    }

    // Adds to the figure already there, so two calls for the same day and app are summed.
    void addUsage(const QDate &day, const QString &bundleID, double seconds)
    {
        store->update([&](Database &db) { db.appUsage[DayKey::of(day.startOfDay())][bundleID] += seconds; });
    }

    // The catalogue's loader knows a single app. Other identifiers, such as gedit, have no name to
    // look up.
    AppCatalog catalog {QStringList(), [] {
                            return QList<InstalledApp> {{QStringLiteral("firefox"), QStringLiteral("Firefox"), {}}};
                        }};
    PageContext context;
};

TEST_F(AppsPage, TotalsPhraseAndEmptyTile)
{
    const QDate today = clock.now().toLocalTime().date();
    addUsage(today, QStringLiteral("firefox"), 3600);
    addUsage(today, QStringLiteral("term"), 59);
    addUsage(today.addYears(-2), QStringLiteral("term"), 7200);

    AppUsageView page(context, nullptr);
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("appsTotal"))->text(), formatShortDuration(3600));
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("appsPhrase"))->text(),
              QStringLiteral("in apps today, while you were at your computer"));
    // The 59 seconds of "term" today fall short of the minute a row needs, so one row is left.
    EXPECT_EQ(page.findChildren<QWidget *>(QStringLiteral("appRow")).size(), 1);

    page.setPeriod(Period::allTime);
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("appsPhrase"))->text(),
              QStringLiteral("in apps of all time, while you were at your computer"));
    // Over all time "term" has 7200 + 59 = 7259 seconds and passes the 3600 of the other app, so
    // it moves to the top.
    EXPECT_EQ(page.findChildren<QWidget *>(QStringLiteral("appRow")).first()->property("bundleID"),
              QStringLiteral("term"));

    // Neither usage day lies in last week: the total falls to zero and the empty tile takes the
    // place of the list.
    page.setPeriod(Period::lastWeek);
    EXPECT_EQ(page.findChild<QLabel *>(QStringLiteral("appsTotal"))->text(), formatShortDuration(0));
    EXPECT_NE(page.findChild<QWidget *>(QStringLiteral("noApps")), nullptr);
    EXPECT_EQ(page.findChild<QWidget *>(QStringLiteral("appList")), nullptr);
}

TEST_F(AppsPage, TimelineAddsExactlyTheUntrackedSpan)
{
    const Project site = addProject(QStringLiteral("Site"));
    addActivity(QStringLiteral("firefox"), local(0, 9), local(0, 10, 15));
    addActivity(QStringLiteral("gedit"), local(-1, 8), local(-1, 9));
    addUsage(clock.now().toLocalTime().date(), QStringLiteral("firefox"), 4500);

    // Names are loaded in the background. Waiting for them before the page is built lets the span
    // show the app's name instead of its identifier.
    catalog.refresh();
    waitUntil([this] { return !catalog.loading(); });
    AppUsageView page(context, &catalog);
    page.resize(760, 600);
    savePageShot(page, QStringLiteral("apps"));
    DayTimeline *timeline = page.timeline();
    // Yesterday's gedit activity is stored too, but the timeline opens on today and so has one
    // span.
    ASSERT_EQ(timeline->spans().size(), 1);
    EXPECT_EQ(timeline->findChild<QLabel *>(QStringLiteral("spanName"))->text(), QStringLiteral("Firefox"));
    // From 09:00 to 10:15 is 75 minutes, which is 4500 seconds.
    EXPECT_EQ(DayTimeline::spanLine(timeline->spans().first(), QLocale::c()),
              QStringLiteral("09:00 – 10:15 · ") + formatShortDuration(4500));

    auto *add = timeline->findChild<AddToProjectButton *>();
    ASSERT_NE(add, nullptr);
    add->click();
    ASSERT_TRUE(add->isOpen());
    add->list()->choose(site.id);
    EXPECT_FALSE(add->isOpen());
    ASSERT_EQ(store->db().sessions.size(), 1);
    // The session must take the span's exact start and end, with no rounding, or part of the
    // stretch would still count as untracked.
    const Session &added = store->db().sessions.first();
    EXPECT_EQ(added.projectID, site.id);
    EXPECT_EQ(added.start, local(0, 9));
    EXPECT_EQ(added.end, local(0, 10, 15));
    EXPECT_TRUE(timeline->spans().isEmpty());
    EXPECT_EQ(timeline->findChild<QLabel *>(QStringLiteral("timelineSubtitle"))->text(),
              QStringLiteral("Everything you did today is on a project."));

    // Adding today's span must leave yesterday alone, so its gedit activity is still offered here.
    timeline->findChild<QPushButton *>(QStringLiteral("yesterday"))->click();
    EXPECT_TRUE(timeline->yesterday());
    ASSERT_EQ(timeline->spans().size(), 1);
    EXPECT_EQ(timeline->spans().first().bundleID, QStringLiteral("gedit"));
    // Unknown to the catalogue: shown by its identifier.
    EXPECT_EQ(timeline->findChild<QLabel *>(QStringLiteral("spanName"))->text(), QStringLiteral("gedit"));
}

// The tracker's ticks go on while the list is open; the pick still lands.
TEST_F(AppsPage, APickAfterTicksWithTheListOpenIsKept)
{
    const Project site = addProject(QStringLiteral("Site"));
    addActivity(QStringLiteral("firefox"), local(0, 9), local(0, 10, 15));
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    SimPlatform sim {&clock};
    // The tracker shares the store with the page and the clock through the simulated platform. It
    // is declared before the page, so it is destroyed after it and the pointer in context stays
    // valid for the page's whole life.
    Tracker tracker(store.get(), sim.platform(), &settings);
    context.services.tracker = &tracker;
    AppUsageView page(context, &catalog);
    page.resize(760, 600);
    page.show();

    // A tick may rebuild the timeline. Should that destroy the button, the QPointer turns null and
    // the assertion after the loop fails cleanly instead of reading a dead object.
    QPointer<AddToProjectButton> add = page.timeline()->findChild<AddToProjectButton *>();
    ASSERT_TRUE(add);
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_TRUE(add->isOpen());
    // Three ticks move the clock on by 15 seconds. No event loop runs between them here, so
    // widgets given up with deleteLater() would live on unless their deletion is forced; forcing
    // it shows whether the open list survives.
    for (int i = 0; i < 3; ++i) {
        clock.advance(5);
        tracker.tick();
        // What the event loop does between ticks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ASSERT_TRUE(add);
    ASSERT_TRUE(add->isOpen());
    ASSERT_FALSE(add->list()->rows().isEmpty());
    QTest::mouseClick(add->list()->rows().first(), Qt::LeftButton);

    // Filtering by project keeps sessions of other projects out of the count. One match means the
    // pick was written once, not lost or doubled.
    QList<Session> added;
    for (const Session &session : store->db().sessions) {
        if (session.projectID == site.id) {
            added.append(session);
        }
    }
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().start, local(0, 9));
    EXPECT_EQ(added.first().end, local(0, 10, 15));
    EXPECT_TRUE(page.timeline()->spans().isEmpty());
}

} // namespace
