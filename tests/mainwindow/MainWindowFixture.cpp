/*
 * Builds the object graph that main window tests run on: settings, store, tracker and sharing over
 * one temporary folder, tied together by raw pointers in the services struct. The helpers then add
 * projects, sessions and a signed-in account through the same store and account that the window
 * reads.
 */
#include "MainWindowFixture.h"

namespace wl::test {

// The order matters: the tracker and the sharing setup take raw pointers to the store, so it has
// to exist first.
MainWindowFixture::MainWindowFixture()
{
    // Midweek, so that a day's sessions lie inside the week whatever day it starts on.
    clock.set(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
    settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
    store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
    tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
    TeamSync::Setup sharingSetup;
    sharingSetup.store = store.get();
    sharingSetup.account = &account;
    sharingSetup.clock = &clock;
    sharingSetup.folder = folder.path();
    // Without the timer no sync pass starts by itself in the middle of a test.
    sharingSetup.startTimer = false;
    sharing = std::make_unique<RecordingSharing>(sharingSetup);
    services.store = store.get();
    services.tracker = tracker.get();
    services.navigator = &navigator;
    // The program works that out from its environment; these tests ask for it where they need it.
    account.setRequireAccount(false);
    services.account = &account;
    services.teamSync = sharing.get();
    services.settings = settings.get();
    services.clock = &clock;
    services.haptics = &sim.haptics;
}

// Runs while the account member is being initialised, before the constructor's body, so it may use
// just the members declared above account: clock, sim and folder.
Account::Setup MainWindowFixture::accountSetup()
{
    Account::Setup setup;
    setup.clock = &clock;
    setup.secrets = &sim.secrets;
    setup.serviceAddress = [] { return QUrl(QStringLiteral("http://127.0.0.1:9/")); };
    setup.dataFolder = folder.path();
    return setup;
}

Project MainWindowFixture::addProject(const QString &name, std::optional<QUuid> group)
{
    // This local copy still has the name given at creation, so the project is read from the store
    // again after the rename.
    const Project project = store->addProject(group);
    store->renameProject(project.id, name);
    return *store->project(project.id);
}

void MainWindowFixture::addSeconds(const QUuid &project, double seconds)
{
    // Both ends are moved back by one second: at 12:00:00, 3600 seconds give a session from
    // 10:59:59 to 11:59:59.
    store->update([&](Database &db) {
        Session session;
        session.id = QUuid::createUuid();
        session.projectID = project;
        session.start = clock.now().addMSecs(static_cast<qint64>(-seconds * 1000) - 1000);
        session.end = clock.now().addMSecs(-1000);
        db.sessions.append(session);
    });
}

void MainWindowFixture::signIn(const QList<AccountTeam> &teams, bool staff, const QString &name)
{
    AccountInfo info;
    info.id = QStringLiteral("me");
    info.name = name;
    info.admin = staff;
    info.teams = teams;
    // The session is set before the details, so whatever reacts to setInfo already finds one.
    account.setHasSession(true);
    account.setInfo(info);
}

} // namespace wl::test
