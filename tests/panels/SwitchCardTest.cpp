/*
 * Tests the card that asks which project a newly opened place belongs to. A prompt for Photoshop
 * is set on the tracker, a PromptView shows it, and the answer comes from a project button, the
 * menu of further projects, a key or the name field for a new project. The ranking of projects is
 * also tested directly, without a card. Answers are judged by the tracker's prompt and active
 * project, the rules and places in the store, and the haptics.
 */
#include "PanelFixture.h"

#include "look/CapsuleButton.h"
#include "panels/PromptView.h"
#include "panels/SwitchCard.h"

#include "datastore/AppRule.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace wl::test {

class SwitchCardTest : public PanelTest
{
protected:
    // Without a label argument the prompt has none, which is a different input from an empty
    // label. The card reads the tracker's state as the view is built, so projects, rules and a
    // running project have to be in place before this call.
    SwitchCard *ask(const Place &place, const std::optional<QString> &label = std::nullopt)
    {
        tracker->setSwitchPrompt(SwitchPrompt {photoshop, place, start, label});
        view = std::make_unique<PromptView>(context);
        return qobject_cast<SwitchCard *>(view->card());
    }

    // The ids follow creation order, so ids[0] is One and ids[4] is Five; the expected rankings
    // rely on that.
    QList<QUuid> addFive()
    {
        QList<QUuid> ids;
        for (const char *name : {"One", "Two", "Three", "Four", "Five"}) {
            ids.append(addProject(QString::fromLatin1(name)));
        }
        return ids;
    }

    std::unique_ptr<PromptView> view;
};

TEST_F(SwitchCardTest, ChoicesPutTheRunningProjectThenTheAppsProjectsFirst)
{
    const QList<QUuid> ids = addFive();
    addRule(ids[1], photoshop, AppRole::Work);
    addRule(ids[4], photoshop, AppRole::Work);
    addRule(ids[2], photoshop, AppRole::Helper);

    // Two and Five lead because they have a work rule for the app. One and Three fill the
    // remaining places up to four, in list order, and Four spills into the menu. Three's helper
    // rule does not lift it above One.
    SwitchCard::Choices found = SwitchCard::choices(*store, std::nullopt, photoshop.bundleID);
    EXPECT_EQ(names(found.choices), QStringLiteral("Two Five One Three").split(QLatin1Char(' ')));
    EXPECT_EQ(names(found.more), QStringList {QStringLiteral("Four")});

    // Running and archived: still first, and only once.
    store->archive(ids[4]);
    // Five is passed in as the running project, which puts it ahead of Two. It also has a work
    // rule for the app, so without a check for duplicates it could turn up twice.
    found = SwitchCard::choices(*store, store->project(ids[4]), photoshop.bundleID);
    EXPECT_EQ(names(found.choices), QStringLiteral("Five Two One Three").split(QLatin1Char(' ')));
    EXPECT_EQ(names(found.more), QStringList {QStringLiteral("Four")});

    // Four projects in all fit without a menu.
    store->deleteProject(ids[3]);
    // With Four gone, Five, Two, One and Three exactly fill the four places.
    found = SwitchCard::choices(*store, store->project(ids[4]), photoshop.bundleID);
    EXPECT_EQ(found.choices.size(), 4);
    EXPECT_TRUE(found.more.isEmpty());
}

TEST_F(SwitchCardTest, TheRunningProjectSaysWhetherItCountsNow)
{
    const QUuid running = addProject(QStringLiteral("Running"));
    addRule(running, photoshop, AppRole::Work);
    tracker->start(running, std::nullopt);
    // Builds a new card on each call, so the second call sees the pause. It gathers the text of
    // every label, because the state is looked for by its wording and not by an object name.
    const auto trailing = [&] {
        SwitchCard *card = ask(Place::folder(QStringLiteral("/work/a")));
        QStringList texts;
        for (const QLabel *label : card->findChildren<QLabel *>()) {
            texts.append(label->text());
        }
        return texts;
    };
    EXPECT_TRUE(trailing().contains(QStringLiteral("counting now")));
    tracker->setPaused(true);
    const QStringList paused = trailing();
    EXPECT_FALSE(paused.contains(QStringLiteral("counting now")));
    EXPECT_TRUE(paused.contains(QStringLiteral("paused")));
}

