/*
 * Drives the phases card as a user would, through clicks, typing and menu items, and checks both
 * what it shows and what lands in the store. The tests find child widgets by object name, and the
 * card follows store changes without being rebuilt by the test. Requests for a name are collected
 * instead of opening a dialog, so a test answers them itself. Work that the views put off, such as
 * deleting a closed detail or applying a template, needs events to be delivered before it can be
 * checked.
 */
#include "PhaseViewsFixture.h"

#include "phaseviews/PhasesCard.h"
#include "phaseviews/TemplateSheet.h"

#include "phases/PhaseOperations.h"
#include "phases/PhaseRules.h"
#include "phases/PhaseTemplate.h"
#include "look/NumberField.h"
#include "watcherviews/AppPicker.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace wl::test {
namespace {

// Adds to the shared fixture a way to make cards and to read their lines. Cards are locals of a
// test, so they are gone before the fixture members they point to.
class PhasesCardTest : public PhaseViewsTest
{
protected:
    std::unique_ptr<PhasesCard> card(const QUuid &project, bool embedded = false)
    {
        // The callback only stores the request. Nothing is named until a test runs the request's
        // action with a text.
        auto made = std::make_unique<PhasesCard>(
            store.get(), project, [this](const NameRequest &request) { naming.append(request); }, embedded, services());
        made->resize(400, 600);
        return made;
    }

    // Returns null when the phase has no line at the moment, for example an empty sub-phase whose
    // parent is closed. Tests look a line up again after a change instead of keeping the pointer.
    static QAbstractButton *line(const PhasesCard &card, const QUuid &phase)
    {
        return card.findChild<QAbstractButton *>(QStringLiteral("line:") + phase.toString(QUuid::WithoutBraces));
    }

    // The names of the listed lines, in order.
    static QStringList lineNames(const PhasesCard &card)
    {
        QStringList names;
        const QWidget *list = card.findChild<QWidget *>(QStringLiteral("list"));
        // A card without phases may have no list at all, which reads as no lines.
        if (!list) {
            return names;
        }
        // The order is that of the list's child objects, not of their positions on screen. Only
        // direct children are looked at, so widgets inside an unfolded detail don't count as
        // lines.
        for (const QObject *child : list->children()) {
            if (child->objectName().startsWith(QStringLiteral("line:"))) {
                names << labelText(static_cast<const QWidget *>(child), QStringLiteral("name"));
            }
        }
        return names;
    }

    QList<NameRequest> naming;
};

TEST_F(PhasesCardTest, WithoutPhasesTheEmbeddedCardExplainsAndTheStandaloneShowsNothing)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    {
        // The inner block ends this card before a phase is added, so the next check is on a card
        // made with the phase already there.
        auto embedded = card(project, true);
        EXPECT_NE(embedded->findChild<QWidget *>(QStringLiteral("explanation")), nullptr);
        EXPECT_NE(embedded->findChild<QWidget *>(QStringLiteral("turnOnWithTemplate")), nullptr);
        EXPECT_NE(embedded->findChild<QWidget *>(QStringLiteral("newPhase")), nullptr);
        // No phase anywhere yet: nothing to choose from.
        EXPECT_EQ(embedded->findChild<QWidget *>(QStringLiteral("addMenu")), nullptr);
    }
    addPhase(QStringLiteral("Shoot"));
    auto embedded = card(project, true);
    auto *yours = embedded->findChild<QAbstractButton *>(QStringLiteral("addMenu"));
    ASSERT_NE(yours, nullptr);
    EXPECT_EQ(yours->text(), QStringLiteral("Your phases"));
    // The explanation already has its own buttons for a template and a new phase, so this menu
    // lists the phases alone.
    EXPECT_EQ(itemTexts(embedded->addMenu()), QStringList({QStringLiteral("Shoot")}));

