/*
 * Sets up a store over a temporary folder and a test clock, and fills it with the projects and
 * sessions the overview tests need.
 */
#include "OverviewFixture.h"

namespace wl::test {

OverviewFixture::OverviewFixture()
{
    clock.set(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC));
    store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
    // The context keeps plain pointers into the fixture, so a view made with it must be gone
    // before the fixture is.
    context.services.store = store.get();
    context.services.clock = &clock;
    context.services.navigator = &navigator;
}

Project OverviewFixture::addProject(const QString &name, qint64 colour)
{
    const Project project = store->addProject();
    store->renameProject(project.id, name);
    changeProject(project.id, [colour](Project &p) {
        p.color = colour;
        p.rate = 100;
    });
    // Read again, because the first copy predates the new name, colour and rate.
    return *store->project(project.id);
}

void OverviewFixture::addSession(const QUuid &project, const QDateTime &start, double seconds)
{
    store->update([&](Database &db) {
        Session session;
        session.id = QUuid::createUuid();
        session.projectID = project;
        session.start = start;
        session.end = start.addMSecs(static_cast<qint64>(seconds * 1000));
        db.sessions.append(session);
        // Tests add sessions out of order; sorting by start keeps the last index the latest one.
        std::sort(db.sessions.begin(), db.sessions.end(), [](const Session &a, const Session &b) {
            return a.start < b.start;
        });
    });
}

void OverviewFixture::changeProject(const QUuid &id, const std::function<void(Project &)> &change)
{
    store->update([&](Database &db) {
        for (Project &project : db.projects) {
            if (project.id == id) {
                change(project);
            }
        }
    });
}

} // namespace wl::test
