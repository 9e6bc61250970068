#pragma once

#include <QString>

namespace wl {

class Store;
struct SummaryData;

// The summary as plain text for the clipboard and e-mail: title, range, one
// section per block with its total, then the grand total. Ends with a line feed.
QString summaryText(const Store &store, const SummaryData &summary);

} // namespace wl
