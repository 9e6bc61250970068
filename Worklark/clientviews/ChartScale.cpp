/*
 * Picks a round step near a quarter of the highest value and lays marks at its multiples from 0
 * until that value is covered.
 */
#include "ChartScale.h"

#include <cmath>

namespace wl {

namespace {

constexpr int wantedSteps = 4;

// Needs highest above 0 for the logarithm. 7 gives raw 1.75, magnitude 1 and step 2, so the marks
// run from 0 to 8; 100 gives fraction 2.5 and step 50, with marks 0, 50 and 100.
double niceStep(double highest)
{
    const double raw = highest / wantedSteps;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double fraction = raw / magnitude;
    for (const double nice : {1.0, 2.0, 5.0}) {
        // A little slack keeps rounding noise (2.0000001) from doubling the step.
        if (fraction <= nice * (1 + 1e-9)) {
            return nice * magnitude;
        }
    }
    return 10 * magnitude;
}

} // namespace

ChartScale chartScale(const QList<double> &values)
{
    double highest = 0;
    for (const double value : values) {
        if (std::isfinite(value)) {
            highest = std::max(highest, value);
        }
    }
    if (highest <= 0) {
        return {1, {0}};
    }
    const double step = niceStep(highest);
    // The subtraction keeps noise such as 3.0000000001 from adding an empty step.
    const auto steps = static_cast<int>(std::ceil(highest / step - 1e-9));
    ChartScale scale;
    scale.top = steps * step;
    for (int i = 0; i <= steps; ++i) {
        scale.marks.append(i * step);
    }
    return scale;
}

} // namespace wl
