/*
 * Gives chart and page tests a real Store on a temporary file, with a test clock, and fills it
 * through the store's own update calls, so pages that watch the store react as they would to a
 * user's edit.
 */
#include "ChartFixture.h"

namespace wl::test {

ChartFixture::ChartFixture()
    : clock(at(2026, 6, 15, 12))
    , store(std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json"))))
{
}

// The first copy is taken before the name and rate are set, so the project is read from the store
// again for the caller.
Project ChartFixture::addProject(const QString &name, double rate)
{
    const Project project = store->addProject();
    store->updateProject(project.id, [&](Project &p) {
        p.name = name;
        p.rate = rate;
    });
    return *store->project(project.id);
}

// Hours may be a fraction, and what is left below a whole second is cut off: 0.5 becomes 1800
// seconds. Sessions are appended in the order of the calls, whatever their dates.
void ChartFixture::addSession(const QUuid &project, const QDateTime &start, double hours)
{
    store->update([&](Database &db) {
        Session session;
        session.id = QUuid::createUuid();
        session.projectID = project;
        session.start = start;
        session.end = start.addSecs(static_cast<qint64>(hours * 3600));
        db.sessions.append(session);
    });
}

} // namespace wl::test
