/*
 * Drives the welcome page as a user would, by clicks and keys, and checks what reaches the store.
 * The fixture joins a real store in a temporary folder to a simulated platform, a settable clock
 * and a catalogue with a fixed set of apps. A tile click writes to the always-ask list in the
 * store, and the tiles then follow the store, also on undo; the catalogue fills only after a
 * refresh, which tests must wait for. Further tests run the page inside the main window, and check
 * the grid's arithmetic and the lookup of an application's location without the page.
 */
#include "TestSupport.h"

#include "overview/WelcomeGrid.h"
#include "overview/WelcomeLocator.h"
#include "overview/WelcomeTile.h"
#include "overview/WelcomeView.h"

#include "datastore/Store.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Navigator.h"
#include "platform/Settings.h"
#include "platform/sim/SimPlatform.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

InstalledApp installedApp(const QString &id, const QString &name)
{
    return InstalledApp {id, name, QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/") + id + QStringLiteral(".desktop"))};
}

// The set is chosen so that three of the six apps are offered: Photoshop 2025 displaces 2024, the
// uninstaller is excluded by its name, and Text Editor has no creative word in its own.
const InstalledApp photoshop2024 = installedApp(QStringLiteral("photoshop-2024"), QStringLiteral("Photoshop 2024"));
const InstalledApp photoshop2025 = installedApp(QStringLiteral("photoshop-2025"), QStringLiteral("Photoshop 2025"));
const InstalledApp blender = installedApp(QStringLiteral("org.blender.Blender"), QStringLiteral("Blender"));
const InstalledApp sketchUp = installedApp(QStringLiteral("sketchup"), QStringLiteral("SketchUp"));
const InstalledApp uninstaller = installedApp(QStringLiteral("blender-uninstall"), QStringLiteral("Blender Uninstaller"));
const InstalledApp editor = installedApp(QStringLiteral("org.gnome.gedit"), QStringLiteral("Text Editor"));

QStringList tileNames(const WelcomeView &view)
{
    QStringList names;
    for (const WelcomeTile *tile : view.tiles()) {
        names.append(tile->app().name);
    }
    return names;
}

// The order of the members matters. The simulated platform and the store are given the clock's
// address and the store's file lies in the folder, so clock and folder are declared first and
// destroyed last.
class WelcomeViewTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    TestClock clock;
    SimPlatform sim {&clock};
    Store store {&clock, folder.filePath(QStringLiteral("data.json"))};
    // The function supplies the list when the catalogue is refreshed. Until then the catalogue is
    // empty, which the first test relies on.
    AppCatalog catalog {{}, [] {
                            return QList<InstalledApp> {blender, editor, photoshop2024, photoshop2025, sketchUp,
                                                        uninstaller};
                        }};
    // Identifiers that the locate function can find. It reads this set at the time of the call, so
    // a test may change it after the view has been made.
    QSet<QString> installed {blender.bundleID, editor.bundleID, photoshop2025.bundleID, sketchUp.bundleID};
    int created = 0;
    int restores = 0;

    // A fixed time keeps the store's time-dependent behaviour the same on each run. It moves only
    // when a test advances it.
    void SetUp() override { clock.set(QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC)); }

    // The functions made here capture the fixture, so a view using them must not outlive the test.
    WelcomeParts parts()
    {
        WelcomeParts parts;
        parts.catalog = &catalog;
        parts.workspace = &sim.workspace;
        parts.windows = &sim.windows;
        parts.locate = [this](const QString &bundleID) -> std::optional<QUrl> {
            if (!installed.contains(bundleID)) {
                return std::nullopt;
            }
            return QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/") + bundleID + QStringLiteral(".desktop"));
        };
        parts.restoreBackup = [this] { ++restores; };
        return parts;
    }

    std::unique_ptr<WelcomeView> makeView()
    {
        // The view is shown because the tests need real layout, visibility and focus, which a
        // hidden widget does not fully have.
        auto view = std::make_unique<WelcomeView>(&store, &sim.haptics, [this] { ++created; }, parts());
        view->resize(860, 640);
        view->show();
        return view;
    }

    void loadCatalogue()
    {
        // The spy is connected before the refresh so that it cannot miss the signal. wait() counts
        // only signals that arrive while it waits, so this works as long as refresh() reports its
        // result later and not during the call. A failed ASSERT leaves just this helper; the test
        // itself goes on.
        QSignalSpy changed(&catalog, &AppCatalog::appsChanged);
        catalog.refresh();
        ASSERT_TRUE(changed.wait(wl::test::patience));
    }

    void setAlwaysAsk(const QList<AlwaysAskApp> &apps)
    {
        store.update([&apps](Database &db) { db.preferences.alwaysAsk = apps; });
        // Closes the edit and moves the clock on, so that a click made later in the test is not
        // joined to this preparation.
        store.commitPendingEdit();
        clock.advance(5);
    }

    // Tiles are made afresh after every change, so each click looks its tile up again.
    void click(const WelcomeView &view, const QString &name)
    {
        WelcomeTile *tile = view.tile(name);
        // Stops the click on a missing tile, but returns only from this helper. The checks after
        // the call still run.
        ASSERT_TRUE(tile) << qPrintable(name);
        QTest::mouseClick(tile, Qt::LeftButton);
    }

    bool selected(const WelcomeView &view, const QString &name) const
    {
        const WelcomeTile *tile = view.tile(name);
        // Asks for both the state and the symbol drawn for it, so a tile whose mark lags behind
        // its state does not pass as selected.
        return tile && tile->selected() && tile->markSymbol() == QStringLiteral("checkmark.circle.fill");
    }
};

