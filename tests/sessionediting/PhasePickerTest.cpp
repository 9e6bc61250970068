/*
 * Drives a PhasePicker through its own menu and through changes to the store behind it. The
 * fixture's helpers put phases into the store, flatten the menu into comparable strings and sample
 * the colour on the picker's face. The cases then compare menu, face, selection and the picked
 * signal after a triggered item, a call to setSelection, a change of project and a store edit.
 */
#include "SessionEditingFixture.h"

#include "sessionediting/PhasePicker.h"

#include "look/Palette.h"

#include <QMenu>
#include <QSignalSpy>

namespace wl::test {
namespace {

class PhasePickerTest : public SessionEditingTest
{
protected:
    // Appends the phase to the database first and then its id to the project's list. Both lists
    // grow at the end, so the order of calls is the order the menu test expects, and the phase
    // added last is db.phases.last().
    QUuid addPhase(const QString &name, const QUuid &project, const std::optional<QUuid> &parent = std::nullopt,
                   qint64 colour = 1)
    {
        Phase phase;
        phase.id = QUuid::createUuid();
        phase.name = name;
        phase.parentID = parent;
        phase.color = colour;
        store->update([&](Database &db) { db.phases.append(phase); });
        store->updateProject(project, [&](Project &record) { record.phases.append(ProjectPhase {phase.id, 0}); });
        return phase.id;
    }

    static QStringList itemTexts(QMenu *menu)
    {
        QStringList texts;
        for (const QAction *action : menu->actions()) {
            texts << (action->isSeparator() ? QStringLiteral("---") : action->text());
        }
        return texts;
    }

    // Matches the whole item text, with its indent and doubled ampersands. The tests trigger the
    // result without a null check, so the text must be exact.
    static QAction *item(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }

    // The colour of the square on the picker's face.
    static QRgb dot(const PhasePicker &picker)
    {
        // Samples near the middle of the square, away from its edges.
        return picker.icon().pixmap(10, 10).toImage().pixel(5, 5);
    }
};

TEST_F(PhasePickerTest, ListsTheProjectsPhasesInOrderAndShowsTheChosenOne)
{
    const QUuid projectID = addProject(QStringLiteral("Book"));
    const QUuid sketch = addPhase(QStringLiteral("Sketch"), projectID);
    const QUuid draw = addPhase(QStringLiteral("Draw & ink"), projectID);
    const QUuid pencils = addPhase(QStringLiteral("Pencils"), projectID, draw, 4);
    PhasePicker picker(store.get(), *store->project(projectID));
    QSignalSpy picked(&picker, &PhasePicker::picked);

    EXPECT_EQ(picker.text(), QStringLiteral("Not in a phase"));
    const QRgb grey = dot(picker);
    // With no phase chosen the dot is partly see-through; the value is kept to compare once the
    // choice is cleared again.
    EXPECT_LT(qAlpha(grey), 255);
    // Qt reads a single ampersand in an action's text as a shortcut marker, so "Draw & ink" has to
    // appear with two. Pencils follows its parent, indented by four spaces.
    EXPECT_EQ(itemTexts(picker.phaseMenu()),
              QStringList({QStringLiteral("Not in a phase"), QStringLiteral("---"), QStringLiteral("Sketch"),
                           QStringLiteral("Draw && ink"), QStringLiteral("    Pencils")}));

    item(picker.phaseMenu(), QStringLiteral("    Pencils"))->trigger();
    EXPECT_EQ(picker.selection(), pencils);
    EXPECT_EQ(picker.text(), QStringLiteral("Draw && ink · Pencils"));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked[0][0].value<std::optional<QUuid>>(), pencils);
    EXPECT_EQ(dot(picker), projectColour(4).rgba());
    // The face names the choice; no item is marked.
    for (const QAction *action : picker.phaseMenu()->actions()) {
        EXPECT_FALSE(action->isCheckable());
    }

    item(picker.phaseMenu(), QStringLiteral("Not in a phase"))->trigger();
    EXPECT_EQ(picker.selection(), std::nullopt);
    EXPECT_EQ(picker.text(), QStringLiteral("Not in a phase"));
    EXPECT_EQ(dot(picker), grey);

    // Shown without being reported, as the creator's own value.
    picker.setSelection(sketch);
    EXPECT_EQ(picker.text(), QStringLiteral("Sketch"));
    // The two reports are the triggered items, Pencils and "Not in a phase"; setSelection added
    // none.
    EXPECT_EQ(picked.size(), 2);
}

TEST_F(PhasePickerTest, FollowsTheStoreAndAnotherProject)
{
    const QUuid first = addProject(QStringLiteral("Book"));
    const QUuid second = addProject(QStringLiteral("Poster"));
    addPhase(QStringLiteral("Sketch"), first);
    PhasePicker picker(store.get(), *store->project(first));

    const QUuid layout = addPhase(QStringLiteral("Layout"), second);
    picker.setProject(*store->project(second));
    picker.setSelection(layout);
    // Skips "Not in a phase" and the separator. Sketch belongs to the first project and must be
    // gone.
    EXPECT_EQ(itemTexts(picker.phaseMenu()).mid(2), QStringList({QStringLiteral("Layout")}));

    // A renamed phase shows its new name; a phase that is gone reads as none.
    store->update([&](Database &db) { db.phases.last().name = QStringLiteral("Grid"); });
    EXPECT_EQ(picker.text(), QStringLiteral("Grid"));
    // This edit removes the phase record but does not touch the project's own list, so the picker
    // must cope with a selected id that no longer resolves.
    store->update([&](Database &db) { db.phases.removeLast(); });
    EXPECT_EQ(picker.text(), QStringLiteral("Not in a phase"));
}

} // namespace
} // namespace wl::test
