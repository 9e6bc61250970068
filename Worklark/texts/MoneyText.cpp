/*
 * Renders the amount through the default QLocale, which decides separators and grouping.
 */
#include "MoneyText.h"

#include <QLocale>

namespace wl {

QString formatMoney(const QString &currency, double amount)
{
    return currency + QLocale().toString(amount, 'f', 2);
}

} // namespace wl
