#pragma once

#include <QAbstractEventDispatcher>
#include <QAtomicInt>
#include <QHash>

#include <set>
#include <utility>
#include <vector>

namespace wls {

// The front's event loop on epoll. Qt's own loops hand the kernel every socket on each
// wake-up (poll), and glib walks every socket again before and after: with hundreds of
// keep-alive connections that was a fifth of the front's time per request. Here the
// kernel keeps the set, a wake-up costs what is ready, and timers wait in deadline order.
class EpollEventDispatcher final : public QAbstractEventDispatcher
{
public:
    explicit EpollEventDispatcher(QObject *parent = nullptr);
    ~EpollEventDispatcher() override;

    bool processEvents(QEventLoop::ProcessEventsFlags flags) override;

    void registerSocketNotifier(QSocketNotifier *notifier) override;
    void unregisterSocketNotifier(QSocketNotifier *notifier) override;

    void registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject *object) override;
    bool unregisterTimer(int timerId) override;
    bool unregisterTimers(QObject *object) override;
    QList<TimerInfo> registeredTimers(QObject *object) const override;
    int remainingTime(int timerId) override;

    void wakeUp() override;
    void interrupt() override;

private:
    // The notifiers of one file, by kind (read, write, exception).
    struct Watched
    {
        QSocketNotifier *kinds[3] = {nullptr, nullptr, nullptr};
        // What the kernel was last told to watch for; 0 while it doesn't know the file.
        quint32 told = 0;
        bool changed = false;
    };
    struct Timer
    {
        qint64 interval = 0;
        Qt::TimerType type = Qt::CoarseTimer;
        QObject *object = nullptr;
        qint64 deadline = 0;
        // Its event is being handled: a loop run from that handler doesn't send it again.
        bool running = false;
    };

    // A file that keeps a notifier is told to the kernel just before the loop waits: a socket's
    // writer enabled for an answer and disabled once it went (or a reader paused and resumed)
    // within one round costs no system call. A file left without notifiers is forgotten at once,
    // before its number can be reused.
    void changed(int fd, Watched &watched);
    void tellKernel();
    int activateNotifiers(int ready);
    int activateTimers();
    // Milliseconds to the first deadline, rounded up; -1 without timers.
    int msecsToNextTimer() const;

    int m_epoll = -1;
    int m_wake = -1;
    QAtomicInt m_wakeUpSent;
    QAtomicInt m_interrupted;
    QHash<int, Watched> m_watched;
    std::vector<int> m_changed;
    // The ready notifiers of each wake-up being handled (a handler may run a loop of its
    // own); one unregistered meanwhile is taken out of them.
    std::vector<std::vector<QSocketNotifier *> *> m_pending;
    QHash<int, Timer> m_timers;
    std::set<std::pair<qint64, int>> m_deadlines;
};

} // namespace wls
