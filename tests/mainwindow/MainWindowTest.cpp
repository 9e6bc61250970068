/*
 * These tests drive a real MainWindow through the fixture's navigator, store and sign-in helper,
 * then check which page, toolbar, banner or naming sheet the window ends up with. The usual path
 * is that a test changes the selection or the data, the window reacts, and the test reads back the
 * shown page or the number of pages built. The window is created on the first call to window(), so
 * state set before that call is what it starts from, and changes made after it test its reaction
 * to signals. The naming tests follow a NameRequest from the window through the sheet to its
 * callback.
 */
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/NamingSheet.h"
#include "mainwindow/PageToolbar.h"
#include "mainwindow/PlaceholderPage.h"
#include "mainwindow/Sidebar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTest>

#include <gtest/gtest.h>

namespace wl {
namespace {

using test::MainWindowFixture;

// Adds a lazily built window and a count of built pages to the shared fixture. As members of the
// derived struct, both are destroyed before the base fixture, so the window goes while the
// services it was given still exist.
struct WindowFixture : MainWindowFixture
{
    WindowFixture()
    {
        // An earlier installation unless a test says otherwise.
        settings->setValue(QStringLiteral("greetingCompleted"), true);
    }

    // Builds the window on the first call and returns the same one afterwards. Four kinds of page
    // get a counting maker; other kinds, such as the overview and the settings, keep the window's
    // own maker unless a test replaces it.
    MainWindow &window()
    {
        if (!m_window) {
            m_window = std::make_unique<MainWindow>(services);
            for (const Destination::Kind kind : {Destination::Kind::project, Destination::Kind::projects,
                                                 Destination::Kind::archived, Destination::Kind::admin}) {
                m_window->setPageMaker(kind, [this](const Destination &page, const PageContext &, QWidget *parent) {
                    ++pagesBuilt;
                    auto *made = new PlaceholderPage(QStringLiteral("built"), parent);
                    // Every counted page has the same title, so its kind is stored as a property
                    // for tests that need to know which one was built.
                    made->setProperty("page", QVariant::fromValue(static_cast<int>(page.kind)));
                    return made;
                });
            }
            // Pages built while the makers were being installed are not counted, so a test's count
            // starts at zero whatever was selected before.
            pagesBuilt = 0;
        }
        return *m_window;
    }

    // Goes through window(), so asking for the shown page also creates the window if there is none
    // yet.
    Destination shown() { return window().shownPage(); }

