/*
 * Opens project pages on the fixture's store and checks their folding, sections and header.
 * Changes come either from clicks on the page's own widgets or from writes to the store, after
 * which the open page has to follow without being opened again. Which sections are unfolded is
 * kept per project in the settings, so some tests write that value first to have the chips or
 * buttons they need. Factories in ProjectPageParts stand where dialogs and cards are made and
 * record how they were called.
 */
#include "ProjectPageFixture.h"
#include "PayCardFixture.h"

#include "projectpage/AppChip.h"
#include "look/NumberField.h"
#include "projectpage/PayCard.h"
#include "projectpage/PayCardLedgerRow.h"
#include "projectpage/ProjectSection.h"
#include "overview/SessionList.h"
#include "projectpage/RoundsCard.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

using namespace ProjectPageTexts;

// Makes a set, so that comparisons do not depend on the order of the keys.
QSet<QString> keys(std::initializer_list<const char *> names)
{
    QSet<QString> set;
    for (const char *name : names) {
        set.insert(QString::fromLatin1(name));
    }
    return set;
}

// Keeps the order of the page, so comparing the titles checks which sections are shown and also
// their order.
QStringList sectionTitles(const ProjectView &view)
{
    QStringList titles;
    for (const ProjectSection *section : view.shownSections()) {
        titles.append(section->titleText());
    }
    return titles;
}

TEST(ProjectViewFolding, FirstVisitDefaultsAreNotStoredAndAClickIsRememberedPerProject)
{
    // The defaults open what still needs filling in: work without a work app, and pay for an
    // hourly project without a rate. The fixed project's missing total does not open pay, and the
    // paid project with GIMP opens nothing.
    ProjectPageFixture f;
    const QUuid hourly = f.addProject(QStringLiteral("Hourly"));
    const QUuid fixed = f.addProject(QStringLiteral("Fixed"), [](Project &p) { p.pay = PayKind::Fixed; });
    const QUuid paid = f.addProject(QStringLiteral("Paid"), [](Project &p) { p.rate = 50; });
    f.addRule(paid, QStringLiteral("org.gimp.GIMP"), QStringLiteral("GIMP"), AppRole::Work);

    EXPECT_EQ(f.open(hourly)->unfolded(), keys({"work", "pay"}));
    const auto fixedPage = f.open(fixed);
    EXPECT_EQ(fixedPage->unfolded(), keys({"work"}));
    EXPECT_EQ(fixedPage->section(payKey)->summary(), QStringLiteral("No total yet"));
    EXPECT_TRUE(f.open(paid)->unfolded().isEmpty());
    // Three pages have been opened by now, and opening alone must not write to the settings.
    EXPECT_TRUE(f.settings->allKeys().filter(QStringLiteral("unfolded")).isEmpty());

    {
        // This page is destroyed at the end of the block, so the next one can know about the click
        // only from the settings.
        const auto page = f.open(hourly);
        // The header click folds the pay section and stores the set.
        QTest::mouseClick(page->section(payKey)->header(), Qt::LeftButton);
        EXPECT_EQ(page->unfolded(), keys({"work"}));
        EXPECT_FALSE(page->section(payKey)->isUnfolded());
    }
    // The hourly project gets a rate: the defaults would now differ, the click holds.
    f.store->updateProject(hourly, [](Project &p) { p.rate = 90; });
    const auto again = f.open(hourly);
    EXPECT_EQ(again->unfolded(), keys({"work"}));
    EXPECT_TRUE(again->section(workKey)->isUnfolded());
    // Another project keeps its own defaults.
    EXPECT_EQ(f.open(fixed)->unfolded(), keys({"work"}));

    // Folding the last section stores an empty list, which keeps everything folded.
    again->toggle(workKey, true);
    // Without rules the defaults would unfold work, so an empty set can only come from the stored
    // empty list.
    f.store->update([&](Database &db) { db.rules.removeIf([](const AppRule &) { return true; }); });
    EXPECT_TRUE(f.open(hourly)->unfolded().isEmpty());
}

