/*
 * These tests render the main window and the naming sheet into picture files in the test home
 * folder, so the layout can be judged by eye. The checks are light: the pictures must have the
 * right size or be saved, and the welcome page must be the one showing. Sample data is entered
 * before the window is made, and the window is then put into a state that shows many features at
 * once.
 */
#include "MainWindowFixture.h"

#include "mainwindow/MainWindow.h"
#include "mainwindow/NamingSheet.h"
#include "mainwindow/Sidebar.h"
#include "pictures/ImageReading.h"

#include "common/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace wl {
namespace {

// Renders the main window with a small data set, for a look at the layout.
TEST(MainWindowRender, sampleDataRendersToAPicture)
{
    test::MainWindowFixture f;
    f.settings->setValue(QStringLiteral("greetingCompleted"), true);
    const ProjectGroup home = f.addGroup(QStringLiteral("Home & garden"));
    f.addGroup(QStringLiteral("Writing"));
    const Client acme = f.addClient(QStringLiteral("Acme Corp"));
    // A logo on a transparent ground, and a photo-like one.
    QImage mark(200, 200, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
    mark.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read for the logo; a painter must
        // not still be active on it then.
        QPainter painter(&mark);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0xE8, 0x6A, 0x1F));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QRectF(20, 20, 160, 160));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(70, 60, 60, 80));
    }
    QImage photo(300, 200, QImage::Format_ARGB32);
    photo.fill(QColor(0x2E, 0x6F, 0x9E));
    {
        QPainter painter(&photo);
        painter.fillRect(QRectF(0, 120, 300, 80), QColor(0xF2, 0xC1, 0x4E));
    }
    // The logo is stored as encoded, scaled-down data rather than as the image itself.
    f.store->updateClient(f.addClient(QStringLiteral("Northwind")).id,
                          [&](Client &c) { c.logo = downscaledImageData(mark); });
    f.store->updateClient(f.addClient(QStringLiteral("bakery bos")).id, [&](Client &c) {
        c.logo = downscaledImageData(photo);
        c.color = 3;
    });
    const Project site = f.addProject(QStringLiteral("Website relaunch"));
    const Project shed = f.addProject(QStringLiteral("Shed plans"), home.id);
    const Project book = f.addProject(QStringLiteral("Book"));
    const Project old = f.addProject(QStringLiteral("Old brochure"));
    f.store->updateProject(site.id, [&](Project &p) { p.clientID = acme.id; });
    f.store->archive(old.id);
    f.store->setProjectColor(book.id, 2);
    // Gives 4 h 25 min, or 15900 seconds; the next two lines give 50 minutes and one hour.
    f.addSeconds(site.id, 4 * 3600 + 25 * 60);
    f.addSeconds(shed.id, 50 * 60);
    f.addSeconds(old.id, 3600);
    f.tracker->setActiveProjectID(book.id);
    f.signIn({AccountTeam {QStringLiteral("t1"), QStringLiteral("Studio North"), QStringLiteral("admin"), 4}});
    // The identifier matches the team just signed in with, so the project belongs to a team the
    // account knows.
    f.store->setProjectTeam(book.id, QStringLiteral("t1"));

    // Declared after the fixture, so it is destroyed before the services it uses.
    MainWindow window(f.services);
    window.resize(900, 640);
    window.show();
    window.sidebar()->toggleClient(acme.id);
    window.sidebar()->setShowArchive(true);
    f.navigator.setSelection(Destination::project(site.id));
    // Imitates a drag over the group, so its drop highlight appears in the picture without real
    // drag events.
    window.sidebar()->hover(true, DropTarget::group(home.id));
    // Pending layout and paint work has to run before the picture is taken.
    QCoreApplication::processEvents();

    const QImage picture = window.grab().toImage();
    // A grabbed picture is measured in device pixels: 900 by 640 becomes 1800 by 1280 at a ratio
    // of 2.
    EXPECT_EQ(picture.size(), window.size() * window.devicePixelRatio());
    const QString path = QDir(test::testHome()).filePath(QStringLiteral("mainwindow.png"));
    EXPECT_TRUE(picture.save(path));

    // The action is empty because the sheet is only drawn here and its name is never saved.
    window.setNaming(NameRequest::make(QStringLiteral("Rename group"), QStringLiteral("Home & garden"), {}));
    EXPECT_TRUE(window.namingSheet()->grab().save(QDir(test::testHome()).filePath(QStringLiteral("naming.png"))));
}

// The store stays empty, which is what brings up the welcome page.
TEST(MainWindowRender, welcomePageWithoutProjects)
{
    test::MainWindowFixture f;
    f.settings->setValue(QStringLiteral("greetingCompleted"), true);
    MainWindow window(f.services);
    window.resize(900, 640);
    window.show();
    EXPECT_TRUE(window.showsWelcome());
    EXPECT_TRUE(window.grab().save(QDir(test::testHome()).filePath(QStringLiteral("welcome.png"))));
}

} // namespace
} // namespace wl
