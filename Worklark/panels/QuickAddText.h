#pragma once

#include <QDateTime>
#include <QString>

namespace wl {

constexpr int quickAddLongest = 720; // minutes: twelve hours

bool quickAddLengthValid(int minutes);
// "10 m", "1 h", "1 h 30 m".
QString quickAddLengthText(int minutes);
// "9:30 – now" for a valid length ending now, else "Up to 12 hours".
QString quickAddSpanLine(int minutes, const QDateTime &now);

// The two result lines after an add.
struct QuickAddResult
{
    QString headline;
    QString detail;

    bool operator==(const QuickAddResult &) const = default;
};
QuickAddResult quickAddResult(const QString &kindTitle, double addedSeconds, int minutes, const QString &projectName);

} // namespace wl
