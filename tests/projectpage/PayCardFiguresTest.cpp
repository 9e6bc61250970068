/*
 * Pins the pay arithmetic and its wording through plain function calls, with no widget or store.
 * Most tests are tables: a row holds a project's terms and the expected outcome, a loop runs the
 * function under test, and the row's name is streamed into a failure so that the row can be found.
 * Functions that change a project get a copy of the row's terms, and all six pay fields are
 * compared afterwards, so a stray write shows as well as a wrong result. The fixture fixes the
 * default locale first, because the expected sentences contain formatted numbers.
 */
#include "projectpage/PayCardFigures.h"

#include "texts/MoneyText.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Terms as (kind, rate, day rate, hours per day, days, total).
Project terms(PayKind pay, double rate, double dayRate, double hoursPerDay, double days, double total)
{
    // Starts from a default project, so fields outside the six pay terms keep their defaults. Five
    // of the arguments are doubles in a row: a swapped pair still compiles and quietly tests
    // something else.
    Project project;
    project.pay = pay;
    project.rate = rate;
    project.dayRate = dayRate;
    project.hoursPerDay = hoursPerDay;
    project.budgetDays = days;
    project.budgetTotal = total;
    return project;
}

void expectTerms(const Project &actual, const Project &expected, const char *what)
{
    // EXPECT rather than ASSERT lets one run report each field that differs. The doubles are
    // compared with a tolerance of a few units in the last place, so 33.33 matches a rounded
    // quotient while 33.3333 does not.
    EXPECT_EQ(actual.pay, expected.pay) << what;
    EXPECT_DOUBLE_EQ(actual.rate, expected.rate) << what;
    EXPECT_DOUBLE_EQ(actual.dayRate, expected.dayRate) << what;
    EXPECT_DOUBLE_EQ(actual.hoursPerDay, expected.hoursPerDay) << what;
    EXPECT_DOUBLE_EQ(actual.budgetDays, expected.budgetDays) << what;
    EXPECT_DOUBLE_EQ(actual.budgetTotal, expected.budgetTotal) << what;
}

class PayCardFigures : public ::testing::Test
{
protected:
    // Changes a setting of the whole process, so the destructor has to put it back or later tests
    // in the same binary would format numbers differently.
    PayCardFigures() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    ~PayCardFigures() override { QLocale::setDefault(m_previous); }

    // Expected amounts go through the app's own formatter, so these tests pin the sentences and
    // the figures in them, not how money is written.
    static QString money(double amount) { return formatMoney(QStringLiteral("€"), amount); }

private:
    // A default-constructed QLocale takes the current default. Members are initialised before the
    // constructor body runs, so this holds the locale from before the switch to British English.
    QLocale m_previous;
};

TEST_F(PayCardFigures, RoundsToCentsWithHalvesAwayFromZero)
{
    // 62.125 is exact in binary and therefore a true half: rounding halves to even would give
    // 62.12. The negative case shows the direction, with -0.005 going to -0.01 and not to zero.
    EXPECT_DOUBLE_EQ(roundToCents(62.125), 62.13);
    EXPECT_DOUBLE_EQ(roundToCents(-0.005), -0.01);
    EXPECT_DOUBLE_EQ(roundToCents(1.0 / 3), 0.33);
}

TEST_F(PayCardFigures, DerivedValuesGuardTheirDivisors)
{
    struct Case
    {
        const char *what;
        Project project;
        double day, total;
    };
    // An hourly project has no total: the stored 999 and the 5 days are ignored and 0 comes back,
    // while its day is 60 × 8 = 480. Daily multiplies, 400 × 5 = 2000. Fixed divides, 5000 / 10 =
    // 500, and with 0 days the day value is 0 instead of an infinity.
    const QList<Case> cases {
        {"hourly", terms(PayKind::Hourly, 60, 0, 8, 5, 999), 480, 0},
        {"daily", terms(PayKind::Daily, 0, 400, 8, 5, 0), 400, 2000},
        {"fixed", terms(PayKind::Fixed, 0, 0, 8, 10, 5000), 500, 5000},
        {"fixed without days", terms(PayKind::Fixed, 0, 0, 8, 0, 5000), 0, 5000},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(payDayValue(c.project), c.day) << c.what;
        EXPECT_DOUBLE_EQ(payTotalValue(c.project), c.total) << c.what;
    }
}

