/*
 * Runs a Qt event loop round by round: posted events go out first, then changed file interests
 * reach epoll, the loop waits, and ready notifiers and due timers get their events. Registering or
 * dropping a notifier edits a table per file, and the kernel mostly hears of it just before the
 * wait. Timers live in two containers, a hash by number and a set ordered by deadline, which must
 * change together. Other threads break the wait through an eventfd that sits in the same epoll
 * set. Handlers may change any of these tables or run a nested round, so entries are looked up
 * again after events are sent.
 */
#include "EpollEventDispatcher.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimerEvent>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace wls {

namespace {

constexpr qint64 nsPerMs = 1000 * 1000;
constexpr int eventsPerWakeUp = 256;

qint64 nowNs()
{
    // The monotonic clock keeps deadlines steady when the system's wall clock is set.
    timespec now {};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000 * nsPerMs + now.tv_nsec;
}

// The index into Watched::kinds; wantedEvents() and processEvents() rely on the same order.
int kindIndex(QSocketNotifier::Type type)
{
    switch (type) {
    case QSocketNotifier::Read:
        return 0;
    case QSocketNotifier::Write:
        return 1;
    default:
        return 2;
    }
}

} // namespace

EpollEventDispatcher::EpollEventDispatcher(QObject *parent)
    : QAbstractEventDispatcher(parent)
    , m_epoll(::epoll_create1(EPOLL_CLOEXEC))
    , m_wake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    if (m_epoll < 0 || m_wake < 0) {
        qFatal("Can't make the event loop: %s", std::strerror(errno));
    }
    // The eventfd is added directly and has no entry in m_watched; processEvents() knows it by its
    // number.
    epoll_event event {};
    event.events = EPOLLIN;
    event.data.fd = m_wake;
    ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, m_wake, &event);
}

EpollEventDispatcher::~EpollEventDispatcher()
{
    ::close(m_wake);
    ::close(m_epoll);
}

namespace {

quint32 wantedEvents(const QSocketNotifier *const kinds[3])
{
    return (kinds[0] ? quint32(EPOLLIN) : 0u) | (kinds[1] ? quint32(EPOLLOUT) : 0u) | (kinds[2] ? quint32(EPOLLPRI) : 0u);
}

} // namespace

// May remove the entry, so the caller must not use its reference or iterator afterwards.
void EpollEventDispatcher::changed(int fd, Watched &watched)
{
    if (wantedEvents(watched.kinds) != 0) {
        if (!watched.changed) {
            watched.changed = true;
            m_changed.push_back(fd);
        }
        return;
    }
    if (watched.told != 0) {
        ::epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
    }
    m_watched.remove(fd);
}

void EpollEventDispatcher::tellKernel()
{
    // The list can name a file twice, when it was forgotten and registered again within a round.
    // The first pass clears the flag and the second skips it.
    for (const int fd : std::exchange(m_changed, {})) {
        const auto found = m_watched.find(fd);
        if (found == m_watched.end() || !found->changed) {
            continue;
        }
        found->changed = false;
        epoll_event event {};
        event.data.fd = fd;
        event.events = wantedEvents(found->kinds);
        // For example, a file told as EPOLLIN whose writer was switched on and off again wants
        // EPOLLIN once more, so no call is made.
        if (event.events == found->told) {
            continue;
        }
        if (::epoll_ctl(m_epoll, found->told != 0 ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &event) != 0) {
            // A file closed and opened again under the same number while its notifier stayed.
            if (errno == ENOENT) {
                ::epoll_ctl(m_epoll, EPOLL_CTL_ADD, fd, &event);
            } else if (errno == EEXIST) {
                ::epoll_ctl(m_epoll, EPOLL_CTL_MOD, fd, &event);
            } else {
                qWarning("Can't watch file %d: %s", fd, std::strerror(errno));
            }
        }
        found->told = event.events;
    }
}

void EpollEventDispatcher::registerSocketNotifier(QSocketNotifier *notifier)
{
    const int fd = int(notifier->socket());
    Watched &watched = m_watched[fd];
    watched.kinds[kindIndex(notifier->type())] = notifier;
    changed(fd, watched);
}

