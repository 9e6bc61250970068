#pragma once

#include "platform/Services.h"
#include "platform/WholeSecondTimer.h"

#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>

namespace wl {

class Asks;
class Clock;
class Settings;

// Asks, after a calendar event has ended, whether it was work and for which project.
// Every minute it looks at the timed events that ended since the start of the day and
// adds one question for each occurrence it has not looked at before.
class CalendarWatcher : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        std::function<bool()> askAboutEvents;
        std::function<bool(const QUuid &)> projectExists;
    };

    static constexpr int checkMilliseconds = 60000;
    static constexpr int keptKeys = 500;
    static constexpr double shortestEventSeconds = 300;

    CalendarWatcher(Asks *asks, Settings *settings, CalendarSource *calendar, const Clock *clock, Hooks hooks,
                    QObject *parent = nullptr);

    void check();

    static bool declinedByMe(const CalendarEvent &event);
    // One occurrence of an event: its id, "@" and its start in whole seconds since 1970.
    static QString eventKey(const CalendarEvent &event);
    // What the calendar row says in place of a permission when the desktop runs no calendar
    // service at all; empty when there is one.
    static QString unavailableText(const CalendarSource &calendar);

    // Asks for access; the first grant fixes the moment from which events are asked about.
    static bool requestAccess(CalendarSource &calendar, Settings &settings, const Clock &clock);
    // The keys to keep across a restart: the newest occurrences first.
    static QStringList keysToKeep(const QSet<QString> &keys);

    const QSet<QString> &asked() const { return m_asked; }

private:
    void askAbout(const QList<CalendarEvent> &events, const QDateTime &windowStart, const QDateTime &now);

    Asks *m_asks;
    Settings *m_settings;
    CalendarSource *m_calendar;
    const Clock *m_clock;
    Hooks m_hooks;
    WholeSecondTimer m_timer;
    QSet<QString> m_asked;
    bool m_reading = false;
};

} // namespace wl