TEST_F(PayCardFigures, TypedFiguresMoveTheAgreedOneOrNothing)
{
    // Names the figure the user typed into, which need not be the one the project's pay kind has
    // agreed.
    enum class Field { Hourly, Day, Total };
    struct Case
    {
        const char *what;
        Project before;
        Field field;
        double value;
        bool writes;
        Project after;
    };
    // A typed figure is converted into the agreed one. For hourly, a day rate of 500 over 8 hours
    // gives 62.5, and 100 over 3 hours is rounded to 33.33. For fixed, 62.5 × 8 × 10 days gives
    // 5000. A figure typed straight into the agreed field stays unrounded, as 62.555 and 4999.999
    // show. Without days, the days give way instead: a total of 2000 at 400 a day sets 5 days, and
    // 500 a day against a total of 5000 sets 10. Where the divisor or factor is 0, nothing is
    // written.
    const QList<Case> cases {
        {"hourly rate as typed", terms(PayKind::Hourly, 60, 0, 8, 0, 0), Field::Hourly, 62.555, true,
         terms(PayKind::Hourly, 62.555, 0, 8, 0, 0)},
        {"day rate into hourly", terms(PayKind::Hourly, 60, 0, 8, 0, 0), Field::Day, 500, true,
         terms(PayKind::Hourly, 62.5, 0, 8, 0, 0)},
        {"day rate into hourly, rounded", terms(PayKind::Hourly, 60, 0, 3, 0, 0), Field::Day, 100, true,
         terms(PayKind::Hourly, 33.33, 0, 3, 0, 0)},
        {"day rate without a working day", terms(PayKind::Hourly, 60, 0, 0, 0, 0), Field::Day, 500, false,
         terms(PayKind::Hourly, 60, 0, 0, 0, 0)},
        {"total of an hourly project", terms(PayKind::Hourly, 60, 0, 8, 0, 0), Field::Total, 500, false,
         terms(PayKind::Hourly, 60, 0, 8, 0, 0)},
        {"hourly into daily", terms(PayKind::Daily, 0, 400, 8, 0, 0), Field::Hourly, 62.5, true,
         terms(PayKind::Daily, 0, 500, 8, 0, 0)},
        {"hourly into daily without working day", terms(PayKind::Daily, 0, 400, 0, 0, 0), Field::Hourly, 62.5,
         false, terms(PayKind::Daily, 0, 400, 0, 0, 0)},
        {"total into daily with days", terms(PayKind::Daily, 0, 400, 8, 3, 0), Field::Total, 1000, true,
         terms(PayKind::Daily, 0, 333.33, 8, 3, 0)},
        {"total into daily without days sets days", terms(PayKind::Daily, 0, 400, 8, 0, 0), Field::Total, 2000,
         true, terms(PayKind::Daily, 0, 400, 8, 5, 0)},
        {"total into daily without days or rate", terms(PayKind::Daily, 0, 0, 8, 0, 0), Field::Total, 2000, false,
         terms(PayKind::Daily, 0, 0, 8, 0, 0)},
        {"hourly into fixed", terms(PayKind::Fixed, 0, 0, 8, 10, 1), Field::Hourly, 62.5, true,
         terms(PayKind::Fixed, 0, 0, 8, 10, 5000)},
        {"hourly into fixed without days", terms(PayKind::Fixed, 0, 0, 8, 0, 1), Field::Hourly, 62.5, false,
         terms(PayKind::Fixed, 0, 0, 8, 0, 1)},
        {"day rate into fixed with days", terms(PayKind::Fixed, 0, 0, 8, 10, 1), Field::Day, 450, true,
         terms(PayKind::Fixed, 0, 0, 8, 10, 4500)},
        {"day rate into fixed without days sets days", terms(PayKind::Fixed, 0, 0, 8, 0, 5000), Field::Day, 500,
         true, terms(PayKind::Fixed, 0, 0, 8, 10, 5000)},
        {"day rate into fixed without days or total", terms(PayKind::Fixed, 0, 0, 8, 0, 0), Field::Day, 500, false,
         terms(PayKind::Fixed, 0, 0, 8, 0, 0)},
        {"total of fixed as typed", terms(PayKind::Fixed, 0, 0, 8, 10, 1), Field::Total, 4999.999, true,
         terms(PayKind::Fixed, 0, 0, 8, 10, 4999.999)},
    };
    for (const Case &c : cases) {
        // The setters change the project in place, so they work on a copy and the row stays as
        // written.
        Project project = c.before;
        bool wrote = false;
        switch (c.field) {
        case Field::Hourly:
            wrote = setPayHourlyValue(project, c.value);
            break;
        case Field::Day:
            wrote = setPayDayValue(project, c.value);
            break;
        case Field::Total:
            wrote = setPayTotalValue(project, c.value);
            break;
        }
        // The result and the fields are checked separately: a setter that returns false must also
        // leave the terms exactly as they were.
        EXPECT_EQ(wrote, c.writes) << c.what;
        expectTerms(project, c.after, c.what);
    }
}