TEST(ProjectViewFolding, AStoredValueThatIsNoListGivesTheDefaults)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("P"), [](Project &p) { p.rate = 10; });
    f.settings->setValue(unfoldedSettingsKey(id), 42);
    // With a rate set and no work app the defaults are work alone, just as if nothing had been
    // stored.
    EXPECT_EQ(f.open(id)->unfolded(), keys({"work"}));
}

TEST(ProjectViewSections, RecognisedAndPhasesRowsComeAndGoWithTheirData)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("P"), [](Project &p) { p.rate = 10; });
    ProjectPageParts parts;
    QList<bool> phasesCards;
    // The flag tells the two uses apart: true for a card inside the Phases section, false for one
    // that stands on the page by itself.
    parts.phasesCard = [&](const QUuid &, std::function<void(const NameRequest &)>, bool embedded, QWidget *parent) {
        phasesCards.append(embedded);
        return new QWidget(parent);
    };
    const auto page = f.open(id, parts);
    EXPECT_EQ(sectionTitles(*page), (QStringList {QStringLiteral("Pay"), QStringLiteral("Work apps"),
                                                  QStringLiteral("Helper apps"), QStringLiteral("Phases")}));
    EXPECT_EQ(page->section(phasesKey)->summary(), QStringLiteral("Off"));
    EXPECT_EQ(page->phasesCard(), nullptr);
    // Unfolding is what makes the card; nothing was made while the section was folded.
    page->section(phasesKey)->header()->click();
    EXPECT_EQ(phasesCards, QList<bool> {true});

    // One update changes two rows at once: the places bring Recognised as, and the first phase
    // takes the Phases section away in favour of a card of its own.
    f.store->updateProject(id, [](Project &p) {
        p.knownAs = {QStringLiteral("folder:/home/me/Clients/Acme"), QStringLiteral("Brochure.indd")};
        p.phases = {ProjectPhase {}};
    });
    EXPECT_EQ(sectionTitles(*page), (QStringList {QStringLiteral("Pay"), QStringLiteral("Work apps"),
                                                  QStringLiteral("Helper apps"), QStringLiteral("Recognised as")}));
    EXPECT_NE(page->phasesCard(), nullptr);
    EXPECT_EQ(phasesCards, (QList<bool> {true, false}));
    // Still unfolded in the set, for when the row comes back.
    EXPECT_TRUE(page->unfolded().contains(phasesKey));

    // Ends the edit above, so that together with the clock step the undo below brings back only
    // the forgotten place and not the state before both places and the phase.
    f.store->commitPendingEdit();
    f.clock.advance(10); // a step of its own, not merged into the edit above
    page->section(knownKey)->header()->click();
    ASSERT_EQ(page->placeChips().size(), 2);
    auto *forget = page->placeChips().first()->findChild<QToolButton *>(QStringLiteral("forgetPlace"));
    EXPECT_EQ(forget->toolTip(), QStringLiteral("Forget Acme"));
    forget->click();
    // Forgetting takes out the whole stored entry, path included, though the tooltip shows only
    // the folder's name.
    EXPECT_EQ(f.project(id).knownAs, QStringList {QStringLiteral("Brochure.indd")});
    f.store->undo();
    EXPECT_EQ(f.project(id).knownAs.size(), 2);
    // Emptying the list from outside the page takes the row away as well.
    f.store->updateProject(id, [](Project &p) { p.knownAs.clear(); });
    EXPECT_FALSE(sectionTitles(*page).contains(QStringLiteral("Recognised as")));
}

