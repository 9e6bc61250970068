#include "QuickAddText.h"

#include "AskCardText.h"

#include "datastore/DurationText.h"

#include <QCoreApplication>

namespace wl {

namespace {

QString tr(const char *text, const char *comment = nullptr)
{
    return QCoreApplication::translate("QuickAdd", text, comment);
}

} // namespace

bool quickAddLengthValid(int minutes)
{
    return minutes >= 1 && minutes <= quickAddLongest;
}

QString quickAddLengthText(int minutes)
{
    if (minutes % 60 == 0) {
        return QString::number(minutes / 60) + QStringLiteral(" h");
    }
    if (minutes < 61) {
        return tr("%1 m", "Minutes, short").arg(minutes);
    }
    return QString::number(minutes / 60) + QStringLiteral(" h ") + QString::number(minutes % 60) + QStringLiteral(" m");
}

QString quickAddSpanLine(int minutes, const QDateTime &now)
{
    if (!quickAddLengthValid(minutes)) {
        return tr("Up to 12 hours");
    }
    return cardTimeOfDay(now.addSecs(-qint64(minutes) * 60)) + tr(" – now");
}

QuickAddResult quickAddResult(const QString &kindTitle, double addedSeconds, int minutes, const QString &projectName)
{
    if (addedSeconds <= 0) {
        return {tr("Nothing added"), tr("That time was already counted.")};
    }
    const QString headline = kindTitle + tr(" added: ") + formatShortDuration(addedSeconds);
    const double requested = double(minutes) * 60;
    if (addedSeconds < requested - 59) {
        return {headline, tr("To ") + projectName + tr(". The rest was already counted.")};
    }
    return {headline, tr("To ") + projectName + QStringLiteral(".")};
}

} // namespace wl
