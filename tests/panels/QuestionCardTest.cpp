/*
 * Drives the question card the way a user does and reads the outcome from the tracker and the
 * store. ask() sets the tracker's prompt for an app, builds a PromptView on the shared context and
 * hands out the card inside it; the tests then click, type or open menus on that card. A choice
 * shows up as the active project, a cleared prompt, a declined app or a new project in the store.
 * Each call of ask() replaces the view, so a card from an earlier call must not be used
 * afterwards.
 */
#include "PanelFixture.h"

#include "look/CapsuleButton.h"
#include "panels/PromptView.h"
#include "panels/QuestionCard.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QToolButton>

namespace wl::test {

// Three projects: Poster and Flyer work in Photoshop, Deck in Keynote.
class QuestionCardTest : public PanelTest
{
protected:
    void SetUp() override
    {
        poster = addProject(QStringLiteral("Poster"));
        flyer = addProject(QStringLiteral("Flyer"));
        deck = addProject(QStringLiteral("Deck"));
        addRule(poster, photoshop, AppRole::Work);
        addRule(flyer, photoshop, AppRole::Work);
        addRule(deck, keynote, AppRole::Work);
        // Poster was used last in Photoshop, so it comes first by default.
        addSession(poster, start.addSecs(-7200), 3600, photoshop.bundleID);
        // Three days old and 59 seconds long, so Flyer comes after Poster and has no time of today
        // to show. Poster's hour began two hours before the start, which gives the 1:00 today
        // expected below.
        addSession(flyer, start.addSecs(-86400 * 3), 59, photoshop.bundleID);
    }

    // The prompt is set before the view is built, so the card is there at once. The result is null
    // when the view shows another kind of card, and it belongs to the view: it lives until the
    // next call or the end of the test.
    QuestionCard *ask(const InstalledApp &app)
    {
        tracker->setPrompt(app);
        view = std::make_unique<PromptView>(context);
        return qobject_cast<QuestionCard *>(view->card());
    }

    // Reads the first label of each button, which holds the project's name; the time, where there
    // is one, is a later label. A button without a label would crash here, because value(0) is
    // then null.
    QStringList buttonTexts(QuestionCard *card) const
    {
        QStringList result;
        for (CapsuleButton *button : card->projectButtons()) {
            result.append(button->findChildren<QLabel *>().value(0)->text());
        }
        return result;
    }

    QUuid poster, flyer, deck;
    std::unique_ptr<PromptView> view;
};

TEST_F(QuestionCardTest, OffersTheAppsProjectsThenTheOthersInAMenu)
{
    QuestionCard *card = ask(photoshop);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("title"))->text(), QStringLiteral("Photoshop is open"));
    EXPECT_EQ(buttonTexts(card), names(store->projectsForApp(photoshop.bundleID)));
    EXPECT_EQ(buttonTexts(card).size(), 2);
    EXPECT_TRUE(card->projectButtons().first()->filled());
    EXPECT_FALSE(card->projectButtons().last()->filled());
    EXPECT_EQ(menuTitles(card->anotherMenu()), QStringList {QStringLiteral("Deck")});
    // Only the project with a minute or more today shows its time.
    QStringList times;
    for (const QLabel *label : card->findChildren<QLabel *>()) {
        if (label->text().endsWith(QStringLiteral("today"))) {
            times.append(label->text());
        }
    }
    EXPECT_EQ(times, QStringList {QStringLiteral("1:00 today")});
    // The store has no groups yet, so there is nothing to choose from and the button is left out
    // altogether.
    EXPECT_FALSE(card->groupButton());

    triggerMenuItem(card->anotherMenu(), QStringLiteral("Deck"));
    EXPECT_EQ(tracker->activeProjectID(), deck);
    EXPECT_FALSE(tracker->prompt());
    // Picking gives the project a work rule for the app.
    EXPECT_TRUE(QuestionCard::offeredProjects(*store, *tracker, photoshop.bundleID).size() == 3);
    EXPECT_EQ(haptics(), QStringList {QStringLiteral("levelChange")});
}

TEST_F(QuestionCardTest, ARecognisedPlaceMovesItsProjectFirst)
{
    store->learnPlace(Place::folder(QStringLiteral("/work/flyer")), flyer);
    tracker->setOpenPlaces({{photoshop.bundleID, Place::folder(QStringLiteral("/work/flyer"))}});
    EXPECT_EQ(QuestionCard::offeredProjects(*store, *tracker, photoshop.bundleID).first().id, flyer);
    // The same folder learned again goes to the newer project, so Poster leads once more. The
    // place stays open throughout; only what the store knows about it changes.
    store->learnPlace(Place::folder(QStringLiteral("/work/flyer")), poster);
    EXPECT_EQ(QuestionCard::offeredProjects(*store, *tracker, photoshop.bundleID).first().id, poster);
    // Recognised without a work rule for the app: the order stays and it waits in the menu.
    store->learnPlace(Place::folder(QStringLiteral("/work/flyer")), deck);
    EXPECT_EQ(QuestionCard::offeredProjects(*store, *tracker, photoshop.bundleID),
              store->projectsForApp(photoshop.bundleID));
}

