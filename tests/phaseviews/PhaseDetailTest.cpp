/*
 * Drives the detail view of a phase and the template sheet with clicks and typed keys, then reads
 * the labels and the store. Widgets are found by object name, so renaming one breaks these tests.
 * The detail view writes its changes to the store and follows changes made elsewhere, which is why
 * many tests keep one view open from start to end. What it cannot settle alone, such as asking for
 * a name or picking apps, leaves through hooks that the fixture only records.
 */
#include "PhaseViewsFixture.h"

#include "phaseviews/PhaseDetail.h"
#include "phaseviews/AppIcons.h"
#include "phaseviews/TemplateSheet.h"

#include "phases/PhaseOperations.h"
#include "phases/PhaseRules.h"
#include "look/NumberField.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>

namespace wl::test {
namespace {

// Adds the recorders for the view's requests to the shared fixture. The hooks hold a pointer to
// the fixture, so a view must not outlive its test.
class PhaseDetailTest : public PhaseViewsTest
{
protected:
    std::unique_ptr<PhaseDetail> detail(const QUuid &project, const QUuid &phaseID)
    {
        PhaseLine line;
        // The phase has to be in the store already, because the result of the lookup is used
        // without a check. The other fields of the line keep their defaults.
        line.phase = *phase(*store, phaseID);
        PhaseDetail::Hooks hooks;
        // The request is kept and not answered. A test plays the user by calling the stored action
        // with a name.
        hooks.naming = [this](const NameRequest &request) { naming.append(request); };
        hooks.pickApps = [this](const QUuid &id) { picked.append(id); };
        hooks.close = [this] { ++closed; };
        return std::make_unique<PhaseDetail>(store.get(), project, line, hooks, services());
    }

    void addBrowser(const QUuid &phaseID, const QStringList &sites = {})
    {
        // The browser goes to the end of the list, which is why the tests reach it as apps.last().
        // Its sites belong to this phase's entry for the app.
        updatePhase(*store, phaseID, [&](Phase &p) {
            p.apps.append(PhaseApp {QStringLiteral("firefox-esr"), QStringLiteral("Firefox"), AppRole::Work, sites});
        });
    }

