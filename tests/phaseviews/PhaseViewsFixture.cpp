/*
 * Builds the store, settings and tracker that the phase view tests share, and fills them with
 * records. The add functions write straight into the database and close the edit after each
 * record, so a test's own change can be undone separately from its setup. Sessions are laid end to
 * end on a running offset. The static helpers turn menus and labels into plain texts that tests
 * can compare.
 */
#include "PhaseViewsFixture.h"

#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include "TestSupport.h"

namespace wl::test {

PhaseViewsTest::PhaseViewsTest()
{
    // The tracker is made last because it is handed plain pointers to the store and the settings.
    settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
    store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
    tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
}

PhaseViewsTest::~PhaseViewsTest()
{
    // The tracker goes first, so it can't hand the store anything more after the wait. The wait
    // comes while the temporary folder still exists, since the store's file lies in it.
    tracker.reset();
    store->waitForWrites();
}

QUuid PhaseViewsTest::addProject(const QString &name, double hoursPerDay)
{
    Project project;
    project.id = QUuid::createUuid();
    project.name = name;
    project.hoursPerDay = hoursPerDay;
    store->update([&](Database &db) { db.projects.append(project); });
    store->commitPendingEdit();
    return project.id;
}

// A parent alone doesn't list the sub-phase in the parent's project. It is listed there only when
// the project is passed too.
QUuid PhaseViewsTest::addPhase(const QString &name, const std::optional<QUuid> &project,
                               const std::optional<QUuid> &parent, double plannedDays, const QStringList &appNames,
                               qint64 colour)
{
    Phase phase;
    phase.id = QUuid::createUuid();
    phase.name = name;
    phase.parentID = parent;
    phase.color = colour;
    for (const QString &appName : appNames) {
        // The id is made from the name, so giving a name twice yields two entries with the same
        // id.
        phase.apps.append(PhaseApp {QStringLiteral("org.example.") + appName, appName, AppRole::Work, {}});
    }
    store->update([&](Database &db) { db.phases.append(phase); });
    if (project) {
        store->updateProject(*project, [&](Project &record) {
            record.phases.append(ProjectPhase {phase.id, plannedDays});
        });
    }
    store->commitPendingEdit();
    return phase.id;
}

void PhaseViewsTest::addSession(const QUuid &project, const std::optional<QUuid> &phase, double seconds)
{
    // One after another, so sessions never overlap.
    Session session;
    session.id = QUuid::createUuid();
    session.projectID = project;
    session.phaseID = phase;
    session.bundleID = QStringLiteral("org.example.Editor");
    session.appName = QStringLiteral("Editor");
    // With the 60 second gap, a first session of 12 hours from 9:00 ends at 21:00 and the next
    // starts at 21:01.
    session.start = start.addSecs(qint64(sessionsSoFar));
    session.end = session.start.addMSecs(qint64(seconds * 1000));
    sessionsSoFar += seconds + 60;
    store->update([&](Database &db) { db.sessions.append(session); });
    store->commitPendingEdit();
}

// The test must fill the installed list before this call, because the catalogue's callback returns
// that list.
void PhaseViewsTest::loadCatalogue()
{
    QSignalSpy changed(&catalog, &AppCatalog::appsChanged);
    catalog.refresh();
    ASSERT_TRUE(changed.wait(wl::test::patience));
}

QStringList PhaseViewsTest::itemTexts(QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator()) {
            // A menu section is a separator that carries text, so the text tells it from a plain
            // divider.
            texts << (action->text().isEmpty() ? QStringLiteral("---") : QStringLiteral("# ") + action->text());
        } else {
            texts << action->text();
        }
    }
    return texts;
}

// Returns the first action whose text matches exactly, or null, which tests also use to prove that
// an item is absent.
QAction *PhaseViewsTest::item(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

QString PhaseViewsTest::labelText(const QWidget *root, const QString &name)
{
    const auto *label = root->findChild<QLabel *>(name);
    // The marker keeps a missing label apart from one whose text is empty.
    return label ? label->text() : QStringLiteral("<none>");
}

} // namespace wl::test