    int pagesBuilt = 0;
    std::unique_ptr<MainWindow> m_window;
};

const Destination overview = Destination::page(Destination::Kind::overview);

// With an empty store the welcome page covers every selection tried here except the settings. The
// calendar is selected before the window exists, so this also covers the state the window starts
// in.
TEST(MainWindow, welcomePageUntilTheFirstProject)
{
    WindowFixture f;
    f.navigator.setSelection(Destination::page(Destination::Kind::calendar));
    EXPECT_TRUE(f.window().showsWelcome());

    // Settings open before the first project exists; leaving them brings the welcome page back.
    f.navigator.setSelection(Destination::page(Destination::Kind::settings));
    EXPECT_FALSE(f.window().showsWelcome());
    EXPECT_EQ(f.shown(), Destination::page(Destination::Kind::settings));
    f.navigator.setSelection(overview);
    EXPECT_TRUE(f.window().showsWelcome());

    // The button is found by its object name, which must stay the same for this test to reach it.
    auto *create = f.window().findChild<QPushButton *>(QStringLiteral("createFirstProject"));
    ASSERT_TRUE(create);
    create->click();
    // An assertion rather than an expectation, because first() on an empty list is undefined.
    ASSERT_EQ(f.store->db().projects.size(), 1);
    const QUuid id = f.store->db().projects.first().id;
    EXPECT_FALSE(f.window().showsWelcome());
    EXPECT_EQ(f.navigator.selection(), Destination::project(id));
    EXPECT_EQ(f.shown(), Destination::project(id));
    EXPECT_EQ(f.sim.haptics.performed(), QStringList {QStringLiteral("alignment")});

    f.store->archive(id);
    EXPECT_FALSE(f.window().showsWelcome()) << "archived projects still count";
}

// If the window kept the settings page while the welcome page covers it, the count would still be
// 1 on the second visit and the comparison with the visit number would fail.
TEST(MainWindow, settingsChosenAgainBeforeTheFirstProjectAreMadeAfresh)
{
    WindowFixture f;
    int made = 0;
    f.window().setPageMaker(Destination::Kind::settings, [&made](const Destination &, const PageContext &, QWidget *parent) {
        ++made;
        return new PlaceholderPage(QStringLiteral("Settings"), parent);
    });
    // A page fetches what it shows when it is made (the referral totals of the settings).
    for (int visit = 1; visit <= 2; ++visit) {
        f.navigator.setSelection(Destination::page(Destination::Kind::settings));
        EXPECT_FALSE(f.window().showsWelcome());
        EXPECT_EQ(made, visit);
        f.navigator.setSelection(overview);
        EXPECT_TRUE(f.window().showsWelcome());
    }
}

TEST(MainWindow, missingRecordsAndTheStaffConsoleFallBackToTheOverview)
{
    WindowFixture f;
    const Project site = f.addProject(QStringLiteral("Site"));
    // Fresh random identifiers match no record in the store. The console comes last on purpose of
    // order: it remains selected when the loop ends, and the sign-in checks below depend on that.
    const QList<Destination> missing {Destination::project(QUuid::createUuid()), Destination::group(QUuid::createUuid()),
                                      Destination::client(QUuid::createUuid()),
                                      Destination::page(Destination::Kind::admin)};
    for (const Destination &selection : missing) {
        f.navigator.setSelection(selection);
        EXPECT_EQ(f.shown(), overview) << static_cast<int>(selection.kind);
        // The navigator still holds what was asked for, which is why the console can appear below
        // as soon as the staff mark arrives, without a new selection.
        EXPECT_EQ(f.navigator.selection(), selection) << "the selection is not corrected";
    }
    // The second argument is the staff mark. The selection is untouched, so the page changes
    // through the account alone.
    f.signIn({}, true);
    EXPECT_EQ(f.shown(), Destination::page(Destination::Kind::admin));
    f.signIn({}, false);
    EXPECT_EQ(f.shown(), overview) << "losing the staff mark leaves the console";

    f.navigator.setSelection(Destination::project(site.id));
    EXPECT_EQ(f.shown(), Destination::project(site.id));
    f.store->deleteProject(site.id);
    // Deleting the site empties the store, which would bring up the welcome page. A second project
    // keeps the window on its normal pages, so the fallback itself is tested.
    f.addProject(QStringLiteral("Other"));
    EXPECT_EQ(f.shown(), overview);
    f.navigator.setSelection(Destination::forTeam(QStringLiteral("t")));
    EXPECT_EQ(f.shown(), Destination::forTeam(QStringLiteral("t"))) << "teams are not checked here";
}

// The running count is 1 for project A, still 1 after its rename, 2 for project B, and 4 after the
// projects and archived pages. Two projects share a kind but not an identity, so moving between
// them needs a new page.
TEST(MainWindow, pagesAreBuiltAfreshOnlyWhenTheirIdentityChanges)
{
    WindowFixture f;
    const Project a = f.addProject(QStringLiteral("A"));
    const Project b = f.addProject(QStringLiteral("B"));
    // Creates the window now, so its reset of the counter is over before the first selection.
    f.window();

    f.navigator.setSelection(Destination::project(a.id));
    EXPECT_EQ(f.pagesBuilt, 1);
    f.store->renameProject(a.id, QStringLiteral("A2"));
    EXPECT_EQ(f.pagesBuilt, 1) << "an edit keeps the page";
    f.navigator.setSelection(Destination::project(b.id));
    EXPECT_EQ(f.pagesBuilt, 2);
    f.navigator.setSelection(Destination::page(Destination::Kind::projects));
    f.navigator.setSelection(Destination::page(Destination::Kind::archived));
    EXPECT_EQ(f.pagesBuilt, 4);
    EXPECT_EQ(f.window().currentPage()->property("page").toInt(), static_cast<int>(Destination::Kind::archived));
}

// A rename must reach the page that is already showing: the pointer taken before the rename is
// read again after it.
TEST(MainWindow, placeholderPagesFollowARename)
{
    WindowFixture f;
    const Project project = f.addProject(QStringLiteral("Poster"));
    // Made directly instead of through window(), whose makers would give every project page the
    // fixed title "built". Being declared after the fixture, it is destroyed first.
    MainWindow window(f.services);
    f.navigator.setSelection(Destination::project(project.id));
    auto *page = qobject_cast<PlaceholderPage *>(window.currentPage());
    ASSERT_TRUE(page);
    EXPECT_EQ(page->title(), QStringLiteral("Poster"));
    f.store->renameProject(project.id, QStringLiteral("Poster, second run"));
    EXPECT_EQ(page->title(), QStringLiteral("Poster, second run"));
    EXPECT_TRUE(page->findChild<QLabel *>()->text() == page->title());
}

// A page that carries one toolbar item, which refers back to the page.
class ToolbarPage : public QLabel, public PageToolbar
{
public:
    using QLabel::QLabel;

