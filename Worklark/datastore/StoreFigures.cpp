/*
 * Turns stored sessions, app usage and activity records into figures: seconds and pay per project,
 * working days, latest session ends, session lists and stretches of untracked activity. Period
 * queries go through one session index that is rebuilt on demand. Two caches sit on top of it, one
 * for seconds per period and one for latest ends. Both carry the sessions revision they were
 * computed at and count only while it equals the current one. When the end of a session moves,
 * addToPeriodTotals and followLatestEnd adjust these caches instead of having them computed again.
 */
#include "Store.h"

#include "DayKey.h"
#include "OwnBundle.h"
#include "PayTerms.h"
#include "SpanTotals.h"
#include "UntrackedActivity.h"

#include "texts/MoneyText.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace wl {

namespace {

// Stands in for the day length of a project that is not found, so its seconds still count as days.
constexpr double defaultHoursPerDay = 8;

} // namespace

// The index gives positions in m_db.sessions, so a position holds only until the sessions change.
// Ask for the index again in each query instead of keeping positions across an update.
const SessionIndex &Store::sessionIndex() const
{
    if (!sessionIndexCurrent()) {
        m_sessionIndex.rebuild(m_db.sessions);
        m_sessionIndexRevision = m_sessionsRevision;
        m_sessionIndexBuilt = true;
    }
    return m_sessionIndex;
}

// An unknown project earns nothing. Client terms are filled in first, because the project's own
// rate does not count while it follows its client's.
double Store::amount(const QUuid &projectID, double seconds) const
{
    const std::optional<Project> found = project(projectID);
    if (!found) {
        return 0;
    }
    return amountFor(projectWithClientTerms(*found), seconds);
}

double Store::totalAmount(const QHash<QUuid, double> &secondsByProject) const
{
    double total = 0;
    for (auto entry = secondsByProject.cbegin(); entry != secondsByProject.cend(); ++entry) {
        total += amount(entry.key(), entry.value());
    }
    return total;
}

// Each project's seconds are divided by its own day length before they are added up. 8 hours on a
// project with 8-hour days and 3 hours on one with 6-hour days give 1 + 0.5 = 1.5 days.
double Store::totalDays(const QHash<QUuid, double> &secondsByProject) const
{
    double days = 0;
    for (auto entry = secondsByProject.cbegin(); entry != secondsByProject.cend(); ++entry) {
        const std::optional<Project> found = project(entry.key());
        const double hoursPerDay = found ? projectWithClientTerms(*found).hoursPerDay : defaultHoursPerDay;
        // A day length of zero would divide by zero and a negative one would take days away, so
        // such time adds nothing.
        if (hoursPerDay > 0) {
            days += entry.value() / 3600.0 / hoursPerDay;
        }
    }
    return days;
}

QString Store::money(double amount) const
{
    return formatMoney(m_db.preferences.currency, amount);
}

// The period ends where the next local date starts, not 24 hours later, so a day on which the
// clocks change is counted in its true length.
QHash<QUuid, double> Store::secondsByProjectOnDay(const QDateTime &moment) const
{
    const QDate day = moment.toLocalTime().date();
    return secondsByProject(TimeSpan {day.startOfDay(), day.addDays(1).startOfDay()});
}

QHash<QUuid, double> Store::secondsByProject(const TimeSpan &period) const
{
    // Milliseconds, so the period's time zone is converted once rather than per session.
    const qint64 periodStart = period.start.toMSecsSinceEpoch();
    const qint64 periodEnd = period.end.toMSecsSinceEpoch();
    // One revision covers the whole list, so a change of revision drops every remembered period at
    // once.
    if (m_periodTotalsRevision != m_sessionsRevision) {
        m_periodTotals.clear();
        m_periodTotalsRevision = m_sessionsRevision;
    }
    // The list runs from the least to the most recently asked for. A hit moves to the back and is
    // read from there, and new periods are appended there too.
    for (qsizetype i = 0; i < m_periodTotals.size(); ++i) {
        if (m_periodTotals.at(i).start == periodStart && m_periodTotals.at(i).end == periodEnd) {
            // The least recently asked for is the one dropped.
            m_periodTotals.move(i, m_periodTotals.size() - 1);
            return m_periodTotals.constLast().seconds;
        }
    }
    SpanTotals totals(periodStart, periodEnd);
    sessionIndex().visitOverlapping(periodStart, periodEnd, [&](qsizetype position, qint64 start, qint64 end) {
        totals.add(m_db.sessions.at(position).projectID, start, end);
    });
    QHash<QUuid, double> seconds = totals.seconds();
    // The overview asks for today, the period, all time, each day of the week and up to
    // sixty months for its chart, every tick.
    constexpr qsizetype rememberedPeriods = 96;
    if (m_periodTotals.size() == rememberedPeriods) {
        m_periodTotals.removeFirst();
    }
    // Whole milliseconds are kept beside the seconds so that addToPeriodTotals can add and
    // subtract exactly, without rounding errors building up over many small changes.
    m_periodTotals.append(PeriodTotals {periodStart, periodEnd, totals.milliseconds(), seconds});
    return seconds;
}