TEST_F(PayCardFigures, SwitchingKindKeepsWhatAnHourIsWorth)
{
    struct Case
    {
        const char *what;
        Project before;
        PayKind kind;
        Project after;
    };
    // The new kind's figure is worked out from the old kind's: 60 an hour becomes 60 × 8 = 480 a
    // day, and 480 a day over 10 days becomes 4800. The figure left behind stays stored, so the
    // daily row still holds its 60. With no working day, no days or no agreed value, the kind
    // changes but the target figure is left alone, as the 900 in the row with a zero rate shows.
    // Choosing the same kind again still rounds, 60.004 to 60.
    const QList<Case> cases {
        {"hourly to daily", terms(PayKind::Hourly, 60, 0, 8, 0, 0), PayKind::Daily,
         terms(PayKind::Daily, 60, 480, 8, 0, 0)},
        {"daily to fixed with days", terms(PayKind::Daily, 60, 480, 8, 10, 0), PayKind::Fixed,
         terms(PayKind::Fixed, 60, 480, 8, 10, 4800)},
        {"daily to hourly rounds", terms(PayKind::Daily, 0, 100, 3, 0, 0), PayKind::Hourly,
         terms(PayKind::Hourly, 33.33, 100, 3, 0, 0)},
        {"to daily without working day", terms(PayKind::Hourly, 60, 0, 0, 0, 0), PayKind::Daily,
         terms(PayKind::Daily, 60, 0, 0, 0, 0)},
        {"to fixed without days", terms(PayKind::Hourly, 60, 0, 8, 0, 0), PayKind::Fixed,
         terms(PayKind::Fixed, 60, 0, 8, 0, 0)},
        {"nothing agreed yet", terms(PayKind::Hourly, 0, 300, 8, 10, 900), PayKind::Fixed,
         terms(PayKind::Fixed, 0, 300, 8, 10, 900)},
        {"same kind rounds the agreed value", terms(PayKind::Hourly, 60.004, 0, 8, 0, 0), PayKind::Hourly,
         terms(PayKind::Hourly, 60, 0, 8, 0, 0)},
    };
    for (const Case &c : cases) {
        Project project = c.before;
        setPayKind(project, c.kind);
        expectTerms(project, c.after, c.what);
    }
}

