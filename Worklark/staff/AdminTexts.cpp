/*
 * Turns values from the service into the texts the staff pages show. Dates pass through
 * internetDateTime, which accepts one strict form, then move to the wanted zone and are written
 * with a pattern derived from the locale's long date. Money is formatted by integer arithmetic
 * alone. Activity events become one line by kind, with the bot test ahead of the other download
 * texts.
 */
#include "AdminTexts.h"

#include "texts/DurationText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

namespace wl {

std::optional<QDateTime> internetDateTime(const J &value)
{
    const auto text = value.string();
    if (!text) {
        return std::nullopt;
    }
    // Groups 1 to 6 are year to second, 7 the fraction, 8 the Z, and 9 to 11 the offset's sign,
    // hours and minutes. A text with neither Z nor an offset does not match.
    static const QRegularExpression shape(QStringLiteral(
        "^(\\d{4})-(\\d{2})-(\\d{2})T(\\d{2}):(\\d{2}):(\\d{2})(?:\\.(\\d+))?(?:(Z)|([+-])(\\d{2}):(\\d{2}))$"));
    const auto match = shape.match(*text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QString fraction = match.captured(7);
    // Two zeros make even one digit long enough for three: "5" becomes "500" and gives 500 ms,
    // "05" gives 50. Further digits are cut, not rounded, so "1239" gives 123.
    const int milliseconds = fraction.isEmpty() ? 0 : QString(fraction + QStringLiteral("00")).left(3).toInt();
    const QTime time(number(4), number(5), number(6), milliseconds);
    // The pattern checks only digits; a date such as 2026-02-30 or an hour of 25 is turned away
    // here.
    if (!date.isValid() || !time.isValid()) {
        return std::nullopt;
    }
    int offset = 0;
    if (match.captured(8).isEmpty()) {
        const int hours = number(10);
        const int minutes = number(11);
        if (hours > 23 || minutes > 59) {
            return std::nullopt;
        }
        // Seconds east of UTC: "-05:30" gives (5 * 3600 + 30 * 60) * -1 = -19800. With Z the
        // offset stays 0.
        offset = (hours * 3600 + minutes * 60) * (match.captured(9) == QLatin1String("-") ? -1 : 1);
    }
    return QDateTime(date, time, QTimeZone(offset));
}

namespace {

// The locale's long date without its weekday, with the abbreviated month.
QString dayMonthYearPattern(const QLocale &locale)
{
    // For example "dddd, MMMM d, yyyy" loses its leading weekday with the comma and ends as "MMM
    // d, yyyy".
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("[,\\s]*d{4}[,\\s]*"));
    static const QRegularExpression leadingWeekday(QStringLiteral("^d{4}[,\\s]*"));
    if (leadingWeekday.match(pattern).hasMatch()) {
        pattern.remove(leadingWeekday);
    } else {
        // A weekday further in leaves one space, so that the parts on either side of it do not run
        // together.
        pattern.replace(weekday, QStringLiteral(" "));
    }
    static const QRegularExpression longMonth(QStringLiteral("M{4}"));
    pattern.replace(longMonth, QStringLiteral("MMM"));
    return pattern.trimmed();
}

QString formatted(const J &value, const QLocale &locale, const QTimeZone &zone, bool withTime)
{
    const auto instant = internetDateTime(value);
    if (!instant) {
        return QStringLiteral("?");
    }
    // The zone is applied before date and time are taken apart, as it can change the day: 23:30Z
    // is 00:30 on the next day at +01:00.
    const QDateTime shown = instant->toTimeZone(zone);
    QString pattern = dayMonthYearPattern(locale);
    if (!withTime) {
        return locale.toString(shown.date(), pattern);
    }
    // The separators around the year go with it, so "MMM d, yyyy" becomes "MMM d" after trimming,
    // with no comma left over.
    static const QRegularExpression year(QStringLiteral("[,\\s.]*y+[,\\s.]*"));
    pattern.replace(year, QStringLiteral(" "));
    return locale.toString(shown.date(), pattern.trimmed()) + QStringLiteral(", ") + formatTimeOfDay(shown.time(), locale);
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

} // namespace

QString adminDate(const J &value, const QLocale &locale, const QTimeZone &zone)
{
    return formatted(value, locale, zone, false);
}

QString adminDateTime(const J &value, const QLocale &locale, const QTimeZone &zone)
{
    return formatted(value, locale, zone, true);
}

QString adminMoney(qint64 cents)
{
    const bool negative = cents < 0;
    // Subtracting as unsigned gives the right magnitude even for the smallest qint64, which has no
    // positive counterpart. For -5 it gives 5.
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (magnitude % 100 == 0) {
        return QStringLiteral("€") + sign + QString::number(magnitude / 100);
    }
    // The remainder is padded to two digits, so 205 cents read "€2.05" and not "€2.5".
    return QStringLiteral("€") + sign + QString::number(magnitude / 100) + u'.'
        + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

bool adminLikelyBot(const J &event)
{
    const J detail = event["detail"];
    return event["kind"].text() == QLatin1String("download") && detail["anyway"].toBool() && !detail["tap"].toBool()
        && !detail["from"].hasValue();
}

QString adminEventText(const J &event)
{
    const QString kind = event["kind"].text();
    const J detail = event["detail"];
    if (kind == QLatin1String("download")) {
        const QString device = detail["device"].text();
        // Tested before the device, so a likely bot that calls itself a Mac is not shown as a
        // plain download.
        if (adminLikelyBot(event)) {
            return QCoreApplication::translate("wl::AdminTexts", "Probably a bot (opened the download link without pressing it, as %1)").arg(device);
        }
        if (device == QLatin1String("mac")) {
            return QCoreApplication::translate("wl::AdminTexts", "Downloaded");
        }
        QString line = QCoreApplication::translate("wl::AdminTexts", "Downloaded on %1: the Mac app won't open there").arg(device);
        if (detail["anyway"].toBool()) {
            line += QCoreApplication::translate("wl::AdminTexts", " (pressed %1)").arg(quoted(QCoreApplication::translate("wl::AdminTexts", "download it anyway")));
        }
        return line;
    }
    if (kind == QLatin1String("app_version")) {
        return QCoreApplication::translate("wl::AdminTexts", "Worklark %1 ran for the first time").arg(detail["version"].text());
    }
    if (kind == QLatin1String("bug_report")) {
        // The reported words go in with a single arg call, so a "%1" inside them stays as typed.
        QString line = QCoreApplication::translate("wl::AdminTexts", "Bug report: %1").arg(quoted(detail["what"].text()));
        if (detail["crash"].toBool()) {
            line += QCoreApplication::translate("wl::AdminTexts", " (with crash log)");
        }
        return line;
    }
    // A kind not handled above is shown by its raw name, so new kinds still give a line.
    return kind;
}

} // namespace wl
