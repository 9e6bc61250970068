#include "Clock.h"

#include <QTimeZone>

#include <cmath>
#include <ctime>

namespace wl {

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTimeUtc();
}

qint64 SystemClock::bootMilliseconds() const
{
    timespec spec {};
    clock_gettime(CLOCK_BOOTTIME, &spec);
    return qint64(spec.tv_sec) * 1000 + spec.tv_nsec / 1000000;
}

TestClock::TestClock(const QDateTime &start)
    : m_now(start.toUTC())
{
}

QDateTime TestClock::now() const
{
    return m_now;
}

qint64 TestClock::bootMilliseconds() const
{
    return m_bootMilliseconds;
}

void TestClock::set(const QDateTime &time)
{
    const qint64 delta = m_now.msecsTo(time);
    m_now = time.toUTC();
    if (delta > 0) {
        m_bootMilliseconds += delta;
    }
}

void TestClock::advance(double seconds)
{
    const auto milliseconds = qint64(std::llround(seconds * 1000.0));
    m_now = m_now.addMSecs(milliseconds);
    m_bootMilliseconds += milliseconds;
}

} // namespace wl
