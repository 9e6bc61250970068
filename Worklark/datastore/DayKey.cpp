/*
 * Turns moments into local day keys and back, and finds which days begin inside a span of time.
 * Malformed keys come back as nothing, not as a wrong day.
 */
#include "DayKey.h"

namespace wl::DayKey {

namespace {

const QString format = QStringLiteral("yyyy-MM-dd");

// Takes only 0 to 9, so a sign, a blank or another script's digit gives nothing. Callers pass two
// or four characters, which keeps value at 9999 or less.
std::optional<int> keyDigits(QStringView text)
{
    int value = 0;
    for (const QChar character : text) {
        if (character < u'0' || character > u'9') {
            return std::nullopt;
        }
        value = value * 10 + (character.unicode() - u'0');
    }
    return value;
}

} // namespace

QString of(const QDateTime &moment)
{
    // QDate::toString with a format uses the C locale's digits, never the user's.
    return moment.toLocalTime().date().toString(format);
}

std::optional<QDate> date(QStringView key)
{
    // Parsed by hand: the figures read every key of years of app usage.
    if (key.size() != 10 || key[4] != u'-' || key[7] != u'-') {
        return std::nullopt;
    }
    const std::optional<int> year = keyDigits(key.first(4));
    const std::optional<int> month = keyDigits(key.sliced(5, 2));
    const std::optional<int> day = keyDigits(key.sliced(8, 2));
    if (!year || !month || !day) {
        return std::nullopt;
    }
    // Digits alone can still name no day, such as 30 February.
    const QDate parsed(*year, *month, *day);
    if (!parsed.isValid()) {
        return std::nullopt;
    }
    return parsed;
}

std::optional<QDateTime> dayStart(QStringView key)
{
    const std::optional<QDate> day = date(key);
    if (!day) {
        return std::nullopt;
    }
    // Where a clock change skips midnight, Qt returns the first moment the day has.
    return day->startOfDay(Qt::LocalTime);
}

std::optional<std::pair<QDate, QDate>> daysStartingIn(const QDateTime &from, const QDateTime &to)
{
    // From 10:00 on the 3rd to 00:00 on the 6th gives the 4th and 5th: the 3rd began before from,
    // and to itself is excluded.
    QDate first = from.toLocalTime().date();
    if (first.startOfDay(Qt::LocalTime) < from) {
        first = first.addDays(1);
    }
    QDate last = to.toLocalTime().date();
    if (last.startOfDay(Qt::LocalTime) >= to) {
        last = last.addDays(-1);
    }
    if (!first.isValid() || !last.isValid() || last < first) {
        return std::nullopt;
    }
    return std::make_pair(first, last);
}

} // namespace wl::DayKey
