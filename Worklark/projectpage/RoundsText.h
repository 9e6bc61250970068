#pragma once

#include "datastore/FeedbackRound.h"
#include "datastore/PayKind.h"
#include "datastore/RoundFigures.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

namespace wl {

// Figures and texts of the feedback rounds card, apart from its widgets.

// The share of all the time that went into rounds (every line after the first),
// in whole percent; none when no time was recorded.
std::optional<qint64> feedbackSharePercent(const QList<RoundTime> &lines);
// "Feedback took 25% of the time on this project."; empty when there is no share.
QString feedbackShareText(const QList<RoundTime> &lines);

// The largest seconds among the lines; 1 for no lines.
double longestRoundLine(const QList<RoundTime> &lines);
// A bar's width in a track of the given width: in proportion to the longest
// line, and never thinner than its height (4) so that empty rounds still show.
double roundBarWidth(double seconds, double longest, double trackWidth);

// A line's time: days for day-rate and fixed terms with hours in a day, else
// the short duration.
QString roundDurationText(PayKind pay, double hoursPerDay, double seconds);

// The texts of starting round n.
QString startRoundButtonText(qint64 n);
QString startRoundTitle(qint64 n);
QString startRoundMessage(const QString &projectName, qint64 n);
// "Tuesday 3 Mar · 2 h 05 m": the day of the start in local time and its work.
QString roundDayText(const DayTime &day);

// The identifier of the round at position k when the rounds are ordered by
// start (equal starts keep their stored order); none when k is out of range.
std::optional<QUuid> roundIDAt(const QList<FeedbackRound> &rounds, qsizetype k);

} // namespace wl
