/*
 * Drives the session editor as a user would, with clicks, keys and typed times, then checks the
 * store to see what was written. Most tests seed projects and sessions through the base fixture,
 * set the fake clock if its starting time does not suit, and build an editor with makeEditor. The
 * clock has to be set before the editor is built, because the proposed span is worked out from it.
 * Saving and deleting are judged by the session list, the store's revision, the undo stack and a
 * count of finished callbacks. The last test finds the project list's popup among the top-level
 * windows to check that choosing a project leaves the layout alone.
 */
#include "SessionEditingFixture.h"

#include "sessionediting/EditorPopover.h"
#include "sessionediting/PhasePicker.h"
#include "sessionediting/ProjectChooser.h"
#include "sessionediting/ProjectList.h"
#include "sessionediting/ProjectListRow.h"
#include "panels/Popover.h"
#include "sessionediting/SessionEditor.h"
#include "sessionediting/SessionEditorChip.h"

#include "look/CapsuleButton.h"
#include "look/Palette.h"

#include "TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimeEdit>

namespace wl::test {
namespace {

// Adds to the shared fixture a way to open an editor and short readers for its chips. Editors hold
// pointers into the fixture (store, clock, haptics, and this object through the callback), so each
// one has to be gone before the fixture is; the tests keep them as locals for that reason.
class SessionEditorTest : public SessionEditingTest
{
protected:
    // Builds a shown, active editor. A session opens it for changing that session; std::nullopt
    // opens it for adding time, where preset may name the project to start on. The finished
    // callback only counts calls and closes nothing, so the editor stays usable after a save.
    std::unique_ptr<SessionEditor> makeEditor(const std::optional<Session> &session,
                                              const std::optional<QUuid> &preset = std::nullopt)
    {
        auto editor = std::make_unique<SessionEditor>(store.get(), &clock, &sim.haptics, session, preset, [this] {
            ++doneCalls;
        });
        editor->show();
        // Its keys work only in the active window, as inside its popover.
        editor->activateWindow();
        // Activation arrives as an event, so it has to be processed before the check below. That
        // check is an EXPECT because ASSERT returns without a value, which does not compile in a
        // function that returns one. If it fails, later key presses in the test cannot be relied
        // on.
        QCoreApplication::processEvents();
        EXPECT_TRUE(editor->isActiveWindow());
        return editor;
    }

    // Creates a phase and links it to a project, which takes two writes: the phase itself goes
    // into the database's list and the project gets an entry that refers to it by id. With current
    // set, the new phase replaces the project's earlier current one, so the last such call wins.
    QUuid addPhase(const QString &name, const QUuid &project, bool current)
    {
        Phase phase;
        phase.id = QUuid::createUuid();
        phase.name = name;
        store->update([&](Database &db) { db.phases.append(phase); });
        store->updateProject(project, [&](Project &record) {
            record.phases.append(ProjectPhase {phase.id, 0});
            if (current) {
                record.currentPhaseID = phase.id;
            }
        });
        // Closes the set-up's pending edit here, so that it does not stay open into the steps
        // under test.
        store->commitPendingEdit();
        return phase.id;
    }

    // Returns every selected length, not just the first, so a test comparing with a one-item list
    // also fails when two chips are lit at once. An empty list means that the span fits none of
    // the chips.
    static QStringList selectedLengths(const SessionEditor &editor)
    {
        QStringList labels;
        for (const SessionEditorChip *chip : editor.lengthChips()) {
            if (chip->isSelected()) {
                labels << chip->text();
            }
        }
        return labels;
    }

    // Joins the labels of all selected day chips, so a double selection shows up as, say,
    // "Today+Yesterday" and fails the comparison. No selection gives an empty string.
    static QString selectedDay(const SessionEditor &editor)
    {
        QStringList days;
        for (const SessionEditorChip *chip : {editor.todayChip(), editor.yesterdayChip(), editor.otherDayChip()}) {
            if (chip->isSelected()) {
                days << chip->text();
            }
        }
        return days.join(QLatin1Char('+'));
    }

