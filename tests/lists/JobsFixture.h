#pragma once

#include "datastore/Store.h"
#include "platform/Clock.h"

#include <QTemporaryDir>

#include <memory>

namespace wl::test {

// A store in a private folder, with helpers to add projects, clients and sessions.
struct JobsFixture
{
    JobsFixture();

    Project addProject(const QString &name, PayKind pay, double budgetDays, double hoursPerDay = 8);
    Client addClient(PayKind pay, double hoursPerDay);
    void changeProject(const QUuid &id, const std::function<void(Project &)> &change);
    // A session of the given seconds ending at the moment.
    void addSession(const QUuid &project, const QDateTime &end, double seconds);
    QDateTime day(int day) const { return QDateTime(QDate(2026, 3, day), QTime(17, 0), Qt::UTC); }

    QTemporaryDir folder;
    TestClock clock;
    std::unique_ptr<Store> store;
};

} // namespace wl::test