TEST_F(PayCardFigures, ExplanationByKind)
{
    struct Case
    {
        const char *what;
        Project project;
        std::optional<QString> text;
    };
    // A missing agreed figure gives no text at all, which differs from an empty string. A fixed
    // total without days gives a prompt instead, since there is nothing to divide by. In the daily
    // row 2.5 × 400 = 1000 and 400 / 8 = 50.
    const QList<Case> cases {
        {"hourly", terms(PayKind::Hourly, 60, 0, 8, 0, 0), "Every hour you track earns " + money(60) + "."},
        {"hourly without rate", terms(PayKind::Hourly, 0, 0, 8, 0, 0), std::nullopt},
        {"daily without rate", terms(PayKind::Daily, 0, 0, 8, 10, 0), std::nullopt},
        {"daily with days", terms(PayKind::Daily, 0, 400, 8, 2.5, 0),
         "2.5 days × " + money(400) + " = " + money(1000) + ". Each hour you track is worth " + money(50) + "."},
        {"daily without days", terms(PayKind::Daily, 0, 400, 8, 0, 0),
         "No limit on days. Each hour you track is worth " + money(50) + "."},
        {"fixed without total", terms(PayKind::Fixed, 0, 0, 8, 10, 0), std::nullopt},
        {"fixed without days", terms(PayKind::Fixed, 0, 0, 8, 0, 5000),
         QStringLiteral("Add the days you plan to spend, to see what a day and an hour are worth.")},
        {"fixed", terms(PayKind::Fixed, 0, 0, 8, 10, 5000),
         money(5000) + " over 10 days works out at " + money(500) + " a day, " + money(62.5) + " an hour."},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(payExplanation(c.project, QStringLiteral("€")), c.text) << c.what;
    }
}

TEST_F(PayCardFigures, CurrencyTextIsNeverReadAsAPlaceholder)
{
    const Project daily = terms(PayKind::Daily, 0, 400, 8, 2, 0);
    // With "%2" as currency, 400 is written "%2400.00". Filling the sentence by one QString::arg
    // call after another could take the "%24" in an inserted amount for a place marker and replace
    // it. The dereference relies on daily terms with a rate having an explanation.
    const QString text = *payExplanation(daily, QStringLiteral("%2"));
    EXPECT_EQ(text, QStringLiteral("2 days × %2400.00 = %2800.00. Each hour you track is worth %250.00."));
}

TEST_F(PayCardFigures, ClientRateLineByKind)
{
    const QString euro = QStringLiteral("€");
    // The length of the working day is part of the daily line alone, because a day rate means
    // little without it; the hourly and fixed projects also have 8 hours set, and their lines
    // leave it out.
    EXPECT_EQ(clientRateLine(terms(PayKind::Hourly, 70, 0, 8, 0, 0), euro), money(70) + " / hour");
    EXPECT_EQ(clientRateLine(terms(PayKind::Daily, 0, 560, 7.5, 0, 0), euro), money(560) + " / day · 7.5 h day");
    EXPECT_EQ(clientRateLine(terms(PayKind::Fixed, 0, 0, 8, 0, 3000), euro), money(3000));
}

