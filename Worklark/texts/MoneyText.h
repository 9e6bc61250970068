#pragma once

#include <QString>

namespace wl {

// The currency text followed directly by the amount with two fraction digits in
// the current locale ("€1,234.50", "€-3.00"). Currencies that want a space end with one.
QString formatMoney(const QString &currency, double amount);

} // namespace wl
