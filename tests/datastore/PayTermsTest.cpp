/*
 * Covers small calculations on projects: the hourly value of each pay kind, money text and labels,
 * the list of people, and which hosts a list of sites covers. Most tests feed short tables or
 * literal values to free functions and compare exact results. The money test changes the
 * process-wide default locale and has to put it back for the tests that follow.
 */
#include "datastore/PayTerms.h"
#include "datastore/Project.h"
#include "datastore/ProjectPeople.h"
#include "datastore/SiteCoverage.h"
#include "texts/MoneyText.h"

#include <QLocale>

#include <gtest/gtest.h>

using wl::PayKind;
using wl::Project;

namespace {

// Takes every pay field, so a case can fill in those its pay kind should ignore and show that they
// have no influence.
Project terms(PayKind pay, double rate, double dayRate, double hoursPerDay, double budgetDays, double budgetTotal)
{
    Project project;
    project.pay = pay;
    project.rate = rate;
    project.dayRate = dayRate;
    project.hoursPerDay = hoursPerDay;
    project.budgetDays = budgetDays;
    project.budgetTotal = budgetTotal;
    return project;
}

} // namespace

TEST(PayTermsTest, hourlyRatePerPayKind)
{
    struct Case
    {
        Project project;
        double hourly;
    };
    // Daily pay divides the day rate by the hours per day: 400 / 8 = 50. Fixed pay spreads the
    // total over all budgeted hours: 6000 / (10 × 6) = 100. A zero or negative divisor must give
    // 0, never infinity or a negative rate.
    const Case cases[] = {
        {terms(PayKind::Hourly, 80, 400, 8, 10, 6000), 80},
        {terms(PayKind::Daily, 80, 400, 8, 0, 0), 50},
        {terms(PayKind::Daily, 80, 400, 0, 0, 0), 0},
        {terms(PayKind::Daily, 80, 400, -2, 0, 0), 0},
        {terms(PayKind::Fixed, 80, 400, 6, 10, 6000), 100},
        {terms(PayKind::Fixed, 80, 400, 6, 0, 6000), 0},
        {terms(PayKind::Fixed, 80, 400, 0, 10, 6000), 0},
        {terms(PayKind::Fixed, 80, 400, 6, -1, 6000), 0},
    };
    for (const Case &c : cases) {
        EXPECT_DOUBLE_EQ(wl::hourlyRate(c.project), c.hourly)
            << "pay " << static_cast<int>(c.project.pay) << " hours/day " << c.project.hoursPerDay;
    }
    // The duration is in seconds: 5400 is 1.5 hours, at 50 per hour.
    EXPECT_DOUBLE_EQ(wl::amountFor(terms(PayKind::Daily, 0, 400, 8, 0, 0), 5400), 75);
}

TEST(PayTermsTest, moneyTextPutsTheCurrencyFirstInTheCurrentLocale)
{
    // A default-constructed QLocale takes the current default, so this must come before the first
    // setDefault.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString euro = QStringLiteral("€");
    EXPECT_EQ(wl::formatMoney(euro, 1234.5), QStringLiteral("€1,234.50"));
    EXPECT_EQ(wl::formatMoney(euro, 0), QStringLiteral("€0.00"));
    EXPECT_EQ(wl::formatMoney(euro, -3), QStringLiteral("€-3.00"));
    // The currency text is used as it stands, so a code that needs a gap brings its own trailing
    // space. Half a cent rounds up to 0.01.
    EXPECT_EQ(wl::formatMoney(QStringLiteral("CHF "), 0.005), QStringLiteral("CHF 0.01"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(wl::formatMoney(euro, 1234.5), QStringLiteral("€1.234,50"));
    QLocale::setDefault(saved);
}

TEST(PayTermsTest, payKindLabels)
{
    EXPECT_EQ(wl::payKindLabel(PayKind::Hourly), QStringLiteral("Per hour"));
    EXPECT_EQ(wl::payKindLabel(PayKind::Daily), QStringLiteral("Per day"));
    EXPECT_EQ(wl::payKindLabel(PayKind::Fixed), QStringLiteral("Fixed total"));
}

TEST(ProjectPeopleTest, withPersonReplacesEverySpellingAndSorts)
{
    Project project;
    EXPECT_EQ(wl::withPerson(project, QStringLiteral("Bo"), true), QStringList{QStringLiteral("bo")});
    EXPECT_EQ(wl::withPerson(project, QStringLiteral("Bo"), false), QStringList());

    // ANA and ana are one person in two spellings. Adding Ana leaves a single lower-case entry,
    // and removing aNa takes out both.
    project.people = QStringList{QStringLiteral("zed"), QStringLiteral("ANA"), QStringLiteral("ana"),
                                 QStringLiteral("bo")};
    EXPECT_EQ(wl::withPerson(project, QStringLiteral("Ana"), true),
              (QStringList{QStringLiteral("ana"), QStringLiteral("bo"), QStringLiteral("zed")}));
    EXPECT_EQ(wl::withPerson(project, QStringLiteral("aNa"), false),
              (QStringList{QStringLiteral("bo"), QStringLiteral("zed")}));

    project.people = QStringList{QStringLiteral("Ana")};
    const QStringList none = wl::withPerson(project, QStringLiteral("ANA"), false);
    EXPECT_TRUE(none.isEmpty());
}

TEST(SiteCoverageTest, aSiteCoversItselfAndHostsBelowIt)
{
    const QStringList sites = {QStringLiteral("example.com")};
    // A host below the site must end in a dot plus the site, which is why badexample.com fails.
    // Case must match too.
    const std::pair<const char *, bool> cases[] = {
        {"example.com", true},
        {"a.b.example.com", true},
        {"badexample.com", false},
        {"example.com.evil.org", false},
        {"EXAMPLE.COM", false},
        {"", false},
    };
    for (const auto &[host, covered] : cases) {
        EXPECT_EQ(wl::sitesCover(sites, QString::fromUtf8(host)), covered) << host;
    }
    // An empty list sets no restriction, so it covers any host.
    EXPECT_TRUE(wl::sitesCover({}, QStringLiteral("anything.org")));
}
