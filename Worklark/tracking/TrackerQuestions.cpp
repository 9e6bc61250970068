/*
 * Orders the lines in place with a stable sort on the sitting alone; today's total plays no part.
 */
#include "TrackerQuestions.h"

#include <algorithm>

namespace wl {

void sortSittingLines(QList<RunSummary::Line> &lines)
{
    std::stable_sort(lines.begin(), lines.end(),
                     [](const RunSummary::Line &a, const RunSummary::Line &b) { return a.sitting > b.sitting; });
}

} // namespace wl
