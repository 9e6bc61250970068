/*
 * Reduces each way of paying to a rate per hour, then charges seconds at that rate.
 */
#include "PayTerms.h"

#include "Project.h"

#include <QCoreApplication>

namespace wl {

double hourlyRate(const Project &project)
{
    switch (project.pay) {
    case PayKind::Hourly:
        return project.rate;
    case PayKind::Daily:
        // A day rate of 400 over 8 hours gives 50 an hour.
        return project.hoursPerDay > 0 ? project.dayRate / project.hoursPerDay : 0.0;
    case PayKind::Fixed:
        if (project.budgetDays > 0 && project.hoursPerDay > 0) {
            // A total of 6000 for 10 days of 8 hours gives 75 an hour.
            return project.budgetTotal / (project.budgetDays * project.hoursPerDay);
        }
        return 0.0;
    }
    return 0.0;
}

double amountFor(const Project &project, double seconds)
{
    // 5400 seconds at 50 an hour are 1.5 hours, so 75.
    return seconds / 3600.0 * hourlyRate(project);
}

QString payKindLabel(PayKind kind)
{
    switch (kind) {
    case PayKind::Hourly:
        return QCoreApplication::translate("PayKind", "Per hour");
    case PayKind::Daily:
        return QCoreApplication::translate("PayKind", "Per day");
    case PayKind::Fixed:
        return QCoreApplication::translate("PayKind", "Fixed total");
    }
    return QString();
}

} // namespace wl
