#include "datastore/UntrackedActivity.h"

#include "RecordPrinters.h"

#include <gtest/gtest.h>

using wl::ActivityBlock;
using wl::Session;

// Its own namespace: its helpers share their names with other files of its batch.
namespace untracked_activity_test {

namespace {

const QDateTime dayStart(QDate(2026, 3, 2), QTime(0, 0), Qt::UTC);
const QDateTime dayEnd = dayStart.addDays(1);
const QString own = QStringLiteral("nl.tobrindunhaveld.worklark");

// Minutes after the day's start.
QDateTime at(double minutes)
{
    return dayStart.addMSecs(static_cast<qint64>(minutes * 60000));
}

ActivityBlock block(const char *app, double from, double to)
{
    return ActivityBlock{QString::fromUtf8(app), at(from), at(to)};
}

Session session(double from, double to)
{
    Session s;
    s.start = at(from);
    s.end = at(to);
    return s;
}

QList<ActivityBlock> untracked(const QList<ActivityBlock> &activity, const QList<Session> &sessions = {})
{
    return wl::untrackedActivity(activity, sessions, dayStart, dayEnd, own);
}

} // namespace

TEST(UntrackedActivityTest, joinsPiecesOfOneAppAcrossShortGaps)
{
    // 100 seconds apart: one block; 200 seconds apart: two.
    EXPECT_EQ(untracked({block("a", 60, 70), block("a", 70 + 100.0 / 60, 80)}),
              (QList<ActivityBlock>{block("a", 60, 80)}));
    EXPECT_EQ(untracked({block("a", 60, 70), block("a", 70 + 200.0 / 60, 80)}),
              (QList<ActivityBlock>{block("a", 60, 70), block("a", 70 + 200.0 / 60, 80)}));
    // Another app's uncovered piece in between keeps them apart...
    EXPECT_EQ(untracked({block("a", 60, 70), block("b", 70, 71), block("a", 71, 80)}).size(), 2);
    // ...but not when sessions cover it entirely.
    EXPECT_EQ(untracked({block("a", 60, 70), block("b", 70, 71), block("a", 71, 80)}, {session(70, 71)}),
              (QList<ActivityBlock>{block("a", 60, 80)}));
}

TEST(UntrackedActivityTest, sessionsCutBlocksAndShortLeftoversAreDropped)
{
    // A 10-minute block whose middle 8 minutes are counted leaves two 1-minute pieces.
    EXPECT_TRUE(untracked({block("a", 60, 70)}, {session(61, 69)}).isEmpty());
    // Exactly two minutes stay; a moment less does not.
    EXPECT_EQ(untracked({block("a", 60, 70)}, {session(62, 70)}), (QList<ActivityBlock>{block("a", 60, 62)}));
    EXPECT_TRUE(untracked({block("a", 60, 70)}, {session(61.99, 70)}).isEmpty());
    // Two sessions leave three pieces; the gaps between them are joined back.
    EXPECT_EQ(untracked({block("a", 0, 30)}, {session(5, 6), session(10, 11)}),
              (QList<ActivityBlock>{block("a", 0, 30)}));
    EXPECT_EQ(untracked({block("a", 0, 30)}, {session(5, 10), session(20, 25)}),
              (QList<ActivityBlock>{block("a", 0, 5), block("a", 10, 20), block("a", 25, 30)}));
}

TEST(UntrackedActivityTest, staysInsideTheDayAndSkipsTheProgramItself)
{
    EXPECT_EQ(untracked({block("a", 23 * 60, 25 * 60)}), (QList<ActivityBlock>{block("a", 23 * 60, 24 * 60)}));
    EXPECT_EQ(untracked({block("a", -60, 10)}), (QList<ActivityBlock>{block("a", 0, 10)}));
    EXPECT_TRUE(untracked({block("a", -60, 0), block("a", 24 * 60, 25 * 60)}).isEmpty());
    EXPECT_TRUE(untracked({ActivityBlock{own, at(10), at(30)}}).isEmpty());
}

} // namespace untracked_activity_test
