#include "datastore/SpanTotals.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

// Enough projects for the table to grow several times, half of them alike in every field the
// table looks them up by (so they share their first slot), and sessions reaching over either
// edge of the span or adding no time: the totals must equal a plain count.
TEST(SpanTotalsTest, manyProjectsAndSessionsOverTheEdgesAddUpAsAPlainCount)
{
    QList<QUuid> projects;
    for (int i = 0; i < 100; ++i) {
        projects.append(QUuid::createUuid());
        projects.append(QUuid(0x12345678, 0x9abc, 0xdef0, 0, 0, 0, 0, 0, 0, uchar(i >> 8), uchar(i)));
    }
    const qint64 from = 1'000'000;
    const qint64 to = 9'000'000;
    QRandomGenerator random(68);
    wl::SpanTotals totals(from, to);
    QHash<QUuid, qint64> plain;
    for (int i = 0; i < 20'000; ++i) {
        const QUuid &project = projects.at(random.bounded(int(projects.size())));
        const qint64 start = random.bounded(10'000'000);
        const qint64 end = start + random.bounded(-100'000, 2'000'000);
        totals.add(project, start, end);
        const qint64 time = std::min(end, to) - std::max(start, from);
        if (time > 0) {
            plain[project] += time;
        }
    }
    EXPECT_EQ(totals.milliseconds(), plain);
    QHash<QUuid, double> seconds;
    for (auto entry = plain.cbegin(); entry != plain.cend(); ++entry) {
        seconds.insert(entry.key(), double(entry.value()) / 1000.0);
    }
    EXPECT_EQ(totals.seconds(), seconds);

    totals.clear();
    totals.add(projects.first(), from - 10, from);
    EXPECT_TRUE(totals.milliseconds().isEmpty());
    totals.add(projects.first(), to - 10, to + 10);
    EXPECT_EQ(totals.milliseconds(), (QHash<QUuid, qint64> {{projects.first(), 10}}));
}