TEST_F(WelcomeViewTest, tilesFollowTheCatalogue)
{
    const auto view = makeView();
    // The view is made before the catalogue is loaded, so the tiles found later must come from the
    // catalogue's change signal and not from the constructor.
    EXPECT_TRUE(view->tiles().isEmpty()) << "the catalogue is still empty";
    loadCatalogue();
    EXPECT_EQ(tileNames(*view), (QStringList {QStringLiteral("Blender"), QStringLiteral("Photoshop 2025"),
                                              QStringLiteral("SketchUp")}));
    for (const WelcomeTile *tile : view->tiles()) {
        EXPECT_FALSE(tile->selected());
        EXPECT_EQ(tile->markSymbol(), QStringLiteral("circle"));
    }
}

TEST_F(WelcomeViewTest, aTileTogglesItsAppInOneUndoableWrite)
{
    loadCatalogue();
    const auto view = makeView();
    QSignalSpy writes(&store, &Store::dbChanged);
    // Kept to compare addresses after the click: the same tile object must still be there, or the
    // keyboard focus set below would be lost.
    WelcomeTile *blenderTile = view->tile(QStringLiteral("Blender"));
    blenderTile->setFocus();

    click(*view, QStringLiteral("Blender"));
    // One click must be one write. Two writes would need two undo steps to take back a single
    // click.
    EXPECT_EQ(writes.size(), 1);
    EXPECT_EQ(view->tile(QStringLiteral("Blender")), blenderTile) << "a mark changes in place";
    EXPECT_EQ(view->focusWidget(), blenderTile);
    EXPECT_EQ(store.db().preferences.alwaysAsk, (QList<AlwaysAskApp> {{blender.bundleID, blender.name}}));
    EXPECT_EQ(sim.haptics.performed(), QStringList {QStringLiteral("alignment")});
    EXPECT_TRUE(selected(*view, QStringLiteral("Blender")));
    EXPECT_FALSE(selected(*view, QStringLiteral("SketchUp")));
    // Ends the first click's edit and lets time pass, so that the second click becomes an undo
    // step of its own. If they were joined, undo would take back both and the list would be empty
    // below.
    store.commitPendingEdit();
    clock.advance(5);

    click(*view, QStringLiteral("Blender"));
    EXPECT_TRUE(store.db().preferences.alwaysAsk.isEmpty());
    EXPECT_FALSE(selected(*view, QStringLiteral("Blender")));
    store.commitPendingEdit();

    store.undo();
    EXPECT_EQ(store.db().preferences.alwaysAsk.size(), 1);
    EXPECT_TRUE(selected(*view, QStringLiteral("Blender"))) << "the tile follows undo";
    // One haptic tap for each of the two clicks, and none for the undo.
    EXPECT_EQ(sim.haptics.performed().size(), 2);
}

TEST_F(WelcomeViewTest, oneClickRemovesEveryEntryOfTheApp)
{
    loadCatalogue();
    // Blender is listed twice with the same identifier but different names. Entries are matched by
    // identifier, so one click removes both and leaves SketchUp alone; matching by name would
    // leave "Blender 4" behind and the tile still selected.
    setAlwaysAsk({{blender.bundleID, blender.name}, {sketchUp.bundleID, sketchUp.name},
                  {blender.bundleID, QStringLiteral("Blender 4")}});
    const auto view = makeView();
    EXPECT_EQ(view->tiles().size(), 3) << "entries of listed apps add no tiles";
    click(*view, QStringLiteral("Blender"));
    EXPECT_EQ(store.db().preferences.alwaysAsk, (QList<AlwaysAskApp> {{sketchUp.bundleID, sketchUp.name}}));
}