    QWidget *makeToolbar() override
    {
        // The button has no parent yet; it gets one only when the caller places it.
        auto *item = new QPushButton(QStringLiteral("Export"));
        // The page is the context object of the connection, so Qt drops the connection when the
        // page is destroyed and a later click cannot reach a dead page.
        QObject::connect(item, &QPushButton::clicked, this, [this] { setText(QStringLiteral("clicked")); });
        return item;
    }
};

TEST(MainWindow, aPagesToolbarItemsComeAndGoWithThePage)
{
    WindowFixture f;
    f.addProject(QStringLiteral("Site"));
    f.window().setPageMaker(Destination::Kind::overview, [](const Destination &, const PageContext &, QWidget *parent) {
        return new ToolbarPage(QStringLiteral("overview"), parent);
    });
    f.navigator.setSelection(overview);
    f.window().resize(900, 600);
    f.window().show();
    // QPointer becomes null when its widget is deleted, which lets the test tell hidden items from
    // deleted ones further down.
    QPointer<QWidget> item = f.window().pageToolbar();
    ASSERT_TRUE(item);
    EXPECT_LT(item->geometry().bottom(), f.window().currentPage()->geometry().top());
    // The floating cards keep clear of this frame, on the desktop.
    const QRect itemOnDesktop(item->mapToGlobal(QPoint()), item->size());
    EXPECT_TRUE(f.window().toolbarFrame().contains(itemOnDesktop));
    EXPECT_FALSE(f.window().toolbarFrame().contains(f.window().currentPage()->mapToGlobal(QPoint(0, 0))));
    // A real mouse event instead of click(), so the item must also be able to receive input where
    // it was placed.
    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(static_cast<QLabel *>(f.window().currentPage())->text(), QStringLiteral("clicked"));

    f.navigator.setSelection(Destination::page(Destination::Kind::projects));
    // Hidden or already deleted both count here, since deletion may wait for the event loop.
    EXPECT_TRUE(!item || !item->isVisible()) << "the old page's items leave at once";
    // They are deleted once the event loop runs again, never under a handler of their own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(item) << "the old page's items are gone";
    EXPECT_FALSE(f.window().pageToolbar()) << "a page without items shows none";
}

TEST(MainWindow, updateBannerSitsAboveThePageWhileAnUpdateIsKnown)
{
    WindowFixture f;
    f.addProject(QStringLiteral("Site"));
    // The first callback reads this variable by reference, so changing it later changes the answer
    // the window gets when it asks again.
    bool available = true;
    f.window().setUpdateBanner([&] { return available; },
                               [](QWidget *parent) { return new QLabel(QStringLiteral("Update"), parent); });
    ASSERT_TRUE(f.window().updateBanner());
    f.window().resize(900, 600);
    f.window().show();
    EXPECT_LT(f.window().updateBanner()->geometry().bottom(), f.window().currentPage()->geometry().top());
    available = false;
    // The window does not see the variable change by itself; this call makes it ask the callback
    // and drop the banner.
    f.window().refreshUpdateBanner();
    EXPECT_FALSE(f.window().updateBanner());
}

TEST(MainWindow, sizeLimits)
{
    WindowFixture f;
    f.addProject(QStringLiteral("Site"));
    EXPECT_EQ(f.window().centralWidget()->minimumSize(), QSize(800, 560));
    EXPECT_EQ(f.window().sidebar()->minimumWidth(), 220);
    EXPECT_EQ(f.window().sidebar()->maximumWidth(), 320);
}

// Line breaks survive, unlike with QString::trimmed(), which strips all white space. The blank
// case expects a null string, which Qt compares equal to an empty one.
TEST(NamingSheet, trimsOnlySpacesAndTabs)
{
    const QList<std::pair<QString, QString>> cases {
        {QStringLiteral("  Home  "), QStringLiteral("Home")},
        {QStringLiteral("\tTabbed\t"), QStringLiteral("Tabbed")},
        {QStringLiteral(" two words "), QStringLiteral("two words")},
        {QStringLiteral("line\n"), QStringLiteral("line\n")},
        {QStringLiteral(" \t "), QString()},
    };
    for (const auto &[text, trimmed] : cases) {
        EXPECT_EQ(trimBlanks(text), trimmed) << text.toStdString();
    }
}

TEST(NamingSheet, savesTheTrimmedNameAndClosesOnEveryButton)
{
    WindowFixture f;
    f.addProject(QStringLiteral("Site"));
    QStringList saved;
    const auto request = [&](const QString &name) {
        f.window().setNaming(NameRequest::make(QStringLiteral("Rename group"), name,
                                               [&](const QString &value) { saved.append(value); }));
    };
    // The sheet is fetched once and used for all four requests, so this test relies on the window
    // keeping one sheet object.
    NamingSheet *sheet = f.window().namingSheet();

    request(QStringLiteral("Home"));
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->field()->text(), QStringLiteral("Home"));
    QTest::keyClick(sheet->field(), Qt::Key_Return);
    EXPECT_EQ(saved, QStringList {QStringLiteral("Home")}) << "Return saves the starting name";
    EXPECT_FALSE(f.window().naming());
    EXPECT_FALSE(sheet->isVisible());

