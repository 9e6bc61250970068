#include "AppDelegate.h"

#include "UnixSignals.h"
#include "mainwindow/MainWindow.h"
#include "platform/Log.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace wl {

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent)
    , m_clock(std::make_unique<SystemClock>())
    , m_backends(createPlatformBackends(m_clock.get()))
    , m_settings(std::make_unique<Settings>())
    , m_signals(new UnixSignals(this))
{
    connect(m_signals, &UnixSignals::terminationRequested, this, [this](int signalNumber) {
        logLine(QStringLiteral("Quit requested by signal %1").arg(signalNumber));
        terminate();
    });
}

AppDelegate::~AppDelegate()
{
    delete m_mainWindow;
}

void AppDelegate::applicationDidFinishLaunching()
{
    setUpTray();
    showMainWindow();
    logLine(QStringLiteral("Launch finished"));
}

void AppDelegate::setUpTray()
{
    if (!QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    m_tray = new QSystemTrayIcon(QApplication::windowIcon(), this);
    m_tray->setToolTip(QStringLiteral("Worklark"));
    auto *menu = new QMenu();
    connect(this, &QObject::destroyed, menu, &QObject::deleteLater);
    menu->addAction(tr("Open Worklark"), this, &AppDelegate::showMainWindow);
    menu->addSeparator();
    menu->addAction(tr("Quit Worklark"), this, &AppDelegate::requestQuit);
    m_tray->setContextMenu(menu);
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) {
            showMainWindow();
        }
    });
    m_tray->show();
}

void AppDelegate::showMainWindow()
{
    if (!m_mainWindow) {
        m_mainWindow = new MainWindow();
        connect(m_mainWindow, &MainWindow::quitRequested, this, &AppDelegate::requestQuit);
    }
    m_mainWindow->show();
    m_mainWindow->raise();
    m_mainWindow->activateWindow();
}

void AppDelegate::requestQuit()
{
    logLine(QStringLiteral("Quit requested"));
    terminate();
}

void AppDelegate::terminate()
{
    if (m_terminating) {
        return;
    }
    m_terminating = true;
    m_settings->sync();
    QApplication::quit();
}

} // namespace wl