// Carries each remembered period along when the session beginning at start has its end moved from
// oldEnd to newEnd. Totals of another revision are left alone, since secondsByProject drops them
// at its next call.
void Store::addToPeriodTotals(const QUuid &project, qint64 start, qint64 oldEnd, qint64 newEnd)
{
    if (m_periodTotalsRevision != m_sessionsRevision) {
        return;
    }
    for (PeriodTotals &known : m_periodTotals) {
        // The part of the session inside the period, held at 0 where the two do not meet. For a
        // period from 0 to 1000 and a start of 800, moving the end from 900 to 1200 takes the
        // overlap from 100 to 200, a change of 100.
        const auto overlap = [&](qint64 end) {
            return std::max<qint64>(0, std::min(end, known.end) - std::max(start, known.start));
        };
        const qint64 change = overlap(newEnd) - overlap(oldEnd);
        if (change == 0) {
            continue;
        }
        const qint64 total = known.milliseconds.value(project, 0) + change;
        // A project no session adds time to has no entry, as when counted afresh.
        if (total == 0) {
            known.milliseconds.remove(project);
            known.seconds.remove(project);
        } else {
            known.milliseconds.insert(project, total);
            known.seconds.insert(project, double(total) / 1000.0);
        }
    }
}

// Keeps the cached latest ends right without a new walk where it can. If a project's latest end is
// 500, a session moving from 300 to 600 raises it to 600, and one moving from 300 to 400 changes
// nothing. One moving from 500 to 400 leaves the answer open, so the cache is dropped and
// latestEnds walks again.
void Store::followLatestEnd(const QUuid &project, qint64 oldEnd, qint64 newEnd)
{
    if (!m_latestEnds || m_latestEndsRevision != m_sessionsRevision || !m_latestEnds->projects.contains(project)) {
        return;
    }
    const auto found = m_latestEnds->ends.find(project);
    // The project was asked for but had no end yet, so this one is its latest.
    if (found == m_latestEnds->ends.end()) {
        m_latestEnds->ends.insert(project, newEnd);
    } else if (newEnd >= *found) {
        *found = newEnd;
    } else if (oldEnd >= *found) {
        // The latest end moved back: another session may be the latest now.
        m_latestEnds.reset();
    }
}

// The cache holds one set of projects and answers only for exactly that set; asking for another
// set replaces it. A project without sessions has no entry in the result.
QHash<QUuid, QDateTime> Store::latestEnds(const QSet<QUuid> &projects) const
{
    QHash<QUuid, qint64> latest;
    if (m_latestEnds && m_latestEndsRevision == m_sessionsRevision && m_latestEnds->projects == projects) {
        latest = m_latestEnds->ends;
    } else {
        latest = walkLatestEnds(projects);
        m_latestEnds = LatestEnds {projects, latest};
        m_latestEndsRevision = m_sessionsRevision;
    }
    QHash<QUuid, QDateTime> ends;
    for (auto entry = latest.cbegin(); entry != latest.cend(); ++entry) {
        ends.insert(entry.key(), QDateTime::fromMSecsSinceEpoch(entry.value(), Qt::UTC));
    }
    return ends;
}

// If two wanted projects have the ends 900 and 700, settled is 700, and the walk stops once no
// earlier session ends after 700. A wanted project without any session keeps the walk going
// through all of them.
QHash<QUuid, qint64> Store::walkLatestEnds(const QSet<QUuid> &projects) const
{
    QHash<QUuid, qint64> latest;
    // Once every project has an end and no earlier session ends later than the
    // earliest of them, the rest cannot change anything.
    qint64 settled = std::numeric_limits<qint64>::min();
    sessionIndex().visitBackwards(
        [&](qsizetype position, qint64 end) {
            const QUuid &project = m_db.sessions.at(position).projectID;
            if (!projects.contains(project)) {
                return;
            }
            const auto found = latest.find(project);
            if (found == latest.end()) {
                latest.insert(project, end);
            } else if (end > *found) {
                *found = end;
            }
            // Worked out again after each match, since a later end for the earliest project raises
            // settled and lets the walk stop sooner. An end was just stored, so min_element has an
            // element to find.
            if (latest.size() == projects.size()) {
                settled = *std::min_element(latest.cbegin(), latest.cend());
            }
        },
        [&](qint64 latestEndBefore) {
            return latest.size() < projects.size() || latestEndBefore > settled;
        });
    return latest;
}

