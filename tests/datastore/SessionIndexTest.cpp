/*
 * Sets the answers of the session index against references that are simple enough to trust by
 * reading: a linear scan in the random test, hand-worked positions in the bounds test, and a
 * freshly rebuilt index in the last one. Answers are positions in the session list, so list and
 * index have to change together. The random generators have fixed seeds, which makes a failing
 * query come back on the next run.
 */
#include "datastore/SessionIndex.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Counts seconds from a fixed UTC instant, so results don't depend on the clock or zone of the
// machine.
QDateTime at(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(1700000000 + seconds, Qt::UTC);
}

// Both comparisons are strict: a session that only touches an edge of the period is left out. A
// reversed session can still count: one starting at 150 and ending at 60 lies in the period 0 to
// 200.
QList<qsizetype> bruteForce(const QList<wl::Session> &sessions, const QDateTime &from, const QDateTime &to)
{
    QList<qsizetype> result;
    for (qsizetype i = 0; i < sessions.size(); ++i) {
        if (sessions[i].end > from && sessions[i].start < to) {
            result.append(i);
        }
    }
    // Positions were appended in rising order, so a stable sort leaves equal starts in stored
    // order; a plain sort could swap them.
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
        // Periods start from 5000 seconds before the earliest possible session to beyond the
        // latest start, and can be empty when the second draw is 0.
        const qint64 from = static_cast<qint64>(random.bounded(110000)) - 5000;
        const qint64 to = from + random.bounded(20000);
        const QList<qsizetype> expected = bruteForce(sessions, at(from), at(to));
        ASSERT_EQ(index.overlapping(at(from), at(to)), expected) << "period " << from << " to " << to;
        ASSERT_EQ(index.countOverlapping(at(from), at(to)), expected.size());
        // The latest start, and of equal latest starts the first stored.
        qsizetype latest = -1;
        // The strict comparison keeps the first of equal starts, so the result may differ from the
        // last entry of the expected list.
        for (const qsizetype position : expected) {
            if (latest < 0 || sessions[position].start > sessions[latest].start) {
                latest = position;
            }
        }
        ASSERT_EQ(index.latestOverlapping(at(from), at(to)), latest) << "period " << from << " to " << to;
        // Latest first: the same sessions the other way round, and the walk stops when asked.
        QList<qsizetype> visited;
        // The callback returns false on the tenth session. A walk that went on regardless would
        // make the visited list longer than ten and fail below.
        index.visitLatestFirst(at(from).toMSecsSinceEpoch(), at(to).toMSecsSinceEpoch(), [&](qsizetype position, qint64) {
            visited.append(position);
            return visited.size() < 10;
        });
        QList<qsizetype> backwards(expected.crbegin(), expected.crend());
        ASSERT_EQ(visited, backwards.mid(0, 10)) << "period " << from << " to " << to;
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
    // Session 1 ends exactly at 100 and drops out, while 0 and 2 share a start and stay in stored
    // order.
    EXPECT_EQ(index.overlapping(at(100), at(300)), (QList<qsizetype>{0, 2}));
    EXPECT_EQ(index.overlapping(at(0), at(100)), QList<qsizetype>{1});
    EXPECT_EQ(index.overlapping(at(200), at(300)), QList<qsizetype>());
    EXPECT_EQ(index.overlapping(at(99), at(101)), (QList<qsizetype>{1, 0, 2}));
    EXPECT_EQ(index.latestOverlapping(at(99), at(101)), 0);
    // Session 2 ended at 150, which leaves only session 0.
    EXPECT_EQ(index.latestOverlapping(at(160), at(300)), 0);
    EXPECT_EQ(index.latestOverlapping(at(200), at(300)), -1);
    index.clear();
    EXPECT_TRUE(index.overlapping(at(0), at(300)).isEmpty());
}

// Counting moves ends and adds sessions after the others; the index follows those
// changes and must answer as one built afresh from the changed list.
TEST(SessionIndexTest, followingCountingAnswersAsARebuild)
{
    QRandomGenerator random(11);
    for (const bool storedInOrder : {true, false}) {
        QList<wl::Session> sessions;
        for (int i = 0; i < 200; ++i) {
            wl::Session session;
            // In order, starts are 500 seconds apart and lengths reach 2999, so neighbours
            // overlap. In the other run, stored positions and start order differ.
            const qint64 start = storedInOrder ? i * 500 : random.bounded(100000);
            session.start = at(start);
            session.end = at(start + random.bounded(3000));
            sessions.append(session);
        }
        wl::SessionIndex followed;
        followed.rebuild(sessions);
        for (int step = 0; step < 300; ++step) {
            const int what = random.bounded(4);
            if (what == 0) {
                // A session after every other one, or (refused) one before the last.
                wl::Session added;
                // The new start falls between 100 seconds before and 499 after that of the last
                // stored session.
                const qint64 start = sessions.last().start.toSecsSinceEpoch() - 1700000000 + random.bounded(600) - 100;
                added.start = at(start);
                added.end = at(start + random.bounded(900));
                if (followed.append(added.start.toMSecsSinceEpoch(), added.end.toMSecsSinceEpoch())) {
                    // In the unordered run the last stored session need not have the latest start,
                    // so the whole list is searched.
                    ASSERT_GE(added.start, std::max_element(sessions.cbegin(), sessions.cend(), [](const auto &a, const auto &b) {
                                               return a.start < b.start;
                                           })->start);
                    sessions.append(added);
                }
            } else if (what == 1) {
                // The list shrinks only when the index did, which keeps their positions aligned.
                if (followed.removeLast()) {
                    sessions.removeLast();
                }
            } else {
                // An end that moves on, or back (a session trimmed to where input stopped).
                const qsizetype position = random.bounded(int(sessions.size()));
                // The shift runs from -1000 to 2999 seconds, so an end can land before its own
                // start.
                sessions[position].end = sessions[position].end.addSecs(random.bounded(4000) - 1000);
                followed.setEnd(position, sessions[position].end.toMSecsSinceEpoch());
            }
            wl::SessionIndex rebuilt;
            rebuilt.rebuild(sessions);
            ASSERT_EQ(followed.size(), sessions.size());
            const qint64 from = static_cast<qint64>(random.bounded(110000)) - 5000;
            const qint64 to = from + random.bounded(20000);
            ASSERT_EQ(followed.overlapping(at(from), at(to)), rebuilt.overlapping(at(from), at(to)))
                << "step " << step << (storedInOrder ? " in order" : " out of order");
            ASSERT_EQ(followed.latestOverlapping(at(from), at(to)), rebuilt.latestOverlapping(at(from), at(to)));
        }
    }
}
