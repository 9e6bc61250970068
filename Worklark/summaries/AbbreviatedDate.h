#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

namespace wl {

// A date with an abbreviated month and no weekday, in the locale's own order
// ("Mar 3, 2025", "3. März 2025", "3 Mar 2025").
QString abbreviatedDate(const QDate &date, const QLocale &locale = QLocale());

} // namespace wl
