#pragma once

#include "datastore/Project.h"
#include "datastore/Session.h"
#include "datastore/TimeSpan.h"
#include "datastore/Period.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QTimeZone>
#include <QUuid>

#include <optional>

namespace wl {

// The figures of the overview, worked out from store data alone so they can be
// checked without a window.

// Projects (archived ones too) with more than 0 seconds in the totals, most
// seconds first; equal totals keep their stored order.
QList<Project> listedProjects(const QList<Project> &projects, const QHash<QUuid, double> &totals);

class Store;

// The sessions of the period the page lists: every one, or only those that
// started on the local day of the newest start, newest first. Only the latest
// day is copied, so years of sessions cost nothing here.
QList<Session> shownSessions(const Store &store, const TimeSpan &period, bool showsEarlierDays, const QTimeZone &zone);

// The period's sessions newest first, whole local days of them until at least `rows`
// sessions (or all there are): what a list shows of years of sessions before it is
// scrolled, read without walking the rest.
QList<Session> latestDays(const Store &store, const TimeSpan &period, qsizetype rows, const QTimeZone &zone);

// Whether the period has sessions that began before the local day of the last of
// `shown` (a newest-first list of whole days from latestDays or shownSessions).
bool hasEarlierDays(const Store &store, const TimeSpan &period, const QList<Session> &shown, const QTimeZone &zone);

// The "Earlier days" button is needed while some sessions are hidden, and while
// earlier days are shown so that the list can be narrowed again.
bool showsDaysToggle(bool someHidden, bool showsEarlierDays);

// Whether the period gets the month chart.
bool isLongPeriod(Period period);

// The local days of a week span, in order.
QList<QDate> daysOfWeek(const TimeSpan &week, const QTimeZone &zone);

// The local day as a span.
TimeSpan daySpan(const QDate &day, const QTimeZone &zone);

// The height every bar is measured against: the busiest day, but never less than an hour.
double weekScale(const QList<double> &dayTotals);

// The projects drawn in a day's bar, top to bottom: stored order, more than 0 seconds.
QList<Project> barProjects(const QList<Project> &projects, const QHash<QUuid, double> &dayTotals);

double sumOf(const QHash<QUuid, double> &totals);

} // namespace wl
