/*
 * Keeps a running minimum that starts empty; the strict comparison leaves the first of equal dates
 * standing.
 */
#include "EarliestDate.h"

namespace wl {

std::optional<QDateTime> earliestDate(const QList<QDateTime> &dates)
{
    std::optional<QDateTime> earliest;
    for (const QDateTime &date : dates) {
        if (!earliest || date < *earliest) {
            earliest = date;
        }
    }
    return earliest;
}

} // namespace wl
