#pragma once

#include "Project.h"
#include "Session.h"

namespace wl {

// Time of one stretch of a project: the first edit, or one feedback round.
struct RoundTime
{
    QString name;
    double seconds = 0;

    friend bool operator==(const RoundTime &, const RoundTime &) = default;
};

// Work on one day: the earliest start of that day's sessions and their total length.
struct DayTime
{
    QDateTime start;
    double seconds = 0;

    friend bool operator==(const DayTime &, const DayTime &) = default;
};

// The name of a project's n-th round: "Feedback round 3".
QString feedbackRoundName(qint64 number);

// The project's time before its first round ("Edit", or "All work" without
// rounds), then in each round by start; sessions are split at round starts.
QList<RoundTime> timeByRound(const Project &project, const QList<Session> &sessions);

// The `count` latest days with sessions that began after the current round
// began, newest first; a session counts whole on the day it started.
QList<DayTime> roundDays(const Project &project, const QList<Session> &sessions, qsizetype count);

} // namespace wl
