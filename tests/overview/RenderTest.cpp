#include "OverviewFixture.h"
#include "TestSupport.h"

#include "overview/OverviewView.h"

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
}

} // namespace
} // namespace wl::test