// A rate typed and committed by clicking elsewhere brings its explanation, in room kept for
// it: the sections below stay where they were, and the click lands on what it was aimed at.
TEST(ProjectViewSections, CommittingARateMovesNothingUnderThePointer)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("Hourly"));
    const auto page = f.open(id);
    page->resize(720, 900);
    page->show();
    // Focus, key presses and positions are only dependable once the window is really on the
    // screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
    // Laid out as it stands before anything is typed.
    QCoreApplication::processEvents();
    ASSERT_TRUE(page->section(payKey)->isUnfolded());
    auto *card = page->findChild<PayCard *>();
    ASSERT_NE(card, nullptr);
    QLineEdit *rate = card->hourlyRow()->field()->editor();
    auto *helperHeader = page->section(helperKey)->header();
    // Taken in the page's coordinates. Helper apps comes after Pay and Work apps, so anything
    // growing in the pay section would push this header down.
    const QPoint before = helperHeader->mapTo(page.get(), QPoint());
    ASSERT_FALSE(page->section(helperKey)->isUnfolded());

    QTest::mouseClick(rate, Qt::LeftButton);
    QTest::keyClicks(rate, QStringLiteral("80"));
    // Return commits the rate, which is what makes the explanation appear.
    QTest::keyClick(rate, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(f.project(id).rate, 80);
    EXPECT_TRUE(card->findChild<QLabel *>(QStringLiteral("explanation"))->isVisible());
    EXPECT_EQ(helperHeader->mapTo(page.get(), QPoint()), before);
    // The next click where the pointer was still finds the section it was aimed at.
    QWidget *target = page->childAt(before + QPoint(helperHeader->width() / 2, helperHeader->height() / 2));
    ASSERT_NE(target, nullptr);
    // childAt() gives the innermost widget, which may be a label inside the header, so a child of
    // the header counts too.
    EXPECT_TRUE(target == helperHeader || helperHeader->isAncestorOf(target));
}

// The same folder on two computers: one chip, and forgetting it forgets both.
TEST(ProjectViewSections, OnePlaceChipPerShownName)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("P"), [](Project &p) {
        p.rate = 10;
        // Four entries, three of which read Client A: two folders, one with a slash at its end,
        // and a document.
        p.knownAs = {QStringLiteral("folder:/home/ann/Client A"), QStringLiteral("Client A"),
                     QStringLiteral("folder:/home/ann/laptop/Client A/"), QStringLiteral("Brochure.indd")};
    });
    // Unfolds the section beforehand, so its chips are there as soon as the page opens.
    f.settings->setValue(unfoldedSettingsKey(id), QStringList {knownKey});
    const auto page = f.open(id);
    QStringList shown;
    for (QWidget *chip : page->placeChips()) {
        // The tooltip of the forget button carries the shown name, so it is used to read the
        // chips.
        shown.append(chip->findChild<QToolButton *>(QStringLiteral("forgetPlace"))->toolTip());
    }
    // A document of the folder's name is another place, with its own symbol.
    EXPECT_EQ(shown, (QStringList {QStringLiteral("Forget Client A"), QStringLiteral("Forget Client A"),
                                   QStringLiteral("Forget Brochure.indd")}));
    // The summary goes by the name alone, so the folders and the document become one here: four
    // entries, three chips, two names.
    EXPECT_EQ(page->section(knownKey)->summary(), QStringLiteral("Client A, Brochure.indd"));

    QTest::mouseClick(page->placeChips().first()->findChild<QToolButton *>(QStringLiteral("forgetPlace")), Qt::LeftButton);
    // Both folder entries are gone after one click, and the document with the same name stays.
    EXPECT_EQ(f.project(id).knownAs, (QStringList {QStringLiteral("Client A"), QStringLiteral("Brochure.indd")}));
}

TEST(ProjectViewSections, AppsInNameOrderAndRemovingTakesBothRoles)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("P"), [](Project &p) { p.rate = 10; });
    const QUuid other = f.addProject(QStringLiteral("Other"));
    // Added out of name order. Chrome is there three times: as work app and helper of this
    // project, and as work app of the other.
    f.addRule(id, QStringLiteral("org.inkscape.Inkscape"), QStringLiteral("inkscape"), AppRole::Work);
    f.addRule(id, QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), AppRole::Work);
    f.addRule(id, QStringLiteral("org.gimp.GIMP"), QStringLiteral("GIMP"), AppRole::Work);
    f.addRule(id, QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), AppRole::Helper);
    f.addRule(other, QStringLiteral("com.google.Chrome"), QStringLiteral("Chrome"), AppRole::Work);
    f.settings->setValue(unfoldedSettingsKey(id), QStringList {workKey, helperKey});
    const auto page = f.open(id);

    // Three work apps, so the third in name order is only counted.
    EXPECT_EQ(page->section(workKey)->summary(), QStringLiteral("Chrome, GIMP +1"));
    EXPECT_EQ(page->section(helperKey)->summary(), fileManagerName() + QStringLiteral(", Chrome"));
    QStringList names;
    for (const AppChip *chip : page->appChips(AppRole::Work)) {
        names.append(chip->nameText());
    }
    EXPECT_EQ(names, (QStringList {QStringLiteral("Chrome"), QStringLiteral("GIMP"), QStringLiteral("inkscape")}));
    // The file manager has a chip of its own outside appChips(), which is why the first helper
    // below is Chrome.
    EXPECT_NE(page->finderChip(), nullptr);

    // Removing Chrome among the helpers also removes it from the work apps, so two of the five
    // rules go and three remain.
    page->appChips(AppRole::Helper).first()->removeButton()->click();
    EXPECT_EQ(page->section(workKey)->summary(), QStringLiteral("GIMP, inkscape"));
    EXPECT_EQ(page->section(helperKey)->summary(), fileManagerName());
    EXPECT_EQ(f.store->db().rules.size(), 3); // the other project's rule stays
    // One click gives one haptic, even though it took two rules.
    EXPECT_EQ(f.sim.haptics.performed(), QStringList {QStringLiteral("alignment")});
}

