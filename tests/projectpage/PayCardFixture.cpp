/*
 * Gives the pay card tests their keyboard input, an active window and a store filled with
 * projects, clients and hours. The add functions build a record, let the caller's function adjust
 * it, append it to the store and commit the edit before returning, so a card made afterwards finds
 * it. Input goes through real mouse and key events, which need the window shown and active first.
 */
#include "PayCardFixture.h"

#include "look/NumberField.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace wl::test {

void typeInto(NumberField *field, const QString &text)
{
    // Focus arriving is what selects the number, as a click into another field does.
    field->editor()->clearFocus();
    QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, QPoint(3, 3));
    // The selection of the whole number comes in the turn after focus.
    QCoreApplication::processEvents();
    // A failed ASSERT leaves this function but not the calling test, which then goes on to its own
    // checks.
    ASSERT_TRUE(field->editor()->hasFocus());
    // Typing an empty text would send no keys and keep the old number, so clearing a field means
    // deleting the selection.
    if (text.isEmpty()) {
        QTest::keyClick(field->editor(), Qt::Key_Backspace);
    } else {
        QTest::keyClicks(field->editor(), text);
    }
    QTest::keyClick(field->editor(), Qt::Key_Return);
}

void showActive(QWidget *widget)
{
    widget->show();
    QApplication::setActiveWindow(widget);
    widget->activateWindow();
    QCoreApplication::processEvents();
}

PayCardTest::PayCardTest()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    store = std::make_unique<Store>(&clock, folder.filePath(QStringLiteral("data.json")));
}

PayCardTest::~PayCardTest()
{
    // The folder is deleted when the members are destroyed, after this body, so pending writes
    // have to end first.
    store->waitForWrites();
    QLocale::setDefault(previousLocale);
}

QUuid PayCardTest::addProject(const std::function<void(Project &)> &terms)
{
    Project project;
    project.id = QUuid::createUuid();
    project.name = QStringLiteral("Site");
    // Runs after the id and name are set, so the caller can override them too; the id returned is
    // the final one.
    terms(project);
    store->update([&](Database &db) { db.projects.append(project); });
    store->commitPendingEdit();
    return project.id;
}

QUuid PayCardTest::addClient(const QString &name, const std::function<void(Client &)> &terms)
{
    Client client;
    client.id = QUuid::createUuid();
    client.name = name;
    terms(client);
    store->update([&](Database &db) { db.clients.append(client); });
    store->commitPendingEdit();
    return client.id;
}

void PayCardTest::addHours(const QUuid &project, double hours)
{
    Session session;
    session.id = QUuid::createUuid();
    session.projectID = project;
    session.appName = QStringLiteral("Editor");
    session.bundleID = QStringLiteral("org.example.editor");
    // A fixed start a month before the fixture's clock keeps even 84 hours in the past. Sessions
    // from repeated calls start at the same moment and overlap.
    session.start = QDateTime(QDate(2026, 2, 1), QTime(8, 0), Qt::UTC);
    session.end = session.start.addMSecs(qRound64(hours * 3600 * 1000));
    store->update([&](Database &db) { db.sessions.append(session); });
    store->commitPendingEdit();
}

} // namespace wl::test
