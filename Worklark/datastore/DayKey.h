#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace wl {

// Day keys of the app-usage map: the local calendar day written "yyyy-MM-dd"
// with plain digits, whatever the user's locale.
namespace DayKey {

QString of(const QDateTime &moment);

// The day a key names, or nothing for a text that is no day key.
std::optional<QDate> date(QStringView key);

// The local midnight that starts the day, or nothing for a text that is no day key.
std::optional<QDateTime> dayStart(QStringView key);

// The days whose local midnight lies in [from, to), as the first and last of them;
// nothing when no midnight does.
std::optional<std::pair<QDate, QDate>> daysStartingIn(const QDateTime &from, const QDateTime &to);

} // namespace DayKey

} // namespace wl
