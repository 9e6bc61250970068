#include "OverviewFixture.h"
#include "TestSupport.h"

#include "overview/OverviewView.h"

#include "mainwindow/MainWindow.h"
#include "platform/Settings.h"

#include <QCoreApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace wl::test {
namespace {

// Draws the page with sample data into the test home, for a look by eye.
TEST(OverviewRender, PageWithSampleData)
{
    OverviewFixture f;
    const Project site = f.addProject(QStringLiteral("Harbour site & shop"), 2);
    const Project logo = f.addProject(QStringLiteral("Logo"), 4);
    const Project book = f.addProject(QStringLiteral("Book layout"), 6);
    f.changeProject(logo.id, [](Project &p) {
        p.pay = PayKind::Daily;
        p.dayRate = 600;
        p.budgetDays = 2;
    });
    f.changeProject(book.id, [](Project &p) {
        p.pay = PayKind::Fixed;
        p.budgetTotal = 3000;
        p.budgetDays = 10;
    });
    f.addSession(site.id, f.at(2, 9), 3 * 3600);
    f.addSession(logo.id, f.at(2, 13), 2 * 3600);
    f.addSession(book.id, f.at(3, 9), 5 * 3600);
    f.addSession(logo.id, f.at(3, 15), 14 * 3600);
    f.addSession(site.id, f.at(4, 8), 1.5 * 3600);
    f.addSession(book.id, f.at(4, 10), 1800);

    OverviewView view(f.context);
    view.resize(860, 760);
    const QImage picture = view.grab().toImage();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QDir(testHome()).filePath(QStringLiteral("overview.png"))));

    // The page in its window, with the toolbar, for this week and for all time.
    Settings settings(f.folder.filePath(QStringLiteral("settings.ini")));
    f.context.services.settings = &settings;
    MainWindow window(f.context.services);
    window.setPageMaker(Destination::Kind::overview, [](const Destination &, const PageContext &context, QWidget *parent) {
        return new OverviewView(context, {}, parent);
    });
    f.navigator.setSelection(Destination::page(Destination::Kind::overview));
    window.resize(1000, 900);
    window.show();
    // Widgets put into a shown layout appear on the next turn of the event loop.
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QDir(testHome()).filePath(QStringLiteral("overview-window.png"))));
    auto *page = qobject_cast<OverviewView *>(window.currentPage());
    ASSERT_NE(page, nullptr);
    page->setPeriod(Period::allTime);
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.grab().save(QDir(testHome()).filePath(QStringLiteral("overview-window-all-time.png"))));
}

} // namespace
} // namespace wl::test