    auto standalone = card(project);
    // The standalone card shows nothing although a phase exists by now, because what counts is
    // whether this project lists one.
    EXPECT_TRUE(standalone->findChildren<QAbstractButton *>().isEmpty());
    EXPECT_TRUE(standalone->findChildren<QLabel *>().isEmpty());
    // An id that no project has leaves even the embedded card empty, without the explanation.
    auto missing = card(QUuid::createUuid(), true);
    EXPECT_TRUE(missing->findChildren<QLabel *>().isEmpty());
}

TEST_F(PhasesCardTest, LinesShowTimeAgainstThePlanAndTheTimeOutsidePhasesFromAMinute)
{
    const QUuid project = addProject(QStringLiteral("Film"), 8);
    const QUuid shoot = addPhase(QStringLiteral("Shoot"), project, std::nullopt, 2);
    const QUuid edit = addPhase(QStringLiteral("Edit"), project, std::nullopt, 3);
    addSession(project, shoot, 12 * 3600);
    // 59 seconds are one short of the minute that the line for time outside phases needs.
    addSession(project, std::nullopt, 59);

    auto shown = card(project);
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Shoot"), QStringLiteral("Edit")}));
    EXPECT_EQ(labelText(line(*shown, shoot), QStringLiteral("time")), QStringLiteral("12:00"));
    EXPECT_EQ(labelText(line(*shown, shoot), QStringLiteral("days")), QStringLiteral("1.5 of 2 days"));
    EXPECT_EQ(labelText(line(*shown, edit), QStringLiteral("time")), QStringLiteral("0:00"));
    EXPECT_EQ(labelText(line(*shown, edit), QStringLiteral("days")), QStringLiteral("0 of 3 days"));
    EXPECT_EQ(shown->findChild<QWidget *>(QStringLiteral("outside")), nullptr);

    // At width 300 the 12 hours of the 40 planned ones take 90. Edit has no time, so there is one
    // rectangle and not a second one of width 0.
    shown->bar()->resize(300, PhaseBar::height);
    EXPECT_EQ(shown->bar()->segmentRects(), QList<QRectF>({QRectF(0, 0, 90, PhaseBar::height)}));

    // Over the plan by more than the margin: amber.
    addSession(project, shoot, 5 * 3600);
    // Shoot now has 17 hours, which are 2.125 days and more than the margin past 2. The label is
    // searched for again because the card has updated since.
    auto *days = line(*shown, shoot)->findChild<QLabel *>(QStringLiteral("days"));
    EXPECT_EQ(days->text(), QStringLiteral("2.1 of 2 days"));
    // The colour itself isn't read; the property on the label stands for it.
    EXPECT_TRUE(days->property("overPlan").toBool());

    // One more second brings the time outside phases to 60 seconds, so its line appears and reads
    // 0:01.
    addSession(project, std::nullopt, 1);
    const QWidget *outside = shown->findChild<QWidget *>(QStringLiteral("outside"));
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(labelText(outside, QStringLiteral("time")), QStringLiteral("0:01"));
}

TEST_F(PhasesCardTest, ClickingLinesFoldsOneDetailAtATimeAndShowsEmptySubPhasesUnderTheOpenParent)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid shoot = addPhase(QStringLiteral("Shoot"), project);
    const QUuid edit = addPhase(QStringLiteral("Edit"), project);
    // Grade has no time and isn't current, so only opening Edit can bring its line up.
    addPhase(QStringLiteral("Grade"), project, edit);
    auto shown = card(project);
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Shoot"), QStringLiteral("Edit")}));

    // One click both unfolds the detail and makes the empty sub-phase appear below its parent.
    QTest::mouseClick(line(*shown, edit), Qt::LeftButton);
    EXPECT_EQ(shown->openPhase(), edit);
    ASSERT_NE(shown->detail(), nullptr);
    EXPECT_EQ(shown->detail()->phaseID(), edit);
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Shoot"), QStringLiteral("Edit"), QStringLiteral("Grade")}));

    // Opening another line replaces the detail, and with Edit closed Grade disappears again. A
    // second click on the same line closes it.
    QTest::mouseClick(line(*shown, shoot), Qt::LeftButton);
    EXPECT_EQ(shown->detail()->phaseID(), shoot);
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Shoot"), QStringLiteral("Edit")}));
    QTest::mouseClick(line(*shown, shoot), Qt::LeftButton);
    EXPECT_EQ(shown->openPhase(), std::nullopt);
    // The closed detail is deleted later, by an event. Delivering that event here is what lets the
    // next check find no detail.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shown->detail(), nullptr);
}

