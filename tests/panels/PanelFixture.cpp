/*
 * Builds the store, settings and tracker the panel tests share, and offers short helpers to fill
 * the store and work menus. The constructor wires these objects, the simulated platform and the
 * test clock into one context of plain pointers, so the fixture must outlive anything built with
 * that context. Projects, rules and sessions are written straight to the store, without going
 * through the tracker.
 */
#include "PanelFixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

namespace wl::test {

PanelTest::PanelTest()
{
    settings = std::make_unique<Settings>(folder.filePath(QStringLiteral("settings.ini")));
    store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
    tracker = std::make_unique<Tracker>(store.get(), sim.platform(), settings.get());
    context.store = store.get();
    context.tracker = tracker.get();
    context.haptics = &sim.haptics;
    context.settings = settings.get();
    context.clock = &clock;
    context.openApp = [this] { ++opened; };
}

PanelTest::~PanelTest()
{
    // The tracker points to the store, so it goes first. Waiting for the writes then lets them
    // finish before the temporary folder is deleted with the members.
    tracker.reset();
    store->waitForWrites();
}

QUuid PanelTest::addProject(const QString &name, int color, const std::optional<QUuid> &group)
{
    const Project project = store->addProject(group);
    store->renameProject(project.id, name);
    store->setProjectColor(project.id, color);
    return project.id;
}

void PanelTest::addRule(const QUuid &project, const InstalledApp &app, AppRole role, const QStringList &sites)
{
    store->addRule(app, project, role);
    if (!sites.isEmpty()) {
        store->setRuleSites(sites, app.bundleID, project, role);
    }
}

void PanelTest::addSession(const QUuid &project, const QDateTime &begin, double seconds, const QString &bundleID)
{
    store->update([&](Database &db) {
        Session session;
        session.id = QUuid::createUuid();
        session.projectID = project;
        session.start = begin;
        // The cast drops fractions: 90.7 seconds makes a session of 90.
        session.end = begin.addSecs(qint64(seconds));
        session.bundleID = bundleID;
        db.sessions.append(session);
    });
}

QStringList PanelTest::names(const QList<Project> &projects) const
{
    QStringList result;
    for (const Project &project : projects) {
        result.append(project.name);
    }
    return result;
}

QStringList PanelTest::menuTitles(const QMenu *menu) const
{
    QStringList result;
    if (!menu) {
        return result;
    }
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator()) {
            result.append(action->text());
        }
    }
    return result;
}

void PanelTest::triggerMenuItem(QMenu *menu, const QString &title)
{
    // A failed ASSERT_NE or FAIL() returns from this helper alone; the calling test runs on,
    // marked as failed.
    ASSERT_NE(menu, nullptr);
    for (QAction *action : menu->actions()) {
        if (action->text() == title) {
            action->trigger();
            return;
        }
    }
    FAIL() << "no menu item " << title.toStdString();
}

void PanelTest::savePicture(QWidget *widget, const QString &name)
{
    // This resizes the widget itself, so geometry checked after a picture may differ from before.
    widget->adjustSize();
    widget->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/") + name + QStringLiteral(".png"));
}

QAbstractButton *buttonNamed(QWidget *parent, const QString &name)
{
    // Gives null when no child button has this name.
    return parent->findChild<QAbstractButton *>(name);
}

} // namespace wl::test
