#pragma once

#include "datastore/Store.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/PageContext.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

#include <QTemporaryDir>

#include <memory>

namespace wl::test {

// A store, settings and navigator in a private folder, seen on Wednesday
// 4 March 2026 at noon UTC, and the page context the main window hands out.
struct PagesFixture
{
    PagesFixture();

    Project addProject(const QString &name, double rate = 100, const std::optional<QUuid> &group = std::nullopt);
    void changeProject(const QUuid &id, const std::function<void(Project &)> &change);
    // A session of the given hours starting at the moment.
    void addSession(const QUuid &project, const QDateTime &start, double hours);
    QDateTime at(int month, int day, int hour) const { return QDateTime(QDate(2026, month, day), QTime(hour, 0), Qt::UTC); }

    QTemporaryDir folder;
    TestClock clock;
    std::unique_ptr<Store> store;
    Settings settings;
    Navigator navigator;
    PageContext context;
    QList<std::optional<QUuid>> created;
    QList<NameRequest> namings;
};

} // namespace wl::test