TEST_F(SwitchCardTest, TitlesFollowThePlaceAndTheLabel)
{
    struct Case
    {
        Place place;
        std::optional<QString> label;
        QString title;
        QString explanation;
    };
    const QString saved = QStringLiteral("Just opened in Photoshop. You choose once: next time, Worklark switches by itself.");
    // A new file gets a fixed question and its label is not shown. For other places a label goes
    // into the title in quotes, while an empty label and a missing one both give the general
    // question.
    const Case cases[] = {
        {Place::newFile(), QStringLiteral("Untitled-1"), QStringLiteral("Which project is this new document for?"),
         QStringLiteral("In Photoshop. It isn't saved yet.")},
        {Place::folder(QStringLiteral("/work/a")), QStringLiteral("<b>cover.psd</b>"),
         QStringLiteral("Which project is \u201C<b>cover.psd</b>\u201D?"), saved},
        {Place::folder(QStringLiteral("/work/a")), QString(), QStringLiteral("Which project is this?"), saved},
        {Place::project(QStringLiteral("A")), std::nullopt, QStringLiteral("Which project is this?"), saved},
    };
    for (const Case &c : cases) {
        SwitchCard *card = ask(c.place, c.label);
        const auto *title = card->findChild<QLabel *>(QStringLiteral("title"));
        EXPECT_EQ(title->text(), c.title);
        // text() returns the same string whatever the format, so the format needs its own check: a
        // QLabel left to detect it would render "<b>" in a file name as bold.
        EXPECT_EQ(title->textFormat(), Qt::PlainText);
        EXPECT_EQ(card->findChild<QLabel *>(QStringLiteral("explanation"))->text(), c.explanation);
    }
}

TEST_F(SwitchCardTest, ChoicesAndMoreProjectsAnswerTheTracker)
{
    const QList<QUuid> ids = addFive();
    addRule(ids[0], photoshop, AppRole::Work);
    tracker->start(ids[0], photoshop.bundleID);
    SwitchCard *card = ask(Place::folder(QStringLiteral("/work/poster")));
    ASSERT_EQ(card->choiceButtons().size(), 4);
    // The filled button marks the running project, One, which ranks first and is also what Return
    // picks.
    EXPECT_TRUE(card->choiceButtons().first()->filled());
    EXPECT_FALSE(card->choiceButtons().at(1)->filled());
    EXPECT_EQ(menuTitles(card->moreMenu()), QStringList {QStringLiteral("Five")});

    // Five is reachable only through the menu, and picking it there answers the prompt and
    // switches the tracker just as a button would.
    triggerMenuItem(card->moreMenu(), QStringLiteral("Five"));
    EXPECT_FALSE(tracker->switchPrompt());
    EXPECT_EQ(tracker->activeProjectID(), ids[4]);
    EXPECT_EQ(haptics(), QStringList {QStringLiteral("levelChange")});
}

TEST_F(SwitchCardTest, ReturnKeepsTheRunningProjectAndEscapeIsNotNow)
{
    const QUuid poster = addProject(QStringLiteral("Poster"));
    addRule(poster, photoshop, AppRole::Work);
    SwitchCard *card = ask(Place::folder(QStringLiteral("/work/poster")));
    // Nothing counted: Return does nothing.
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_TRUE(tracker->switchPrompt());
    QTest::keyClick(card, Qt::Key_Escape);
    EXPECT_FALSE(tracker->switchPrompt());
    // Escape closes the prompt without a haptic, unlike an answer that picks a project.
    EXPECT_TRUE(haptics().isEmpty());

    // The same prompt again, now with a project running, so Return has something to keep.
    tracker->start(poster, photoshop.bundleID);
    card = ask(Place::folder(QStringLiteral("/work/poster")));
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_FALSE(tracker->switchPrompt());
    EXPECT_EQ(tracker->activeProjectID(), poster);
    // Keeping the project also ties the folder to it, so the store can find the project by that
    // place afterwards.
    EXPECT_EQ(store->projectForPlace(Place::folder(QStringLiteral("/work/poster")))->id, poster);
}