QList<Session> Store::sessionsIn(const TimeSpan &period) const
{
    // The index gives start order with equal starts in stored order; latest first keeps that tie order.
    const QList<qsizetype> positions = sessionIndex().overlapping(period.start, period.end);
    QList<Session> found;
    found.reserve(positions.size());
    // Runs of equal starts are taken from the back, and each is appended forwards. Sessions a at
    // 9:00 and b and c at 10:00 come out as b, c, a.
    qsizetype runEnd = positions.size();
    while (runEnd > 0) {
        qsizetype runStart = runEnd - 1;
        const QDateTime &start = m_db.sessions.at(positions.at(runStart)).start;
        while (runStart > 0 && m_db.sessions.at(positions.at(runStart - 1)).start == start) {
            --runStart;
        }
        for (qsizetype i = runStart; i < runEnd; ++i) {
            found.append(m_db.sessions.at(positions.at(i)));
        }
        runEnd = runStart;
    }
    return found;
}

qsizetype Store::sessionCountIn(const TimeSpan &period) const
{
    return sessionIndex().countOverlapping(period.start, period.end);
}

std::optional<Session> Store::latestSessionIn(const TimeSpan &period) const
{
    const qsizetype position = sessionIndex().latestOverlapping(period.start, period.end);
    if (position < 0) {
        return std::nullopt;
    }
    return m_db.sessions.at(position);
}

// A run of equal starts is never split, so the result can be longer than count. With count 2 and
// starts at 10, 9, 9 and 8, both sessions at 9 are returned and the list has three.
QList<Session> Store::latestSessionsIn(const TimeSpan &period, qsizetype count) const
{
    // The index hands equal starts over in reverse stored order; each run of them is
    // put back in stored order, as sessionsIn has it.
    QList<Session> found;
    std::vector<qsizetype> run;
    qint64 runStart = 0;
    const auto flushRun = [&] {
        for (auto position = run.crbegin(); position != run.crend(); ++position) {
            found.append(m_db.sessions.at(*position));
        }
        run.clear();
    };
    sessionIndex().visitLatestFirst(period.start.toMSecsSinceEpoch(), period.end.toMSecsSinceEpoch(),
                                    [&](qsizetype position, qint64 startMs) {
                                        if (!run.empty() && startMs != runStart) {
                                            flushRun();
                                            // Checked only between runs. The session now being
                                            // visited is left out, and the run is empty, so the
                                            // last flush adds nothing.
                                            if (found.size() >= count) {
                                                return false;
                                            }
                                        }
                                        runStart = startMs;
                                        run.push_back(position);
                                        return true;
                                    });
    // The run still being gathered when the visit ends has not been written yet.
    flushRun();
    return found;
}

// Usage is stored per day and application, so a day counts whole or not at all. The first and last
// day are both included.
QHash<QString, double> Store::appUsageIn(const TimeSpan &period) const
{
    QHash<QString, double> usage;
    const auto days = DayKey::daysStartingIn(period.start, period.end);
    if (!days) {
        return usage;
    }
    for (auto day = m_db.appUsage.cbegin(); day != m_db.appUsage.cend(); ++day) {
        const std::optional<QDate> date = DayKey::date(day.key());
        if (!date || *date < days->first || *date > days->second) {
            continue;
        }
        for (auto app = day->cbegin(); app != day->cend(); ++app) {
            usage[app.key()] += app.value();
        }
    }
    return usage;
}

QList<ActivityBlock> Store::untrackedActivity(const QDateTime &moment) const
{
    const QDate day = moment.toLocalTime().date();
    // An invalid moment has no day, and so no bounds to compare records with.
    if (!day.isValid()) {
        return {};
    }
    // In UTC, like the records, so comparing them needs no time-zone look-ups.
    const QDateTime dayStart = day.startOfDay(Qt::LocalTime).toUTC();
    const QDateTime dayEnd = day.addDays(1).startOfDay(Qt::LocalTime).toUTC();
    QList<qsizetype> positions = sessionIndex().overlapping(dayStart, dayEnd);
    // The index lists positions by start; sorting them puts the sessions back in stored order.
    std::sort(positions.begin(), positions.end());
    QList<Session> daySessions;
    daySessions.reserve(positions.size());
    for (const qsizetype position : std::as_const(positions)) {
        daySessions.append(m_db.sessions.at(position));
    }
    return wl::untrackedActivity(m_db.activity, daySessions, dayStart, dayEnd, ownBundleID());
}

} // namespace wl
