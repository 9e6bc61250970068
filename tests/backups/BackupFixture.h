#pragma once

#include "TestSupport.h"
#include "backups/BackupService.h"
#include "datastore/Store.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wl::test {

// A data set of one project with one session of the given length.
inline Database oneProject(const QString &name, const QDateTime &start, qint64 seconds)
{
    Database db;
    Project project;
    project.id = QUuid::createUuid();
    project.name = name;
    db.projects.append(project);
    Session session;
    session.id = QUuid::createUuid();
    session.projectID = project.id;
    session.start = start;
    session.end = start.addSecs(seconds);
    db.sessions.append(session);
    return db;
}

// A store with one project and an hour and a half of work, settings with two of
// the kept keys, and backups going to a private folder.
class BackupFixture : public ::testing::Test
{
protected:
    BackupFixture()
        : m_clock(QDateTime(QDate(2025, 3, 7), QTime(9, 5))),
          m_store(&m_clock, QDir(m_dir.path()).filePath(QStringLiteral("data.json"))),
          m_settings(QDir(m_dir.path()).filePath(QStringLiteral("settings.ini")))
    {
        qputenv("WORKLARK_BACKUP_DIR", QFile::encodeName(backups()));
        m_store.setDb(oneProject(QStringLiteral("Site"), m_clock.now(), 5430));
        m_settings.setValue(QStringLiteral("userName"), QStringLiteral("Ana"));
        m_settings.setValue(QStringLiteral("showInDock"), false);
    }
    ~BackupFixture() override { qunsetenv("WORKLARK_BACKUP_DIR"); }

    QString backups() const { return QDir(m_dir.path()).filePath(QStringLiteral("Worklark Backups")); }

    std::optional<QString> backUpAndWait(Backups::Service &service, bool automatic = false)
    {
        bool done = false;
        std::optional<QString> result;
        service.backUp(automatic, {}, {}, [&](std::optional<QString> r) {
            result = r;
            done = true;
        });
        EXPECT_TRUE(test::waitUntil([&] { return done; }));
        return result;
    }

    QTemporaryDir m_dir;
    TestClock m_clock;
    Store m_store;
    Settings m_settings;
};


} // namespace wl::test
