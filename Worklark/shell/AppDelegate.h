#pragma once

#include "AppParts.h"
#include "DockMode.h"
#include "QuitReason.h"

#include "mainwindow/Navigator.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/Settings.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace wl {

class QuitQuestion;

// Owns every long-lived object of the program for the whole run, runs the launch
// sequence, and is where quit requests, links, notification answers and
// re-opening the program end.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    // What the delegate is built on; forProgram() makes the real ones.
    struct Foundation
    {
        std::unique_ptr<Clock> clock;
        std::unique_ptr<PlatformBackends> backends;
        std::unique_ptr<Settings> settings;
        std::unique_ptr<AppParts> parts;

        static Foundation forProgram();
    };

    // A step of the launch sequence; a step that answers false ends launching.
    struct LaunchStep
    {
        QString name;
        std::function<bool()> run;
    };

    explicit AppDelegate(Foundation foundation, QObject *parent = nullptr);
    ~AppDelegate() override;

    // The one delegate, once its constructor has finished; empty before and after.
    static AppDelegate *current();

    Clock *clock() const { return m_clock.get(); }
    const Platform &platform() const { return m_backends->platform(); }
    Settings *settings() const { return m_settings.get(); }
    AppParts *parts() const { return m_parts.get(); }
    Navigator *navigator() const { return m_navigator.get(); }

    // Made on first use and kept.
    void asks();
    void sync();
    void teamSync();
    void backups();

    bool quitConfirmed() const { return m_quitConfirmed; }
    // Only ever goes from false to true.
    void setQuitConfirmed();

    // Launching.
    QList<LaunchStep> launchSteps();
    void applicationDidFinishLaunching();
    bool accessibilityCheckScheduled() const { return m_accessibilityCheck.isActive(); }
    void checkAccessibilityLater();

    // The main window.
    void setOpenMainWindow(std::function<void()> open) { m_openMainWindow = std::move(open); }
    void showMainWindow();
    void bringMainWindowForward();
    void openSettings();
    void decideLaunchWindow();

    // A taskbar entry or the tray icon only (`showInDock`); without a tray, always the former.
    void setTrayAvailable(bool available)
    {
        m_trayAvailable = available;
        if (m_parts) {
            m_parts->setTrayShown(available);
        }
    }
    bool trayAvailable() const { return m_trayAvailable; }
    DockMode::ActivationPolicy activationPolicy() const;
    void applyActivationPolicy();

    // Quitting.
    void setQuitQuestion(std::unique_ptr<QuitQuestion> question);
    void setQuitApplication(std::function<void()> quit) { m_quitApplication = std::move(quit); }
    // Every way the program is asked to end comes here; the system's own
    // requests carry their reason.
    void requestQuit(std::optional<QuitReason::Code> reason = std::nullopt);
    bool applicationShouldTerminate(std::optional<QuitReason::Code> reason);
    bool confirmQuit();
    void quitWithoutAsking();
    // A quit request for a window's own handlers (Escape, its close button): it runs
    // once they have returned, so nothing is closed or deleted under them.
    std::function<void()> quitAction();
    // "Restore a backup…" wherever it is offered: pick, confirm, restore, start again.
    std::function<void()> restoreBackupAction();
    void applicationWillTerminate();

    // Ways in from outside.
    void openUrls(const QStringList &urls);
    void routeNotification(const QString &identifier);
    bool applicationShouldHandleReopen(bool hasVisibleWindows);
    // A second start handed its arguments over: links are opened, anything else re-opens.
    void handleArguments(const QStringList &arguments);

private:
    void runTestSwitches();
    void closeMainWindows();
    std::function<void()> openAppAction();

    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<PlatformBackends> m_backends;
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<AppParts> m_parts;
    std::unique_ptr<Navigator> m_navigator;
    std::unique_ptr<QuitQuestion> m_quitQuestion;
    std::function<void()> m_openMainWindow;
    std::function<void()> m_quitApplication;
    QTimer m_accessibilityCheck;
    bool m_asksMade = false;
    bool m_syncMade = false;
    bool m_teamSyncMade = false;
    bool m_backupsMade = false;
    bool m_trayAvailable = false;
    bool m_quitConfirmed = false;
    bool m_asking = false;
    std::optional<QuitReason::Code> m_systemQuitWhileAsking;
    bool m_quitting = false;
    bool m_terminated = false;
};

} // namespace wl
