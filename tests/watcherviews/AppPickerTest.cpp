/*
 * Checks the picker that ties applications to a project role, a phase or the list of those always
 * asked about. The picker merges the running applications of the simulated workspace with the
 * scanned catalogue into sections, and a click or toggle writes the choice to the store, from
 * which the tests read the result. The catalogue is filled only by a refresh that reports through
 * a signal, so most tests load it before they build the picker. The last test works with a shown
 * window and real positions.
 */
#include "datastore/Store.h"
#include "platform/sim/SimPlatform.h"
#include "watchers/AppCatalog.h"
#include "watcherviews/AppPicker.h"
#include "watcherviews/AppPickerRow.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include "TestSupport.h"

using namespace wl;

namespace {

InstalledApp app(const QString &id, const QString &name)
{
    return InstalledApp {id, name, QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/") + id + QStringLiteral(".desktop"))};
}

const InstalledApp editor = app(QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"));
const InstalledApp firefox = app(QStringLiteral("firefox"), QStringLiteral("Firefox"));
const InstalledApp blender = app(QStringLiteral("blender"), QStringLiteral("Blender"));
// This one is running but not in the catalogue, so it can be listed only because it is open.
const InstalledApp portable = app(QStringLiteral("portable"), QStringLiteral("Portable Tool"));

class AppPickerTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    TestClock clock;
    SimPlatform sim {&clock};
    Store store {&clock, folder.filePath(QStringLiteral("data.json"))};
    AppCatalog catalog {{}, [] { return QList<InstalledApp> {editor, firefox, blender}; }};
    QUuid projectID;
    QUuid phaseID;

    void SetUp() override
    {
        // The pid of the test process itself is one that surely exists while the test runs.
        sim.workspace.launch(RunningApp {editor.bundleID, editor.name, QCoreApplication::applicationPid(), true});
        sim.workspace.launch(RunningApp {portable.bundleID, portable.name, QCoreApplication::applicationPid(), true});
        // The ids are made inside the update and copied out, so that the targets in the tests
        // point at records the store really holds.
        store.update([&](Database &db) {
            Project project;
            project.id = QUuid::createUuid();
            project.name = QStringLiteral("Site");
            db.projects.append(project);
            projectID = project.id;
            Phase phase;
            phase.id = QUuid::createUuid();
            phase.name = QStringLiteral("Design");
            db.phases.append(phase);
            phaseID = phase.id;
        });
    }

    void loadCatalogue()
    {
        // The spy is set up before the refresh so that the signal cannot be missed, and its wait
        // runs the event loop. The assertion leaves only this function: on failure the calling
        // test goes on.
        QSignalSpy changed(&catalog, &AppCatalog::appsChanged);
        catalog.refresh();
        ASSERT_TRUE(changed.wait(wl::test::patience));
    }

    static QStringList rowNames(const AppPicker &picker)
    {
        QStringList names;
        for (const auto *row : picker.findChildren<AppPickerRow *>()) {
            names.append(row->name());
        }
        return names;
    }

    // Gives the first row with this name, or null. An application can have a row under "Open now"
    // and another under "All apps", so the tests that use this search first to be left with one.
    static AppPickerRow *row(const AppPicker &picker, const QString &name)
    {
        for (auto *candidate : picker.findChildren<AppPickerRow *>()) {
            if (candidate->name() == name) {
                return candidate;
            }
        }
        return nullptr;
    }
};

} // namespace

TEST_F(AppPickerTest, TitlesFollowTheTarget)
{
    struct Case
    {
        AppPicker::Target target;
        QString title;
        QString explanation;
    };
    // The phase with a fresh id is not in the store, so its title falls back to "this phase".
    const QList<Case> cases {
        {AppPicker::Target::project(projectID, AppRole::Work), QStringLiteral("Add work apps"), QStringLiteral("Opening one asks to start this project.")},
        {AppPicker::Target::project(projectID, AppRole::Helper), QStringLiteral("Add helper apps"), QStringLiteral("Counted only while this project runs.")},
        {AppPicker::Target::phase(phaseID), QStringLiteral("Apps for Design"), QStringLiteral("Opening one moves the project into this phase.")},
        {AppPicker::Target::phase(QUuid::createUuid()), QStringLiteral("Apps for this phase"), QStringLiteral("Opening one moves the project into this phase.")},
        {AppPicker::Target::alwaysAsk(), QStringLiteral("Always ask in these apps"), QStringLiteral("Opening one always asks what you're working on.")},
    };
    for (const Case &c : cases) {
        AppPicker picker(&store, &catalog, &sim.workspace, &sim.haptics, c.target);
        EXPECT_EQ(picker.title(), c.title);
        EXPECT_EQ(picker.explanation(), c.explanation);
    }
}

TEST_F(AppPickerTest, SectionsAndSearch)
{
    loadCatalogue();
    AppPicker picker(&store, &catalog, &sim.workspace, &sim.haptics, AppPicker::Target::alwaysAsk());
    auto sections = picker.sections();
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections.at(0).title, QStringLiteral("Open now"));
    EXPECT_EQ(sections.at(1).title, QStringLiteral("All apps"));
    EXPECT_EQ(sections.at(1).apps.size(), 4); // three installed and the running one that is not
    // Installed and running at once, so it has a row in both sections.
    EXPECT_EQ(rowNames(picker).count(QStringLiteral("Text Editor")), 2);

