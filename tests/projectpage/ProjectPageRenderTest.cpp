/*
 * Draws project pages and the websites editor and saves them as PNG files in the test home.
 * Nothing compares the pixels: the tests fail only if a widget is not of the expected type or a
 * picture can't be saved. The first test goes the way of the application, from the navigator's
 * selection through the window's page maker to the page, while the second grabs its widgets
 * directly.
 */
#include "ProjectPageFixture.h"
#include "TestSupport.h"

#include "mainwindow/MainWindow.h"
#include "projectpage/ProjectSection.h"
#include "projectpage/SitesEditor.h"
#include "watchers/AppCatalog.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Draws a project's page in the main window with sample data, at the window's
// smallest size and a wide one, into the test home for a look by eye.
TEST(ProjectPageRender, PageInTheWindow)
{
    ProjectPageFixture f;
    const QUuid client = f.addClient(QStringLiteral("Northwind Harbour"), [](Client &c) {
        c.hasRate = true;
        c.pay = PayKind::Daily;
        c.dayRate = 560;
        c.hoursPerDay = 7;
    });
    // Client and group come before the project, which stores their ids.
    const ProjectGroup web = f.store->addGroup(QStringLiteral("Websites"));
    // The ampersand shows in the picture whether the name is drawn as written, since Qt takes a
    // single one in many widget texts as a shortcut mark.
    const QUuid site = f.addProject(QStringLiteral("Harbour site & shop"), [&](Project &p) {
        p.clientID = client;
        p.groupID = web.id;
        p.budgetDays = 12;
        p.knownAs = {QStringLiteral("folder:/home/me/Clients/Harbour"), QStringLiteral("Brochure.indd"),
                     QStringLiteral("shop-mockups.fig")};
    });
    f.addRule(site, QStringLiteral("org.inkscape.Inkscape"), QStringLiteral("Inkscape"), AppRole::Work);
    f.addRule(site, QStringLiteral("org.gimp.GIMP"), QStringLiteral("GIMP"), AppRole::Work);
    // The three helpers cover three cases: a browser limited to two sites, a browser without a
    // limit, and an application that can't tell its site.
    f.addRule(site, QStringLiteral("com.google.Chrome"), QStringLiteral("Google Chrome"), AppRole::Helper,
              {QStringLiteral("figma.com"), QStringLiteral("frame.io")});
    f.addRule(site, QStringLiteral("org.mozilla.firefox"), QStringLiteral("Firefox"), AppRole::Helper);
    f.addRule(site, QStringLiteral("com.slack.Slack"), QStringLiteral("Slack"), AppRole::Helper);
    // Together 7.5 hours in March, a little over one day at the client's seven hours, against a
    // budget of twelve days. The last session ends at 11:00, before the clock's noon.
    f.addSession(site, f.at(3, 2, 9), 3 * 3600);
    f.addSession(site, f.at(3, 3, 13), 2.5 * 3600);
    f.addSession(site, f.at(3, 4, 9), 2 * 3600);
    f.store->addFeedbackRound(site, f.at(3, 3, 12));
    // Stored before the page is opened, which reads it then. Pay is left out and opened further
    // down.
    f.settings->setValue(ProjectPageTexts::unfoldedSettingsKey(site),
                         QStringList {QStringLiteral("work"), QStringLiteral("helper"), QStringLiteral("known")});

    MainWindow window(f.context.services);
    // Set before the selection changes, so that the project's page is made here, with the shared
    // catalog. The context passed in comes from the window.
    window.setPageMaker(Destination::Kind::project, [](const Destination &page, const PageContext &context, QWidget *parent) {
        ProjectPageParts parts;
        parts.catalog = &AppCatalog::shared();
        return new ProjectView(context, page.id, parts, parent);
    });
    f.navigator.setSelection(Destination::project(site));
    for (const QSize &size : {QSize(MainWindow::minimumContentWidth, MainWindow::minimumContentHeight), QSize(1400, 1000)}) {
        window.resize(size);
        window.show();
        // Lets the pending layout and paint events run, so that the picture shows the new size.
        QCoreApplication::processEvents();
        // Stops the test here if another page is shown, because the code after the loop uses the
        // page without a check.
        ASSERT_NE(qobject_cast<ProjectView *>(window.currentPage()), nullptr);
        // The width in the name keeps the two pictures apart.
        const QString file = QStringLiteral("project-page-%1.png").arg(size.width());
        EXPECT_TRUE(window.grab().save(QDir(testHome()).filePath(file))) << file.toStdString();
    }

    // The whole column with the pay section open too, for the parts below the fold.
    auto *page = qobject_cast<ProjectView *>(window.currentPage());
    page->toggle(QStringLiteral("pay"), false);
    QWidget *column = page->widget();
    // Resizing the column itself makes the grab reach beyond what the page can show at once.
    // heightForWidth() gives -1 for a widget whose height does not depend on its width, and then
    // the size hint is used.
    column->resize(900, column->heightForWidth(900) > 0 ? column->heightForWidth(900) : column->sizeHint().height());
    QCoreApplication::processEvents();
    EXPECT_TRUE(column->grab().save(QDir(testHome()).filePath(QStringLiteral("project-page-column.png"))));
}

// The websites editor of a browser with two sites, and an archived project's page top.
TEST(ProjectPageRender, SitesEditorAndArchivedPage)
{
    ProjectPageFixture f;
    const QUuid id = f.addProject(QStringLiteral("Annual report"), [](Project &p) {
        p.archived = true;
        p.pay = PayKind::Fixed;
        p.budgetTotal = 4200;
    });
    f.addRule(id, QStringLiteral("com.google.Chrome"), QStringLiteral("Google Chrome"), AppRole::Helper,
              {QStringLiteral("figma.com"), QStringLiteral("frame.io")});
    // The rule added above is the only one in the store, so first() is the browser's.
    SitesEditor editor(f.store.get(), nullptr, f.store->db().rules.first());
    // Nothing has laid the editor out yet, so it takes the size of its content before it is drawn.
    editor.adjustSize();
    EXPECT_TRUE(editor.grab().save(QDir(testHome()).filePath(QStringLiteral("sites-editor.png"))));

    const auto page = f.open(id);
    // Owned here, as a widget apart from the page; it goes before the page does and is not part of
    // the picture.
    std::unique_ptr<QWidget> toolbar(page->makeToolbar());
    // Low on purpose: only the top of the page with its banner is wanted.
    page->resize(700, 420);
    page->show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(page->grab().save(QDir(testHome()).filePath(QStringLiteral("project-page-archived.png"))));
}

} // namespace
} // namespace wl::test
