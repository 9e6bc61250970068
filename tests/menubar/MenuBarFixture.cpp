/*
 * Sets up the data and objects the menu bar tests share, and offers short helpers to fill them.
 * The helpers write projects and sessions straight into the store's database and commit each
 * change, then count() points the tracker at them. Everything lives in a temporary folder and runs
 * on a test clock, so no real data or time is involved.
 */
#include "MenuBarFixture.h"

#include <QLabel>

namespace wl::test {

MenuBarTest::MenuBarTest()
{
    settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
    store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
    // The tracker takes plain pointers to the store and settings, so both must exist first and
    // outlive it.
    tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
    tracker->setNow(noon);
}

MenuBarTest::~MenuBarTest()
{
    // The tracker goes while its store is alive. Writes then finish before the temporary folder is
    // removed.
    tracker.reset();
    store->waitForWrites();
}

QUuid MenuBarTest::addProject(const QString &name, qint64 color, bool archived)
{
    Project project;
    project.id = QUuid::createUuid();
    project.name = name;
    project.color = color;
    project.archived = archived;
    project.rate = 60;
    store->update([&](Database &db) { db.projects.append(project); });
    store->commitPendingEdit();
    return project.id;
}

Session MenuBarTest::addSession(const QUuid &project, const QDateTime &from, double seconds, const QString &appName)
{
    Session session;
    session.id = QUuid::createUuid();
    session.projectID = project;
    session.bundleID = QStringLiteral("com.example.") + appName;
    session.appName = appName;
    session.start = from;
    // Works in milliseconds, so a fraction of a second is kept: 1.5 becomes 1500.
    session.end = from.addMSecs(qint64(seconds * 1000));
    store->update([&](Database &db) { db.sessions.append(session); });
    store->commitPendingEdit();
    return session;
}

void MenuBarTest::addWorkRule(const QUuid &project)
{
    store->addRule(InstalledApp {QStringLiteral("com.example.Keynote"), QStringLiteral("Keynote"), {}}, project,
                   AppRole::Work);
    store->commitPendingEdit();
}

void MenuBarTest::count(const QUuid &project, const std::optional<Session> &current)
{
    tracker->setActiveProjectID(project);
    // Without a session the current one is cleared, so nothing stays from an earlier call.
    tracker->setCurrentSessionID(current ? std::optional<QUuid>(current->id) : std::nullopt);
}

NowCardParts MenuBarTest::parts()
{
    NowCardParts parts;
    parts.clock = &clock;
    parts.settings = settings.get();
    parts.focus = &focus;
    parts.haptics = &sim.haptics;
    return parts;
}

QString MenuBarTest::text(const QWidget *root, const QString &name) const
{
    const auto *label = root->findChild<QLabel *>(name);
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace wl::test
