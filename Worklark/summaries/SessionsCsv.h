#pragma once

#include "datastore/TimeSpan.h"

#include <QSet>
#include <QString>
#include <QUuid>

#include <optional>

namespace wl {

class Store;

// A text cell as every CSV of the program writes it: bare, or in double quotes
// (inner ones doubled) when it holds a comma, a double quote or a line break.
// Text that starts with "=", "+", "-", "@", a tab or a carriage return gets a
// leading apostrophe, so a spreadsheet shows it instead of running it as a
// formula. Number cells are written as numbers, not through this.
QString csvField(const QString &text);

// The sessions that overlap the span, whole, earliest first, as CSV text: a
// header line, then date, project, app, start, end, hours, rate per hour and
// amount per session. With a project set only sessions of those projects.
QString sessionsCSV(const Store &store, const TimeSpan &span, const std::optional<QSet<QUuid>> &projects);

} // namespace wl
