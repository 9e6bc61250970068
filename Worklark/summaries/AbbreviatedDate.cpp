#include "AbbreviatedDate.h"

#include <QRegularExpression>

namespace wl {

QString abbreviatedDate(const QDate &date, const QLocale &locale)
{
    // Qt has no medium date format: the long one without its weekday, with a short month name.
    QString format = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("\\s*[,.]?\\s*d{4}[,.]?"));
    format.remove(weekday);
    format.replace(QStringLiteral("MMMM"), QStringLiteral("MMM"));
    return locale.toString(date, format.trimmed());
}

} // namespace wl
