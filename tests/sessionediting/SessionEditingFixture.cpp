/*
 * The fixture gives a test a store, settings and a tracker on a simulated desktop, with files in a
 * temporary folder. The add helpers write records straight into the database and commit them, so a
 * test can use the returned id or session at once.
 */
#include "SessionEditingFixture.h"

#include <QWidget>

namespace wl::test {

// The tracker is built last because it takes pointers to the store and the settings.
SessionEditingTest::SessionEditingTest()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
    store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
    tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
    tracker->setNow(morning);
}

// The tracker goes before the store it points to. Waiting for writes keeps the store from still
// writing when the temporary folder is removed.
SessionEditingTest::~SessionEditingTest()
{
    tracker.reset();
    store->waitForWrites();
    QLocale::setDefault(previousLocale);
}

QUuid SessionEditingTest::addProject(const QString &name)
{
    Project project;
    project.id = QUuid::createUuid();
    project.name = name;
    store->update([&](Database &db) { db.projects.append(project); });
    store->commitPendingEdit();
    return project.id;
}

Session SessionEditingTest::addSession(const QUuid &project, const QDateTime &start, double seconds,
                                       const QString &appName, const QString &bundleID,
                                       const std::optional<QUuid> &phase)
{
    Session session;
    session.id = QUuid::createUuid();
    session.projectID = project;
    session.appName = appName;
    session.bundleID = bundleID;
    session.start = start;
    // Rounding to milliseconds keeps fractions: 3600.5 seconds become 3,600,500 ms.
    session.end = start.addMSecs(qRound64(seconds * 1000));
    session.phaseID = phase;
    store->update([&](Database &db) { db.sessions.append(session); });
    store->commitPendingEdit();
    return session;
}

SessionEditorMaker SessionEditingTest::recordingMaker()
{
    return [this](const std::optional<Session> &session, const std::optional<QUuid> &preset,
                  std::function<void()> done, QWidget *parent) {
        // The parent owns the editor, so the recorded pointer dangles once the parent is gone.
        auto *editor = new QWidget(parent);
        editor->setFixedSize(400, 300);
        editorCalls.append(EditorCall {session, preset, std::move(done), editor});
        return editor;
    };
}

} // namespace wl::test
