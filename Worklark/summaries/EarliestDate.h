#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

namespace wl {

// The earliest of the dates, nothing for none; of equal earliest dates the first.
std::optional<QDateTime> earliestDate(const QList<QDateTime> &dates);

} // namespace wl
