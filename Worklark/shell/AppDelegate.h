#pragma once

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "mainwindow/MainWindow.h"
#include "platform/Settings.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QSystemTrayIcon;

namespace wl {


class UnixSignals;

// Owns every long-lived object of the program for the whole run.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    explicit AppDelegate(QObject *parent = nullptr);
    ~AppDelegate() override;

    // Runs once the event loop is about to start.
    void applicationDidFinishLaunching();
    void showMainWindow();
    void requestQuit();

    Clock *clock() const { return m_clock.get(); }
    const Platform &platform() const { return m_backends->platform(); }
    Settings *settings() const { return m_settings.get(); }
    MainWindow *mainWindow() const { return m_mainWindow; }

private:
    void setUpTray();
    void terminate();

    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<PlatformBackends> m_backends;
    std::unique_ptr<Settings> m_settings;
    QPointer<MainWindow> m_mainWindow;
    QSystemTrayIcon *m_tray = nullptr;
    UnixSignals *m_signals = nullptr;
    bool m_terminating = false;
};

} // namespace wl