    QList<NameRequest> naming;
    QList<QUuid> picked;
    int closed = 0;
};

TEST_F(PhaseDetailTest, TopLevelAndSubPhaseRows)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid edit = addPhase(QStringLiteral("Edit"), project, std::nullopt, 0, {}, 3);
    {
        auto top = detail(project, edit);
        // The buttons are found by the start of their names; there is one for each of the seven
        // colours.
        EXPECT_EQ(top->findChildren<QAbstractButton *>(QRegularExpression(QStringLiteral("^swatch"))).size(), 7);
        EXPECT_TRUE(top->findChild<QAbstractButton *>(QStringLiteral("swatch3"))->isChecked());
        EXPECT_EQ(labelText(top.get(), QStringLiteral("subPhasesLabel")),
                  QStringLiteral("Smaller parts, like Storyboarding or Colour grading:"));
        EXPECT_EQ(labelText(top.get(), QStringLiteral("appsExplanation")),
                  QStringLiteral("No apps yet. Add the apps this part is done in, or pick it by hand when you start on "
                                 "it. The project's own apps stay as they are."));

        // "Add sub-phase" asks for a name and files the new phase under this one.
        QTest::mouseClick(top->findChild<QAbstractButton *>(QStringLiteral("addSubPhase")), Qt::LeftButton);
        // The click leads to a single request. The new phase comes from running its action below.
        ASSERT_EQ(naming.size(), 1);
        EXPECT_EQ(naming[0].title, QStringLiteral("New part of Edit"));
        naming[0].action(QStringLiteral("Grade"));
        // The open view has noticed its first sub-phase and changed the label without being built
        // again.
        EXPECT_EQ(labelText(top.get(), QStringLiteral("subPhasesLabel")), QStringLiteral("Sub-phases:"));
    }
    const QUuid grade = subPhases(*store, edit).first().id;
    auto sub = detail(project, grade);
    // A sub-phase takes its colour from the parent, so it offers none to pick, and it cannot have
    // sub-phases of its own. It can still be removed from the project.
    EXPECT_TRUE(sub->findChildren<QAbstractButton *>(QRegularExpression(QStringLiteral("^swatch"))).isEmpty());
    EXPECT_EQ(sub->findChild<QWidget *>(QStringLiteral("addSubPhase")), nullptr);
    EXPECT_NE(sub->findChild<QWidget *>(QStringLiteral("removeFromProject")), nullptr);
}

TEST_F(PhaseDetailTest, SharingSentenceFollowsTheNumberOfProjects)
{
    const QUuid film = addProject(QStringLiteral("Film"));
    const QUuid edit = addPhase(QStringLiteral("Edit"), film);
    auto shown = detail(film, edit);
    EXPECT_EQ(labelText(shown.get(), QStringLiteral("sharing")), QStringLiteral("<none>"));
    // The count leaves out the project on view: with Film and Ad it is 1, and the sentence uses
    // the singular.
    usePhase(*store, edit, addProject(QStringLiteral("Ad")), false);
    EXPECT_EQ(labelText(shown.get(), QStringLiteral("sharing")),
              QStringLiteral("Shared with 1 other project: name and apps change there too."));
    usePhase(*store, edit, addProject(QStringLiteral("Doc")), false);
    usePhase(*store, edit, addProject(QStringLiteral("Clip")), false);
    // Film, Ad, Doc and Clip now use the phase, which makes three others and the plural.
    EXPECT_EQ(labelText(shown.get(), QStringLiteral("sharing")),
              QStringLiteral("Shared with 3 other projects: name and apps change there too."));
}

TEST_F(PhaseDetailTest, ColourGoesToTheSubPhasesAndNowStaysWithTheProject)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid edit = addPhase(QStringLiteral("Edit"), project, std::nullopt, 0, {}, 3);
    const QUuid grade = addPhase(QStringLiteral("Grade"), project, edit, 0, {}, 3);
    // The tracker already runs on this project, so the end of the test can tell a new phase of the
    // project from a new session.
    tracker->start(project);
    const std::optional<QUuid> trackerSession = tracker->currentSessionID();
    auto shown = detail(project, edit);

    QTest::mouseClick(shown->findChild<QAbstractButton *>(QStringLiteral("swatch5")), Qt::LeftButton);
    EXPECT_EQ(phase(*store, edit)->color, 5);
    // Each phase stores its own colour, so the click has to write it to Grade as well, although
    // only Edit is on view.
    EXPECT_EQ(phase(*store, grade)->color, 5);
    EXPECT_TRUE(shown->findChild<QAbstractButton *>(QStringLiteral("swatch5"))->isChecked());
    EXPECT_FALSE(shown->findChild<QAbstractButton *>(QStringLiteral("swatch3"))->isChecked());

    QTest::mouseClick(shown->findChild<QAbstractButton *>(QStringLiteral("workOnThisNow")), Qt::LeftButton);
    // The choice is stored with the project, and the button gives way to the workingNow widget in
    // the same view.
    EXPECT_EQ(store->project(project)->currentPhaseID, edit);
    EXPECT_NE(shown->findChild<QWidget *>(QStringLiteral("workingNow")), nullptr);
    EXPECT_EQ(shown->findChild<QWidget *>(QStringLiteral("workOnThisNow")), nullptr);
    // The running session goes on under the same id, and the tracker does not take the choice for
    // a phase it knows.
    EXPECT_FALSE(tracker->phaseKnown());
    EXPECT_EQ(tracker->currentSessionID(), trackerSession);
}

TEST_F(PhaseDetailTest, PlannedDaysAreNeverNegativeAndANameIsStoredAsTyped)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid edit = addPhase(QStringLiteral("Edit"), project, std::nullopt, 2);
    auto shown = detail(project, edit);
    EXPECT_DOUBLE_EQ(shown->plannedField()->value(), 2);
    // With everything selected the typed text replaces the 2; otherwise it would be added to it.
    shown->plannedField()->editor()->selectAll();
    QTest::keyClicks(shown->plannedField()->editor(), QStringLiteral("-3"));
    QTest::keyClick(shown->plannedField()->editor(), Qt::Key_Return);
    // The typed -3 becomes 0 in the store and in the field, so the two agree after Return.
    EXPECT_DOUBLE_EQ(store->project(project)->phases[0].plannedDays, 0);
    EXPECT_DOUBLE_EQ(shown->plannedField()->value(), 0);

    shown->nameField()->selectAll();
    // Return is not pressed: the edit alone stores the name. An empty name is accepted, and no
    // default takes its place.
    QTest::keyClick(shown->nameField(), Qt::Key_Backspace);
    EXPECT_EQ(phase(*store, edit)->name, QString());
}

