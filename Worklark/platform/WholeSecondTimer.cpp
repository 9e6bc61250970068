#include "WholeSecondTimer.h"

#include <QDeadlineTimer>

#include <algorithm>

namespace wl {

namespace {

qint64 monotonicMilliseconds()
{
    return QDeadlineTimer::current(Qt::PreciseTimer).deadline();
}

// The first multiple of `step` at or after `from`.
qint64 firstMultipleFrom(qint64 from, qint64 step)
{
    const qint64 remainder = ((from % step) + step) % step;
    return remainder == 0 ? from : from + step - remainder;
}

} // namespace

WholeSecondBeat::WholeSecondBeat(Clock clock)
    : m_clock(clock ? std::move(clock) : Clock(monotonicMilliseconds))
    , m_timer(this)
{
    m_timer.setSingleShot(true);
    // Qt puts a very coarse timer on the whole second nearest its due moment, which for a
    // whole second is that second itself: the beat fires together with the views' very coarse
    // timers of one second instead of a moment after them.
    m_timer.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &WholeSecondBeat::beat);
}

std::shared_ptr<WholeSecondBeat> WholeSecondBeat::ofThisThread()
{
    thread_local std::weak_ptr<WholeSecondBeat> kept;
    std::shared_ptr<WholeSecondBeat> beat = kept.lock();
    if (!beat) {
        beat = std::make_shared<WholeSecondBeat>();
        kept = beat;
    }
    return beat;
}

void WholeSecondBeat::add(WholeSecondTimer *timer)
{
    m_timers.append(timer);
}

void WholeSecondBeat::remove(WholeSecondTimer *timer)
{
    m_timers.removeOne(timer);
    arm();
}

void WholeSecondBeat::schedule(WholeSecondTimer *timer)
{
    const qint64 step = timer->m_seconds * 1000;
    timer->m_dueMilliseconds = firstMultipleFrom(m_clock() + 1000, step);
    arm();
}

void WholeSecondBeat::beat()
{
    const qint64 now = m_clock();
    // What falls due is settled before any of it runs: a timer may start, stop or delete others.
    QList<std::pair<QPointer<WholeSecondTimer>, quint64>> due;
    for (WholeSecondTimer *timer : std::as_const(m_timers)) {
        if (timer->m_active && timer->m_dueMilliseconds <= now) {
            // After a stall (a busy machine, a suspend) the missed seconds are not made up for.
            timer->m_dueMilliseconds = firstMultipleFrom(now + 1, timer->m_seconds * 1000);
            due.append({timer, timer->m_starts});
        }
    }
    arm();
    for (const auto &[timer, starts] : std::as_const(due)) {
        if (timer && timer->m_active && timer->m_starts == starts) {
            Q_EMIT timer->timeout();
        }
    }
}

qint64 WholeSecondBeat::nextDueMilliseconds() const
{
    qint64 next = -1;
    for (const WholeSecondTimer *timer : m_timers) {
        if (timer->m_active && (next < 0 || timer->m_dueMilliseconds < next)) {
            next = timer->m_dueMilliseconds;
        }
    }
    return next;
}

void WholeSecondBeat::arm()
{
    const qint64 next = nextDueMilliseconds();
    if (next < 0) {
        m_timer.stop();
        return;
    }
    m_timer.start(int(std::clamp<qint64>(next - m_clock(), 0, 24 * 3600 * 1000)));
}

WholeSecondTimer::WholeSecondTimer(QObject *parent)
    : WholeSecondTimer(WholeSecondBeat::ofThisThread(), parent)
{
}

WholeSecondTimer::WholeSecondTimer(std::shared_ptr<WholeSecondBeat> beat, QObject *parent)
    : QObject(parent)
    , m_beat(std::move(beat))
{
    m_beat->add(this);
}

WholeSecondTimer::~WholeSecondTimer()
{
    m_beat->remove(this);
}

void WholeSecondTimer::setInterval(int milliseconds)
{
    m_seconds = std::max<qint64>(1, (qint64(milliseconds) + 500) / 1000);
    if (m_active) {
        start();
    }
}

void WholeSecondTimer::start()
{
    m_active = true;
    ++m_starts;
    m_beat->schedule(this);
}

void WholeSecondTimer::stop()
{
    if (!m_active) {
        return;
    }
    m_active = false;
    m_beat->arm();
}

} // namespace wl

#include "moc_WholeSecondTimer.cpp"
