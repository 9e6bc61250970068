#pragma once

#include <QDateTime>

// The arithmetic of counting, kept apart from the tracker so it can be checked as tables.
namespace wl::counting {

// A tick that comes this long after the previous one means the computer slept or the
// process was suspended: nothing in between is counted.
constexpr double gapSeconds = 30;
// A session shorter than this when it closes is dropped rather than kept as a sliver.
constexpr double shortestSession = 10;
// The most that one tick credits to the application in front.
constexpr double usageCreditCap = 10;
// Away spans longer than this are not offered to be counted.
constexpr double longestAway = 3 * 3600;
// Between periodic helper checks.
constexpr double helperCheckSeconds = 30;
// A relaunch resumes a run that stopped less than this long before.
constexpr double relaunchSeconds = 60;
// A visit outside the project's applications shorter than this is not a trip.
constexpr double shortestTrip = 3;
// Trips older than this are forgotten.
constexpr double tripWindow = 600;
// Trips to one application that make an offer.
constexpr int tripsForOffer = 3;
// A project coming back after this long may start a new feedback round...
constexpr double roundBreak = 2 * 86400;
// ...when its current round has at least this much work.
constexpr double roundWork = 3600;
// Less guessed work than this raises no phase question.
constexpr double phaseAskSeconds = 60;
// A window smaller than this in either direction is not a working window.
constexpr int smallestWindow = 50;

bool isGap(double secondsSinceLastTick);

// How long a newly read place must stay before it counts, from the switchDelay preference.
double switchWait(int switchDelay);

// The end of a session that closes now: its old end after a gap, the last input when
// the user went idle, else now; never before its start.
QDateTime closingEnd(const QDateTime &start, const QDateTime &end, const QDateTime &now, bool slept, bool idle,
                     double idleSeconds);

// Seconds of use credited to the application that was in front since `since`.
double usageCredit(const QDateTime &since, const QDateTime &now);

// Minutes named in a check-in: whole minutes, at least one.
int checkInMinutes(double countedSeconds);

// Seconds until the next check-in after an answer. remindLater is the "ask me later" answer.
double checkInInterval(bool remindLater, bool helperClosed, int openHelpers);

// Seconds of a span that fall after `from`.
double secondsAfter(const QDateTime &start, const QDateTime &end, const QDateTime &from);

} // namespace wl::counting
