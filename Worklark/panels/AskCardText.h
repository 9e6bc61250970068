#pragma once

#include "watchers/Asks.h"

#include <QDate>
#include <QList>
#include <QLocale>

namespace wl {

struct Project;

// A time of day in the locale's short style, to the minute.
QString cardTimeOfDay(const QDateTime &time, const QLocale &locale = QLocale());

// The texts of a question card, as shown (event and work titles are the user's own).
QString askTitle(const Asks::Ask &ask);
// `today` decides whether a phone call names its weekday.
QString askLine(const Asks::Ask &ask, const QDate &today);
// The name of the symbol that stands for the question's kind.
QString askSymbol(const Asks::Kind &kind);
// The projects offered as buttons: the suggested one first when it still exists, then
// the recent ones, three at most.
QList<Project> askProjects(const QList<Project> &recent, const std::optional<Project> &suggested);

} // namespace wl
