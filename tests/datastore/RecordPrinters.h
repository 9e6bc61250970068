/*
 * Gives GoogleTest readable text for records in failed comparisons. It finds these PrintTo
 * overloads through the argument's namespace, so they must stay in wl and be included before the
 * comparisons that use them.
 */
#pragma once

#include "datastore/ActivityBlock.h"
#include "datastore/RoundFigures.h"
#include "datastore/Session.h"
#include "datastore/TimeSpan.h"

#include <ostream>

// Readable records in test failure messages.
namespace wl {

// Converting to UTC keeps messages comparable between tests that switch the local zone, and
// milliseconds show small differences.
inline std::string printedTime(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs).toStdString();
}

inline void PrintTo(const ActivityBlock &block, std::ostream *out)
{
    *out << block.bundleID.toStdString() << " " << printedTime(block.start) << " - " << printedTime(block.end);
}

inline void PrintTo(const Session &session, std::ostream *out)
{
    *out << session.appName.toStdString() << " " << printedTime(session.start) << " - "
         << printedTime(session.end);
}

inline void PrintTo(const TimeSpan &span, std::ostream *out)
{
    *out << printedTime(span.start) << " - " << printedTime(span.end);
}

inline void PrintTo(const RoundTime &round, std::ostream *out)
{
    *out << round.name.toStdString() << ": " << round.seconds << " s";
}

inline void PrintTo(const DayTime &day, std::ostream *out)
{
    *out << printedTime(day.start) << ": " << day.seconds << " s";
}

} // namespace wl