TEST_F(WelcomeViewTest, anotherAppIsListedLastUntilItIsClickedAway)
{
    loadCatalogue();
    // This identifier is not in the installed set, so locating it fails. Its entry must stay in
    // the store all the same, as the end of the test checks.
    setAlwaysAsk({{QStringLiteral("uninstalled.tool"), QStringLiteral("Old Tool")}});
    const auto view = makeView();
    EXPECT_EQ(view->tile(QStringLiteral("Old Tool")), nullptr) << "an app that can't be found is not offered";

    view->anotherAppButton()->click();
    ASSERT_TRUE(view->pickingMore());
    ASSERT_TRUE(view->picker());
    EXPECT_TRUE(view->picker()->isVisible());
    // Text Editor is not offered by its name, so it can get a tile only by being in the always-ask
    // list. That is why the tile disappears altogether when it is clicked again, where Blender's
    // would just lose its mark.
    view->picker()->toggle(editor);
    view->picker()->accept();
    EXPECT_FALSE(view->pickingMore());

    // Old Tool is stored ahead of Text Editor but still has no tile.
    EXPECT_EQ(tileNames(*view), (QStringList {QStringLiteral("Blender"), QStringLiteral("Photoshop 2025"),
                                              QStringLiteral("SketchUp"), QStringLiteral("Text Editor")}));
    EXPECT_TRUE(selected(*view, QStringLiteral("Text Editor")));
    store.commitPendingEdit();
    clock.advance(5);

    click(*view, QStringLiteral("Text Editor"));
    EXPECT_EQ(view->tile(QStringLiteral("Text Editor")), nullptr);
    EXPECT_EQ(store.db().preferences.alwaysAsk,
              (QList<AlwaysAskApp> {{QStringLiteral("uninstalled.tool"), QStringLiteral("Old Tool")}}))
        << "the unlisted entry stays in the list";
}

TEST_F(WelcomeViewTest, createButtonAndReturnCreateTheProject)
{
    loadCatalogue();
    const auto view = makeView();
    view->createButton()->click();
    EXPECT_EQ(created, 1) << "no app needs to be picked first";
    EXPECT_TRUE(store.db().preferences.alwaysAsk.isEmpty());

    // The key goes to the page itself here and to a focused tile further down. Both must reach the
    // create action, and the always-ask list stays empty to show that the tile did not take the
    // key as a click.
    QTest::keyClick(view.get(), Qt::Key_Return);
    EXPECT_EQ(created, 2);
    WelcomeTile *tile = view->tile(QStringLiteral("SketchUp"));
    ASSERT_TRUE(tile);
    tile->setFocus();
    QTest::keyClick(tile, Qt::Key_Enter);
    EXPECT_EQ(created, 3) << "Return from a focused tile is the page's default action, not a tile click";
    EXPECT_TRUE(store.db().preferences.alwaysAsk.isEmpty());
}

TEST_F(WelcomeViewTest, restoreLinkRunsTheRestoreWhenThereIsOne)
{
    const auto view = makeView();
    view->restoreButton()->click();
    EXPECT_EQ(restores, 1);

    WelcomeParts without = parts();
    // With no restore function the button still exists and can be clicked, but the click must do
    // nothing. Calling an empty std::function would throw.
    without.restoreBackup = {};
    WelcomeView bare(&store, &sim.haptics, [] {}, without);
    bare.restoreButton()->click();
    EXPECT_EQ(restores, 1);
}