TEST(ProjectViewSections, AddAppOpensThePickerOfThatRole)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("P"));
    ProjectPageParts parts;
    QList<AppRole> asked;
    // Records the role asked for and checks that the picker is opened for this project.
    parts.appPicker = [&](const QUuid &projectID, AppRole role, QWidget *parent) {
        EXPECT_EQ(projectID, id);
        asked.append(role);
        return new QDialog(parent);
    };
    // The button that adds an app is inside the section, so the section is opened in advance.
    f.settings->setValue(unfoldedSettingsKey(id), QStringList {helperKey});
    const auto page = f.open(id, parts);
    page->section(helperKey)->findChild<QToolButton *>(QStringLiteral("addApp"))->click();
    EXPECT_EQ(asked, QList<AppRole> {AppRole::Helper});
    // The role is held as long as the picker is open, and cleared once the closed dialog has been
    // deleted.
    EXPECT_EQ(page->picking(), AppRole::Helper);
    page->appPicker()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(page->picking(), std::nullopt);
}

TEST(ProjectViewHeader, SubtitleNamesClientGroupAndTerms)
{
    ProjectPageFixture f;
    const QUuid client = f.addClient(QStringLiteral("Acme"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Daily;
        c.dayRate = 500;
    });
    const ProjectGroup group = f.store->addGroup(QStringLiteral("Print"));
    const QUuid id = f.addProject(QStringLiteral("P"), [&](Project &p) {
        p.clientID = client;
        p.groupID = group.id;
    });
    const auto page = f.open(id);
    EXPECT_EQ(page->windowTitle(), QStringLiteral("P"));
    // The terms name the client they come from, since the project has no rate of its own. A part
    // that is missing is left out together with its dot, as the group is below.
    EXPECT_EQ(page->subtitleText(), QStringLiteral("Acme · Print · €500.00 / day from Acme"));
    EXPECT_EQ(page->section(payKey)->summary(), QStringLiteral("€500.00 / day from Acme"));
    f.store->deleteGroup(group.id);
    f.store->updateProject(id, [&](Project &p) { p.groupID = group.id; }); // points at nothing now
    EXPECT_EQ(page->subtitleText(), QStringLiteral("Acme · €500.00 / day from Acme"));
    f.store->deleteClient(client);
    // Without the client, the invitation to add one takes the place of its name, and the terms
    // fall back to the project's own, which were never set.
    EXPECT_EQ(page->subtitleText(), QStringLiteral("Add client · No rate yet"));
}

