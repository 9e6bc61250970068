/*
 * Checks how a snapshot becomes a timeline of dated entries for the widget to step through. A
 * running snapshot is spread over the next half hour in steps of a minute, while a paused or
 * missing one gives a single entry; both ask for a reload after 1800 seconds. A request for one
 * entry falls back to a sample when the file is missing, but a timeline then carries no figures.
 */
#include "Provider.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::widget;

namespace {

// Seven seconds past the minute, to show that steps count from now and are not rounded: the second
// entry is due at 10:01:07.
const QDateTime kNow(QDate(2026, 3, 4), QTime(10, 0, 7), Qt::UTC);

WidgetSnapshot snapshot(bool running, std::optional<QString> project = QStringLiteral("Logo"))
{
    WidgetSnapshot made;
    made.project = project;
    made.running = running;
    made.todaySeconds = 3600;
    made.todayMoney = QStringLiteral("€80,00");
    made.lines = {{QStringLiteral("Logo"), 3000}, {QStringLiteral("Site"), 600}};
    // The first entry still shows 3600 seconds, so the 40 seconds since the update are not added.
    made.updated = kNow.addSecs(-40);
    return made;
}

} // namespace

TEST(Provider, WhileCountingTheTotalRisesEachMinuteForHalfAnHour)
{
    for (const std::optional<QString> &project : {std::optional<QString>(QStringLiteral("Logo")), std::optional<QString>()}) {
        const WidgetSnapshot read = snapshot(true, project);
        const Timeline timeline = Provider::timelineFor(read, kNow);
        // Minutes 0 and 30 both count, hence 31. The last entry has 3600 + 1800 = 5400 seconds and
        // falls on the reload time.
        ASSERT_EQ(timeline.entries.size(), 31);
        for (int i = 0; i <= 30; ++i) {
            const Entry &entry = timeline.entries[i];
            EXPECT_EQ(entry.date, kNow.addSecs(60 * i));
            ASSERT_TRUE(entry.snapshot);
            // Comparing whole snapshots shows that only the total moves; money and lines stay as
            // read.
            WidgetSnapshot expected = read;
            expected.todaySeconds = 3600 + 60 * i;
            EXPECT_EQ(*entry.snapshot, expected) << i;
        }
        EXPECT_EQ(timeline.reloadAfter, kNow.addSecs(1800));
    }
}

TEST(Provider, PausedOrMissingFiguresGiveOneEntry)
{
    for (const std::optional<WidgetSnapshot> &read : {std::optional<WidgetSnapshot>(snapshot(false)), std::optional<WidgetSnapshot>()}) {
        const Timeline timeline = Provider::timelineFor(read, kNow);
        ASSERT_EQ(timeline.entries.size(), 1);
        EXPECT_EQ(timeline.entries.first(), (Entry{kNow, read}));
        EXPECT_EQ(timeline.reloadAfter, kNow.addSecs(1800));
    }
}

TEST(Provider, SnapshotRequestFallsBackToTheSampleButTheTimelineDoesNot)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("widget.json"));

    const Entry sample = Provider::snapshotEntry(kNow, file);
    ASSERT_TRUE(sample.snapshot);
    EXPECT_EQ(sample.snapshot->project, QStringLiteral("Brand film"));
    EXPECT_TRUE(sample.snapshot->running);
    EXPECT_EQ(sample.snapshot->todaySeconds, 21540);
    EXPECT_EQ(sample.snapshot->todayMoney, QStringLiteral("€487,12"));
    EXPECT_TRUE(sample.snapshot->lines.isEmpty());
    EXPECT_EQ(Provider::placeholder(kNow), sample);

    const Timeline empty = Provider::timeline(kNow, file);
    ASSERT_EQ(empty.entries.size(), 1);
    EXPECT_FALSE(empty.entries.first().snapshot);

    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // There is no project key, and the snapshot is still accepted.
    out.write(R"({"running":false,"todaySeconds":60,"todayMoney":"€1,00","lines":[],"updated":"2026-03-04T09:00:00Z"})");
    // Closing flushes the buffered text, without which the reads below could find an empty file.
    out.close();
    const Entry real = Provider::snapshotEntry(kNow, file);
    ASSERT_TRUE(real.snapshot);
    EXPECT_EQ(real.snapshot->todayMoney, QStringLiteral("€1,00"));
    EXPECT_EQ(Provider::timeline(kNow, file).entries.first().snapshot, real.snapshot);
}
