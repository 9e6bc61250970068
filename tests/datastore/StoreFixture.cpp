/*
 * Gives each store test a known world: a clock starting at 09:00 UTC on 2 March 2026, the US
 * English locale and a store on a file in a temporary folder. The make functions append records
 * through Store::update and return a copy for later comparison.
 */
#include "StoreFixture.h"

#include <QLocale>

namespace wl::test {

StoreFixture::StoreFixture()
    : m_clock(QDateTime(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC))
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_store = std::make_unique<Store>(&m_clock, m_folder.filePath(QStringLiteral("data.json")));
}

StoreFixture::~StoreFixture()
{
    // Ends the store while the pinned locale, the clock it points to and the folder of its file
    // all still exist.
    m_store.reset();
    QLocale::setDefault(m_savedLocale);
}

QDateTime StoreFixture::at(int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute, second), Qt::UTC);
}

Project StoreFixture::makeProject(const QString &name, const std::function<void(Project &)> &setUp)
{
    Project project;
    project.id = QUuid::createUuid();
    project.name = name;
    project.color = 1;
    // Runs before the append, so the stored record and the returned copy agree.
    if (setUp) {
        setUp(project);
    }
    m_store->update([&project](Database &db) {
        db.projects.append(project);
    });
    return project;
}

Client StoreFixture::makeClient(const QString &name, const std::function<void(Client &)> &setUp)
{
    Client client;
    client.id = QUuid::createUuid();
    client.name = name;
    if (setUp) {
        setUp(client);
    }
    m_store->update([&client](Database &db) {
        db.clients.append(client);
    });
    return client;
}

Session StoreFixture::makeSession(const QUuid &projectID, const QDateTime &start, const QDateTime &end,
                                  const QString &bundleID)
{
    const Session session{QUuid::createUuid(), projectID, bundleID, QStringLiteral("Editor"), start, end, std::nullopt};
    m_store->update([&session](Database &db) {
        db.sessions.append(session);
    });
    return session;
}

} // namespace wl::test