TEST(ProjectViewHeader, ClientMenuSetsDetachesAndCreatesClients)
{
    ProjectPageFixture f;
    // Starts with the flag off, so that choosing a client can be seen to turn it on.
    const QUuid id = f.addProject(QStringLiteral("P"), [](Project &p) { p.followsClientRate = false; });
    const auto page = f.open(id);
    const auto titles = [&] {
        std::unique_ptr<QMenu> menu(page->makeClientMenu());
        QStringList texts;
        for (QAction *action : menu->actions()) {
            texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        }
        // The menu is handed back with its texts because it owns the actions; they would be gone
        // with it before a test could trigger one.
        return std::pair {std::move(menu), texts};
    };
    // Without clients there is one separator; the second only comes with a list to close off.
    EXPECT_EQ(titles().second, (QStringList {QStringLiteral("No client"), QStringLiteral("-"), QStringLiteral("New client…")}));

    const QUuid acme = f.addClient(QStringLiteral("Acme & Co"));
    auto [menu, texts] = titles();
    // The ampersand is doubled because a menu takes a single one as a shortcut mark. The button
    // further down returns the name as it is stored.
    EXPECT_EQ(texts, (QStringList {QStringLiteral("No client"), QStringLiteral("-"), QStringLiteral("Acme && Co"),
                                   QStringLiteral("-"), QStringLiteral("New client…")}));
    // Position 2 is the first client, after No client and the separator.
    menu->actions().at(2)->trigger();
    EXPECT_EQ(f.project(id).clientID, acme);
    EXPECT_TRUE(f.project(id).followsClientRate);
    EXPECT_EQ(page->clientButton()->text(), QStringLiteral("Acme & Co"));

    // Turned off again to show that detaching the client leaves the flag alone, while choosing one
    // sets it.
    f.store->updateProject(id, [](Project &p) { p.followsClientRate = false; });
    std::unique_ptr<QMenu> again(page->makeClientMenu());
    again->actions().first()->trigger();
    EXPECT_EQ(f.project(id).clientID, std::nullopt);
    EXPECT_FALSE(f.project(id).followsClientRate);

    std::unique_ptr<QMenu> third(page->makeClientMenu());
    // Creates nothing yet: the request goes to the context's naming callback, which the fixture
    // records.
    third->actions().last()->trigger();
    ASSERT_EQ(f.namingRequests.size(), 1);
    EXPECT_EQ(f.namingRequests.first().title, QStringLiteral("New client"));
    // Plays the user's answer. The action has to create the client, attach it to this project and
    // make the project follow its rate.
    f.namingRequests.first().action(QStringLiteral("Bolt"));
    ASSERT_TRUE(f.project(id).clientID);
    EXPECT_EQ(f.store->client(*f.project(id).clientID)->name, QStringLiteral("Bolt"));
    EXPECT_TRUE(f.project(id).followsClientRate);
}

TEST(ProjectViewHeader, NameEditsFollowTheProjectAndAreDroppedOnceItIsGone)
{
    ProjectPageFixture f;
    const QUuid first = f.addProject(QStringLiteral("First"));
    const QUuid id = f.addProject(QStringLiteral("New project"));
    const auto page = f.open(id);
    // A widget has focus only in an active window, so the page must be shown before this is
    // checked.
    showActive(page.get());
    // A new project's name is ready to be typed over.
    EXPECT_TRUE(page->nameField()->hasFocus());

    // The project list shifts under the page: the edits still reach this project.
    f.store->deleteProject(first);
    // With everything selected, the typed text replaces the old name. The space at the end is
    // kept, as each key press is written to the store as typed.
    page->nameField()->selectAll();
    QTest::keyClicks(page->nameField(), QStringLiteral("Poster "));
    EXPECT_EQ(f.project(id).name, QStringLiteral("Poster "));
    EXPECT_EQ(f.store->db().projects.size(), 1);

    const Database before = f.store->db();
    // The page stays open while its project disappears, and must hide its content and drop its
    // title by itself.
    f.store->deleteProject(id);
    EXPECT_FALSE(page->body()->isVisibleTo(page.get()));
    EXPECT_TRUE(page->windowTitle().isEmpty());
    // Key presses can still reach the field; they must neither crash nor bring the project back.
    QTest::keyClicks(page->nameField(), QStringLiteral("x"));
    EXPECT_TRUE(f.store->db().projects.isEmpty());
}

TEST(ProjectViewHeader, ANamedProjectTakesNoFocusAndAMissingOneShowsNothing)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("Poster"));
    const auto page = f.open(id);
    showActive(page.get());
    EXPECT_FALSE(page->nameField()->hasFocus());

    // A new id that belongs to no project. A toolbar is still made, but as a hidden one, so the
    // caller gets a widget in either case.
    const auto missing = f.open(QUuid::createUuid());
    std::unique_ptr<QWidget> toolbar(missing->makeToolbar());
    EXPECT_FALSE(missing->body()->isVisibleTo(missing.get()));
    EXPECT_TRUE(toolbar->isHidden());
    EXPECT_TRUE(missing->windowTitle().isEmpty());
}

