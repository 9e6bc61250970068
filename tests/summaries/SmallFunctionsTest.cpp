#include "datastore/ScopedTimeZone.h"

#include "summaries/AbbreviatedDate.h"
#include "summaries/EarliestDate.h"

#include <gtest/gtest.h>

namespace wl::test {

TEST(EarliestDate, TakesTheFirstOfTheEarliest)
{
    EXPECT_FALSE(earliestDate({}).has_value());

    const QDateTime noon(QDate(2025, 3, 5), QTime(12, 0), Qt::UTC);
    const QDateTime sameMomentElsewhere = noon.toOffsetFromUtc(3600);
    const QList<QDateTime> dates {noon.addSecs(60), sameMomentElsewhere, noon, noon.addDays(1)};
    const std::optional<QDateTime> earliest = earliestDate(dates);
    ASSERT_TRUE(earliest.has_value());
    EXPECT_EQ(*earliest, noon);
    EXPECT_EQ(earliest->offsetFromUtc(), 3600);
}

TEST(AbbreviatedDate, ShortMonthWithoutWeekdayInTheLocalesOrder)
{
    const struct
    {
        QLocale locale;
        const char *text;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "Mar 3, 2025"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "3 Mar 2025"},
        {QLocale(QLocale::German, QLocale::Germany), "3. März 2025"},
        {QLocale(QLocale::French, QLocale::France), "3 mars 2025"},
    };
    for (const auto &entry : cases) {
        EXPECT_EQ(abbreviatedDate(QDate(2025, 3, 3), entry.locale), QString::fromUtf8(entry.text))
            << entry.locale.name().toStdString();
    }
}

} // namespace wl::test
