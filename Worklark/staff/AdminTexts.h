#pragma once

#include "J.h"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <optional>

namespace wl {

// The texts every staff page makes of what the service sends. None fails: a value
// that can't be read gives "?" or empty text. Dates are shown in the given locale
// and time zone (the user's, unless a test names others).

// The instant of a strict internet date-time text; none when it is not one.
std::optional<QDateTime> internetDateTime(const J &value);

// A strict internet date-time text ("2026-12-16T09:30:00Z", a fraction of a second
// and an offset such as +01:00 allowed) as a day, an abbreviated month and a year.
QString adminDate(const J &value, const QLocale &locale = QLocale(), const QTimeZone &zone = QTimeZone::systemTimeZone());
// The same as a day, an abbreviated month, the hour and minute (no year).
QString adminDateTime(const J &value, const QLocale &locale = QLocale(), const QTimeZone &zone = QTimeZone::systemTimeZone());
// Whole euro cents as euros: "€2", "€1.50", "€-0.05"; a full stop whatever the locale.
QString adminMoney(qint64 cents);
// A download page opened by a bot: asked to download anyway without a tap and with no referrer.
bool adminLikelyBot(const J &event);
// One line that says what happened in an activity event.
QString adminEventText(const J &event);

} // namespace wl
