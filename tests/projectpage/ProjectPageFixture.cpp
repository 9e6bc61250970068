/*
 * Sets up and tears down what the page tests run on, and fills the store for them. The constructor
 * builds settings, store and tracker in that order, as the tracker needs the other two, and then
 * points the page context at them. The context's callbacks write down what a page asks for, so
 * tests can read it afterwards. The add functions each make one store update and commit it before
 * they return.
 */
#include "ProjectPageFixture.h"

namespace wl::test {

ProjectPageFixture::ProjectPageFixture()
{
    // The default locale belongs to the whole process, so it is kept here and put back by the
    // destructor.
    previousLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    clock.set(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
    settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
    store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
    tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
    context.services.store = store.get();
    context.services.tracker = tracker.get();
    context.services.navigator = &navigator;
    context.services.settings = settings.get();
    context.services.clock = &clock;
    context.services.haptics = &sim.haptics;
    // No dialog appears; a test runs the request's action itself with the name it wants.
    context.naming = [this](const NameRequest &request) { namingRequests.append(request); };
    context.showOverview = [this] {
        leftWithProject.append(!store->db().projects.isEmpty());
        navigator.setSelection(Destination::page(Destination::Kind::overview));
    };
}

ProjectPageFixture::~ProjectPageFixture()
{
    // Members are destroyed after this body, so the folder still exists while the last writes
    // finish.
    store->waitForWrites();
    QLocale::setDefault(previousLocale);
}

QUuid ProjectPageFixture::addProject(const QString &name, const std::function<void(Project &)> &change)
{
    Project project;
    project.id = QUuid::createUuid();
    project.name = name;
    project.color = 3;
    // Runs after the defaults, so a test can override any of them, and the id returned is the one
    // the project ends up with.
    if (change) {
        change(project);
    }
    store->update([&](Database &db) { db.projects.append(project); });
    store->commitPendingEdit();
    return project.id;
}

QUuid ProjectPageFixture::addClient(const QString &name, const std::function<void(Client &)> &change)
{
    Client client;
    client.id = QUuid::createUuid();
    client.name = name;
    if (change) {
        change(client);
    }
    store->update([&](Database &db) { db.clients.append(client); });
    store->commitPendingEdit();
    return client.id;
}

void ProjectPageFixture::addRule(const QUuid &project, const QString &bundleID, const QString &appName, AppRole role,
                                 const QStringList &sites)
{
    store->update([&](Database &db) { db.rules.append(AppRule {bundleID, appName, project, role, sites}); });
    store->commitPendingEdit();
}

void ProjectPageFixture::addSession(const QUuid &project, const QDateTime &start, double seconds)
{
    store->update([&](Database &db) {
        Session session;
        session.id = QUuid::createUuid();
        session.projectID = project;
        session.bundleID = QStringLiteral("org.example.editor");
        session.appName = QStringLiteral("Editor");
        session.start = start;
        // Whole milliseconds, so 1.5 seconds become 1500 and anything finer is cut off.
        session.end = start.addMSecs(static_cast<qint64>(seconds * 1000));
        db.sessions.append(session);
        // Keeps the list in order of start, whatever order a test adds its sessions in.
        std::sort(db.sessions.begin(), db.sessions.end(),
                  [](const Session &a, const Session &b) { return a.start < b.start; });
    });
    store->commitPendingEdit();
}

std::unique_ptr<ProjectView> ProjectPageFixture::open(const QUuid &id, const ProjectPageParts &parts)
{
    auto view = std::make_unique<ProjectView>(context, id, parts);
    // Gives the page a size without showing it; a test that needs focus or real positions shows it
    // itself.
    view->resize(760, 900);
    return view;
}

} // namespace wl::test
