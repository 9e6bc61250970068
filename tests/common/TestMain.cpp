#include "TestSupport.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char *argv[])
{
    wl::test::isolateUserFolders();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Worklark"));
    QApplication::setQuitOnLastWindowClosed(false);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