TEST_F(PayCardFigures, ProgressAgainstTheBudget)
{
    struct Case
    {
        const char *what;
        // This member and the money one below share their names with helper functions. The table
        // is built outside the struct, so terms(...) and money(...) there still call the helpers.
        Project terms;
        double hours;
        QString headline, money;
        bool bar;
        double fraction;
        QString status;
        bool statusOver;
        QString worth, agreed;
    };
    // Days are hours over the working day: 84 / 8 = 10.5, worth 10.5 × 400 = 4200, a fraction of
    // 1.05 that is not capped here. The days left appear from four fifths on: 64 hours give 0.8
    // and a status, 63 give 0.7875 and none. The worth of a fixed hour is 5000 / 0.5 = 10000 at
    // half an hour, and is left out at 0.4 hours. A total without days still shows a bar, at 0,
    // while a daily project without days shows none.
    const QList<Case> cases {
        {"daily, over", terms(PayKind::Daily, 0, 400, 8, 10, 0), 84, "10.5 of 10 days",
         money(4200) + " of " + money(4000), true, 1.05, "Over by 0.5 days", true, "",
         "The agreed 10 days now work out at " + money(4000.0 / 84) + " per hour instead of " + money(50)},
        {"daily, at four fifths", terms(PayKind::Daily, 0, 400, 8, 10, 0), 64, "8.0 of 10 days",
         money(3200) + " of " + money(4000), true, 0.8, "2.0 days left", false, "", ""},
        {"daily, below four fifths", terms(PayKind::Daily, 0, 400, 8, 10, 0), 63, "7.9 of 10 days",
         money(3150) + " of " + money(4000), true, 0.7875, "", false, "", ""},
        {"daily without days", terms(PayKind::Daily, 0, 400, 8, 0, 0), 12, "1.5 days worked", money(600), false, 0,
         "", false, "", ""},
        {"daily without working day", terms(PayKind::Daily, 0, 400, 0, 10, 0), 12, "0.0 of 10 days",
         money(0) + " of " + money(4000), true, 0, "", false, "", ""},
        {"fixed, worth per hour", terms(PayKind::Fixed, 0, 0, 8, 10, 5000), 0.5, "0.1 of 10 days",
         money(31.25) + " of " + money(5000), true, 0.00625, "", false, "Worth " + money(10000) + " per hour so far",
         ""},
        {"fixed, too little time for a worth", terms(PayKind::Fixed, 0, 0, 8, 10, 5000), 0.4, "0.1 of 10 days",
         money(25) + " of " + money(5000), true, 0.005, "", false, "", ""},
        {"fixed, total without days", terms(PayKind::Fixed, 0, 0, 8, 0, 5000), 0, "0.0 days worked",
         money(0) + " of " + money(5000), true, 0, "", false, "", ""},
        {"fixed, over has no agreed sentence", terms(PayKind::Fixed, 0, 0, 8, 1, 800), 16, "2.0 of 1 days",
         money(1600) + " of " + money(800), true, 2, "Over by 1.0 days", true, "Worth " + money(50) + " per hour so far",
         ""},
    };
    for (const Case &c : cases) {
        const PayProgress progress = payProgress(c.terms, c.hours, QStringLiteral("€"));
        EXPECT_EQ(progress.headline, c.headline) << c.what;
        EXPECT_EQ(progress.money, c.money) << c.what;
        EXPECT_EQ(progress.showsBar, c.bar) << c.what;
        // The fraction is compared unrounded although the headline has one decimal: 0.0625 days
        // reads "0.1" while the fraction is 0.00625.
        EXPECT_DOUBLE_EQ(progress.fraction, c.fraction) << c.what;
        EXPECT_EQ(progress.status, c.status) << c.what;
        EXPECT_EQ(progress.statusOver, c.statusOver) << c.what;
        EXPECT_EQ(progress.worth, c.worth) << c.what;
        EXPECT_EQ(progress.agreedNote, c.agreed) << c.what;
    }
}

TEST_F(PayCardFigures, BarFillIsFullWhenOverAndNeverASliverLess)
{
    // An untouched budget still gets 6 units of fill, so the bar is visible. In between the width
    // is proportional, 0.5 × 200 = 100, and a fraction above 1 is capped at the full width.
    EXPECT_DOUBLE_EQ(payBarFillWidth(0, 200), 6);
    EXPECT_DOUBLE_EQ(payBarFillWidth(0.5, 200), 100);
    EXPECT_DOUBLE_EQ(payBarFillWidth(1.0, 200), 200);
    EXPECT_DOUBLE_EQ(payBarFillWidth(1.05, 200), 200);
}

} // namespace
} // namespace wl::test
