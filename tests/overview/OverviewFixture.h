#pragma once

#include "datastore/Store.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/PageContext.h"
#include "platform/Clock.h"

#include <QTemporaryDir>

#include <memory>

namespace wl::test {

// A store in a private folder with a test clock on Wednesday 4 March 2026,
// 12:00 UTC, and the page context an overview is made with.
struct OverviewFixture
{
    OverviewFixture();

    Project addProject(const QString &name, qint64 colour = 1);
    // A session of the given seconds starting at the moment.
    void addSession(const QUuid &project, const QDateTime &start, double seconds);
    void changeProject(const QUuid &id, const std::function<void(Project &)> &change);
    QDateTime at(int day, int hour, int minute = 0) const
    {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::UTC);
    }

    QTemporaryDir folder;
    TestClock clock;
    std::unique_ptr<Store> store;
    Navigator navigator;
    PageContext context;
};

} // namespace wl::test
