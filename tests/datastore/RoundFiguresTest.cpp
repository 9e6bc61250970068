/*
 * Tests how a project's sessions are totalled per feedback round and per local day. Small builders
 * turn hour offsets from one fixed UTC midnight into sessions and rounds, so expected seconds can
 * be worked out by hand. Tests that group by day also set the time zone, since it decides where
 * one day ends.
 */
#include "datastore/RoundFigures.h"

#include "RecordPrinters.h"
#include "ScopedTimeZone.h"

#include <gtest/gtest.h>

using wl::DayTime;
using wl::FeedbackRound;
using wl::Project;
using wl::RoundTime;
using wl::Session;

namespace {

// Hour 0 is midnight UTC on 2 March 2026, so hour 24 opens 3 March and day * 24 + 12 is noon of a
// later day.
const QDateTime origin(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC);

QDateTime hour(double hours)
{
    // Going through milliseconds keeps fractions: 12.5 hours becomes half past twelve.
    return origin.addMSecs(static_cast<qint64>(hours * 3600000));
}

Session session(const Project &project, double from, double to)
{
    Session s;
    s.id = QUuid::createUuid();
    s.projectID = project.id;
    s.start = hour(from);
    s.end = hour(to);
    return s;
}

FeedbackRound round(const char *name, double at)
{
    return FeedbackRound{QUuid::createUuid(), QString::fromUtf8(name), hour(at)};
}

Project projectWithRounds(QList<FeedbackRound> rounds)
{
    Project project;
    project.id = QUuid::createUuid();
    project.rounds = rounds;
    return project;
}

} // namespace

TEST(RoundFiguresTest, timeIsSplitAtRoundStarts)
{
    // The second project's eight hours must not leak in: only the two hours of the first one
    // count, 7200 seconds.
    const Project none = projectWithRounds({});
    const Project other = projectWithRounds({});
    EXPECT_EQ(wl::timeByRound(none, {session(none, 1, 3), session(other, 1, 9)}),
              (QList<RoundTime>{{QStringLiteral("All work"), 7200}}));

    // Stored out of order; a session across a round's start is split there, and a reversed one adds nothing.
    const Project project = projectWithRounds({round("Second", 10), round("First", 5)});
    // Hours 1 to 2 go to Edit, the time before any round. Hours 4 to 6 split at 5 into one hour
    // each for Edit and First, and 12 to 13 belongs to Second. That makes 2, 1 and 1 hours.
    const QList<Session> sessions = {session(project, 1, 2), session(project, 4, 6), session(project, 12, 13),
                                     session(project, 9, 8)};
    EXPECT_EQ(wl::timeByRound(project, sessions), (QList<RoundTime>{{QStringLiteral("Edit"), 2 * 3600.0},
                                                                    {QStringLiteral("First"), 3600},
                                                                    {QStringLiteral("Second"), 3600}}));

    // Two rounds starting together: the one stored first gets nothing.
    const Project tied = projectWithRounds({round("A", 5), round("B", 5)});
    EXPECT_EQ(wl::timeByRound(tied, {session(tied, 4, 6)}), (QList<RoundTime>{{QStringLiteral("Edit"), 3600},
                                                                              {QStringLiteral("A"), 0},
                                                                              {QStringLiteral("B"), 3600}}));
}

TEST(RoundFiguresTest, daysSinceTheCurrentRoundNewestFirst)
{
    const wl::test::ScopedTimeZone zone("UTC");
    // The current round is the one starting last, at hour 24, even though it is stored first.
    const Project project = projectWithRounds({round("First", 24), round("Older", 2)});
    QList<Session> sessions = {
        session(project, 24, 25),       // starts exactly at the round: not counted
        session(project, 24 + 14, 24 + 15),
        session(project, 24 + 9, 24 + 10),
        session(project, 20, 22),       // before the round
    };
    // Adds half an hour at noon on each of ten days. With the two counted sessions on day 1,
    // eleven days have time.
    for (int day = 2; day <= 11; ++day) {
        sessions.append(session(project, day * 24 + 12, day * 24 + 12.5));
    }
    // The limit keeps the newest days, here 11 down to 6.
    const QList<DayTime> days = wl::roundDays(project, sessions, 6);
    ASSERT_EQ(days.size(), 6);
    EXPECT_EQ(days.first(), (DayTime{hour(11 * 24 + 12), 1800}));
    EXPECT_EQ(days.last(), (DayTime{hour(6 * 24 + 12), 1800}));

    const QList<DayTime> all = wl::roundDays(project, sessions, 100);
    ASSERT_EQ(all.size(), 11);
    // Two sessions of one day: the earliest start, both lengths.
    EXPECT_EQ(all.last(), (DayTime{hour(24 + 9), 7200}));
    // A limit of zero gives an empty list, not an unlimited one.
    EXPECT_TRUE(wl::roundDays(project, sessions, 0).isEmpty());

    // Without rounds every session of the project counts.
    const Project plain = projectWithRounds({});
    EXPECT_EQ(wl::roundDays(plain, {session(plain, 1, 2)}, 6), (QList<DayTime>{{hour(1), 3600}}));
}

TEST(RoundFiguresTest, roundNames)
{
    EXPECT_EQ(wl::feedbackRoundName(1), QStringLiteral("Feedback round 1"));
    EXPECT_EQ(wl::feedbackRoundName(12), QStringLiteral("Feedback round 12"));
}

TEST(RoundFiguresTest, daysAreLocalCalendarDays)
{
    const wl::test::ScopedTimeZone zone("Asia/Tokyo");
    const Project project = projectWithRounds({});
    // 14:00 and 16:00 UTC fall on two different days in Tokyo (23:00 and 01:00).
    const QList<DayTime> days = wl::roundDays(project, {session(project, 14, 14.5), session(project, 16, 17)}, 6);
    // Newest day first, so the session at 16:00 UTC leads although it was passed second. Grouping
    // by UTC day would have merged the two into one entry.
    EXPECT_EQ(days, (QList<DayTime>{{hour(16), 3600}, {hour(14), 1800}}));
}
