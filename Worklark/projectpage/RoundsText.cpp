/*
 * Turns lists of round times and rounds into the numbers and translated strings of the rounds card
 * and of the question that starts a round. The functions keep no state between calls; texts also
 * depend on the locale, the installed translations and, for days, the local time zone. The longest
 * line is found first and then passed to the bar width, so that all bars share one scale.
 */
#include "RoundsText.h"

#include "texts/DurationText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace wl {

namespace {

constexpr double minimumBarWidth = 4;

} // namespace

// Lines of 300, 60 and 40 seconds give 100 of 400, so 25.
std::optional<qint64> feedbackSharePercent(const QList<RoundTime> &lines)
{
    double total = 0;
    double feedback = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        total += lines.at(i).seconds;
        if (i > 0) {
            feedback += lines.at(i).seconds;
        }
    }
    // Written as a negation so that a NaN total also ends here, before the division.
    if (!(total > 0)) {
        return std::nullopt;
    }
    return std::llround(100.0 * feedback / total);
}

QString feedbackShareText(const QList<RoundTime> &lines)
{
    const std::optional<qint64> percent = feedbackSharePercent(lines);
    if (!percent) {
        return {};
    }
    return QCoreApplication::translate("RoundsCard", "Feedback took %1% of the time on this project.").arg(*percent);
}

double longestRoundLine(const QList<RoundTime> &lines)
{
    if (lines.isEmpty()) {
        return 1;
    }
    double longest = lines.first().seconds;
    for (const RoundTime &line : lines) {
        longest = std::max(longest, line.seconds);
    }
    return longest;
}

// In a track of 200 with a longest line of 7200, 1800 seconds give 50, while 36 give 1 and are
// raised to 4. A longest of 1 or less skips the division, so lines without time cannot divide by
// zero.
double roundBarWidth(double seconds, double longest, double trackWidth)
{
    const double width = longest > 1 ? trackWidth * seconds / longest : trackWidth * seconds;
    return std::max(minimumBarWidth, width);
}

QString roundDurationText(PayKind pay, double hoursPerDay, double seconds)
{
    // With 7.5 hours in a day, 27000 seconds become 1.0 days.
    if (pay != PayKind::Hourly && hoursPerDay > 0) {
        return QLocale().toString(seconds / 3600 / hoursPerDay, 'f', 1) + QCoreApplication::translate("RoundsCard", " days");
    }
    return formatShortDuration(seconds);
}

QString startRoundButtonText(qint64 n)
{
    return QCoreApplication::translate("RoundsCard", "Start round %1").arg(n);
}

QString startRoundTitle(qint64 n)
{
    return QCoreApplication::translate("RoundsCard", "Start feedback round %1 from when?").arg(n);
}

QString startRoundMessage(const QString &projectName, qint64 n)
{
    // One arg() call: a "%1" inside the name must stay as typed.
    return QCoreApplication::translate("RoundsCard", "Time on %1 from then on counts toward round %2. Forgot to start it? Pick the day the changes began.")
        .arg(projectName, QString::number(n));
}

QString roundDayText(const DayTime &day)
{
    // Converted before the date is taken, as a UTC start near midnight can fall on another local
    // day.
    const QString date = QLocale().toString(day.start.toLocalTime().date(), QStringLiteral("dddd d MMM"));
    return date + QStringLiteral(" · ") + formatShortDuration(day.seconds);
}

std::optional<QUuid> roundIDAt(const QList<FeedbackRound> &rounds, qsizetype k)
{
    if (k < 0 || k >= rounds.size()) {
        return std::nullopt;
    }
    // Sorts a copy, so the caller's stored order stays.
    QList<FeedbackRound> sorted = rounds;
    std::stable_sort(
        sorted.begin(), sorted.end(), [](const FeedbackRound &a, const FeedbackRound &b) { return a.start < b.start; });
    return sorted.at(k).id;
}

} // namespace wl
