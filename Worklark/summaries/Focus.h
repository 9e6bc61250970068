#pragma once

#include "platform/WholeSecondTimer.h"

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

namespace wl {

class Clock;
class Haptics;
class Notifications;
class Settings;

// The focus timer: rounds of work with short breaks between them, and a break three
// times as long after every fourth round. The end of a round starts its break and says
// so; the end of a break stops the timer and offers the next round.
class Focus : public QObject
{
    Q_OBJECT
public:
    enum class Phase { focusing, onBreak };

    Focus(Settings *settings, Clock *clock, Notifications *notifications, Haptics *haptics, QObject *parent = nullptr);

    std::optional<Phase> phase() const { return m_phase; }
    QDateTime endsAt() const { return m_endsAt; }
    QDateTime startedAt() const { return m_startedAt; }
    int rounds() const { return m_rounds; }
    bool breakOver() const { return m_breakOver; }
    bool timerRunning() const { return m_timer.isActive(); }

    void startFocus();
    void startBreak();
    void begin(Phase phase, int minutes);
    void stop();
    // The one-second step: ends the round or break once its time is up.
    void tick();
    // The part of the current round or break that has passed at a moment, 0 to 1.
    double progress(const QDateTime &moment) const;

    // The lengths the next round and break will have, read from the settings each time.
    int focusMinutes() const;
    int breakMinutes() const;

    // Played when the end of a round or break cannot be shown as a notification.
    void setFallbackSound(std::function<void()> sound) { m_fallbackSound = std::move(sound); }

    static constexpr int roundsPerLongBreak = 4;
    static constexpr int longBreakFactor = 3;
    // A round that starts this long after the last end begins a new series.
    static constexpr int newSeriesSeconds = 1800;
    // An end noticed this late (the computer slept through it) stops the timer quietly.
    static constexpr int overdueSeconds = 120;

Q_SIGNALS:
    // The phase, its times, the count of rounds or breakOver changed.
    void changed();

private:
    void announce(const QString &identifier, const QString &title, const QString &body);
    void withdrawNotifications();

    Settings *m_settings;
    Clock *m_clock;
    Notifications *m_notifications;
    Haptics *m_haptics;
    std::function<void()> m_fallbackSound;
    std::optional<Phase> m_phase;
    QDateTime m_endsAt;
    QDateTime m_startedAt;
    int m_rounds = 0;
    bool m_breakOver = false;
    WholeSecondTimer m_timer;
    QDateTime m_lastEnd;
};

} // namespace wl
