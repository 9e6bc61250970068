#pragma once

#include "accounts/Account.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/Navigator.h"

#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "syncing/TeamSync.h"
#include "tracking/Tracker.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <memory>

namespace wl::test {

// An account whose team actions are recorded and answered as the test says.
class ScriptedAccount : public Account
{
public:
    explicit ScriptedAccount(Account::Setup setup)
        : Account(std::move(setup))
    {
    }
    void join(const QString &token) override { joined.append(token); }
    void removeMember(const QString &accountID, const QString &teamID, std::function<void(bool)> done) override
    {
        removals.append(accountID + QLatin1Char('/') + teamID);
        done(removalAccepted);
    }

    QStringList joined;
    QStringList removals;
    bool removalAccepted = true;
};

// The real sharing; passes are only counted.
class RecordingSharing : public TeamSync
{
public:
    using TeamSync::TeamSync;
    void syncNow() override { ++syncs; }
    int syncs = 0;
};

// The services of one main window over a store in a private folder, a test
// clock (Wednesday 4 March 2026, 12:00 UTC) and a sim desktop.
struct MainWindowFixture
{
    MainWindowFixture();

    Project addProject(const QString &name, std::optional<QUuid> group = std::nullopt);
    ProjectGroup addGroup(const QString &name) { return store->addGroup(name); }
    Client addClient(const QString &name) { return store->addClient(name); }
    // A session of the given length that ended just before the clock's now.
    void addSeconds(const QUuid &project, double seconds);
    void signIn(const QList<AccountTeam> &teams, bool staff = false, const QString &name = QStringLiteral("Ada"));
    Project project(const QUuid &id) const { return *store->project(id); }
    Account::Setup accountSetup();

    QTemporaryDir folder;
    TestClock clock;
    SimPlatform sim {&clock};
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Store> store;
    std::unique_ptr<Tracker> tracker;
    Navigator navigator;
    // Nobody is signed in at the start, so it never reaches for a service.
    ScriptedAccount account {accountSetup()};
    std::unique_ptr<RecordingSharing> sharing;
    MainWindowServices services;
};

} // namespace wl::test
