/*
 * Checks the conversions between moments and day keys: a moment to the text of its local day, text
 * back to a date, and a key to the moment its day begins. The last test finds which days begin
 * within a period. Each test first fixes the time zone, because the results depend on it.
 */
#include "datastore/DayKey.h"

#include "ScopedTimeZone.h"

#include <gtest/gtest.h>

TEST(DayKeyTest, keysAreLocalDaysInPlainDigits)
{
    const wl::test::ScopedTimeZone zone("America/New_York");
    const QLocale saved;
    // Egyptian Arabic formats numbers with its own digits, so a key built through the default
    // locale would fail here.
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    // 03:00 UTC is still the evening before in New York.
    EXPECT_EQ(wl::DayKey::of(QDateTime(QDate(2026, 3, 3), QTime(3, 0), Qt::UTC)), QStringLiteral("2026-03-02"));
    QLocale::setDefault(saved);

    const std::pair<const char *, QDate> cases[] = {
        {"2026-03-02", QDate(2026, 3, 2)},
        {"0999-12-31", QDate(999, 12, 31)},
        {"2026-02-30", QDate()},
        {"2026-3-02", QDate()},
        {"2026/03/02", QDate()},
        {"2026-03-02 ", QDate()},
        {"２０２６-03-02", QDate()},
        {"", QDate()},
    };
    for (const auto &[key, date] : cases) {
        // A rejected key becomes an invalid QDate, which equals the table's QDate().
        EXPECT_EQ(wl::DayKey::date(QString::fromUtf8(key)).value_or(QDate()), date) << key;
    }
    EXPECT_EQ(wl::DayKey::dayStart(u"2026-03-08"), QDateTime(QDate(2026, 3, 8), QTime(0, 0), Qt::LocalTime));
}

TEST(DayKeyTest, daysWhoseMidnightFallsInAPeriod)
{
    const wl::test::ScopedTimeZone zone("Europe/Amsterdam");
    const auto local = [](int day, int hour) {
        return QDateTime(QDate(2026, 3, day), QTime(hour, 0), Qt::LocalTime);
    };
    using Days = std::optional<std::pair<QDate, QDate>>;
    EXPECT_EQ(wl::DayKey::daysStartingIn(local(2, 0), local(9, 0)), Days({QDate(2026, 3, 2), QDate(2026, 3, 8)}));
    // Starting at 01:00 misses midnight on the 2nd but still reaches midnight on the 9th.
    EXPECT_EQ(wl::DayKey::daysStartingIn(local(2, 1), local(9, 1)), Days({QDate(2026, 3, 3), QDate(2026, 3, 9)}));
    EXPECT_EQ(wl::DayKey::daysStartingIn(local(2, 1), local(2, 23)), Days());
    // Across the spring change the week still has seven days.
    EXPECT_EQ(wl::DayKey::daysStartingIn(local(23, 0), local(30, 0)), Days({QDate(2026, 3, 23), QDate(2026, 3, 29)}));
}
