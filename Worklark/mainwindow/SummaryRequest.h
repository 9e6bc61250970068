#pragma once

#include "datastore/Period.h"

#include <QUuid>

#include <optional>

namespace wl {

// Asks the main window for the summary sheet. Every request has its own id, so
// a request like the open one still opens the sheet anew.
struct SummaryRequest
{
    QUuid id;
    Period period = Period::thisWeek;
    std::optional<QUuid> client;

    bool operator==(const SummaryRequest &) const = default;
};

} // namespace wl
