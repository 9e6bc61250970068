#include "datastore/SessionIndex.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(1700000000 + seconds, Qt::UTC);
}

QList<qsizetype> bruteForce(const QList<wl::Session> &sessions, const QDateTime &from, const QDateTime &to)
{
    QList<qsizetype> result;
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        if (sessions[i].end > from && sessions[i].start < to) {
            result.append(i);
        }
    }
    std::stable_sort(result.begin(), result.end(), [&sessions](qsizetype a, qsizetype b) {
        return sessions[a].start < sessions[b].start;
    });
    return result;
}

} // namespace

TEST(SessionIndexTest, findsExactlyTheOverlappingSessionsOfAnyPeriod)
{
    QRandomGenerator random(7);
    QList<wl::Session> sessions;
    for (int i = 0; i < 400; ++i) {
        wl::Session session;
        const qint64 start = random.bounded(100000);
        // Mostly short sessions, a few very long ones, some empty or reversed.
        const qint64 length = i % 50 == 0 ? 40000 : static_cast<qint64>(random.bounded(3000)) - 100;
        session.start = at(start);
        session.end = at(start + length);
        sessions.append(session);
    }
    wl::SessionIndex index;
    index.rebuild(sessions);
    for (int query = 0; query < 300; ++query) {
        const qint64 from = static_cast<qint64>(random.bounded(110000)) - 5000;
        const qint64 to = from + random.bounded(20000);
        const QList<qsizetype> expected = bruteForce(sessions, at(from), at(to));
        ASSERT_EQ(index.overlapping(at(from), at(to)), expected) << "period " << from << " to " << to;
        ASSERT_EQ(index.countOverlapping(at(from), at(to)), expected.size());
        // The latest start, and of equal latest starts the first stored.
        qsizetype latest = -1;
        for (const qsizetype position : expected) {
            if (latest < 0 || sessions[position].start > sessions[latest].start) {
                latest = position;
            }
        }
        ASSERT_EQ(index.latestOverlapping(at(from), at(to)), latest) << "period " << from << " to " << to;
    }
}

TEST(SessionIndexTest, periodBoundsAreHalfOpenAndEqualStartsKeepStoredOrder)
{
    QList<wl::Session> sessions(3);
    sessions[0].start = at(100);
    sessions[0].end = at(200);
    sessions[1].start = at(0);
    sessions[1].end = at(100);
    sessions[2].start = at(100);
    sessions[2].end = at(150);
    wl::SessionIndex index;
    index.rebuild(sessions);
    EXPECT_EQ(index.overlapping(at(100), at(300)), (QList<qsizetype>{0, 2}));
    EXPECT_EQ(index.overlapping(at(0), at(100)), QList<qsizetype>{1});
    EXPECT_EQ(index.overlapping(at(200), at(300)), QList<qsizetype>());
    EXPECT_EQ(index.overlapping(at(99), at(101)), (QList<qsizetype>{1, 0, 2}));
    EXPECT_EQ(index.latestOverlapping(at(99), at(101)), 0);
    EXPECT_EQ(index.latestOverlapping(at(160), at(300)), 0);
    EXPECT_EQ(index.latestOverlapping(at(200), at(300)), -1);
    index.clear();
    EXPECT_TRUE(index.overlapping(at(0), at(300)).isEmpty());
}