TEST_F(QuestionCardTest, ReturnPicksTheFirstUntilANameIsTyped)
{
    QuestionCard *card = ask(photoshop);
    EXPECT_TRUE(card->returnGlyph()->isVisibleTo(card));
    EXPECT_FALSE(card->startButton()->isEnabled());
    // Spaces alone count as no name: the start button stays off and Return still belongs to the
    // first project. The name further down is trimmed the same way, from "  Banner " to "Banner".
    card->nameField()->setText(QStringLiteral("   "));
    EXPECT_FALSE(card->startButton()->isEnabled());
    EXPECT_TRUE(card->returnGlyph()->isVisibleTo(card));

    card->nameField()->setText(QStringLiteral("  Banner "));
    EXPECT_TRUE(card->startButton()->isEnabled());
    EXPECT_FALSE(card->returnGlyph()->isVisibleTo(card));
    // With a name typed Return on the card does nothing; in the field it creates.
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_TRUE(tracker->prompt());
    QTest::keyClick(card->nameField(), Qt::Key_Return);
    ASSERT_TRUE(tracker->activeProjectID());
    const auto created = store->project(*tracker->activeProjectID());
    EXPECT_EQ(created->name, QStringLiteral("Banner"));
    EXPECT_FALSE(created->groupID);
    // Creating a project from the card also ties it to the app that was asked about, so it is
    // offered the next time Photoshop opens.
    EXPECT_TRUE(names(store->projectsForApp(photoshop.bundleID)).contains(QStringLiteral("Banner")));

    // A new view starts with an empty field, so Return on the card picks again. Deck is the one
    // project with a rule for Keynote.
    card = ask(keynote);
    EXPECT_TRUE(card->nameField()->text().isEmpty());
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_EQ(tracker->activeProjectID(), deck);
}

TEST_F(QuestionCardTest, WithNothingOfferedReturnDoesNothingAndEscapeDeclines)
{
    QuestionCard *card = ask(safari);
    EXPECT_TRUE(card->projectButtons().isEmpty());
    EXPECT_EQ(menuTitles(card->anotherMenu()).size(), 3);
    // Return is tried both in the empty field and on the card, since the two take it differently.
    // Neither may answer the prompt or create a nameless fourth project.
    QTest::keyClick(card->nameField(), Qt::Key_Return);
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_TRUE(tracker->prompt());
    EXPECT_EQ(store->db().projects.size(), 3);

    QTest::keyClick(card, Qt::Key_Escape);
    EXPECT_FALSE(tracker->prompt());
    // Declining is remembered under the app's bundle ID. Unlike picking a project, it gives no
    // haptic feedback.
    EXPECT_TRUE(tracker->declined().contains(safari.bundleID));
    EXPECT_TRUE(haptics().isEmpty());
}

TEST_F(QuestionCardTest, EveryProjectOfferedLeavesNoMenu)
{
    addRule(deck, photoshop, AppRole::Work);
    // With Deck added all three projects have a button, and the menu is then null, not empty, so
    // code that uses it has to check.
    EXPECT_EQ(ask(photoshop)->anotherMenu(), nullptr);
}

TEST_F(QuestionCardTest, ALongNameEndsInAnEllipsisBeforeTheTimeBesideIt)
{
    store->renameProject(poster, QStringLiteral("Poster for the Jazz & Blues Festival in the Old Harbour Hall"));
    QuestionCard *card = ask(photoshop);
    // The name is shortened to the width it gets, so the card has to be on screen and laid out
    // before its labels are measured.
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    QLabel *name = nullptr;
    QLabel *time = nullptr;
    // Poster's button is the one with a time label, so it is found by that text. Both pointers are
    // set together, which is why checking one of them below is enough.
    for (CapsuleButton *button : card->projectButtons()) {
        const QList<QLabel *> labels = button->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            if (label->text().endsWith(QStringLiteral("today"))) {
                name = labels.value(0);
                time = label;
            }
        }
    }
    ASSERT_NE(time, nullptr);
    // The label's own text is the shortened one, ending in the ellipsis character. It must fit the
    // label's width, and the label must end before the time starts.
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    EXPECT_LE(name->fontMetrics().horizontalAdvance(name->text()), name->width());
    EXPECT_LE(name->geometry().right(), time->geometry().left());
}

TEST_F(QuestionCardTest, OpenWorklarkClearsWithoutDeclining)
{
    QuestionCard *card = ask(photoshop);
    buttonNamed(card, QStringLiteral("openApp"))->click();
    EXPECT_FALSE(tracker->prompt());
    EXPECT_FALSE(tracker->declined().contains(photoshop.bundleID));
    EXPECT_EQ(opened, 1);
}

TEST_F(QuestionCardTest, ANewProjectGoesIntoTheChosenGroupUnlessItWasDeleted)
{
    const ProjectGroup clients = store->addGroup(QStringLiteral("Clients & Co"));
    QuestionCard *card = ask(photoshop);
    ASSERT_TRUE(card->groupButton());
    EXPECT_EQ(card->groupButton()->text(), QStringLiteral("No group"));
    // Qt takes a single ampersand in a menu or button text as a shortcut mark, so the name is
    // shown with it doubled. The store keeps the plain name.
    triggerMenuItem(card->groupMenu(), QStringLiteral("Clients && Co"));
    EXPECT_EQ(card->groupButton()->text(), QStringLiteral("Clients && Co"));
    card->nameField()->setText(QStringLiteral("Banner"));
    card->startButton()->click();
    EXPECT_EQ(store->project(*tracker->activeProjectID())->groupID, clients.id);

    // The group choice stays for the next question, but a deleted group counts as none.
    store->deleteGroup(clients.id);
    // Without another group the card would have no group button at all, and the check below would
    // have nothing to read.
    store->addGroup(QStringLiteral("Other"));
    card = ask(keynote);
    EXPECT_EQ(card->groupButton()->text(), QStringLiteral("No group"));
    card->nameField()->setText(QStringLiteral("Talk"));
    card->startButton()->click();
    EXPECT_FALSE(store->project(*tracker->activeProjectID())->groupID);
}

} // namespace wl::test
