/*
 * Works out what a project has brought in from its sessions and its pay terms, then weighs the
 * days worked against the days agreed. The constructor fills every figure in one go, and
 * comparison() only reads days and plan. No plan is set unless days were both agreed and worked.
 */
#include "ProjectOutcome.h"

#include "datastore/Store.h"

#include <cmath>

namespace wl {

ProjectOutcome::ProjectOutcome(const Project &project, const Store &store)
{
    const Project terms = store.projectWithClientTerms(project);
    for (const Session &session : store.db().sessions) {
        if (session.projectID != project.id) {
            continue;
        }
        seconds += static_cast<double>(session.start.msecsTo(session.end)) / 1000.0;
        // The sessions are not assumed to be in order, so the earliest start and the latest end
        // are tracked separately.
        if (!first || session.start < *first) {
            first = session.start;
        }
        if (!last || session.end > *last) {
            last = session.end;
        }
    }
    const double hours = seconds / 3600;
    const double hoursPerDay = terms.hoursPerDay;
    days = hoursPerDay > 0 ? hours / hoursPerDay : 0;
    const double dayShare = hoursPerDay > 0 ? terms.dayRate / hoursPerDay : 0;
    const double plannedHours = terms.budgetDays * hoursPerDay;
    // The agreed price spread over the planned hours: 4000 for 10 days of 8 hours is 50 an hour.
    // The test keeps plannedHours from being zero.
    const double fixedShare = terms.budgetDays > 0 && hoursPerDay > 0 ? terms.budgetTotal / plannedHours : 0;
    switch (terms.pay) {
    case PayKind::Hourly:
        valuePerHour = terms.rate;
        earned = hours * terms.rate;
        break;
    case PayKind::Daily:
        valuePerHour = dayShare;
        // At 500 a day for 10 days this earns 5000, whether 8 or 12 were worked. Without agreed
        // days or any work, the hours count at the day rate's share.
        if (terms.dayRate > 0 && terms.budgetDays > 0 && days > 0) {
            plan = {PlanKind::daily, terms.dayRate, terms.budgetDays};
            // The agreed days are billed, whatever the days worked.
            earned = terms.dayRate * terms.budgetDays;
        } else {
            earned = hours * dayShare;
        }
        break;
    case PayKind::Fixed:
        valuePerHour = fixedShare;
        // An agreed price counts in full even before any work; only the plan waits for days
        // worked.
        if (terms.budgetTotal > 0) {
            if (days > 0 && terms.budgetDays > 0) {
                plan = {PlanKind::fixed, terms.budgetTotal, terms.budgetDays};
            }
            earned = terms.budgetTotal;
        } else {
            earned = hours * fixedShare;
        }
        break;
    }
}

ProjectOutcome::Comparison ProjectOutcome::comparison() const
{
    if (plan.kind == PlanKind::none) {
        return {};
    }
    const double gap = plan.days - days;
    // A gap this small gives the same default result as having no plan.
    if (std::abs(gap) < onPlanGap) {
        return {};
    }
    // For 5000 fixed over 10 days a day is worth 500, so 12 days worked give a gap of -2 and a
    // result of -1000. A plan always has days above zero, so the division holds.
    const double dayValue = plan.kind == PlanKind::daily ? plan.amount : plan.amount / plan.days;
    return {false, gap * dayValue};
}

} // namespace wl
