#pragma once

#include "datastore/Store.h"
#include "mainwindow/Navigator.h"
#include "mainwindow/PageContext.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "projectpage/ProjectView.h"
#include "tracking/Tracker.h"

#include <QLocale>
#include <QTemporaryDir>

#include <memory>

namespace wl::test {

// A store, settings and a tracker over a sim desktop in a private folder, on
// Wednesday 4 March 2026 at 12:00 UTC, with British number texts; and the
// context the main window hands a project page.
struct ProjectPageFixture
{
    ProjectPageFixture();
    ~ProjectPageFixture();

    QUuid addProject(const QString &name, const std::function<void(Project &)> &change = {});
    QUuid addClient(const QString &name, const std::function<void(Client &)> &change = {});
    // Appended as it stands, so one application may hold two roles.
    void addRule(const QUuid &project, const QString &bundleID, const QString &appName, AppRole role,
                 const QStringList &sites = {});
    void addSession(const QUuid &project, const QDateTime &start, double seconds);
    QDateTime at(int month, int day, int hour) const { return QDateTime(QDate(2026, month, day), QTime(hour, 0), Qt::UTC); }
    Project project(const QUuid &id) const { return *store->project(id); }
    std::unique_ptr<ProjectView> open(const QUuid &id, const ProjectPageParts &parts = {});

    QLocale previousLocale;
    QTemporaryDir folder;
    TestClock clock;
    SimPlatform sim {&clock};
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Store> store;
    std::unique_ptr<Tracker> tracker;
    Navigator navigator;
    PageContext context;
    QList<NameRequest> namingRequests;
    // Whether the project was still in the store each time the page left itself.
    QList<bool> leftWithProject;
};

} // namespace wl::test
