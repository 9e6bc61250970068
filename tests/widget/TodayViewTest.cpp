/*
 * Tries the text for hours, the label that shrinks to fit, and the view that turns a snapshot into
 * what is read on screen. No file or running clock takes part: the tests hand an Entry to the view
 * and read its texts back. A later setEntry() has to replace all that an earlier one showed.
 */
#include "FittingLabel.h"
#include "TodayView.h"
#include "texts/HoursMinutes.h"

#include <QLabel>

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::widget;

namespace {

const QDateTime kTodayNow(QDate(2026, 3, 4), QTime(10, 0), Qt::UTC);

// The values fill the struct in the order of its fields, so that order matters here. The 9000
// seconds read as 2:30.
WidgetSnapshot figures(std::optional<QString> project, bool running, QList<WidgetSnapshot::Line> lines = {})
{
    return WidgetSnapshot{project, running, 9000, QStringLiteral("€187,50"), lines, kTodayNow};
}

// Neither in ascending order of name nor sorted by seconds, so such a sort in the view would show
// up. Together they make the 9000 seconds of figures().
const QList<WidgetSnapshot::Line> kThreeLines{
    {QStringLiteral("Site"), 1200}, {QStringLiteral("Logo"), 5400}, {QStringLiteral("Brand film"), 2400}};

} // namespace

TEST(HoursMinutes, WholeHoursAndMinutes)
{
    // Seconds are cut off, not rounded, so 3599 gives 0:59. Hours run on past 24, a negative value
    // under a minute loses its minus sign, and NaN counts as zero.
    const QList<QPair<double, QString>> table{
        {0, QStringLiteral("0:00")},        {59.9, QStringLiteral("0:00")},     {60, QStringLiteral("0:01")},
        {3599, QStringLiteral("0:59")},     {3600, QStringLiteral("1:00")},     {21540, QStringLiteral("5:59")},
        {90000, QStringLiteral("25:00")},   {360000, QStringLiteral("100:00")}, {-59, QStringLiteral("0:00")},
        {-3660, QStringLiteral("-1:01")},   {std::nan(""), QStringLiteral("0:00")},
    };
    for (const auto &[seconds, text] : table) {
        EXPECT_EQ(formatHoursMinutes(seconds), text) << seconds;
    }
    // Values no count of seconds gives still draw something.
    EXPECT_FALSE(formatHoursMinutes(std::numeric_limits<double>::infinity()).isEmpty());
    // Converting a double outside the range of an integer type is undefined in C++, so a range
    // check has to come before such a conversion.
    EXPECT_FALSE(formatHoursMinutes(-1e300).isEmpty());
}

TEST(TodayView, WithoutFiguresShowsZeroAndNotCountingInBothSizes)
{
    for (Family family : {Family::SystemSmall, Family::SystemMedium}) {
        TodayView view(family);
        // Missing figures are not the same as figures of zero: the total reads 0:00, but the money
        // stays empty.
        view.setEntry(Entry{kTodayNow, std::nullopt});
        EXPECT_EQ(view.totalText(), QStringLiteral("0:00"));
        EXPECT_EQ(view.moneyText(), QString());
        EXPECT_EQ(view.statusText(), QStringLiteral("Not counting"));
        EXPECT_EQ(view.statusSymbol(), QString());
        EXPECT_FALSE(view.showsLines());
    }
}

TEST(TodayView, StatusFollowsProjectAndRunning)
{
    struct Case {
        std::optional<QString> project;
        bool running;
        QString status;
        QString symbol;
    };
    // The project decides first: without one the status is "Not counting" even though running is
    // true. With one, running only picks the symbol.
    const QList<Case> cases{
        {QStringLiteral("Brand film"), true, QStringLiteral("Brand film"), QStringLiteral("record.circle")},
        {QStringLiteral("Brand film"), false, QStringLiteral("Brand film"), QStringLiteral("pause.circle")},
        {std::nullopt, true, QStringLiteral("Not counting"), QString()},
    };
    for (const Case &c : cases) {
        TodayView view(Family::SystemSmall);
        view.setEntry(Entry{kTodayNow, figures(c.project, c.running)});
        // Total and money don't depend on the status, so they are the same in all three cases.
        EXPECT_EQ(view.totalText(), QStringLiteral("2:30"));
        EXPECT_EQ(view.moneyText(), QStringLiteral("€187,50"));
        EXPECT_EQ(view.statusText(), c.status);
        EXPECT_EQ(view.statusSymbol(), c.symbol);
    }
}

TEST(TodayView, OnlyTheMediumSizeShowsLinesInFileOrder)
{
    TodayView medium(Family::SystemMedium);
    medium.setEntry(Entry{kTodayNow, figures(QStringLiteral("Logo"), true, kThreeLines)});
    EXPECT_TRUE(medium.showsLines());
    const QList<QPair<QString, QString>> rows{{QStringLiteral("Site"), QStringLiteral("0:20")},
                                              {QStringLiteral("Logo"), QStringLiteral("1:30")},
                                              {QStringLiteral("Brand film"), QStringLiteral("0:40")}};
    EXPECT_EQ(medium.lineTexts(), rows);

    // The same view is used again, so rows left from the first entry would be caught here.
    medium.setEntry(Entry{kTodayNow, figures(QStringLiteral("Logo"), true)});
    EXPECT_FALSE(medium.showsLines());
    EXPECT_TRUE(medium.lineTexts().isEmpty());

    TodayView small(Family::SystemSmall);
    // Given the same three lines as the medium view, so the size alone must hide them.
    small.setEntry(Entry{kTodayNow, figures(QStringLiteral("Logo"), true, kThreeLines)});
    EXPECT_FALSE(small.showsLines());
}

TEST(FittingLabel, ShrinksToItsLimitThenElides)
{
    FittingLabel label;
    QFont font = label.font();
    font.setPixelSize(30);
    label.setFont(font);
    // At 30 pixels this puts the smallest font at 0.7 × 30 = 21.
    label.setMinimumScale(0.7);
    label.setText(QStringLiteral("100:00"));
    label.resize(label.sizeHint());
    EXPECT_EQ(label.shownFont().pixelSize(), 30);
    EXPECT_EQ(label.shownText(), QStringLiteral("100:00"));

    // 85 percent lies between the limit of 70 and full size, so a smaller font is enough and no
    // text is lost. Multiplying first keeps the integer division from giving zero.
    label.resize(label.sizeHint().width() * 85 / 100, label.height());
    EXPECT_LT(label.shownFont().pixelSize(), 30);
    EXPECT_GE(label.shownFont().pixelSize(), 21);
    EXPECT_EQ(label.shownText(), QStringLiteral("100:00"));

    // A third of the width is too narrow even at 21 pixels, so the font stops there and the text
    // ends in an ellipsis.
    label.resize(label.sizeHint().width() / 3, label.height());
    EXPECT_EQ(label.shownFont().pixelSize(), 21);
    EXPECT_TRUE(label.shownText().endsWith(QChar(0x2026)));
}
