#pragma once

#include <QDateTime>

#include <optional>

namespace wl {

struct Project;
class Store;

// What a finished project came to: all its counted time against what it was
// sold as, on its effective pay terms (its client's where it follows them).
struct ProjectOutcome
{
    enum class PlanKind { none, fixed, daily };
    struct Plan
    {
        PlanKind kind = PlanKind::none;
        double amount = 0; // the fixed fee or the day rate
        double days = 0;   // planned or agreed days
    };
    // How the worked days compare with the plan.
    struct Comparison
    {
        bool onPlan = true;
        // Positive when the job took fewer days than planned.
        double difference = 0;
        bool ahead() const { return difference > 0; }
        bool over() const { return difference < 0; }
    };

    static constexpr double onPlanGap = 0.05;

    Plan plan;
    double seconds = 0;
    double days = 0;
    double earned = 0;
    double valuePerHour = 0;
    std::optional<QDateTime> first;
    std::optional<QDateTime> last;

    ProjectOutcome(const Project &project, const Store &store);

    Comparison comparison() const;
    // earned per worked day; 0 without worked days.
    double perDay() const { return days > 0 ? earned / days : 0; }
};

} // namespace wl
