#include "ProgramFixture.h"
#include "ShellTestSupport.h"

#include "mainwindow/MainWindow.h"
#include "panels/FloatingTimer.h"
#include "panels/FloatingWindow.h"
#include "panels/PromptPanel.h"
#include "platform/Settings.h"
#include "shell/ProgramParts.h"
#include "shell/QuitQuestion.h"
#include "tracking/Tracker.h"

#include <QAction>
#include <QComboBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace wl;
using namespace wl::test;

namespace {

QComboBox *floatingTimerPicker(ProgramFixture &program)
{
    program.app->delegate()->openSettings();
    QCoreApplication::processEvents();
    MainWindow *window = program.app->mainWindow();
    return window ? window->findChild<QComboBox *>(QStringLiteral("floatingTimer")) : nullptr;
}

} // namespace

// "When there is no tray" means what it says: with the tray icon showing, the running time
// is there, and the floating timer stays away.
TEST(PanelsAndDialogs, TheFloatingTimerWhenThereIsNoTrayShowsOnlyWithoutATray)
{
    ProgramFixture program;
    program.app->finishLaunching();
    QComboBox *picker = floatingTimerPicker(program);
    ASSERT_NE(picker, nullptr);
    picker->setFocus();
    QTest::keyClick(picker, Qt::Key_Down); // "Always"
    ASSERT_EQ(picker->currentText(), QStringLiteral("Always"));
    QTest::keyClick(picker, Qt::Key_Up);
    ASSERT_EQ(picker->currentText(), QStringLiteral("When there is no tray"));
    EXPECT_EQ(program.app->delegate()->settings()->stringValue(QStringLiteral("floatingTimerMode")), QStringLiteral("automatic"));

    program.parts->tracker()->start(program.parts->store()->db().projects.first().id);
    FloatingTimer *timer = program.parts->floatingTimer();
    ASSERT_NE(timer, nullptr);
    // The tray icon came on screen.
    program.app->delegate()->setTrayAvailable(true);
    timer->recheck();
    EXPECT_FALSE(timer->shown());
    EXPECT_FALSE(timer->window()->isVisible());
    // It went (the tray's host stopped).
    program.app->delegate()->setTrayAvailable(false);
    timer->recheck();
    EXPECT_TRUE(timer->shown());
    EXPECT_TRUE(timer->window()->isVisible());
}
