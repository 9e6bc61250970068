/*
 * Turns a project's sessions into time per feedback round and into totals per day. Time per round
 * cuts each session at the round starts, whereas the daily totals take a session whole or not at
 * all.
 */
#include "RoundFigures.h"

#include <QCoreApplication>

#include <algorithm>
#include <map>
#include <optional>

namespace wl {

namespace {

double overlapSeconds(const Session &session, const std::optional<QDateTime> &lower,
                      const std::optional<QDateTime> &upper)
{
    const QDateTime from = lower ? std::max(session.start, *lower) : session.start;
    const QDateTime to = upper ? std::min(session.end, *upper) : session.end;
    // Without overlap the end falls before the start, and the negative length becomes 0: 9:00 to
    // 10:00 against a lower bound of 11:00.
    return std::max(0.0, static_cast<double>(from.msecsTo(to)) / 1000.0);
}

QList<FeedbackRound> roundsByStart(const Project &project)
{
    QList<FeedbackRound> rounds = project.rounds;
    // Works on a copy; rounds with the same start keep their list order, and the earlier of them
    // gets no time.
    std::stable_sort(rounds.begin(), rounds.end(), [](const FeedbackRound &a, const FeedbackRound &b) {
        return a.start < b.start;
    });
    return rounds;
}

} // namespace

QString feedbackRoundName(qint64 number)
{
    return QCoreApplication::translate("FeedbackRounds", "Feedback round %1").arg(number);
}

QList<RoundTime> timeByRound(const Project &project, const QList<Session> &sessions)
{
    const QList<FeedbackRound> rounds = roundsByStart(project);
    // Stretch i runs from bounds i to i + 1, so there is always one bound more than results. The
    // open first and last bounds take in work before the first round and after the latest one.
    QList<std::optional<QDateTime>> bounds{std::nullopt};
    QList<RoundTime> result;
    if (rounds.isEmpty()) {
        result.append(RoundTime{QCoreApplication::translate("FeedbackRounds", "All work"), 0});
    } else {
        result.append(RoundTime{
            QCoreApplication::translate("FeedbackRounds", "Edit", "The first edit of a project, before feedback rounds"),
            0});
    }
    for (const FeedbackRound &round : rounds) {
        bounds.append(round.start);
        result.append(RoundTime{round.name, 0});
    }
    bounds.append(std::nullopt);
    for (const Session &session : sessions) {
        if (session.projectID != project.id) {
            continue;
        }
        // With rounds at 10:00 and 12:00, a session from 9:30 to 12:30 adds 30 minutes to the
        // first edit, 2 hours to the first round and 30 minutes to the second.
        for (qsizetype i = 0; i < result.size(); ++i) {
            result[i].seconds += overlapSeconds(session, bounds.at(i), bounds.at(i + 1));
        }
    }
    return result;
}

QList<DayTime> roundDays(const Project &project, const QList<Session> &sessions, qsizetype count)
{
    std::optional<QDateTime> roundStart;
    // The current round is the one with the latest start, wherever it stands in the list; without
    // rounds every session of the project counts.
    for (const FeedbackRound &round : project.rounds) {
        if (!roundStart || round.start > *roundStart) {
            roundStart = round.start;
        }
    }
    std::map<QDate, DayTime> days;
    for (const Session &session : sessions) {
        if (session.projectID != project.id || (roundStart && session.start <= *roundStart)) {
            continue;
        }
        // Days follow the local calendar, so a session from 23:00 to 2:00 puts all 3 hours on the
        // first day.
        const QDate day = session.start.toLocalTime().date();
        auto entry = days.find(day);
        if (entry == days.end()) {
            entry = days.emplace(day, DayTime{session.start, 0}).first;
        }
        entry->second.start = std::min(entry->second.start, session.start);
        entry->second.seconds += static_cast<double>(session.start.msecsTo(session.end)) / 1000.0;
    }
    QList<DayTime> result;
    // The map is sorted by date, so walking it backwards gives the newest day first; a count of 0
    // or less gives an empty list.
    for (auto day = days.crbegin(); day != days.crend() && result.size() < count; ++day) {
        result.append(day->second);
    }
    return result;
}

} // namespace wl