void EpollEventDispatcher::unregisterSocketNotifier(QSocketNotifier *notifier)
{
    // Comes before the early returns below, so a notifier already collected for delivery can't be
    // sent an event after it is unregistered.
    for (std::vector<QSocketNotifier *> *pending : m_pending) {
        std::replace(pending->begin(), pending->end(), notifier, static_cast<QSocketNotifier *>(nullptr));
    }
    const int fd = int(notifier->socket());
    const auto found = m_watched.find(fd);
    if (found == m_watched.end()) {
        return;
    }
    QSocketNotifier *&slot = found->kinds[kindIndex(notifier->type())];
    // Another notifier of the same kind may have taken the slot since; that one stays.
    if (slot != notifier) {
        return;
    }
    slot = nullptr;
    changed(fd, *found);
}

void EpollEventDispatcher::registerTimer(int timerId, qint64 interval, Qt::TimerType timerType, QObject *object)
{
    Timer timer;
    timer.interval = std::max<qint64>(interval, 0);
    timer.type = timerType;
    timer.object = object;
    timer.deadline = nowNs() + timer.interval * nsPerMs;
    m_timers.insert(timerId, timer);
    // The number is part of the key, so timers with equal deadlines stay separate entries.
    m_deadlines.emplace(timer.deadline, timerId);
}

bool EpollEventDispatcher::unregisterTimer(int timerId)
{
    const auto found = m_timers.constFind(timerId);
    if (found == m_timers.cend()) {
        return false;
    }
    // The set entry is found by its exact deadline, so it has to go while the timer's record still
    // exists.
    m_deadlines.erase({found->deadline, timerId});
    m_timers.erase(found);
    return true;
}

bool EpollEventDispatcher::unregisterTimers(QObject *object)
{
    bool any = false;
    for (auto it = m_timers.begin(); it != m_timers.end();) {
        if (it->object == object) {
            m_deadlines.erase({it->deadline, it.key()});
            it = m_timers.erase(it);
            any = true;
        } else {
            ++it;
        }
    }
    return any;
}

QList<QAbstractEventDispatcher::TimerInfo> EpollEventDispatcher::registeredTimers(QObject *object) const
{
    QList<TimerInfo> timers;
    for (auto it = m_timers.cbegin(); it != m_timers.cend(); ++it) {
        if (it->object == object) {
            timers.append(TimerInfo(it.key(), int(it->interval), it->type));
        }
    }
    return timers;
}

int EpollEventDispatcher::remainingTime(int timerId)
{
    const auto found = m_timers.constFind(timerId);
    if (found == m_timers.cend()) {
        return -1;
    }
    // Rounded up, so 1.2 ms left is reported as 2, and an overdue timer as 0.
    return int(std::max<qint64>(0, (found->deadline - nowNs() + nsPerMs - 1) / nsPerMs));
}

void EpollEventDispatcher::wakeUp()
{
    // Many posts before the loop looks cost one write.
    if (m_wakeUpSent.testAndSetAcquire(0, 1)) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wake, &one, sizeof one);
    }
}

void EpollEventDispatcher::interrupt()
{
    // The flag is set before the wake-up, so a loop roused by it finds the flag already there.
    m_interrupted.storeRelease(1);
    wakeUp();
}

int EpollEventDispatcher::msecsToNextTimer() const
{
    if (m_deadlines.empty()) {
        return -1;
    }
    const qint64 left = m_deadlines.begin()->first - nowNs();
    // Rounding down would turn the last 0.4 ms into a timeout of 0, and the loop would spin until
    // the timer was due.
    return left <= 0 ? 0 : int(std::min<qint64>((left + nsPerMs - 1) / nsPerMs, INT32_MAX));
}

