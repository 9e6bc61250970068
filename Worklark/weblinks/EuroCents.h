#pragma once

#include <QLocale>
#include <QString>

namespace wl {

// An amount of euro cents as the locale writes euros: no fraction digits for whole
// euros, two otherwise ("€2.50", "€10" in English; "2,50 €" in German).
QString formatEuroCents(qint64 cents, const QLocale &locale = QLocale());

} // namespace wl
