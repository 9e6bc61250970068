/*
 * Turns a count of cents into the locale's currency text; the remainder by 100 decides whether
 * fraction digits show.
 */
#include "EuroCents.h"

namespace wl {

QString formatEuroCents(qint64 cents, const QLocale &locale)
{
    const QString euro = QStringLiteral("€");
    const int fractionDigits = cents % 100 == 0 ? 0 : 2;
    const QString text = locale.toCurrencyString(double(cents) / 100.0, euro, fractionDigits);
    if (!text.isEmpty()) {
        return text;
    }
    return euro + QString::number(cents / 100);
}

} // namespace wl
