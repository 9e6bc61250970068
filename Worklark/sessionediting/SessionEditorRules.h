#pragma once

#include "datastore/Session.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>
#include <QUuid>

#include <optional>

namespace wl {

class Store;

// The values the session editor works on until the user saves them.
struct EditorValues
{
    std::optional<QUuid> project;
    std::optional<QUuid> phase;
    QDateTime start;
    QDateTime end;

    friend bool operator==(const EditorValues &, const EditorValues &) = default;
};

// One of the quick lengths: its label is shown as it is, never translated.
struct QuickLength
{
    QString label;
    int seconds;
};

enum class EditorDay { Today, Yesterday, Other };

// "30 m", "1 h", "2 h", "4 h", "8 h".
const QList<QuickLength> &quickLengths();

// The project an editor starts on: the edited session's, else the preset one,
// else the most recently worked-on open project.
std::optional<QUuid> startingProject(const std::optional<Session> &session, const std::optional<QUuid> &preset,
                                     const std::optional<QUuid> &recent);
// The moment rounded down to a whole quarter hour of the clock.
QDateTime lastQuarterHour(const QDateTime &moment);
// What the editor shows when it opens: the edited session as stored, or the hour
// before the last quarter hour for new time.
EditorValues editorSetUp(const Store &store, const std::optional<Session> &session,
                         const std::optional<QUuid> &preset, const QDateTime &now);
// The phase once the user picks another project: that project's current phase.
std::optional<QUuid> phaseAfterProjectChange(const Store &store, const std::optional<QUuid> &previous,
                                             const std::optional<QUuid> &next, const std::optional<QUuid> &phase);

double spanLength(const QDateTime &start, const QDateTime &end);
bool canSaveSpan(const std::optional<QUuid> &project, const QDateTime &start, const QDateTime &end);
// The length beside the time fields, or the warning when the span is empty or backwards.
QString lengthText(double seconds);
// Within a second, so a stored length of 3600.5 seconds still counts as one hour.
bool quickLengthMatches(int quickSeconds, double length);

EditorDay dayOf(const QDateTime &start, const QDateTime &now, const QTimeZone &zone = QTimeZone::systemTimeZone());
// The seconds that move start to the same clock time on the given day, so moving a
// span by them keeps its clock times and its length, also across a clock change.
qint64 dayShiftSeconds(const QDateTime &start, const QDateTime &day,
                       const QTimeZone &zone = QTimeZone::systemTimeZone());
// The same day at another hour and minute; the seconds stay.
QDateTime withClockTime(const QDateTime &date, const QTime &time, const QTimeZone &zone = QTimeZone::systemTimeZone());
// "Mon 2 Mar": abbreviated weekday, day and abbreviated month in the locale's order.
QString shortDayTitle(const QDateTime &moment, const QLocale &locale = QLocale(),
                      const QTimeZone &zone = QTimeZone::systemTimeZone());

} // namespace wl