TEST_F(WelcomeViewTest, mainWindowSwapsTheWelcomePageForTheFirstProject)
{
    // The window is declared after the objects its services point to, so it is destroyed before
    // them.
    Settings settings(folder.filePath(QStringLiteral("settings.ini")));
    Tracker tracker(&store, sim.platform(), &settings);
    Navigator navigator;
    MainWindowServices services;
    services.store = &store;
    services.tracker = &tracker;
    services.navigator = &navigator;
    services.settings = &settings;
    services.clock = &clock;
    services.haptics = &sim.haptics;
    MainWindow window(services);
    // The parts are copied into the maker, since the window may call it again: the welcome page is
    // needed once more after the last project is deleted.
    const WelcomeParts welcomeParts = parts();
    window.setWelcomeMaker([welcomeParts](const PageContext &context, QWidget *parent) {
        return new WelcomeView(
            context.services.store, context.services.haptics,
            [create = context.createProject] { create(std::nullopt); }, welcomeParts, parent);
    });
    window.show();
    ASSERT_TRUE(window.showsWelcome());
    auto *welcome = window.findChild<WelcomeView *>();
    ASSERT_TRUE(welcome);

    window.activateWindow();
    QCoreApplication::processEvents();
    // The key is sent to whatever has the focus, as real typing would be, so this also checks that
    // the window gives focus to a widget from which Return reaches the page.
    ASSERT_TRUE(QApplication::focusWidget());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(store.db().projects.size(), 1);
    const Project project = store.db().projects.first();
    EXPECT_EQ(project.name, QStringLiteral("New project"));
    EXPECT_FALSE(project.groupID.has_value());
    EXPECT_EQ(navigator.selection(), Destination::project(project.id));
    EXPECT_EQ(sim.haptics.performed(), QStringList {QStringLiteral("alignment")});
    EXPECT_FALSE(window.showsWelcome());

    store.deleteProject(project.id);
    EXPECT_TRUE(window.showsWelcome()) << "the page comes back after the last project is deleted";
}

TEST(WelcomeGrid, adaptiveColumnsFillTheWidth)
{
    // The widths lie on both sides of each step and fit columns of at least 190 pixels with gaps
    // of 10: two columns need 190 + 10 + 190 = 390, three need 590. A width below one column still
    // gives one, so the count is never zero.
    const QList<std::pair<int, int>> columns {{100, 1}, {190, 1}, {389, 1}, {390, 2}, {589, 2}, {590, 3}, {620, 3}};
    for (const auto &[width, count] : columns) {
        EXPECT_EQ(WelcomeGrid::columnCount(width), count) << width;
    }
    // At 620 pixels three columns share 620 - 2 * 10 = 600, so each is 200 wide and they start at
    // 0, 210 and 420. The fourth cell begins a new row at 40 + 10 = 50.
    EXPECT_EQ(WelcomeGrid::cellRect(0, 620, 40), QRect(0, 0, 200, 40));
    EXPECT_EQ(WelcomeGrid::cellRect(2, 620, 40), QRect(420, 0, 200, 40));
    EXPECT_EQ(WelcomeGrid::cellRect(3, 620, 40), QRect(0, 50, 200, 40));
    // 401 - 10 = 391 does not divide evenly by two, and the odd pixel must not leave a gap at the
    // right. QRect::right() is the last pixel inside, so 400 means the cell reaches the full width
    // of 401.
    EXPECT_EQ(WelcomeGrid::cellRect(1, 401, 40).right(), 400) << "the last column ends at the edge";
    // Four tiles in three columns: the fourth sits in the middle of its row; one column of one
    // tile per row, and full rows, stay where they are.
    EXPECT_EQ(WelcomeGrid::cellRect(3, 4, 620, 40), QRect(210, 50, 200, 40));
    // The form with a tile count can centre a short last row. Two tiles take 200 + 10 + 200 = 410
    // pixels, so they start at (620 - 410) / 2 = 105; a single one starts at (620 - 200) / 2 =
    // 210.
    EXPECT_EQ(WelcomeGrid::cellRect(3, 5, 620, 40), QRect(105, 50, 200, 40));
    EXPECT_EQ(WelcomeGrid::cellRect(2, 3, 620, 40), QRect(420, 0, 200, 40));
    EXPECT_EQ(WelcomeGrid::cellRect(1, 2, 200, 40), QRect(0, 50, 200, 40));
    EXPECT_EQ(WelcomeGrid::gridHeight(0, 620, 40), 0);
    EXPECT_EQ(WelcomeGrid::gridHeight(3, 620, 40), 40);
    // Gaps lie between rows only: two rows give 40 + 10 + 40 = 90, and four rows in the single
    // column of a 300 pixel width give 4 * 40 + 3 * 10 = 190.
    EXPECT_EQ(WelcomeGrid::gridHeight(4, 620, 40), 90);
    EXPECT_EQ(WelcomeGrid::gridHeight(4, 300, 40), 190);
}