    // Blanks alone are no search and leave the sections as they are; around a word they are
    // dropped, so " fire" finds Firefox and the message for "zzz " quotes "zzz".
    picker.searchField()->setText(QStringLiteral("   "));
    EXPECT_EQ(picker.sections().size(), 2);
    picker.searchField()->setText(QStringLiteral(" fire"));
    sections = picker.sections();
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections.at(0).title, QStringLiteral("Results"));
    EXPECT_EQ(rowNames(picker), QStringList {QStringLiteral("Firefox")});
    picker.searchField()->setText(QStringLiteral("zzz "));
    EXPECT_EQ(picker.findChild<QLabel *>(QStringLiteral("noResults"))->text(), QStringLiteral("No app called \u201czzz\u201d"));
}

TEST_F(AppPickerTest, ProjectRolesMoveAndToggle)
{
    loadCatalogue();
    // The application already has the other role in this project. The picker for work apps says so
    // in the caption but leaves the mark off.
    store.addRule(editor, projectID, AppRole::Helper);
    AppPicker picker(&store, &catalog, &sim.workspace, &sim.haptics, AppPicker::Target::project(projectID, AppRole::Work));
    picker.searchField()->setText(QStringLiteral("Text"));
    EXPECT_EQ(row(picker, QStringLiteral("Text Editor"))->caption(), QStringLiteral("Helper app in this project"));
    EXPECT_FALSE(row(picker, QStringLiteral("Text Editor"))->markChecked());

    // The click moves the existing rule from helper to work instead of adding a second one. The
    // row is looked up again for each check, so the test does not depend on a row object outliving
    // a click.
    QTest::mouseClick(row(picker, QStringLiteral("Text Editor")), Qt::LeftButton);
    ASSERT_EQ(store.db().rules.size(), 1);
    EXPECT_EQ(store.db().rules.first().role, AppRole::Work);
    EXPECT_TRUE(row(picker, QStringLiteral("Text Editor"))->markChecked());
    EXPECT_TRUE(row(picker, QStringLiteral("Text Editor"))->caption().isEmpty());
    EXPECT_EQ(sim.haptics.performed(), QStringList {QStringLiteral("alignment")});

    // A click on a marked application takes its rule away altogether.
    QTest::mouseClick(row(picker, QStringLiteral("Text Editor")), Qt::LeftButton);
    EXPECT_TRUE(store.db().rules.isEmpty());
}

TEST_F(AppPickerTest, PhaseAppsTakeTheHelperRoleForBrowsers)
{
    loadCatalogue();
    AppPicker picker(&store, &catalog, &sim.workspace, &sim.haptics, AppPicker::Target::phase(phaseID));
    // Both are added the same way, but the browser gets the helper role and Blender the work role.
    picker.toggle(firefox);
    picker.toggle(blender);
    // This reference points into the store's data and is used only until the next toggle; the last
    // check asks the store again.
    const auto &apps = store.db().phases.first().apps;
    ASSERT_EQ(apps.size(), 2);
    EXPECT_EQ(apps.at(0).role, AppRole::Helper);
    EXPECT_EQ(apps.at(1).role, AppRole::Work);
    picker.toggle(firefox);
    EXPECT_EQ(store.db().phases.first().apps.size(), 1);
}

TEST_F(AppPickerTest, AlwaysAskTogglesAndEachClickIsOneUndoStep)
{
    loadCatalogue();
    AppPicker picker(&store, &catalog, &sim.workspace, &sim.haptics, AppPicker::Target::alwaysAsk());
    picker.toggle(blender);
    // Closes the edit, so that the next toggle becomes an undo step of its own.
    store.commitPendingEdit();
    EXPECT_EQ(store.db().preferences.alwaysAsk.size(), 1);
    clock.advance(5);
    picker.toggle(blender);
    store.commitPendingEdit();
    EXPECT_TRUE(store.db().preferences.alwaysAsk.isEmpty());
    // Takes back only the removal: the list goes from empty to one application, not to the state
    // before the first toggle.
    store.undo();
    EXPECT_EQ(store.db().preferences.alwaysAsk.size(), 1);

    picker.show();
    QCoreApplication::processEvents();
    // The pictures go to the folder named in the environment, or to the temporary folder if the
    // variable is not set.
    const QString folder = qEnvironmentVariable("WORKLARK_PICTURES", QDir::tempPath());
    EXPECT_TRUE(picker.grab().save(folder + QStringLiteral("/app-picker.png")));
}

