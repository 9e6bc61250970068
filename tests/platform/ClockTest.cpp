#include "platform/Clock.h"

#include <gtest/gtest.h>

using namespace wl;

TEST(TestClock, AdvancesWallAndBootClocksTogether)
{
    TestClock clock(QDateTime(QDate(2026, 1, 1), QTime(12, 0), Qt::UTC));
    const qint64 boot = clock.bootMilliseconds();
    clock.advance(5.5);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 1, 1), QTime(12, 0, 5, 500), Qt::UTC));
    EXPECT_EQ(clock.bootMilliseconds() - boot, 5500);
}

TEST(TestClock, SettingBackwardsDoesNotRewindTheBootClock)
{
    TestClock clock;
    const qint64 boot = clock.bootMilliseconds();
    clock.set(clock.now().addSecs(-3600));
    EXPECT_EQ(clock.bootMilliseconds(), boot);
}

TEST(SystemClock, ReportsUtc)
{
    SystemClock clock;
    EXPECT_EQ(clock.now().timeSpec(), Qt::UTC);
    EXPECT_GT(clock.bootMilliseconds(), 0);
}
