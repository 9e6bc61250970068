/*
 * Words the lengths, time spans and results of quick add. The functions keep no state: the caller
 * passes in the current time and the seconds that were really added, and the span line relies on
 * the same validity check that callers can use.
 */
#include "QuickAddText.h"

#include "AskCardText.h"

#include "texts/DurationText.h"

#include <QCoreApplication>

namespace wl {

namespace {

} // namespace

bool quickAddLengthValid(int minutes)
{
    return minutes >= 1 && minutes <= quickAddLongest;
}

QString quickAddLengthText(int minutes)
{
    // Whole hours go first, so 60 gives "1 h" and 120 gives "2 h". What remains below 61 is under
    // an hour, such as "45 m", and 90 falls through to "1 h 30 m".
    if (minutes % 60 == 0) {
        return QString::number(minutes / 60) + QStringLiteral(" h");
    }
    if (minutes < 61) {
        return QCoreApplication::translate("QuickAdd", "%1 m", "Minutes, short").arg(minutes);
    }
    return QString::number(minutes / 60) + QStringLiteral(" h ") + QString::number(minutes % 60) + QStringLiteral(" m");
}

QString quickAddSpanLine(int minutes, const QDateTime &now)
{
    if (!quickAddLengthValid(minutes)) {
        return QCoreApplication::translate("QuickAdd", "Up to 12 hours");
    }
    // Widening to qint64 before multiplying keeps the seconds out of int arithmetic. With 30
    // minutes at 10:00 the span starts at 9:30.
    return cardTimeOfDay(now.addSecs(-qint64(minutes) * 60)) + QCoreApplication::translate("QuickAdd", " – now");
}

QuickAddResult quickAddResult(const QString &kindTitle, double addedSeconds, int minutes, const QString &projectName)
{
    if (addedSeconds <= 0) {
        return {QCoreApplication::translate("QuickAdd", "Nothing added"), QCoreApplication::translate("QuickAdd", "That time was already counted.")};
    }
    const QString headline = kindTitle + QCoreApplication::translate("QuickAdd", " added: ") + formatShortDuration(addedSeconds);
    const double requested = double(minutes) * 60;
    // A shortfall of up to 59 seconds passes as complete. For 30 minutes, 1800 seconds are asked
    // for: 1741 added reads as the full length, 1740 mentions the rest.
    if (addedSeconds < requested - 59) {
        return {headline, QCoreApplication::translate("QuickAdd", "To ") + projectName + QCoreApplication::translate("QuickAdd", ". The rest was already counted.")};
    }
    return {headline, QCoreApplication::translate("QuickAdd", "To ") + projectName + QStringLiteral(".")};
}

} // namespace wl
