/*
 * Checks the row that shows one session in a list: its texts, its hover and menu states, and how
 * it opens, closes and outlives its editor. Rows are built straight on the fixture's store and
 * tracker, and the tests change either one while a row exists to see it follow. A recording maker
 * takes the place of the real editor, so each opening leaves an entry in editorCalls with the
 * arguments, the widget and the finished callback, which the tests call themselves. Without a
 * maker, a row can be deleted but not edited.
 */
#include "SessionEditingFixture.h"
#include "TestSupport.h"

#include "sessionediting/SessionRow.h"

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

namespace wl::test {
namespace {

// Sends enter and leave events straight to the widget, so the result does not depend on where the
// real pointer is or on the widget being shown. sendEvent delivers at once and does not take
// ownership, which is why the events can live on the stack.
void hover(QWidget *widget, bool inside)
{
    if (inside) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

// Whether each menu entry is enabled, in menu order: "Edit…" first, then "Delete". A new menu is
// made on each call and belongs to the caller, so the answer reflects the row's state at that
// moment.
QList<bool> menuStates(SessionRow &row)
{
    const std::unique_ptr<QMenu> menu(row.makeContextMenu());
    QList<bool> states;
    for (QAction *action : menu->actions()) {
        states.append(action->isEnabled());
    }
    return states;
}

TEST_F(SessionEditingTest, RunningRowIsNeitherEditableNorDeletableUntilCountingMovesOn)
{
    const QUuid project = addProject(QStringLiteral("Harbour site"));
    const Session session = addSession(project, morning.addSecs(-3600), 3000);
    // Marks the session as the one being counted. Its stored end is 09:50, but the row must show
    // "now" in its place for as long as this holds.
    tracker->setCurrentSessionID(session.id);
    SessionRow row(store.get(), tracker.get(), session, recordingMaker());

    EXPECT_EQ(row.timeRangeLabel()->text(), QStringLiteral("09:00 – now"));
    EXPECT_EQ(row.toolTip(), QStringLiteral("Counting now"));
    hover(&row, true);
    EXPECT_TRUE(row.isHovering());
    // Asks relative to the row, because the row itself is not shown and plain isVisible() would be
    // false in either case.
    EXPECT_FALSE(row.pencil()->isVisibleTo(&row));
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_FALSE(row.isEditing());
    EXPECT_TRUE(editorCalls.isEmpty());
    EXPECT_EQ(menuStates(row), (QList<bool> {false, false}));
    // Calls the deletion directly, past the disabled menu entry: the row must refuse by itself
    // while its session is counting.
    row.deleteSession();
    EXPECT_EQ(store->db().sessions.size(), 1);

    // Counting moved on: the same row becomes an ordinary one.
    tracker->setCurrentSessionID(std::nullopt);
    EXPECT_EQ(row.timeRangeLabel()->text(), QStringLiteral("09:00 – 09:50"));
    EXPECT_EQ(row.toolTip(), QStringLiteral("Click to change or delete"));
    // The pointer is still over the row, so the pencil has to appear without a new enter event.
    EXPECT_TRUE(row.pencil()->isVisibleTo(&row));
    hover(&row, false);
    EXPECT_FALSE(row.pencil()->isVisibleTo(&row));
    EXPECT_EQ(menuStates(row), (QList<bool> {true, true}));
}

TEST_F(SessionEditingTest, FaceShowsNameKindPhaseTimesAndLength)
{
    const QUuid project = addProject(QStringLiteral("Logo & letterhead"));
    Phase parent;
    parent.id = QUuid::createUuid();
    parent.name = QStringLiteral("Design");
    Phase child;
    child.id = QUuid::createUuid();
    child.name = QStringLiteral("Sketches");
    child.parentID = parent.id;
    store->update([&](Database &db) { db.phases = {parent, child}; });
    const QUuid gone = QUuid::createUuid();

    // One row's input, followed by the texts expected on its face. The cases below fill it by
    // position, so the order of the fields matters.
    struct Case
    {
        const char *what;
        QUuid project;
        QString appName;
        QString bundleID;
        std::optional<QUuid> phase;
        QDateTime start;
        double seconds;
        QString name;
        QString caption;
        QString symbol;
        QString range;
        QString length;
    };
    const QDateTime late = QDateTime(QDate(2026, 3, 1), QTime(23, 30));
    // Times and lengths are cut, not rounded: 7199 s from 10:00 ends at 11:59:59 and shows as
    // 11:59 and 1:59, while 59 s shows as 10:00 – 10:00 and 0:00. A sub-phase is captioned with
    // its parent first. A missing project leaves the name empty, and an unknown phase is left out
    // of the caption.
    const QList<Case> cases {
        {"added by hand, in a sub-phase", project, QStringLiteral("Added by hand"), QString(), child.id, morning, 3600,
         QStringLiteral("Logo & letterhead"), QStringLiteral("Added by hand · Design · Sketches"),
         QStringLiteral("pencil.and.list.clipboard"), QStringLiteral("10:00 – 11:00"), QStringLiteral("1:00")},
        {"quick-added call, seconds cut off", project, QStringLiteral("Phone call"), QString(), std::nullopt, morning,
         7199, QStringLiteral("Logo & letterhead"), QStringLiteral("Phone call"), QStringLiteral("phone.fill"),
         QStringLiteral("10:00 – 11:59"), QStringLiteral("1:59")},
        {"application past midnight, top-level phase", project, QStringLiteral("Photoshop"),
         QStringLiteral("com.adobe.Photoshop"), parent.id, late, 3600, QStringLiteral("Logo & letterhead"),
         QStringLiteral("Photoshop · Design"), QString(), QStringLiteral("23:30 – 00:30"), QStringLiteral("1:00")},
        {"project gone, phase gone", gone, QStringLiteral("Meeting"), QString(), QUuid::createUuid(), morning, 59,
         QString(), QStringLiteral("Meeting"), QStringLiteral("person.2.fill"), QStringLiteral("10:00 – 10:00"),
         QStringLiteral("0:00")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const Session session = addSession(c.project, c.start, c.seconds, c.appName, c.bundleID, c.phase);
        SessionRow row(store.get(), tracker.get(), session);
        EXPECT_EQ(row.nameLabel()->text(), c.name);
        // Project names are free text; as plain text, anything in them that looks like markup is
        // shown as typed.
        EXPECT_EQ(row.nameLabel()->textFormat(), Qt::PlainText);
        EXPECT_EQ(row.captionLabel()->text(), c.caption);
        EXPECT_EQ(row.symbolName(), c.symbol);
        EXPECT_EQ(row.timeRangeLabel()->text(), c.range);
        EXPECT_EQ(row.lengthLabel()->text(), c.length);
        // The length column has a fixed width whatever its text, so lengths line up from row to
        // row.
        EXPECT_EQ(row.lengthLabel()->width(), SessionRow::lengthWidth);
    }
}

TEST_F(SessionEditingTest, DeleteRemovesEverySessionWithTheIdAsOneUndoStep)
{
    const QUuid project = addProject(QStringLiteral("Book"));
    const Session kept = addSession(project, morning.addSecs(-7200), 600);
    const Session session = addSession(project, morning.addSecs(-3600), 600);
    // A copy under the same identifier (a damaged file) goes with it.
    store->update([&](Database &db) { db.sessions.append(session); });
    // Ends the set-up's edit, so that the undo below takes back the deletion alone and not the
    // added copy too.
    store->commitPendingEdit();
    const QList<Session> before = store->db().sessions;
    SessionRow row(store.get(), tracker.get(), session);

    const std::unique_ptr<QMenu> menu(row.makeContextMenu());
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), QStringLiteral("Edit…"));
    EXPECT_FALSE(menu->actions().at(0)->isEnabled()); // no editor to open
    EXPECT_EQ(menu->actions().at(1)->text(), QStringLiteral("Delete"));
    menu->actions().at(1)->trigger();
    EXPECT_EQ(store->db().sessions, (QList<Session> {kept}));

    store->commitPendingEdit();
    store->undo();
    // One undo brings back all three entries, both copies included and in their old order.
    EXPECT_EQ(store->db().sessions, before);
}

TEST_F(SessionEditingTest, ClickOpensOneEditorThatClosesOnDoneOrOutsideClick)
{
    const QUuid project = addProject(QStringLiteral("Book"));
    const Session session = addSession(project, morning.addSecs(-3600), 600);
    SessionRow row(store.get(), tracker.get(), session, recordingMaker());
    row.resize(500, 40);
    row.show();

    QTest::mouseClick(&row, Qt::LeftButton);
    ASSERT_TRUE(row.isEditing());
    ASSERT_EQ(editorCalls.size(), 1);
    EXPECT_EQ(editorCalls[0].session, session);
    EXPECT_EQ(editorCalls[0].presetProject, std::nullopt);
    EXPECT_TRUE(row.popover()->isVisible());
    EXPECT_EQ(row.popover()->edge(), Popover::Edge::Trailing);
    EXPECT_EQ(row.popover()->content(), editorCalls[0].editor);
    // A click while the editor is open must not ask the maker for a second one.
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_EQ(editorCalls.size(), 1);

    // Plays the editor's part: reporting that it is finished is what closes the popover and ends
    // the editing.
    editorCalls[0].done();
    EXPECT_FALSE(row.isEditing());

    // "Edit…" opens a fresh editor; a click outside (the popup closing) ends editing too.
    const std::unique_ptr<QMenu> menu(row.makeContextMenu());
    menu->actions().at(0)->trigger();
    ASSERT_EQ(editorCalls.size(), 2);
    EXPECT_NE(editorCalls[1].editor, editorCalls[0].editor);
    row.popover()->close();
    EXPECT_FALSE(row.isEditing());
    QCoreApplication::processEvents();
}

TEST_F(SessionEditingTest, EditorOutlivesTheRowItsOwnWriteRemoves)
{
    const QUuid project = addProject(QStringLiteral("Book"));
    const Session session = addSession(project, morning.addSecs(-3600), 600);
    // Made with new and not on the stack, because the row has to be destroyed halfway through the
    // test.
    auto *row = new SessionRow(store.get(), tracker.get(), session, recordingMaker());
    row->activate();
    ASSERT_EQ(editorCalls.size(), 1);
    QPointer<QWidget> editor = editorCalls[0].editor;

    // The list rebuilds while the editor's save runs: the row goes, the editor stays until the turn ends.
    delete row;
    ASSERT_TRUE(editor);
    // The popover is hidden as soon as its row goes, but the editor inside must still exist, since
    // its own code may be running at that moment.
    EXPECT_FALSE(editor->window()->isVisible());
    // The callback arrives after the row is gone, so it must not reach for the row any more.
    editorCalls[0].done();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(editor);
}

TEST_F(SessionEditingTest, WithoutAnEditorAClickDoesNothing)
{
    const QUuid project = addProject(QStringLiteral("Book"));
    const Session session = addSession(project, morning.addSecs(-3600), 600);
    // Neither tracker nor maker is given: without a tracker no session counts as running, so
    // "Delete" stays available and only "Edit…" is off.
    SessionRow row(store.get(), nullptr, session);
    QTest::mouseClick(&row, Qt::LeftButton);
    EXPECT_FALSE(row.isEditing());
    EXPECT_FALSE(row.isRunning());
    EXPECT_EQ(menuStates(row), (QList<bool> {false, true}));
}

TEST_F(SessionEditingTest, RowsRenderForALookByEye)
{
    const QUuid project = addProject(QStringLiteral("Harbour site & shop"));
    const Session running = addSession(project, morning.addSecs(-1800), 1800);
    const Session call = addSession(project, morning.addSecs(-7200), 2700, QStringLiteral("Phone call"), QString());
    tracker->setCurrentSessionID(running.id);
    QWidget sheet;
    auto *column = new QVBoxLayout(&sheet);
    auto *first = new SessionRow(store.get(), tracker.get(), running, recordingMaker());
    auto *second = new SessionRow(store.get(), tracker.get(), call, recordingMaker());
    column->addWidget(first);
    column->addWidget(second);
    // The height is taken after both rows are in the layout, so that it covers them.
    sheet.resize(520, sheet.sizeHint().height());
    sheet.show();
    // Puts the hover look on the ordinary row, so the picture shows the pencil there next to a
    // running row without one.
    hover(second, true);
    EXPECT_TRUE(sheet.grab().save(QDir(testHome()).filePath(QStringLiteral("session-rows.png"))));
}

} // namespace
} // namespace wl::test