    // Finds a chip by its exact label and returns nullptr when there is none. Callers click the
    // result without checking it, so the label must match the chip's text to the letter.
    static SessionEditorChip *lengthChip(const SessionEditor &editor, const QString &label)
    {
        for (SessionEditorChip *chip : editor.lengthChips()) {
            if (chip->text() == label) {
                return chip;
            }
        }
        return nullptr;
    }

    // A moment in March 2026, in UTC: at(2, 14, 7) is 2 March, 14:07. Day 2 is "today" throughout
    // these tests and day 1 is "yesterday".
    QDateTime at(int day, int hour, int minute) const
    {
        return QDateTime(QDate(2026, 3, day), QTime(hour, minute), Qt::UTC);
    }

    // Writes a picture of the widget into the test home for looking at by eye. Only the writing is
    // checked; nothing compares the picture with an earlier one.
    void saveImage(QWidget *widget, const QString &name)
    {
        EXPECT_TRUE(widget->grab().save(QDir(testHome()).filePath(name)));
    }

    // How often any editor of the current test reported that it was finished. Tests with two
    // editors share this one count.
    int doneCalls = 0;
};

TEST_F(SessionEditorTest, NewTimeOnThePresetProjectProposesTheLastWholeHour)
{
    const QUuid worked = addProject(QStringLiteral("Worked on"));
    const QUuid fresh = addProject(QStringLiteral("Never worked on"));
    // Gives the other project the only recorded time, so the preset has to win over the most
    // recently used project for the selection below to hold.
    addSession(worked, morning.addSecs(-3600), 600);
    // At 14:07 the last whole hour ended at 14:00, so the proposal is 13:00 to 14:00 and not 13:07
    // to 14:07.
    clock.set(at(2, 14, 7));
    auto editor = makeEditor(std::nullopt, fresh);

    EXPECT_EQ(editor->titleLabel()->text(), QStringLiteral("Add time"));
    EXPECT_EQ(editor->saveButton()->text(), QStringLiteral("Add"));
    EXPECT_EQ(editor->deleteButton(), nullptr);
    EXPECT_EQ(editor->projectChooser()->selection(), fresh);
    EXPECT_EQ(editor->fromField()->time(), QTime(13, 0));
    EXPECT_EQ(editor->toField()->time(), QTime(14, 0));
    EXPECT_EQ(editor->fromField()->toolTip(), QStringLiteral("From"));
    EXPECT_EQ(editor->toField()->toolTip(), QStringLiteral("To"));
    EXPECT_EQ(editor->lengthLabel()->text(), QStringLiteral("1 h 00 m"));
    EXPECT_EQ(selectedDay(*editor), QStringLiteral("Today"));
    EXPECT_EQ(selectedLengths(*editor), QStringList {QStringLiteral("1 h")});
    EXPECT_FALSE(editor->phaseBlock()->isVisible());
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    EXPECT_EQ(editor->width(), SessionEditor::editorWidth);
    saveImage(editor.get(), QStringLiteral("session-editor-add.png"));

    const qsizetype before = store->db().sessions.size();
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    ASSERT_EQ(store->db().sessions.size(), before + 1);
    const Session added = store->db().sessions.last();
    EXPECT_EQ(added.projectID, fresh);
    // Time added by hand carries no bundle identifier, only the fixed name below; the row tests
    // expect such a session to show its own symbol.
    EXPECT_EQ(added.bundleID, QString());
    EXPECT_EQ(added.appName, QStringLiteral("Added by hand"));
    EXPECT_EQ(added.start, at(2, 13, 0));
    EXPECT_EQ(added.end, at(2, 14, 0));
    EXPECT_EQ(added.phaseID, std::nullopt);
    EXPECT_EQ(sim.haptics.performed(), QStringList {QStringLiteral("alignment")});
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(SessionEditorTest, FromAndToShowHoursAndMinutesEvenWhereTheLocalesShortTimeHasSeconds)
{
    // Has to come before the editor is built, since widgets take up the default locale when they
    // are created. The fields must then show "13:00" and not a form with seconds.
    QLocale::setDefault(QLocale::c());
    const QUuid project = addProject(QStringLiteral("Logo"));
    clock.set(at(2, 14, 7));
    auto editor = makeEditor(std::nullopt, project);
    EXPECT_EQ(editor->fromField()->text(), QStringLiteral("13:00"));
    EXPECT_EQ(editor->toField()->text(), QStringLiteral("14:00"));
    editor->show();
    saveImage(editor.get(), QStringLiteral("session-editor-c-locale.png"));
}

TEST_F(SessionEditorTest, NewTimeStartsOnTheLatestProjectAndItsCurrentPhase)
{
    const QUuid older = addProject(QStringLiteral("Older"));
    const QUuid latest = addProject(QStringLiteral("Latest"));
    const QUuid sketch = addPhase(QStringLiteral("Sketch"), latest, false);
    const QUuid ink = addPhase(QStringLiteral("Ink"), latest, true);
    // The two sessions start at 08:00 and 08:30, so the second project is the latest one. It has
    // two phases, and the one marked current should be proposed.
    addSession(older, morning.addSecs(-7200), 600);
    addSession(latest, morning.addSecs(-5400), 600);
    auto editor = makeEditor(std::nullopt);

    EXPECT_EQ(editor->values().project, latest);
    EXPECT_EQ(editor->values().phase, ink);
    ASSERT_TRUE(editor->phaseBlock()->isVisible());
    EXPECT_EQ(editor->phasePicker()->text(), QStringLiteral("Ink"));

    // Choosing a phase in the picker is what gets saved.
    for (QAction *action : editor->phasePicker()->phaseMenu()->actions()) {
        if (action->text() == QStringLiteral("Sketch")) {
            action->trigger();
        }
    }
    EXPECT_EQ(editor->values().phase, sketch);
    // Picking a project without phases drops the phase and hides the block.
    Q_EMIT editor->projectChooser()->picked(older);
    EXPECT_EQ(editor->values().phase, std::nullopt);
    EXPECT_FALSE(editor->phaseBlock()->isVisible());
    Q_EMIT editor->projectChooser()->picked(latest);
    // Coming back to the project gives its current phase again, not "Sketch", which was picked by
    // hand before: a choice of phase does not outlast a change of project.
    EXPECT_EQ(editor->values().phase, ink);
    EXPECT_TRUE(editor->phaseBlock()->isVisible());
    EXPECT_EQ(editor->phasePicker()->text(), QStringLiteral("Ink"));
}

TEST_F(SessionEditorTest, WithoutAnyRecentProjectAddStaysDisabledUntilOneIsPicked)
{
    const QUuid project = addProject(QStringLiteral("Book"));
    auto editor = makeEditor(std::nullopt);
    EXPECT_EQ(editor->projectChooser()->selection(), std::nullopt);
    EXPECT_FALSE(editor->saveButton()->isEnabled());

    const quint64 revision = store->revision();
    // Three ways to save are tried while no project is chosen. Qt itself drops the click on a
    // disabled button, but Return and the direct call reach the editor, so save() must refuse by
    // itself. An unchanged revision shows that nothing was written, not even an empty edit.
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    QTest::keyClick(editor.get(), Qt::Key_Return);
    editor->save();
    EXPECT_EQ(store->revision(), revision);
    EXPECT_EQ(doneCalls, 0);

    Q_EMIT editor->projectChooser()->picked(project);
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    QTest::keyClick(editor.get(), Qt::Key_Return);
    ASSERT_EQ(store->db().sessions.size(), 1);
    EXPECT_EQ(store->db().sessions[0].projectID, project);
    EXPECT_EQ(doneCalls, 1);
}

TEST_F(SessionEditorTest, EndingBeforeTheStartWarnsAndCannotBeSaved)
{
    const QUuid project = addProject(QStringLiteral("Book"));
    auto editor = makeEditor(std::nullopt, project);

    // The proposal starts at 09:00, so this makes both ends equal. A span of zero length is
    // treated like a reversed one: it warns, lights no length chip and cannot be saved.
    editor->toField()->setTime(QTime(9, 0));
    EXPECT_EQ(editor->values().end, at(2, 9, 0));
    EXPECT_EQ(editor->lengthLabel()->text(), QStringLiteral("Ends before it starts"));
    EXPECT_EQ(editor->lengthLabel()->palette().color(QPalette::WindowText), QColor(255, 149, 0));
    EXPECT_FALSE(editor->saveButton()->isEnabled());
    EXPECT_TRUE(selectedLengths(*editor).isEmpty());
    QTest::keyClick(editor->toField(), Qt::Key_Return);
    EXPECT_TRUE(store->db().sessions.isEmpty());

    editor->toField()->setTime(QTime(8, 30));
    EXPECT_EQ(editor->lengthLabel()->text(), QStringLiteral("Ends before it starts"));
    // Moving the start to 07:00 mends the span from the other side: 07:00 to 08:30 is 1 h 30 m.
    // The end must have been kept at 08:30 while the span was unsound, or the length would be
    // wrong here.
    editor->fromField()->setTime(QTime(7, 0));
    EXPECT_EQ(editor->values().start, at(2, 7, 0));
    EXPECT_EQ(editor->lengthLabel()->text(), QStringLiteral("1 h 30 m"));
    EXPECT_NE(editor->lengthLabel()->palette().color(QPalette::WindowText), QColor(255, 149, 0));
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    // Return in a time field saves once the span is sound.
    QTest::keyClick(editor->fromField(), Qt::Key_Return);
    ASSERT_EQ(store->db().sessions.size(), 1);
    EXPECT_EQ(store->db().sessions[0].start, at(2, 7, 0));
    EXPECT_EQ(store->db().sessions[0].end, at(2, 8, 30));
}

TEST_F(SessionEditorTest, DayAndLengthChipsMoveTheSpan)
{
    const QUuid project = addProject(QStringLiteral("Book"));
    // At 00:10 the last whole hour ran from 23:00 to 00:00, so the span crosses midnight. The day
    // chips go by the start, hence "Yesterday".
    clock.set(at(2, 0, 10));
    auto editor = makeEditor(std::nullopt, project);
    // Just after midnight the proposed hour started yesterday.
    EXPECT_EQ(editor->values().start, at(1, 23, 0));
    EXPECT_EQ(editor->values().end, at(2, 0, 0));
    EXPECT_EQ(selectedDay(*editor), QStringLiteral("Yesterday"));

    clock.set(at(2, 10, 0));
    editor = makeEditor(std::nullopt, project);
    editor->fromField()->setTime(QTime(9, 0));
    editor->toField()->setTime(QTime(10, 30));
    QTest::mouseClick(editor->todayChip(), Qt::LeftButton);
    EXPECT_EQ(editor->values().start, at(2, 9, 0));
    EXPECT_EQ(editor->values().end, at(2, 10, 30));
    // A day chip moves both ends by whole days and keeps the times of day: 09:00 to 10:30 on the
    // 2nd becomes 09:00 to 10:30 on the 1st.
    QTest::mouseClick(editor->yesterdayChip(), Qt::LeftButton);
    EXPECT_EQ(editor->values().start, at(1, 9, 0));
    EXPECT_EQ(editor->values().end, at(1, 10, 30));
    EXPECT_EQ(selectedDay(*editor), QStringLiteral("Yesterday"));

    QTest::mouseClick(editor->todayChip(), Qt::LeftButton);
    // Leaves an unsound span on purpose, 09:00 to 06:00. A length chip keeps the end and works the
    // start out from it, so 8 h before 06:00 on the 2nd is 22:00 on the 1st. That mends the span
    // and moves the selected day to "Yesterday".
    editor->toField()->setTime(QTime(6, 0));
    QTest::mouseClick(lengthChip(*editor, QStringLiteral("8 h")), Qt::LeftButton);
    EXPECT_EQ(editor->values().start, at(1, 22, 0));
    EXPECT_EQ(editor->values().end, at(2, 6, 0));
    EXPECT_EQ(selectedLengths(*editor), QStringList {QStringLiteral("8 h")});
    EXPECT_EQ(selectedDay(*editor), QStringLiteral("Yesterday"));
    EXPECT_EQ(editor->lengthLabel()->text(), QStringLiteral("8 h 00 m"));
}

TEST_F(SessionEditorTest, OtherDayPickerOffersNoLaterDayAndMovesTheSpan)
{
    const QUuid project = addProject(QStringLiteral("Book"));
    auto editor = makeEditor(std::nullopt, project);
    EXPECT_EQ(editor->otherDayChip()->text(), QStringLiteral("Other day…"));
    EXPECT_EQ(editor->otherDayChip()->symbol(), QStringLiteral("calendar"));

    QTest::mouseClick(editor->otherDayChip(), Qt::LeftButton);
    ASSERT_NE(editor->dayPicker(), nullptr);
    EXPECT_TRUE(editor->dayPickerPopover()->isVisible());
    // The latest day on offer is the clock's today, which is also the span's own day here.
    EXPECT_EQ(editor->dayPicker()->maximumDate(), QDate(2026, 3, 2));
    EXPECT_EQ(editor->dayPicker()->selectedDate(), QDate(2026, 3, 2));
    saveImage(editor->dayPickerPopover(), QStringLiteral("session-editor-day-picker.png"));

    // A later day coming through anyway changes nothing.
    Q_EMIT editor->dayPicker()->clicked(QDate(2026, 3, 5));
    EXPECT_EQ(editor->values().start, at(2, 9, 0));

    Q_EMIT editor->dayPicker()->clicked(QDate(2026, 2, 20));
    // Gives the closing popover its turn of the event loop before the editor is asked whether it
    // still has one.
    QCoreApplication::processEvents();
    EXPECT_EQ(editor->dayPickerPopover(), nullptr);
    // From 2 March back to 20 February is ten days, as February 2026 has 28. Both ends move by the
    // same amount, so the length stays 1 h, and the third chip now shows the date in place of its
    // usual text.
    EXPECT_EQ(editor->values().start, at(2, 9, 0).addDays(-10));
    EXPECT_EQ(editor->values().end, at(2, 10, 0).addDays(-10));
    EXPECT_EQ(selectedDay(*editor), QStringLiteral("Fri 20 Feb"));
    EXPECT_EQ(selectedLengths(*editor), QStringList {QStringLiteral("1 h")});
}

TEST_F(SessionEditorTest, SavingAnEditChangesFourFieldsAsOneUndoStep)
{
    const QUuid book = addProject(QStringLiteral("Book"));
    const QUuid poster = addProject(QStringLiteral("Poster"));
    const QUuid old = addPhase(QStringLiteral("Sketch"), book, false);
    addPhase(QStringLiteral("Ink"), book, true);
    const QUuid layout = addPhase(QStringLiteral("Layout"), poster, true);
    // The half second is deliberate. The session still has to light the "1 h" chip, and saving
    // must not round the part of the span that was left alone.
    const Session session = addSession(book, at(1, 9, 0), 3600.5, QStringLiteral("Photoshop"),
                                       QStringLiteral("com.adobe.Photoshop"), old);
    // Far enough from the set-up's own edits not to join their undo step.
    clock.advance(60);
    auto editor = makeEditor(session);

    EXPECT_EQ(editor->titleLabel()->text(), QStringLiteral("Edit time"));
    EXPECT_EQ(editor->saveButton()->text(), QStringLiteral("Save"));
    ASSERT_NE(editor->deleteButton(), nullptr);
    EXPECT_EQ(editor->deleteButton()->text(), QStringLiteral("Delete"));
    // The session's own phase, not the project's current one.
    EXPECT_EQ(editor->phasePicker()->text(), QStringLiteral("Sketch"));
    EXPECT_EQ(selectedLengths(*editor), QStringList {QStringLiteral("1 h")});
    EXPECT_EQ(selectedDay(*editor), QStringLiteral("Yesterday"));
    saveImage(editor.get(), QStringLiteral("session-editor-edit.png"));

    Q_EMIT editor->projectChooser()->picked(poster);
    // Picking "2 h" keeps the end and moves the start to two hours before it. The fraction of a
    // second in the end therefore carries over into the new start, as the expected value below
    // works out.
    QTest::mouseClick(lengthChip(*editor, QStringLiteral("2 h")), Qt::LeftButton);
    // Counted just before the save, so that the difference further down is the save's alone.
    const qsizetype steps = store->history().undoStack().size();
    QTest::mouseClick(editor->saveButton(), Qt::LeftButton);
    EXPECT_EQ(doneCalls, 1);
    ASSERT_EQ(store->db().sessions.size(), 1);
    Session expected = session;
    expected.projectID = poster;
    expected.start = session.end.addSecs(-7200);
    expected.phaseID = layout;
    // Compares the whole record, so a change to the id, the application name or the bundle
    // identifier would fail too. The phase becomes "Layout", the new project's current one,
    // because the old phase belongs to the other project.
    EXPECT_EQ(store->db().sessions[0], expected);

    // The save may still be a pending edit; committing it puts it on the undo stack, where it must
    // count as a single step.
    store->commitPendingEdit();
    EXPECT_EQ(store->history().undoStack().size(), steps + 1);
    store->undo();
    EXPECT_EQ(store->db().sessions, QList<Session> {session});
}

TEST_F(SessionEditorTest, DeleteRemovesTheSessionAndUndoBringsItBack)
{
    const QUuid book = addProject(QStringLiteral("Book"));
    const Session session = addSession(book, at(2, 8, 0), 1800);
    const Session other = addSession(book, at(2, 9, 0), 1800);
    clock.advance(60);
    auto editor = makeEditor(session);

    QTest::mouseClick(editor->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(store->db().sessions, QList<Session> {other});
    EXPECT_EQ(doneCalls, 1);
    store->undo();
    // Undo has to put the session back in its old place, before the other one, since the lists are
    // compared in order.
    EXPECT_EQ(store->db().sessions, (QList<Session> {session, other}));
}

TEST_F(SessionEditorTest, ASessionRemovedWhileOpenIsAddedAgainOnSaveAndDeleteWritesNothing)
{
    const QUuid book = addProject(QStringLiteral("Book"));
    const Session session = addSession(book, at(2, 8, 0), 1800, QStringLiteral("Photoshop"),
                                       QStringLiteral("com.adobe.Photoshop"));
    auto saving = makeEditor(session);
    auto deleting = makeEditor(session);
    // Both editors were opened on the session and still hold their copy of it when the store loses
    // it.
    store->update([](Database &db) { db.sessions.clear(); });

    const quint64 revision = store->revision();
    deleting->deleteSession();
    // With nothing left to delete, the store is not touched, but the editor still reports that it
    // is finished, so that its popover can close.
    EXPECT_EQ(store->revision(), revision);
    EXPECT_EQ(doneCalls, 1);

    saving->save();
    ASSERT_EQ(store->db().sessions.size(), 1);
    const Session added = store->db().sessions[0];
    // The session comes back as a new record made by hand, with a new id and without the
    // application it was recorded from. Only the span, and what else the editor holds, is carried
    // over.
    EXPECT_NE(added.id, session.id);
    EXPECT_EQ(added.appName, QStringLiteral("Added by hand"));
    EXPECT_EQ(added.bundleID, QString());
    EXPECT_EQ(added.start, session.start);
    EXPECT_EQ(added.end, session.end);
}

TEST_F(SessionEditorTest, EscapeInThePopoverClosesItWithoutWriting)
{
    const QUuid book = addProject(QStringLiteral("Book"));
    const Session session = addSession(book, at(2, 8, 0), 1800);
    QWidget anchor;
    anchor.resize(300, 40);
    anchor.show();
    const SessionEditorMaker maker = sessionEditorMaker(store.get(), &clock, &sim.haptics);
    Popover *popover = openEditorPopover(maker, session, std::nullopt, &anchor, Popover::Edge::Trailing);
    // The popover deletes itself some time after closing. The guarded pointer turns null at that
    // moment, which a plain pointer could not show.
    QPointer<Popover> guard(popover);
    auto *editor = qobject_cast<SessionEditor *>(popover->content());
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(popover->isVisible());

    // Makes an unsaved change first, so that closing has something to throw away.
    editor->toField()->setTime(QTime(11, 0));
    const quint64 revision = store->revision();
    QTest::keyClick(editor->toField(), Qt::Key_Escape);
    EXPECT_FALSE(popover->isVisible());
    EXPECT_EQ(store->revision(), revision);
    EXPECT_EQ(store->db().sessions, QList<Session> {session});
    // Closing only schedules the deletion. No event loop runs in the test, so the scheduled
    // deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
}

} // namespace
} // namespace wl::test

namespace wl::test {
namespace {

// Choosing a project whose phases show moves none of the buttons below the chooser: the
// pointer, where the list was, stays over what it was over.
TEST_F(SessionEditorTest, ChoosingAProjectWithPhasesMovesNothingBelowTheChooser)
{
    const QUuid plain = addProject(QStringLiteral("Plain"));
    const QUuid phased = addProject(QStringLiteral("Phased"));
    addPhase(QStringLiteral("Ink"), phased, true);
    auto editor = makeEditor(std::nullopt, plain);
    EXPECT_FALSE(editor->phaseBlock()->isVisible());
    // Takes the positions and sizes of widgets below the chooser, measured from the editor's
    // corner so that a moved window makes no difference. The list type is spelled out because the
    // widgets are of different classes and have no common type to deduce.
    const auto places = [&editor] {
        QList<QRect> rects;
        for (QWidget *widget : std::initializer_list<QWidget *> {editor->todayChip(), editor->otherDayChip(),
                                                                 editor->fromField(), editor->saveButton()}) {
            rects.append(QRect(widget->mapTo(editor.get(), QPoint()), widget->size()));
        }
        for (QWidget *chip : editor->lengthChips()) {
            rects.append(QRect(chip->mapTo(editor.get(), QPoint()), chip->size()));
        }
        return rects;
    };
    const QList<QRect> before = places();
    const QSize size = editor->size();

    // Goes from hidden to shown, back to hidden and to shown again, so both directions are
    // covered. The editor's size is checked each time too, as growing to make room for the phases
    // would also count as moving.
    for (const QUuid &project : {phased, plain, phased}) {
        // Clicks through the real list here, since the opening and closing of the popup is part of
        // what might disturb the layout.
        QTest::mouseClick(editor->projectChooser(), Qt::LeftButton);
        Popover *popover = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // The popup is a window of its own and is found among all top-level ones. A popover
            // that has closed but still exists is passed over by asking for a visible one.
            if (auto *open = qobject_cast<Popover *>(widget); open && open->isVisible()) {
                popover = open;
            }
        }
        ASSERT_NE(popover, nullptr);
        auto *list = qobject_cast<ProjectList *>(popover->content());
        ASSERT_NE(list, nullptr);
        ProjectListRow *row = nullptr;
        for (ProjectListRow *candidate : list->rows()) {
            if (candidate->project().id == project) {
                row = candidate;
            }
        }
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton);
        // Lets layout changes that were only posted take effect; without this the places could be
        // read too early and match by accident.
        QCoreApplication::processEvents();
        EXPECT_EQ(editor->values().project, project);
        EXPECT_EQ(editor->phaseBlock()->isVisible(), project == phased);
        EXPECT_EQ(places(), before);
        EXPECT_EQ(editor->size(), size);
    }
    saveImage(editor.get(), QStringLiteral("session-editor-phases.png"));
}

} // namespace
} // namespace wl::test