TEST_F(SwitchCardTest, NoProjectsLeavesOnlyNewProjectAndNotNow)
{
    SwitchCard *card = ask(Place::newFile());
    EXPECT_TRUE(card->choiceButtons().isEmpty());
    // With nothing to put in it the menu is null rather than empty, so callers have to check
    // before using it.
    EXPECT_EQ(card->moreMenu(), nullptr);
    EXPECT_TRUE(card->newProjectButton());
    EXPECT_TRUE(buttonNamed(card, QStringLiteral("notNow")));
}

TEST_F(SwitchCardTest, ANewProjectTakesTheGroupAndHelpersOfTheRunningOne)
{
    const ProjectGroup group = store->addGroup(QStringLiteral("Studio"));
    const QUuid poster = addProject(QStringLiteral("Poster"), 1, group.id);
    addRule(poster, photoshop, AppRole::Work);
    // A second work app on the running project, there to show that its work rules are not carried
    // over to the new one.
    addRule(poster, keynote, AppRole::Work);
    const InstalledApp slack {QStringLiteral("com.tinyspeck.slackmacgap"), QStringLiteral("slack"), QUrl()};
    addRule(poster, safari, AppRole::Helper, {QStringLiteral("figma.com")});
    addRule(poster, slack, AppRole::Helper);
    tracker->start(poster, photoshop.bundleID);

    SwitchCard *card = ask(Place::folder(QStringLiteral("/work/banner")));
    // The click only opens the name field; the project is created when the name is confirmed.
    card->newProjectButton()->click();
    EXPECT_TRUE(card->naming());
    EXPECT_FALSE(card->newProjectButton()->isVisibleTo(card));
    // With the field shown, Return on the card no longer keeps the running project.
    QTest::keyClick(card, Qt::Key_Return);
    EXPECT_TRUE(tracker->switchPrompt());

    // Three spaces trim to an empty name. The button is disabled, and Return in the field has to
    // refuse it as well, because the key does not go through the button.
    card->nameField()->setText(QStringLiteral("   "));
    EXPECT_FALSE(card->startButton()->isEnabled());
    QTest::keyClick(card->nameField(), Qt::Key_Return);
    EXPECT_TRUE(tracker->switchPrompt());

    // The spaces around the name are trimmed before it is stored, as the check on banner.name
    // shows.
    card->nameField()->setText(QStringLiteral(" Banner  "));
    EXPECT_TRUE(card->startButton()->isEnabled());
    QTest::keyClick(card->nameField(), Qt::Key_Return);
    EXPECT_FALSE(tracker->switchPrompt());
    // Stops the test here if nothing is active, since the id is dereferenced on the next line.
    ASSERT_TRUE(tracker->activeProjectID());
    const Project banner = *store->project(*tracker->activeProjectID());
    EXPECT_EQ(banner.name, QStringLiteral("Banner"));
    EXPECT_EQ(banner.groupID, group.id);

    QList<AppRule> rules;
    for (const AppRule &rule : store->db().rules) {
        if (rule.projectID == banner.id) {
            rules.append(rule);
        }
    }
    // Three rules are expected: a work rule for Photoshop, the app that raised the prompt, and the
    // two helpers. The assertion also guards the indexing below.
    ASSERT_EQ(rules.size(), 3);
    EXPECT_EQ(rules[0].bundleID, photoshop.bundleID);
    EXPECT_EQ(rules[0].role, AppRole::Work);
    // Helpers by name, ignoring case, with their sites; Keynote (work) is not copied.
    EXPECT_EQ(rules[1].bundleID, safari.bundleID);
    EXPECT_EQ(rules[1].sites, QStringList {QStringLiteral("figma.com")});
    EXPECT_EQ(rules[2].bundleID, slack.bundleID);
    EXPECT_EQ(rules[2].role, AppRole::Helper);
    // One haptic for the whole exchange: opening the field and the refused attempts with Return
    // gave none.
    EXPECT_EQ(haptics(), QStringList {QStringLiteral("levelChange")});
}

} // namespace wl::test
