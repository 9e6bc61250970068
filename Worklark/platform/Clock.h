#pragma once

#include <QDateTime>

namespace wl {

// Every service that looks at the time takes a Clock, so tests can drive time by hand.
class Clock
{
public:
    virtual ~Clock() = default;

    // The wall-clock time, in UTC.
    virtual QDateTime now() const = 0;

    // Milliseconds on a clock that keeps counting while the computer sleeps.
    // Waits that must include sleep are measured on this one.
    virtual qint64 bootMilliseconds() const = 0;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override;
    qint64 bootMilliseconds() const override;
};

// A clock that only moves when told to.
class TestClock final : public Clock
{
public:
    explicit TestClock(const QDateTime &start = QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC));

    QDateTime now() const override;
    qint64 bootMilliseconds() const override;

    void set(const QDateTime &time);
    void advance(double seconds);

private:
    QDateTime m_now;
    qint64 m_bootMilliseconds = 1000000;
};

} // namespace wl
