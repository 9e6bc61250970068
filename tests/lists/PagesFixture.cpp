/*
 * Sets up a real store, settings and navigator for page tests and joins them in one page context.
 * Requests to create a project or name a group are not carried out but appended to lists that a
 * test can inspect. The context holds plain pointers and callbacks into this object, so pages must
 * not be used after the fixture is gone.
 */
#include "PagesFixture.h"

namespace wl::test {

PagesFixture::PagesFixture()
    : clock(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC))
    , store(std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json"))))
    , settings(folder.filePath(QStringLiteral("settings.ini")))
{
    // Fixed here so that expected amounts such as "€50.00" do not hang on the store's default
    // currency.
    store->update([](Database &db) { db.preferences.currency = QStringLiteral("€"); });
    context.services.store = store.get();
    context.services.clock = &clock;
    context.services.navigator = &navigator;
    context.services.settings = &settings;
    context.createProject = [this](const std::optional<QUuid> &group) { created.append(group); };
    context.naming = [this](const NameRequest &request) { namings.append(request); };
}

Project PagesFixture::addProject(const QString &name, double rate, const std::optional<QUuid> &group)
{
    const Project project = store->addProject(group);
    changeProject(project.id, [&](Project &p) {
        p.name = name;
        p.rate = rate;
        p.pay = PayKind::Hourly;
    });
    return *store->project(project.id);
}

void PagesFixture::changeProject(const QUuid &id, const std::function<void(Project &)> &change)
{
    store->updateProject(id, change);
}

void PagesFixture::addSession(const QUuid &project, const QDateTime &start, double hours)
{
    store->update([&](Database &db) {
        Session session;
        session.id = QUuid::createUuid();
        session.projectID = project;
        session.start = start;
        session.end = start.addSecs(static_cast<qint64>(hours * 3600));
        db.sessions.append(session);
        // Keeps sessions ordered by start even when a test adds a later one first, as with
        // February before January.
        std::sort(db.sessions.begin(), db.sessions.end(), [](const Session &a, const Session &b) {
            return a.start < b.start;
        });
    });
}

} // namespace wl::test