bool EpollEventDispatcher::processEvents(QEventLoop::ProcessEventsFlags flags)
{
    m_interrupted.storeRelaxed(0);
    Q_EMIT awake();
    QCoreApplication::sendPostedEvents();

    const bool timers = !flags.testFlag(QEventLoop::X11ExcludeTimers);
    const bool notifiers = !flags.testFlag(QEventLoop::ExcludeSocketNotifiers);
    const bool canWait = flags.testFlag(QEventLoop::WaitForMoreEvents) && !m_interrupted.loadAcquire();
    if (canWait) {
        Q_EMIT aboutToBlock();
    }
    // Checked again because a slot on aboutToBlock may have interrupted the loop after canWait was
    // worked out.
    if (m_interrupted.loadAcquire()) {
        return false;
    }
    // Zero only polls; -1 waits without limit, which is also what a waiting round with timers
    // excluded does.
    int timeout = 0;
    if (canWait) {
        timeout = timers ? msecsToNextTimer() : -1;
    }
    tellKernel();
    epoll_event events[eventsPerWakeUp];
    // The watches are level-triggered: files beyond the 256 that fit, or skipped below, are
    // reported again while they stay ready. After a signal the result is -1, the loop over events
    // does nothing, and due timers still run.
    const int ready = ::epoll_wait(m_epoll, events, eventsPerWakeUp, timeout);
    if (ready < 0 && errno != EINTR) {
        std::perror("epoll_wait");
    }
    int handled = 0;
    // Collected first and delivered afterwards, since a handler may change m_watched.
    std::vector<QSocketNotifier *> pending;
    for (int i = 0; i < ready; ++i) {
        const int fd = events[i].data.fd;
        if (fd == m_wake) {
            std::uint64_t count = 0;
            [[maybe_unused]] const ssize_t got = ::read(m_wake, &count, sizeof count);
            // Only after the read: a post in between would otherwise leave the flag up with
            // nothing to read, and no later post would wake the loop. What was posted meanwhile
            // is sent at the start of the next round.
            m_wakeUpSent.storeRelease(0);
            ++handled;
            continue;
        }
        if (!notifiers) {
            continue;
        }
        const auto found = m_watched.constFind(fd);
        if (found == m_watched.cend()) {
            continue;
        }
        // As Qt's own loops do: a hang-up or error wakes readers and writers, so they find out.
        const std::uint32_t what = events[i].events;
        if ((what & (EPOLLIN | EPOLLHUP | EPOLLERR)) && found->kinds[0]) {
            pending.push_back(found->kinds[0]);
        }
        if ((what & (EPOLLOUT | EPOLLHUP | EPOLLERR)) && found->kinds[1]) {
            pending.push_back(found->kinds[1]);
        }
        if ((what & EPOLLPRI) && found->kinds[2]) {
            pending.push_back(found->kinds[2]);
        }
    }
    if (!pending.empty()) {
        // Lets unregisterSocketNotifier() blank entries in this list. Nested rounds push and pop
        // their own, so the last one is always this round's when it is popped.
        m_pending.push_back(&pending);
        for (QSocketNotifier *&notifier : pending) {
            if (notifier) {
                QSocketNotifier *const activated = std::exchange(notifier, nullptr);
                QEvent event(QEvent::SockAct);
                QCoreApplication::sendEvent(activated, &event);
                ++handled;
            }
        }
        m_pending.pop_back();
    }
    if (timers) {
        handled += activateTimers();
    }
    return handled > 0;
}

int EpollEventDispatcher::activateTimers()
{
    // Read once, so a zero-interval timer, whose next deadline is at most this moment, fires once
    // per call instead of holding the loop here.
    const qint64 now = nowNs();
    // Those due now, each once: a timer started by a handler waits for the next wake-up.
    std::vector<int> due;
    for (auto it = m_deadlines.begin(); it != m_deadlines.end() && it->first <= now; ++it) {
        due.push_back(it->second);
    }
    int fired = 0;
    for (const int id : due) {
        const auto found = m_timers.find(id);
        // An earlier handler may have stopped this timer, a nested loop may have moved it on, or a
        // new timer may have its number with a later deadline.
        if (found == m_timers.end() || found->running || found->deadline > now) {
            continue;
        }
        m_deadlines.erase({found->deadline, id});
        // The next one is an interval after this one was due, unless the loop fell behind by more.
        qint64 next = found->deadline + found->interval * nsPerMs;
        // With a 100 ms interval due at 1000, firing at 1030 gives 1100, which keeps the rhythm.
        // Firing at 1250 gives 1350, so missed turns are dropped rather than sent in a burst.
        if (next <= now) {
            next = now + found->interval * nsPerMs;
        }
        found->deadline = next;
        found->running = true;
        // Put back before the handler runs, so stopping the timer from there finds matching
        // entries in both containers.
        m_deadlines.emplace(next, id);
        // Copied because the handler may add or remove timers, which can invalidate the iterator.
        QObject *const object = found->object;
        QTimerEvent event(id);
        QCoreApplication::sendEvent(object, &event);
        ++fired;
        // The handler may have stopped it, or stopped it and another took its number.
        const auto after = m_timers.find(id);
        if (after != m_timers.end() && after->object == object) {
            after->running = false;
        }
    }
    return fired;
}

} // namespace wls
