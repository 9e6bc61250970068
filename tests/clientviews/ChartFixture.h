#pragma once

#include "datastore/Store.h"
#include "platform/Clock.h"

#include <QTemporaryDir>

#include <memory>

namespace wl::test {

// A store in a private folder with a test clock on 15 June 2026, noon UTC.
struct ChartFixture
{
    ChartFixture();

    // A project paid 100 an hour (0 when rate is 0).
    Project addProject(const QString &name, double rate = 100);
    void addSession(const QUuid &project, const QDateTime &start, double hours);

    static QDateTime at(int year, int month, int day, int hour = 9)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC);
    }

    QTemporaryDir folder;
    TestClock clock;
    std::unique_ptr<Store> store;
};

// From the first day to the last a date can name: "All time".
inline const TimeSpan allTime {QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC),
                               QDateTime(QDate(9999, 12, 31), QTime(0, 0), Qt::UTC)};

} // namespace wl::test
