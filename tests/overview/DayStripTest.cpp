/*
 * Checks how a day's sessions become segments on a strip, first through the pure function
 * dayStripLayout() with explicit times, zone and width, then through the DayStrip widget and the
 * TodayTile that contains it. The strip runs from the full hour of the earliest work shown, or
 * from midnight, to the later of now and the last end, and spans at least an hour. The widget
 * tests fix the locale, since the labels are formatted times.
 */
#include "OverviewFixture.h"
#include "TestSupport.h"

#include "overview/DayStrip.h"
#include "overview/TodayTile.h"

#include <QDir>
#include <QLocale>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

Session span(const QDateTime &start, double seconds)
{
    Session session;
    session.id = QUuid::createUuid();
    session.start = start;
    session.end = start.addMSecs(qRound64(seconds * 1000));
    return session;
}

QDateTime on(int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second), Qt::UTC);
}

// On 600 units, the first case has 600 / 3600 per second, so 9:10 lands at 100 and 30 minutes are
// 300 wide. In the second, 30 seconds would be 0.5 wide and are raised to 2. In the last, 17:59:30
// falls at 599.5 and is moved back to 598, so its 2 units end at 600.
TEST(DayStripLayout, PlacesTodaysSessionsOnTheStrip)
{
    struct Segment
    {
        double x;
        double width;
    };
    struct Case
    {
        const char *what;
        QList<Session> sessions; // as the store gives them, newest start first
        QDateTime now;
        QDateTime start;
        QDateTime end;
        double span;
        QList<Segment> segments;
    };
    const QList<Case> cases {
        {"half an hour seen at 9:45: one hour from 9:00", {span(on(4, 9, 10), 1800)}, on(4, 9, 45), on(4, 9, 0),
         on(4, 9, 45), 3600, {{100, 300}}},
        {"30 s on ten hours still shows; 29 s does not",
         {span(on(4, 17, 0), 29), span(on(4, 12, 0), 30), span(on(4, 8, 20), 1800)}, on(4, 18, 0), on(4, 8, 0),
         on(4, 18, 0), 36000, {{240, 2}, {20, 30}}},
        {"begun yesterday: from midnight, only its part of today",
         {span(on(4, 0, 30), 1800), span(on(3, 23, 0), 7200)}, on(4, 2, 0), on(4, 0, 0), on(4, 2, 0), 7200,
         {{150, 150}, {0, 300}}},
        {"work beyond now sets the end", {span(on(4, 14, 30), 5400)}, on(4, 14, 40), on(4, 14, 0), on(4, 16, 0), 7200,
         {{150, 450}}},
        {"the last moments stay inside the band", {span(on(4, 17, 59, 30), 30), span(on(4, 8, 0), 60)},
         on(4, 18, 0), on(4, 8, 0), on(4, 18, 0), 36000, {{598, 2}, {0, 2}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const StripLayout layout = dayStripLayout(c.sessions, c.now, QTimeZone::utc(), 600);
        EXPECT_EQ(layout.start, c.start);
        EXPECT_EQ(layout.end, c.end);
        EXPECT_DOUBLE_EQ(layout.span, c.span);
        // Stops here on a different count, because the loop indexes both lists together. Segments
        // keep the order of the sessions, newest first.
        ASSERT_EQ(layout.segments.size(), c.segments.size());
        for (qsizetype i = 0; i < c.segments.size(); ++i) {
            EXPECT_NEAR(layout.segments[i].x, c.segments[i].x, 1e-9) << i;
            EXPECT_NEAR(layout.segments[i].width, c.segments[i].width, 1e-9) << i;
        }
    }
}

TEST(DayStripLayout, NothingToDrawWithOnlyVeryShortSessions)
{
    EXPECT_TRUE(dayStripLayout({span(on(4, 9, 0), 20)}, on(4, 10, 0), QTimeZone::utc(), 600).isEmpty());
    EXPECT_TRUE(dayStripLayout({}, on(4, 10, 0), QTimeZone::utc(), 600).isEmpty());
}

TEST(DayStripLayout, StartsAtTheLocalHour)
{
    // Half-hour zones start the strip at their own full hour.
    const QTimeZone india("Asia/Kolkata");
    ASSERT_TRUE(india.isValid());
    // 4:00 UTC is 9:30 in this zone, so the strip begins at 9:00 local, which is 3:30 UTC.
    // Rounding down in UTC would have given 9:30.
    const StripLayout layout = dayStripLayout({span(on(4, 4, 0), 600)}, on(4, 5, 0), india, 600);
    EXPECT_EQ(layout.start.toTimeZone(india).time(), QTime(9, 0));
}

class DayStripTest : public ::testing::Test
{
protected:
    // m_locale is initialised before this body runs, so it holds the previous default, which the
    // destructor puts back for later tests.
    DayStripTest() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~DayStripTest() override { QLocale::setDefault(m_locale); }

    OverviewFixture f;

private:
    QLocale m_locale;
};

TEST_F(DayStripTest, ShowsLabelsAndTooltipsAndFollowsTheStore)
{
    const Project logo = f.addProject(QStringLiteral("Logo <b>"), 4);
    QDateTime now = f.at(4, 9, 45);
    // now is captured by reference, so assigning to it later moves the strip's clock.
    DayStrip strip(f.store.get(), nullptr, [&now] { return now; });
    strip.resize(600, strip.sizeHint().height());
    EXPECT_EQ(strip.emptyText(), QStringLiteral("Nothing counted yet today"));

    f.addSession(logo.id, f.at(4, 9, 10), 1800);
    // The strip follows store changes by itself; only the passing of time, further down, needs
    // refresh().
    f.store->update([](Database &db) { db.sessions.last().appName = QStringLiteral("Photoshop"); });
    EXPECT_TRUE(strip.emptyText().isEmpty());
    EXPECT_EQ(strip.startText(), QStringLiteral("09:00"));
    EXPECT_EQ(strip.endText(), QStringLiteral("09:45"));
    // The session covers 100 to 400, so 250 hits it and 50 lies before it. At a height of 20 the
    // point is off the band.
    EXPECT_EQ(strip.toolTipAt(QPoint(250, 7)), QStringLiteral("Logo <b> · Photoshop · 30 m"));
    EXPECT_TRUE(strip.toolTipAt(QPoint(50, 7)).isEmpty());
    EXPECT_TRUE(strip.toolTipAt(QPoint(250, 20)).isEmpty());

    // A day later the strip waits for the new day's work.
    now = f.at(5, 8, 0);
    strip.refresh();
    EXPECT_EQ(strip.emptyText(), QStringLiteral("Nothing counted yet today"));
}

TEST_F(DayStripTest, TodayTileDrawsTheStripUnderItsFigures)
{
    const Project site = f.addProject(QStringLiteral("Harbour site & shop"), 2);
    const Project logo = f.addProject(QStringLiteral("Logo"), 4);
    f.addSession(site.id, f.at(4, 8, 10), 5400);
    f.addSession(logo.id, f.at(4, 9, 50), 1500);
    f.addSession(site.id, f.at(4, 10, 30), 3000);
    f.addSession(logo.id, f.at(4, 11, 30), 40);
    TodayTile tile(f.store.get(), nullptr, [this] { return f.clock.now(); });
    tile.resize(380, 200);
    ASSERT_NE(tile.dayStrip(), nullptr);
    // Even the 40 second session passes the 30 second limit, so all four are drawn.
    EXPECT_EQ(tile.dayStrip()->stripLayout().segments.size(), 4);
    EXPECT_EQ(tile.dayStrip()->startText(), QStringLiteral("08:00"));
    // The last work ends at 11:30:40, so this label comes from the clock.
    EXPECT_EQ(tile.dayStrip()->endText(), QStringLiteral("12:00"));
    EXPECT_TRUE(tile.grab().save(QDir(testHome()).filePath(QStringLiteral("today-tile.png"))));
}

} // namespace
} // namespace wl::test