TEST_F(PhasesCardTest, TypingANameKeepsTheSameDetailWhileTheCardFollows)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid shoot = addPhase(QStringLiteral("Shoot"), project);
    auto shown = card(project);
    // The card is shown because the test checks which widget of its window has the focus.
    shown->show();
    shown->toggle(shoot);
    // The pointer is kept to prove identity. Each typed letter changes the store and so updates
    // the card; if that made a new detail, the field would lose its focus in the middle of a word.
    PhaseDetail *detail = shown->detail();
    detail->nameField()->setFocus();
    QTest::keyClicks(detail->nameField(), QStringLiteral("ing"));
    EXPECT_EQ(phase(*store, shoot)->name, QStringLiteral("Shooting"));
    EXPECT_EQ(shown->detail(), detail);
    EXPECT_EQ(shown->window()->focusWidget(), detail->nameField());
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Shooting")}));
}

TEST_F(PhasesCardTest, LineMenuMarksNowMovesTopLevelPhasesAndRemoves)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid shoot = addPhase(QStringLiteral("Shoot"), project);
    const QUuid edit = addPhase(QStringLiteral("Edit"), project);
    const QUuid grade = addPhase(QStringLiteral("Grade"), project, edit);
    // Ten minutes on Grade keep its line visible without opening Edit, so it takes part in the
    // order checks below.
    addSession(project, grade, 600);
    store->updateProject(project, [&](Project &p) { p.currentPhaseID = shoot; });
    auto shown = card(project);

    // Shoot is already the current phase, so there is nothing to switch to and the item is
    // disabled.
    EXPECT_FALSE(item(shown->lineMenu(shoot), QStringLiteral("Work on this now"))->isEnabled());
    // A sub-phase has no Move up or Move down, because only top-level phases can be moved.
    EXPECT_EQ(itemTexts(shown->lineMenu(grade)),
              QStringList({QStringLiteral("Work on this now"), QStringLiteral("---"), QStringLiteral("Remove from this project")}));

    item(shown->lineMenu(edit), QStringLiteral("Work on this now"))->trigger();
    EXPECT_EQ(store->project(project)->currentPhaseID, edit);
    // The mark has to leave the old line as well as appear on the new one.
    EXPECT_NE(line(*shown, edit)->findChild<QWidget *>(QStringLiteral("now")), nullptr);
    EXPECT_EQ(line(*shown, shoot)->findChild<QWidget *>(QStringLiteral("now")), nullptr);
    EXPECT_EQ(sim.haptics.performed(), QStringList({QStringLiteral("alignment")}));

    // Both moves change nothing: Shoot is already first, and Edit is the last top-level phase
    // although Grade's line comes after it.
    item(shown->lineMenu(shoot), QStringLiteral("Move up"))->trigger();
    item(shown->lineMenu(edit), QStringLiteral("Move down"))->trigger();
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Shoot"), QStringLiteral("Edit"), QStringLiteral("Grade")}));
    // One step takes Shoot past Edit and its sub-phase together, so Grade stays directly under its
    // parent.
    item(shown->lineMenu(shoot), QStringLiteral("Move down"))->trigger();
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Edit"), QStringLiteral("Grade"), QStringLiteral("Shoot")}));

    // A sub-phase leaves its time to its parent.
    item(shown->lineMenu(grade), QStringLiteral("Remove from this project"))->trigger();
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Edit"), QStringLiteral("Shoot")}));
    // The 600 seconds recorded on Grade now read as 0:10 on Edit, so removing the sub-phase loses
    // no time.
    EXPECT_EQ(labelText(line(*shown, edit), QStringLiteral("time")), QStringLiteral("0:10"));
}