    request(QString());
    QTest::keyClicks(sheet->field(), QStringLiteral("  Garden "));
    sheet->saveButton()->click();
    EXPECT_EQ(saved.last(), QStringLiteral("Garden"));

    // Three spaces trim to nothing, so the callback is skipped, yet the request is still cleared
    // and the sheet closes.
    request(QStringLiteral("x"));
    sheet->field()->clear();
    QTest::keyClicks(sheet->field(), QStringLiteral("   "));
    sheet->saveButton()->click();
    EXPECT_EQ(saved.size(), 2) << "a blank name runs nothing";
    EXPECT_FALSE(f.window().naming());

    request(QStringLiteral("Edited"));
    QTest::keyClicks(sheet->field(), QStringLiteral(" more"));
    sheet->cancelButton()->click();
    // Still "Home" and "Garden": cancelling discards the typed text.
    EXPECT_EQ(saved.size(), 2);
    EXPECT_FALSE(f.window().naming());
}

TEST(MainWindow, newGroupRequestBecomesANamingSheet)
{
    WindowFixture f;
    f.addProject(QStringLiteral("Site"));
    f.window();
    f.navigator.setWantsNewGroup(true);
    // The window takes the request and lowers the flag. The navigator signals only real changes,
    // so a flag left up would make the second request at the end go unnoticed.
    EXPECT_FALSE(f.navigator.wantsNewGroup());
    ASSERT_TRUE(f.window().naming());
    EXPECT_EQ(f.window().naming()->title, QStringLiteral("New group"));
    QTest::keyClicks(f.window().namingSheet()->field(), QStringLiteral(" Home "));
    f.window().namingSheet()->saveButton()->click();
    ASSERT_EQ(f.store->db().groups.size(), 1);
    EXPECT_EQ(f.store->db().groups.first().name, QStringLiteral("Home"));
    EXPECT_EQ(f.navigator.selection(), Destination::group(f.store->db().groups.first().id));

    f.navigator.setWantsNewGroup(true);
    EXPECT_TRUE(f.window().namingSheet()->isVisible()) << "the next request opens a new sheet";
}

} // namespace
} // namespace wl
