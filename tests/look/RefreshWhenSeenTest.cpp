#include "look/RefreshWhenSeen.h"

#include <QCoreApplication>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

using namespace wl;

TEST(RefreshWhenSeen, RefreshesOnlyWhileSeenAndCatchesUpOnceOnReturn)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *view = new QWidget;
    auto *selfHiding = new QWidget;
    layout->addWidget(view);
    layout->addWidget(selfHiding);
    int refreshes = 0;
    int selfHidingRefreshes = 0;
    auto *sight = new RefreshWhenSeen(view, [&] { ++refreshes; });
    auto *selfHidingSight = new RefreshWhenSeen(selfHiding, [&] { ++selfHidingRefreshes; }, true);
    selfHiding->hide();

    // Built and read without ever being on screen: always refreshed.
    sight->request();
    EXPECT_EQ(refreshes, 1);

    // On screen: the asks of one event (a tick writes the store and moves the time) are
    // followed once, after it.
    window.show();
    sight->request();
    sight->request();
    selfHidingSight->request();
    EXPECT_EQ(refreshes, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(selfHidingRefreshes, 1) << "a view that hid itself counts as seen while its parent is";

    // Hidden (another page in front): asks pile up into one refresh on its return.
    view->hide();
    sight->request();
    sight->request();
    EXPECT_EQ(refreshes, 2);
    EXPECT_TRUE(sight->pending());
    view->show();
    EXPECT_EQ(refreshes, 3);
    EXPECT_FALSE(sight->pending());

    // The window minimised, then closed to the tray, then back.
    window.showMinimized();
    sight->request();
    EXPECT_EQ(refreshes, 3);
    window.showNormal();
    EXPECT_EQ(refreshes, 4);
    window.hide();
    sight->request();
    selfHidingSight->request();
    EXPECT_EQ(refreshes, 4);
    EXPECT_EQ(selfHidingRefreshes, 1);
    window.show();
    EXPECT_EQ(refreshes, 5);
    EXPECT_EQ(selfHidingRefreshes, 2);
    // Nothing asked meanwhile: showing again refreshes nothing.
    window.hide();
    window.show();
    EXPECT_EQ(refreshes, 5);

    // Closed with its native window gone, it still waits for its return.
    window.hide();
    window.windowHandle()->destroy();
    sight->request();
    EXPECT_EQ(refreshes, 5);
    window.show();
    EXPECT_EQ(refreshes, 6);
}