TEST_F(PhasesCardTest, AddMenuOffersUnlistedPhasesAndAddsThem)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    addPhase(QStringLiteral("Shoot"), project);
    auto shown = card(project);
    // With no phase left to offer, the part for them and its second divider are both absent.
    EXPECT_EQ(itemTexts(shown->addMenu()),
              QStringList({QStringLiteral("From a template…"), QStringLiteral("New phase…"), QStringLiteral("---"),
                           QStringLiteral("Turn off phases for this project")}));

    const QUuid edit = addPhase(QStringLiteral("Edit"), std::nullopt, std::nullopt, 0, {QStringLiteral("Cutter")});
    // Grade isn't offered on its own, since a sub-phase comes along with its parent.
    addPhase(QStringLiteral("Grade"), std::nullopt, edit);
    // The menu is asked for again after the store has changed, and now holds the new phase with
    // its apps in the title.
    QMenu *menu = shown->addMenu();
    EXPECT_EQ(itemTexts(menu),
              QStringList({QStringLiteral("From a template…"), QStringLiteral("New phase…"), QStringLiteral("---"),
                           QStringLiteral("Edit (Cutter)"), QStringLiteral("---"),
                           QStringLiteral("Turn off phases for this project")}));
    item(menu, QStringLiteral("Edit (Cutter)"))->trigger();
    // The phase comes with its sub-phase; empty, the sub-phase waits for its parent to unfold.
    EXPECT_EQ(store->project(project)->phases.size(), 3);
    // The project now lists three phases, yet two lines show, because Grade has no time and Edit
    // is closed.
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Shoot"), QStringLiteral("Edit")}));
}

TEST_F(PhasesCardTest, NewPhaseAsksForANameThenUnfoldsItAndOpensTheAppPicker)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    auto shown = card(project, true);
    // The click creates no phase yet. It only asks for a name, with an empty one as the
    // suggestion.
    QTest::mouseClick(shown->findChild<QAbstractButton *>(QStringLiteral("newPhase")), Qt::LeftButton);
    ASSERT_EQ(naming.size(), 1);
    EXPECT_EQ(naming[0].title, QStringLiteral("New phase"));
    EXPECT_EQ(naming[0].name, QString());

    // Running the action plays the part of a user who confirms the name; the phase is created,
    // listed, unfolded and given the app picker in this one call.
    naming[0].action(QStringLiteral("Shoot"));
    const QList<PhaseLine> lines = phaseLines(*store, *store->project(project));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Shoot")}));
    EXPECT_EQ(labelText(line(*shown, lines[0].phase.id), QStringLiteral("time")), QStringLiteral("0:00"));
    EXPECT_EQ(shown->openPhase(), lines[0].phase.id);
    ASSERT_NE(shown->appPicker(), nullptr);
    // The expected title is taken from a picker made for the same phase, so this test doesn't
    // depend on its wording.
    EXPECT_EQ(shown->appPicker()->title(), AppPicker(store.get(), &catalog, nullptr, nullptr,
                                                     AppPicker::Target::phase(lines[0].phase.id)).title());
}

TEST_F(PhasesCardTest, TurningPhasesOffIsOneUndoableStep)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid shoot = addPhase(QStringLiteral("Shoot"), project, std::nullopt, 2);
    const QUuid edit = addPhase(QStringLiteral("Edit"), project, std::nullopt, 4);
    addPhase(QStringLiteral("Grade"), project, edit);
    addSession(project, shoot, 600);
    store->updateProject(project, [&](Project &p) { p.currentPhaseID = edit; });
    // Closing the edit here keeps the setting of the current phase out of the step that is undone
    // below.
    store->commitPendingEdit();
    // The copy holds the planned days as well as the ids, so the comparison after the undo covers
    // both.
    const QList<ProjectPhase> before = store->project(project)->phases;
    auto shown = card(project);
    shown->toggle(edit);

    item(shown->addMenu(), QStringLiteral("Turn off phases for this project"))->trigger();
    EXPECT_TRUE(store->project(project)->phases.isEmpty());
    EXPECT_EQ(store->project(project)->currentPhaseID, std::nullopt);
    EXPECT_EQ(shown->openPhase(), std::nullopt);
    // Turning phases off empties the project's list only. All three phases stay in the store,
    // where other projects can use them.
    EXPECT_EQ(store->db().phases.size(), 3);
    EXPECT_TRUE(lineNames(*shown).isEmpty());

    store->commitPendingEdit();
    // A single undo has to bring the whole list back, so the removals must have been made as one
    // edit and not phase by phase.
    store->undo();
    EXPECT_EQ(store->project(project)->phases, before);
    // Grade is listed in the project again but has no line, because it has no time and the undo
    // doesn't reopen Edit.
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Shoot"), QStringLiteral("Edit")}));
}

