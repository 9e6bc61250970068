/*
 * Fills a real store in a temporary folder with projects, clients and sessions of known values,
 * under a clock set to noon UTC on 20 March 2026. Records are edited through the store's own
 * update calls. The helpers that add a project or a client return its values as they stand after
 * the edit.
 */
#include "JobsFixture.h"

namespace wl::test {

JobsFixture::JobsFixture()
    : clock(QDateTime(QDate(2026, 3, 20), QTime(12, 0), Qt::UTC))
    , store(std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json"))))
{
}

Project JobsFixture::addProject(const QString &name, PayKind pay, double budgetDays, double hoursPerDay)
{
    const Project project = store->addProject();
    changeProject(project.id, [&](Project &p) {
        p.name = name;
        p.pay = pay;
        p.budgetDays = budgetDays;
        p.hoursPerDay = hoursPerDay;
        p.dayRate = 800;
    });
    // Read again, because the copy made above predates the name, pay and budget just set.
    return *store->project(project.id);
}

Client JobsFixture::addClient(PayKind pay, double hoursPerDay)
{
    Client client = store->addClient(QStringLiteral("Client"));
    store->update([&](Database &db) {
        for (Client &c : db.clients) {
            if (c.id == client.id) {
                c.hasRate = true;
                c.pay = pay;
                c.hoursPerDay = hoursPerDay;
                client = c;
            }
        }
    });
    return client;
}

void JobsFixture::changeProject(const QUuid &id, const std::function<void(Project &)> &change)
{
    store->updateProject(id, change);
}

void JobsFixture::addSession(const QUuid &project, const QDateTime &end, double seconds)
{
    store->update([&](Database &db) {
        Session session;
        session.id = QUuid::createUuid();
        session.projectID = project;
        session.end = end;
        // Worked back from the end in milliseconds, so 1.5 seconds becomes 1500.
        session.start = end.addMSecs(-static_cast<qint64>(seconds * 1000));
        db.sessions.append(session);
    });
}

} // namespace wl::test