TEST(ProjectViewHeader, ArchiveBannerUnarchivesAndOpensTheSummary)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("Old"), [](Project &p) { p.archived = true; });
    ProjectPageParts parts;
    int sheets = 0;
    parts.finishSheet = [&](const QUuid &, QWidget *parent) {
        ++sheets;
        return new QDialog(parent);
    };
    const auto page = f.open(id, parts);
    ASSERT_TRUE(page->archiveBanner()->isVisibleTo(page.get()));
    // The summary button opens the finish sheet although nothing is finished here; the project was
    // already archived.
    page->archiveBanner()->findChild<QAbstractButton *>(QStringLiteral("seeSummary"))->click();
    EXPECT_EQ(sheets, 1);
    EXPECT_TRUE(page->showingFinish());
    // The sheet is still open at this point. Unarchiving works all the same, and the open page
    // drops its banner at once.
    page->archiveBanner()->findChild<QAbstractButton *>(QStringLiteral("unarchive"))->click();
    EXPECT_FALSE(f.project(id).archived);
    EXPECT_FALSE(page->archiveBanner()->isVisibleTo(page.get()));
    EXPECT_EQ(f.sim.haptics.performed(), QStringList {QStringLiteral("alignment")});
}

TEST(ProjectViewHeader, PayCardInsideTheSectionWritesThisProject)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("P"));
    const auto page = f.open(id);
    // The project has no rate yet, so the pay section is unfolded by default and its content can
    // be expected to exist.
    auto *card = qobject_cast<PayCard *>(page->section(payKey)->content());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->projectID(), id);
}

TEST(ProjectViewHeader, HeadlineIsMadeAgainOnlyWhenItsFiguresChange)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("P"), [](Project &p) { p.rate = 100; });
    ProjectPageParts parts;
    QList<HeadlineFigures> made;
    // Keeps the figures of every headline made, so the length of the list is the number of times
    // it was built.
    parts.headline = [&](const HeadlineFigures &figures, QWidget *parent) {
        made.append(figures);
        return new QWidget(parent);
    };
    const auto page = f.open(id, parts);
    ASSERT_EQ(made.size(), 1);
    EXPECT_EQ(made.last().money, QStringLiteral("€0.00"));
    // A new name changes the project but none of its figures, so the headline has to stay.
    f.store->renameProject(id, QStringLiteral("Q"));
    EXPECT_EQ(made.size(), 1);
    f.addSession(id, f.at(3, 4, 9), 1800);
    // Half an hour at 100 an hour is €50.00. Adding the session updates the store and commits, yet
    // the headline is made once more and not twice.
    ASSERT_EQ(made.size(), 2);
    EXPECT_EQ(made.last().money, QStringLiteral("€50.00"));
}

TEST(ProjectViewHeader, RecentWorkCoversTheLastFourteenDays)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("P"));
    const QUuid other = f.addProject(QStringLiteral("Other"));
    // Too old to count: the fourteen days reach back to 18 February. The session of 3 March is
    // recent enough but belongs to the other project, so the list stays hidden.
    f.addSession(id, f.at(2, 1, 9), 3600);
    f.addSession(other, f.at(3, 3, 9), 3600);
    const auto page = f.open(id);
    EXPECT_FALSE(page->recentWork()->isVisibleTo(page.get()));

    // Started 20 days ago and ended 10 days ago: it overlaps the fourteen days.
    f.addSession(id, f.at(2, 12, 12), 10 * 86400);
    ASSERT_TRUE(page->recentWork()->isVisibleTo(page.get()));
    ASSERT_EQ(page->sessionList()->sessions().size(), 1);
    // The session is listed with its real start; it is not cut to the edge of the fourteen days.
    EXPECT_EQ(page->sessionList()->sessions().first().start, f.at(2, 12, 12));
}

} // namespace
} // namespace wl::test
