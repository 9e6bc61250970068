/*
 * Converts between the hourly, daily and fixed ways of pricing a project and words the results.
 * Each kind stores one amount of its own, and the other figures are derived from it with
 * hoursPerDay and budgetDays. The setters run the same relations backwards, writing the stored
 * amount, or the days when those are missing and can be worked out. payProgress() compares hours
 * worked with the budget and fills the texts and the fraction that the progress block and its bar
 * display.
 */
#include "PayCardFigures.h"

#include "datastore/PayTerms.h"
#include "texts/MoneyText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

QString oneDigit(double value)
{
    return QLocale().toString(value, 'f', 1);
}

// The default format keeps up to six significant digits and no trailing zeros, so 10 days read 10
// and a half day stays visible in 12.5.
QString plainNumber(double value)
{
    return QLocale().toString(value);
}

} // namespace

// Works in whole cents: 33.333 becomes 3333.3, then 3333, then 33.33.
double roundToCents(double amount)
{
    return std::round(amount * 100) / 100;
}

double payDayValue(const Project &project)
{
    switch (project.pay) {
    case PayKind::Hourly:
        return project.rate * project.hoursPerDay;
    case PayKind::Daily:
        return project.dayRate;
    case PayKind::Fixed:
        return project.budgetDays > 0 ? project.budgetTotal / project.budgetDays : 0.0;
    }
    return 0.0;
}

// Hourly work has no agreed total, so it yields 0. Daily work without budget days yields 0 as
// well, through the product.
double payTotalValue(const Project &project)
{
    switch (project.pay) {
    case PayKind::Hourly:
        return 0.0;
    case PayKind::Daily:
        return project.dayRate * project.budgetDays;
    case PayKind::Fixed:
        return project.budgetTotal;
    }
    return 0.0;
}

// Turns the hourly value into the amount the current kind stores. With 8 hours a day and 10 days,
// 50 an hour is written as a day rate of 400 or a total of 4000. False means a factor is missing
// and the record is unchanged.
bool setPayHourlyValue(Project &project, double value)
{
    switch (project.pay) {
    case PayKind::Hourly:
        project.rate = value;
        return true;
    case PayKind::Daily:
        if (project.hoursPerDay > 0) {
            project.dayRate = roundToCents(value * project.hoursPerDay);
            return true;
        }
        return false;
    case PayKind::Fixed:
        if (project.hoursPerDay > 0 && project.budgetDays > 0) {
            // Rounded once, after both factors, so that no rounding of the day value is multiplied
            // by the days.
            project.budgetTotal = roundToCents(value * project.hoursPerDay * project.budgetDays);
            return true;
        }
        return false;
    }
    return false;
}

bool setPayDayValue(Project &project, double value)
{
    switch (project.pay) {
    case PayKind::Hourly:
        if (project.hoursPerDay > 0) {
            project.rate = roundToCents(value / project.hoursPerDay);
            return true;
        }
        return false;
    case PayKind::Daily:
        project.dayRate = value;
        return true;
    case PayKind::Fixed:
        if (project.budgetDays > 0) {
            project.budgetTotal = roundToCents(value * project.budgetDays);
            return true;
        }
        // Without days, a day rate against a known total says how many days it buys.
        if (project.budgetTotal > 0 && value > 0) {
            // A total of 1000 at 300 a day gives 3.33 days. Here the rounding is to hundredths of
            // a day.
            project.budgetDays = roundToCents(project.budgetTotal / value);
            return true;
        }
        return false;
    }
    return false;
}

bool setPayTotalValue(Project &project, double value)
{
    switch (project.pay) {
    case PayKind::Hourly:
        return false;
    case PayKind::Daily:
        if (project.budgetDays > 0) {
            project.dayRate = roundToCents(value / project.budgetDays);
            return true;
        }
        // With no days yet, the day rate stays and the total sets the days: 2000 at 400 a day
        // gives 5.
        if (project.dayRate > 0 && value > 0) {
            project.budgetDays = roundToCents(value / project.dayRate);
            return true;
        }
        return false;
    case PayKind::Fixed:
        project.budgetTotal = value;
        return true;
    }
    return false;
}

void setPayKind(Project &project, PayKind kind)
{
    // Taken while the record still has its old kind; once pay is changed, the old terms could no
    // longer be told from it.
    const double hourly = hourlyRate(project);
    if (hourly > 0) {
        switch (kind) {
        case PayKind::Hourly:
            project.rate = roundToCents(hourly);
            break;
        case PayKind::Daily:
            if (project.hoursPerDay > 0) {
                project.dayRate = roundToCents(hourly * project.hoursPerDay);
            }
            break;
        case PayKind::Fixed:
            // Without hours or days the total can't be derived, so it keeps whatever value it had
            // and only the kind changes.
            if (project.hoursPerDay > 0 && project.budgetDays > 0) {
                project.budgetTotal = roundToCents(hourly * project.hoursPerDay * project.budgetDays);
            }
            break;
        }
    }
    project.pay = kind;
}