TEST_F(AppPickerTest, BusyUntilTheFirstScanEnds)
{
    // Built before any scan: running applications are listed already, while the progress bar
    // stands for the rest. isHidden is asked because the picker is never shown, and isVisible
    // would be false either way.
    AppPicker picker(&store, &catalog, &sim.workspace, &sim.haptics, AppPicker::Target::alwaysAsk());
    EXPECT_TRUE(rowNames(picker).contains(QStringLiteral("Portable Tool")));
    EXPECT_FALSE(picker.findChild<QProgressBar *>()->isHidden());
    loadCatalogue();
    EXPECT_TRUE(picker.findChild<QProgressBar *>()->isHidden());
}

// A click adds the app under the pointer and nothing else moves: the next click, at the
// same place, takes the same app out again instead of adding another one.
TEST(AppPickerPlaces, TheRowUnderThePointerStaysWhereItWasClicked)
{
    QTemporaryDir folder;
    TestClock clock;
    SimPlatform sim {&clock};
    Store store {&clock, folder.filePath(QStringLiteral("data.json"))};
    QList<InstalledApp> many;
    // Forty rows, to be more than the picker can show at once. The numbers are padded to two
    // digits, "App 00" to "App 39", so sorting by name keeps them in order.
    for (int index = 0; index < 40; ++index) {
        many.append(app(QStringLiteral("app%1").arg(index, 2, 10, QLatin1Char('0')),
                        QStringLiteral("App %1").arg(index, 2, 10, QLatin1Char('0'))));
    }
    AppCatalog catalog {{}, [many] { return many; }};
    QSignalSpy loaded(&catalog, &AppCatalog::appsChanged);
    catalog.refresh();
    ASSERT_TRUE(loaded.wait(wl::test::patience));
    QUuid projectID = QUuid::createUuid();
    store.update([&](Database &db) {
        Project project;
        project.id = projectID;
        project.name = QStringLiteral("Site");
        db.projects.append(project);
    });

    AppPicker picker(&store, &catalog, &sim.workspace, &sim.haptics, AppPicker::Target::project(projectID, AppRole::Work));
    picker.show();
    // Positions mean something only once the window is up and laid out. The scroll range is waited
    // for as well, since it stays 0 until the list has its height.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    auto *scrollBar = picker.findChild<QScrollArea *>()->verticalScrollBar();
    ASSERT_TRUE(wl::test::waitUntil([&] { return scrollBar->maximum() > 0; }));
    // From the middle a shift in either direction would show; at an end the scroll bar could hide
    // it.
    scrollBar->setValue(scrollBar->maximum() / 2);
    const int scrolled = scrollBar->value();

    QWidget *viewport = picker.findChild<QScrollArea *>()->viewport();
    const QPoint pointer(viewport->width() / 2, viewport->height() / 2);
    auto rowUnderPointer = [&] {
        // childAt gives the innermost widget, which may be a label inside the row, so the search
        // climbs to the row around it. It gives null if there is none at that point.
        QWidget *hit = viewport->childAt(pointer);
        while (hit && !qobject_cast<AppPickerRow *>(hit)) {
            hit = hit->parentWidget();
        }
        return qobject_cast<AppPickerRow *>(hit);
    };
    AppPickerRow *clicked = rowUnderPointer();
    ASSERT_NE(clicked, nullptr);
    const QString name = clicked->name();
    // Measured in the viewport's coordinates, so both scrolling and a change in the rows above
    // would alter it.
    const QRect place(clicked->mapTo(viewport, QPoint()), clicked->size());

    // The point is translated into the row's own coordinates, so the click lands exactly where the
    // pointer is in the viewport.
    QTest::mouseClick(clicked, Qt::LeftButton, {}, clicked->mapFrom(viewport, pointer));
    // Lets updates that were put off until the event loop runs take effect before positions are
    // compared.
    QCoreApplication::processEvents();
    ASSERT_EQ(store.db().rules.size(), 1);
    EXPECT_EQ(store.db().rules.first().appName, name);
    EXPECT_EQ(scrollBar->value(), scrolled);
    // Looked up by position again, since the question is what the next click at this point would
    // hit.
    AppPickerRow *after = rowUnderPointer();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->name(), name);
    EXPECT_EQ(QRect(after->mapTo(viewport, QPoint()), after->size()), place);
    EXPECT_TRUE(after->markChecked());

    // The second click at the same place undoes the first.
    QTest::mouseClick(after, Qt::LeftButton, {}, after->mapFrom(viewport, pointer));
    QCoreApplication::processEvents();
    // Had the rows moved, the second click would have hit a neighbour and left two rules instead
    // of none.
    EXPECT_TRUE(store.db().rules.isEmpty());
    EXPECT_EQ(scrollBar->value(), scrolled);
}