TEST_F(PhaseDetailTest, AppChipsAndBrowserSites)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid edit = addPhase(QStringLiteral("Edit"), project, std::nullopt, 0, {QStringLiteral("Cutter")});
    auto shown = detail(project, edit);
    // With an app in the phase the text no longer invites adding one but says what using it does,
    // naming project and phase.
    EXPECT_EQ(labelText(shown.get(), QStringLiteral("appsExplanation")), QStringLiteral("Using one of these moves Film into Edit."));
    // Cutter is no browser, so it gets no field for sites.
    EXPECT_EQ(shown->siteField(QStringLiteral("firefox-esr")), nullptr);
    // A chip is named app: followed by the app's id. The search for the remove button starts at
    // the chip, because other chips may have a button of that name too.
    auto *remove = shown->findChild<QWidget *>(QStringLiteral("app:org.example.Cutter"))->findChild<QAbstractButton *>(QStringLiteral("remove"));
    EXPECT_EQ(remove->toolTip(), QStringLiteral("Remove Cutter from Edit"));
    QTest::mouseClick(shown->findChild<QAbstractButton *>(QStringLiteral("addApp")), Qt::LeftButton);
    // The view passes on which phase wants an app and leaves the choice to the hook.
    EXPECT_EQ(picked, QList<QUuid>({edit}));

    addBrowser(edit);
    // The field appears in the open view through the store change alone.
    QLineEdit *field = shown->siteField(QStringLiteral("firefox-esr"));
    ASSERT_NE(field, nullptr);
    // As long as the browser has no site the hint gives an example; with the first site it turns
    // into Add a site.
    EXPECT_TRUE(field->placeholderText().startsWith(QStringLiteral("like ")));

    // A word without a dot gives no host: nothing changes and the text stays.
    QTest::keyClicks(field, QStringLiteral("notes"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(phase(*store, edit)->apps.last().sites.isEmpty());
    EXPECT_EQ(shown->siteField(QStringLiteral("firefox-esr"))->text(), QStringLiteral("notes"));

    // Fetched again after each Return, so that the test does not depend on the same widget
    // surviving an update. The rejected word is still in it and has to be cleared before the
    // address is typed.
    field = shown->siteField(QStringLiteral("firefox-esr"));
    field->clear();
    QTest::keyClicks(field, QStringLiteral("https://www.Frame.io/review/12"));
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(phase(*store, edit)->apps.last().sites, QStringList({QStringLiteral("frame.io")}));
    field = shown->siteField(QStringLiteral("firefox-esr"));
    EXPECT_EQ(field->text(), QString());
    EXPECT_EQ(field->placeholderText(), QStringLiteral("Add a site"));
    // Cut down to its host this is frame.io once more, which the phase already has, so nothing is
    // added and the answer is false.
    EXPECT_FALSE(PhaseDetail::addSite(*store, edit, QStringLiteral("firefox-esr"), QStringLiteral("frame.io/other")));

    // Removing a site chip, then the app.
    QTest::mouseClick(shown->findChild<QAbstractButton *>(QStringLiteral("site")), Qt::LeftButton);
    EXPECT_TRUE(phase(*store, edit)->apps.last().sites.isEmpty());
    // The earlier pointer may belong to a chip that has been replaced since, so the button is
    // looked up afresh.
    remove = shown->findChild<QWidget *>(QStringLiteral("app:org.example.Cutter"))->findChild<QAbstractButton *>(QStringLiteral("remove"));
    QTest::mouseClick(remove, Qt::LeftButton);
    // Cutter is gone and the browser remains.
    EXPECT_EQ(phase(*store, edit)->apps.size(), 1);
}

TEST_F(PhaseDetailTest, APhaseGoneFromTheStoreShowsAnEmptyNameAndChangesNothing)
{
    const QUuid project = addProject(QStringLiteral("Film"));
    const QUuid edit = addPhase(QStringLiteral("Edit"), project, std::nullopt, 0, {}, 3);
    auto shown = detail(project, edit);
    // The view stays open while its phase disappears, and its swatches can still be clicked.
    store->update([&](Database &db) { db.phases.clear(); });
    EXPECT_EQ(shown->nameField()->text(), QString());
    // Copied after the removal, so the comparison shows that the click does not bring the phase
    // back with a new colour.
    const Database before = store->db();
    QTest::mouseClick(shown->findChild<QAbstractButton *>(QStringLiteral("swatch6")), Qt::LeftButton);
    EXPECT_EQ(store->db().phases, before.phases);
}

using TemplateSheetTest = PhaseViewsTest;

TEST_F(TemplateSheetTest, PreviewsTheAppsOfThisComputerAndCancelChangesNothing)
{
    const QUuid project = addProject(QStringLiteral("Site"));
    // The sheet is not shown yet, so the checks on its progress bar use isHidden, which tells the
    // widget's own state. isVisible would be false for every child of a window that is not on
    // screen.
    TemplateSheet sheet(store.get(), project, services());
    // Before the first scan the sheet waits, and no template finds an app.
    EXPECT_FALSE(sheet.progress()->isHidden());
    // Each card has the id of its template as object name, which is how a single template is
    // picked here.
    EXPECT_NE(sheet.findChild<QWidget *>(QStringLiteral("web"))->findChild<QLabel *>(QStringLiteral("noApps")), nullptr);

    installed = {InstalledApp {QStringLiteral("org.example.code"), QStringLiteral("Visual Studio Code"), {}},
                 InstalledApp {QStringLiteral("org.example.ui"), QStringLiteral("Figma"), {}}};
    // The terminal is not among the installed apps above. Its process id is that of the test
    // itself, which surely belongs to a running process.
    sim.workspace.launch(RunningApp {QStringLiteral("org.example.term"), QStringLiteral("Terminal"),
                                       QCoreApplication::applicationPid(), true});
    loadCatalogue();
    EXPECT_TRUE(sheet.progress()->isHidden());
    // The result is used without a check, so web has to be in the catalogue.
    const PhaseTemplate &web = *std::find_if(PhaseTemplate::all().cbegin(), PhaseTemplate::all().cend(),
                                             [](const PhaseTemplate &t) { return t.id == QStringLiteral("web"); });
    // The running terminal counts as much as the installed apps.
    EXPECT_EQ(AppIcons::distinct(TemplateSheet::previewApps(web, sheet.apps())),
              QStringList({QStringLiteral("org.example.ui"), QStringLiteral("org.example.code"),
                           QStringLiteral("org.example.term")}));
    EXPECT_EQ(sheet.findChild<QWidget *>(QStringLiteral("web"))->findChild<QLabel *>(QStringLiteral("noApps")), nullptr);

    // The sheet must be on screen first, or the check after Escape would pass without anything
    // having closed.
    sheet.show();
    QTest::keyClick(&sheet, Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    // Work queued by closing runs here, so a change that reaches the store late is still caught by
    // the checks below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(store->project(project)->phases.isEmpty());
    EXPECT_TRUE(store->db().phases.isEmpty());
}

TEST_F(TemplateSheetTest, EveryTemplateShowsItsSymbol)
{
    TemplateSheet sheet(store.get(), addProject(QStringLiteral("Site")), services());
    for (const PhaseTemplate &phaseTemplate : PhaseTemplate::all()) {
        // Adds the template's id to a failure message, since all templates pass through the same
        // checks.
        SCOPED_TRACE(phaseTemplate.id.toStdString());
        const QWidget *card = sheet.findChild<QWidget *>(phaseTemplate.id);
        ASSERT_NE(card, nullptr);
        const auto *symbol = card->findChild<QLabel *>(QStringLiteral("symbol"));
        ASSERT_NE(symbol, nullptr);
        // A null pixmap would mean that no picture was found for the template's symbol name, which
        // leaves the card with an empty spot.
        EXPECT_FALSE(symbol->pixmap().isNull());
    }
}

} // namespace
} // namespace wl::test
