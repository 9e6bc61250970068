#include "SummaryFixture.h"

namespace wl::test {

SummaryFixture::SummaryFixture()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_clock.set(local(3, 5, 15));
    m_store = std::make_unique<Store>(&m_clock, m_folder.filePath(QStringLiteral("data.json")));
}

SummaryFixture::~SummaryFixture()
{
    m_store.reset();
    QLocale::setDefault(m_savedLocale);
}

QDateTime SummaryFixture::local(int month, int day, int hour, int minute, int second)
{
    return QDateTime(QDate(2025, month, day), QTime(hour, minute, second), Qt::LocalTime).toUTC();
}

Project SummaryFixture::addProject(const QString &name, const std::function<void(Project &)> &setUp)
{
    Project project;
    project.id = QUuid::createUuid();
    project.name = name;
    project.color = 1;
    if (setUp) {
        setUp(project);
    }
    m_store->update([&project](Database &db) { db.projects.append(project); });
    return project;
}

Client SummaryFixture::addClient(const QString &name, const std::function<void(Client &)> &setUp)
{
    Client client;
    client.id = QUuid::createUuid();
    client.name = name;
    if (setUp) {
        setUp(client);
    }
    m_store->update([&client](Database &db) { db.clients.append(client); });
    return client;
}

Session SummaryFixture::addSession(const QUuid &projectID, const QDateTime &start, const QDateTime &end,
                                   const QString &appName)
{
    const Session session {QUuid::createUuid(), projectID, QStringLiteral("com.example.editor"), appName, start, end,
                           std::nullopt};
    m_store->update([&session](Database &db) { db.sessions.append(session); });
    return session;
}

void SummaryFixture::removeProject(const QUuid &id)
{
    m_store->update([&id](Database &db) {
        db.projects.removeIf([&id](const Project &project) { return project.id == id; });
    });
}

} // namespace wl::test
