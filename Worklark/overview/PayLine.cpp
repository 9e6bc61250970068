/*
 * Turns a project's all-time seconds into the text under its name and, where there is a budget,
 * the share of it used. The client's terms are merged in first, then a budget in days is tried,
 * then a fixed price, and whatever is left gets a plain description of its terms. Only the two
 * budget cases set the share.
 */
#include "PayLine.h"

#include "datastore/PayTerms.h"
#include "datastore/Store.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace wl {

namespace {

QString oneDigit(double value)
{
    return QLocale().toString(value, 'f', 1);
}

QString termsText(const Store &store, const Project &terms)
{
    switch (terms.pay) {
    case PayKind::Hourly:
        return terms.rate > 0 ? QCoreApplication::translate("PayLine", "%1 per hour · no budget").arg(store.money(terms.rate)) : QCoreApplication::translate("PayLine", "No rate set");
    case PayKind::Daily:
        return QCoreApplication::translate("PayLine", "%1 per day · no days agreed").arg(store.money(terms.dayRate));
    case PayKind::Fixed:
        break;
    }
    return QCoreApplication::translate("PayLine", "Fixed · no budget set");
}

} // namespace

PayLine payLineFor(const Store &store, const Project &project, double allTimeSeconds)
{
    Project terms = store.projectWithClientTerms(project);
    // The budget is always the project's own, whoever sets the rate.
    terms.budgetDays = project.budgetDays;
    terms.budgetTotal = project.budgetTotal;
    // Hourly work leaves before any budget is looked at, so it never gets a bar.
    if (terms.pay == PayKind::Hourly) {
        return {termsText(store, terms), std::nullopt};
    }
    const double hours = allTimeSeconds / 3600;
    // Without hours per day the division has no meaning, and the days stay at 0.
    const double days = terms.hoursPerDay > 0 ? hours / terms.hoursPerDay : 0;
    const double earned = hours * hourlyRate(terms);
    // A budget in days goes before one in money. With 8 hours a day and a budget of 10 days,
    // 345600 seconds are 96 hours or 12 days: the English text reads "12.0 of 10 days · 2.0 over"
    // and the share is 1.2.
    if (terms.budgetDays > 0) {
        const double difference = std::abs(days - terms.budgetDays);
        const QString rest = days > terms.budgetDays ? QCoreApplication::translate("PayLine", "%1 over").arg(oneDigit(difference))
                                                     : QCoreApplication::translate("PayLine", "%1 left").arg(oneDigit(difference));
        return {QCoreApplication::translate("PayLine", "%1 of %2 days · %3").arg(oneDigit(days), QLocale().toString(terms.budgetDays), rest),
                days / terms.budgetDays};
    }
    if (terms.pay == PayKind::Fixed && terms.budgetTotal > 0) {
        return {QCoreApplication::translate("PayLine", "%1 of %2").arg(store.money(earned), store.money(terms.budgetTotal)), earned / terms.budgetTotal};
    }
    return {termsText(store, terms), std::nullopt};
}

} // namespace wl
