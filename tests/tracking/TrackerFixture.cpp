/*
 * Builds the small world the tracker tests run in and moves its time. The constructor makes the
 * settings, the store and two projects with one work app each; a derived SetUp then opens apps and
 * calls makeTracker, which has to come before pass, jump or passIdle because these call into the
 * tracker. They advance the test clock first and then call quietTick themselves. Data changes go
 * through the store and are committed straight away.
 */
#include "TrackerFixture.h"

namespace wl::test {

TrackerTest::TrackerTest()
{
    settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
    store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
    poster = addProject(QStringLiteral("Poster"), 1);
    quarterly = addProject(QStringLiteral("Quarterly"), 2);
    addRule(poster, photoshop, AppRole::Work);
    addRule(quarterly, keynote, AppRole::Work);
}

// The tracker holds plain pointers to the store and the settings, so it goes first. The writes are
// then waited for here, while the temporary folder still exists: members are destroyed only after
// this body.
TrackerTest::~TrackerTest()
{
    tracker.reset();
    store->waitForWrites();
}

void TrackerTest::makeTracker()
{
    tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
    tracker->setTabReader(&tabs);
    tracker->setEditorProjects({});
    tracker->setAppLocator([](const RunningApp &app) {
        return QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/") + app.bundleID + QStringLiteral(".desktop"));
    });
    tracker->setPlaceReader([this](Tracker *reader, const RunningApp &app) {
        ++reads;
        // Leaves the read open, with the reading flag still up, until the test ends it with
        // finishRead.
        if (holdReads) {
            return;
        }
        const auto found = places.value(app.bundleID);
        // Lowered before evaluate can run below, since an evaluation during an open read only asks
        // for another one.
        reader->setReading(false);
        reader->applyPlace(found.first, found.second, app, clock.now());
        if (reader->readAgain()) {
            // Lowered first because evaluate may call this reader again, which would otherwise
            // find the flag still up and go round once more.
            reader->setReadAgain(false);
            reader->evaluate(clock.now());
        }
    });
}

void TrackerTest::edit(const std::function<void(Database &)> &change)
{
    store->update(change);
    store->commitPendingEdit();
}

QUuid TrackerTest::addProject(const QString &name, int color)
{
    Project project;
    project.id = QUuid::createUuid();
    project.name = name;
    project.color = color;
    edit([&](Database &db) { db.projects.append(project); });
    return project.id;
}

void TrackerTest::addRule(const QUuid &project, const RunningApp &app, AppRole role, const QStringList &sites)
{
    store->addRule(InstalledApp {app.bundleID, app.name, {}}, project, role);
    if (!sites.isEmpty()) {
        store->setRuleSites(sites, app.bundleID, project, role);
    }
    store->commitPendingEdit();
}

Session TrackerTest::addSession(const QUuid &project, const QDateTime &from, double seconds, const QString &bundleID)
{
    Session session;
    session.id = QUuid::createUuid();
    session.projectID = project;
    session.bundleID = bundleID;
    session.appName = bundleID;
    session.start = from;
    session.end = from.addMSecs(qint64(seconds * 1000));
    edit([&](Database &db) { db.sessions.append(session); });
    return session;
}

void TrackerTest::open(const RunningApp &app)
{
    // The window is there before the launch, so whatever reacts to the launch can find it. The pid
    // doubles as the window's id, so apps open together need different pids.
    sim.windows.setWindows(app.pid, {WindowInfo {quint64(app.pid), app.pid, app.bundleID, app.name, {},
                                                 QRect(0, 0, 800, 600)}});
    sim.workspace.launch(app);
}

void TrackerTest::pass(double seconds)
{
    while (seconds > 0) {
        // The last step may be shorter than five seconds: pass(12) ticks at 5, 10 and 12.
        const double step = std::min(seconds, 5.0);
        clock.advance(step);
        seconds -= step;
        tracker->quietTick();
    }
}

void TrackerTest::jump(double seconds)
{
    clock.advance(seconds);
    tracker->quietTick();
}

void TrackerTest::passIdle(double seconds)
{
    while (seconds > 0) {
        const double step = std::min(seconds, 5.0);
        // Idle time grows from its present value and is set before the tick, so the tick sees
        // clock and idle time in step.
        setIdle(sim.idle.secondsSinceLastInput() + step);
        clock.advance(step);
        seconds -= step;
        tracker->quietTick();
    }
}

QList<Session> TrackerTest::sessionsOf(const QUuid &project) const
{
    QList<Session> found;
    for (const Session &session : sessions()) {
        if (session.projectID == project) {
            found.append(session);
        }
    }
    return found;
}

} // namespace wl::test