TEST_F(PhasesCardTest, RemovingThePhaseInItsDetailClosesTheDetailFirst)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid shoot = addPhase(QStringLiteral("Shoot"), project);
    addPhase(QStringLiteral("Edit"), project);
    auto shown = card(project);
    shown->toggle(shoot);
    // The button sits inside the detail of the phase it removes, so the detail must close or it
    // would be left showing a phase the project no longer lists.
    QTest::mouseClick(shown->detail()->findChild<QAbstractButton *>(QStringLiteral("removeFromProject")), Qt::LeftButton);
    EXPECT_EQ(shown->openPhase(), std::nullopt);
    EXPECT_EQ(lineNames(*shown), QStringList({QStringLiteral("Edit")}));
    // Only the link to the project is gone; the phase itself is kept.
    EXPECT_TRUE(phase(*store, shoot).has_value());
}

TEST_F(PhasesCardTest, ChoosingATemplateClosesTheSheetAndAppliesItOnce)
{
    // Both apps have to be in the catalogue before the template is applied, because the check on
    // Development further down expects to find two apps there.
    installed = {InstalledApp {QStringLiteral("org.example.code"), QStringLiteral("Visual Studio Code"), {}},
                 InstalledApp {QStringLiteral("org.example.term"), QStringLiteral("Terminal"), {}}};
    loadCatalogue();
    const QUuid project = addProject(QStringLiteral("Site"));
    auto shown = card(project, true);
    QTest::mouseClick(shown->findChild<QAbstractButton *>(QStringLiteral("turnOnWithTemplate")), Qt::LeftButton);
    TemplateSheet *sheet = shown->templateSheet();
    ASSERT_NE(sheet, nullptr);

    // The result is used without a check against the end, so the test relies on a template with
    // this id.
    const PhaseTemplate &web = *std::find_if(PhaseTemplate::all().cbegin(), PhaseTemplate::all().cend(),
                                             [](const PhaseTemplate &t) { return t.id == QStringLiteral("web"); });
    // The sheet's buttons carry their template's id as object name.
    QTest::mouseClick(sheet->findChild<QAbstractButton *>(web.id), Qt::LeftButton);
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(store->project(project)->phases.isEmpty()); // applied after the sheet has gone
    // The template is applied from the event loop, so the project's list stays empty until events
    // are processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(store->project(project)->phases.size(), web.parts.size());
    EXPECT_EQ(store->db().phases.size(), web.parts.size());
    const QList<PhaseLine> lines = phaseLines(*store, *store->project(project));
    const auto development = std::find_if(lines.cbegin(), lines.cend(), [](const PhaseLine &l) {
        return l.phase.name == QStringLiteral("Development");
    });
    ASSERT_NE(development, lines.cend());
    EXPECT_EQ(development->phase.apps.size(), 2);

    // Applied again, it reuses its phases.
    TemplateSheet again(store.get(), project, services());
    // The second sheet is told directly what to choose, without a click, and goes through the same
    // delayed step.
    again.choose(web);
    QCoreApplication::processEvents();
    // Both counts stay at the number of template parts. New phases would raise the first, and
    // listing the same phases twice would raise the second.
    EXPECT_EQ(store->db().phases.size(), web.parts.size());
    EXPECT_EQ(store->project(project)->phases.size(), web.parts.size());
}

} // namespace
} // namespace wl::test
