#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

namespace wl {

class WholeSecondTimer;

// The one Qt timer behind a thread's whole-second timers. Each of them falls due on the seconds
// of the monotonic clock that are multiples of its interval, so all the checks of two, five or
// ten seconds that fall due in the same second run in one wake-up, and the seconds between
// them have none. The monotonic clock is the one Qt's own timers keep, so the very coarse timers
// of the views fall on the same whole seconds.
class WholeSecondBeat final : public QObject
{
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock; the default is the one Qt's timers keep.
    using Clock = std::function<qint64()>;

    explicit WholeSecondBeat(Clock clock = {});
    // The beat of the calling thread, made while a timer of the thread needs it.
    static std::shared_ptr<WholeSecondBeat> ofThisThread();

    // Runs the timers that have fallen due and waits for the next due second; the Qt timer calls
    // it, and tests call it after moving their clock on.
    void beat();
    // When the next timer falls due, in the clock's milliseconds; negative while none runs.
    qint64 nextDueMilliseconds() const;

private:
    friend class WholeSecondTimer;
    void add(WholeSecondTimer *timer);
    void remove(WholeSecondTimer *timer);
    // Puts a started timer on its first due second and waits for the earliest.
    void schedule(WholeSecondTimer *timer);
    void arm();

    Clock m_clock;
    QTimer m_timer;
    QList<WholeSecondTimer *> m_timers;
};

// A repeating timer of whole seconds on the thread's shared beat, for the checks that run in the
// background every few seconds. Its intervals are exact; only its first firing moves to the
// first multiple of its interval at least a second after the start, so it comes at most a second
// later than a plain timer's, or sooner.
class WholeSecondTimer final : public QObject
{
    Q_OBJECT
public:
    explicit WholeSecondTimer(QObject *parent = nullptr);
    WholeSecondTimer(std::shared_ptr<WholeSecondBeat> beat, QObject *parent = nullptr);
    ~WholeSecondTimer() override;

    // Rounded to whole seconds, at least one.
    void setInterval(int milliseconds);
    int interval() const { return int(m_seconds * 1000); }
    // Starts the timer, or starts it again from now.
    void start();
    void stop();
    bool isActive() const { return m_active; }

Q_SIGNALS:
    void timeout();

private:
    friend class WholeSecondBeat;

    std::shared_ptr<WholeSecondBeat> m_beat;
    qint64 m_seconds = 1;
    bool m_active = false;
    qint64 m_dueMilliseconds = 0;
    quint64 m_starts = 0; // a timer started again while others fire is not fired on its old due
};

} // namespace wl