std::optional<QString> payExplanation(const Project &project, const QString &currency)
{
    const auto money = [&currency](double amount) { return formatMoney(currency, amount); };
    switch (project.pay) {
    case PayKind::Hourly:
        if (project.rate > 0) {
            return QCoreApplication::translate("PayCard", "Every hour you track earns %1.").arg(money(project.rate));
        }
        return std::nullopt;
    case PayKind::Daily:
        if (project.dayRate <= 0) {
            return std::nullopt;
        }
        if (project.budgetDays > 0) {
            return QCoreApplication::translate("PayCard", "%1 days × %2 = %3. Each hour you track is worth %4.")
                .arg(plainNumber(project.budgetDays), money(project.dayRate),
                    money(project.budgetDays * project.dayRate), money(hourlyRate(project)));
        }
        return QCoreApplication::translate("PayCard", "No limit on days. Each hour you track is worth %1.").arg(money(hourlyRate(project)));
    case PayKind::Fixed:
        if (project.budgetTotal <= 0) {
            return std::nullopt;
        }
        // A total alone can't be split into days and hours, so the sentence asks for the missing
        // days instead.
        if (project.budgetDays <= 0) {
            return QCoreApplication::translate("PayCard", "Add the days you plan to spend, to see what a day and an hour are worth.");
        }
        return QCoreApplication::translate("PayCard", "%1 over %2 days works out at %3 a day, %4 an hour.")
            .arg(money(project.budgetTotal), plainNumber(project.budgetDays),
                money(project.budgetTotal / project.budgetDays), money(hourlyRate(project)));
    }
    return std::nullopt;
}

QString clientRateLine(const Project &terms, const QString &currency)
{
    switch (terms.pay) {
    case PayKind::Hourly:
        return QCoreApplication::translate("PayCard", "%1 / hour").arg(formatMoney(currency, terms.rate));
    case PayKind::Daily:
        return QCoreApplication::translate("PayCard", "%1 / day · %2 h day").arg(formatMoney(currency, terms.dayRate), plainNumber(terms.hoursPerDay));
    case PayKind::Fixed:
        break;
    }
    return formatMoney(currency, terms.budgetTotal);
}

// For a day rate of 400, 8 hours a day and 5 budget days, 36 hours are 4.5 days: the fraction is
// 0.9, the money reads 1800 of 2000, and the status says 0.5 days left. Missing hours per day or
// days give zeros rather than a division by zero.
PayProgress payProgress(const Project &terms, double hoursWorked, const QString &currency)
{
    const auto money = [&currency](double amount) { return formatMoney(currency, amount); };
    const double h = hoursWorked;
    const double t = terms.hoursPerDay;
    const double worked = t > 0 ? h / t : 0.0;
    const double budget = terms.budgetDays;
    double agreedHourly = 0;
    std::optional<double> moneyBudget;
    if (terms.pay == PayKind::Daily) {
        agreedHourly = t > 0 ? terms.dayRate / t : 0.0;
        if (budget > 0) {
            moneyBudget = terms.dayRate * budget;
        }
    } else if (terms.pay == PayKind::Fixed) {
        agreedHourly = budget > 0 && t > 0 ? terms.budgetTotal / (t * budget) : 0.0;
        if (terms.budgetTotal > 0) {
            moneyBudget = terms.budgetTotal;
        }
    }
    const double earned = agreedHourly * h;

    PayProgress progress;
    progress.fraction = budget > 0 ? worked / budget : 0.0;
    progress.headline = budget > 0 ? QCoreApplication::translate("PayCard", "%1 of %2 days").arg(oneDigit(worked), plainNumber(budget))
                                   : QCoreApplication::translate("PayCard", "%1 days worked").arg(oneDigit(worked));
    progress.money = moneyBudget ? QCoreApplication::translate("PayCard", "%1 of %2").arg(money(earned), money(*moneyBudget)) : money(earned);
    // A fixed total without days still shows the bar, though the fraction stays 0 because it is
    // measured in days alone.
    progress.showsBar = moneyBudget.has_value() || budget > 0;
    // over() reads the fraction, so this has to come after it is set. Exactly 1 is not over and
    // still reports 0.0 days left.
    if (progress.over() && budget > 0) {
        progress.status = QCoreApplication::translate("PayCard", "Over by %1 days").arg(oneDigit(worked - budget));
        progress.statusOver = true;
    } else if (budget > 0 && progress.fraction >= 0.8) {
        progress.status = QCoreApplication::translate("PayCard", "%1 days left").arg(oneDigit(budget - worked));
    }
    // Below half an hour the quotient would be huge: a total of 1000 after 0.1 hours would read
    // 10000 per hour.
    if (terms.pay == PayKind::Fixed && terms.budgetTotal > 0 && h >= 0.5) {
        progress.worth = QCoreApplication::translate("PayCard", "Worth %1 per hour so far").arg(money(terms.budgetTotal / h));
    }
    // In the example above, 48 hours spread the agreed 2000 over more time, so an hour is worth
    // 41.67 instead of 50.
    if (terms.pay == PayKind::Daily && progress.over() && budget > 0 && terms.dayRate > 0 && h > 0) {
        progress.agreedNote
            = QCoreApplication::translate("PayCard", "The agreed %1 days now work out at %2 per hour instead of %3")
                  .arg(plainNumber(budget), money(budget * terms.dayRate / h), money(t > 0 ? terms.dayRate / t : 0.0));
    }
    return progress;
}

// On a bar 120 wide, 0.5 fills 60, while 0.02 would fill 2.4 and is raised to 6. The result can
// exceed a bar narrower than 6, so the caller has to cap it.
double payBarFillWidth(double fraction, double barWidth)
{
    const double filled = fraction > 1 ? barWidth : barWidth * fraction;
    return std::max(filled, 6.0);
}

} // namespace wl