TEST(WelcomeLocator, desktopEntryElseRunningExecutable)
{
    QTemporaryDir applications;
    QFile entry(applications.filePath(QStringLiteral("org.gnome.gedit.desktop")));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write("[Desktop Entry]\nType=Application\nName=Text Editor\n");
    // Closing writes out the buffered text before the lookup reads the folder.
    entry.close();
    TestClock clock;
    SimPlatform sim {&clock};
    // The running app gets this test's own process id, since its location is found through a live
    // process and this one certainly exists.
    sim.workspace.launch(RunningApp {QStringLiteral("portable"), QStringLiteral("Portable Tool"),
                                     QCoreApplication::applicationPid(), true});
    const QStringList folders {applications.path()};

    EXPECT_EQ(locateApplication(QStringLiteral("org.gnome.gedit"), folders, &sim.workspace),
              QUrl::fromLocalFile(entry.fileName()));
    const std::optional<QUrl> running = locateApplication(QStringLiteral("portable"), folders, &sim.workspace);
    ASSERT_TRUE(running.has_value());
    EXPECT_TRUE(running->isLocalFile());
    // The same app is not found without a workspace, which shows that the location above came from
    // the running process and not from the folders.
    EXPECT_EQ(locateApplication(QStringLiteral("portable"), folders, nullptr), std::nullopt);
    EXPECT_EQ(locateApplication(QStringLiteral("missing"), folders, &sim.workspace), std::nullopt);
    // Joined to the folder, this identifier would lead back up to the entry written above. An
    // identifier must not reach outside the folders that are searched, so nothing may be found.
    EXPECT_EQ(locateApplication(QStringLiteral("../org.gnome.gedit"), {applications.path() + QStringLiteral("/sub")},
                                nullptr),
              std::nullopt);
}

// Draws the page with a sample catalogue into the test home, for a look by eye, at a
// wide and a narrow width: the grid stops at 620 pixels and reflows into fewer columns.
// Every line of a text in the permission row is inside its label.
void expectPermissionTextsWhole(const WelcomeView &view)
{
    const auto *row = view.findChild<QWidget *>(QStringLiteral("accessibilityRow"));
    ASSERT_TRUE(row);
    int shown = 0;
    for (const QLabel *label : row->findChildren<QLabel *>()) {
        // Only wrapping labels that are shown are measured, because their height depends on their
        // width and a layout can give them too few lines.
        if (label->isVisibleTo(&view) && label->wordWrap()) {
            ++shown;
            EXPECT_GE(label->height(), label->heightForWidth(label->width())) << qPrintable(label->text());
        }
    }
    // Makes sure that a label was really measured. Without this the check would pass if the row
    // were hidden or its text did not wrap.
    EXPECT_EQ(shown, 1);
}

TEST_F(WelcomeViewTest, rendersWideAndNarrow)
{
    // Set before the view is made, so that the page has a permission row to show.
    sim.windows.setTrusted(false);
    loadCatalogue();
    setAlwaysAsk({{sketchUp.bundleID, sketchUp.name}, {editor.bundleID, editor.name}});
    const auto view = makeView();
    QCoreApplication::processEvents();
    const QList<WelcomeTile *> tiles = view->tiles();
    // Three tiles come from the catalogue and one from the always-ask list: SketchUp is in both
    // and counts once, Text Editor only in the latter.
    ASSERT_EQ(tiles.size(), 4);
    const QWidget *grid = tiles.first()->parentWidget();
    EXPECT_EQ(grid->width(), WelcomeGrid::widestGrid);
    // At the widest the grid has three columns, so the fourth tile lies one tile height and one
    // gap below the first.
    EXPECT_EQ(tiles.at(3)->y(), tiles.at(0)->y() + tiles.at(0)->height() + WelcomeGrid::gap);
    expectPermissionTextsWhole(*view);
    EXPECT_TRUE(view->grab().save(QDir(testHome()).filePath(QStringLiteral("welcome-wide.png"))));

    view->resize(520, 760);
    // The new width reaches the grid and tiles only once the layout has run. The tile pointers
    // taken earlier are used again below, so a resize must move the tiles and not rebuild them.
    QCoreApplication::processEvents();
    EXPECT_LT(grid->width(), WelcomeGrid::widestGrid);
    EXPECT_EQ(tiles.at(2)->x(), 0) << "two columns";
    expectPermissionTextsWhole(*view);
    EXPECT_TRUE(view->grab().save(QDir(testHome()).filePath(QStringLiteral("welcome-narrow.png"))));
}

} // namespace
} // namespace wl::test
