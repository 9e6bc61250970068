#pragma once

#include "SampleAsks.h"

#include "mainwindow/MainWindowServices.h"
#include "platform/Log.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class QAction;
class QObject;
class QWidget;

namespace wl {

class MainWindow;
class MenuBarLabel;

// The objects of the other subsystems that the application delegate makes,
// owns and calls: the account, store and tracker, the panels, watchers, syncs,
// backups and feeds. The delegate only orders them; each subsystem fills its own
// part here as it arrives. Every default does nothing and answers "nothing there".
class AppParts
{
public:
    using Action = std::function<void()>;
    using CallDuring = std::function<bool(const QDateTime &start, const QDateTime &end)>;
    using NotificationAction = std::function<void(const QString &identifier)>;

    virtual ~AppParts() = default;

    // Made by the delegate's constructor, in this order after the navigator.
    virtual void createAccount() {}
    virtual void createStore() {}
    virtual void createTracker() {}
    virtual void setCallDuring(CallDuring hook) { Q_UNUSED(hook) }

    // Made on first use and kept.
    virtual void ensureAsks() {}
    virtual void ensureSync() {}
    virtual void ensureTeamSync() {}
    virtual void ensureBackups() {}

    // The launch steps that belong to other subsystems, in the order they run.
    virtual void runPhaseSelfTest() {}
    virtual bool offerMoveToApplications() { return false; } // true: the program is being replaced
    virtual void createUpdater() {}
    virtual void removeOldLogosFolder() {}
    virtual void refreshAppCatalog() {}
    virtual void createPromptPanel(Action openApp) { Q_UNUSED(openApp) }
    virtual void createFloatingTimer(Action openApp) { Q_UNUSED(openApp) }
    // Whether the tray icon shows: the floating timer's automatic mode stands in for it.
    virtual void setTrayShown(bool shown) { Q_UNUSED(shown) }
    virtual void createNoticePanel() {}
    virtual void createBudgetAlerts() {}
    virtual void createCornerCard() {}
    virtual void createCallWatcher() {}
    virtual void startWellbeing() {}
    virtual void startReviewAsk() {}
    virtual void createCalendarWatcher() {}
    virtual void createPhoneWatcher() {}
    virtual void createWorkWatcher() {}
    virtual void createWidgetFeed() {}
    virtual void createWeeklyDigest(NotificationAction open) { Q_UNUSED(open) }

    // The test switches.
    // quit ends the program with the quit already confirmed.
    virtual void removeEverything(bool keepHours, Action quit) { Q_UNUSED(keepHours) Q_UNUSED(quit) }
    virtual void testRestore(const QString &backupFolder, Action completion) { Q_UNUSED(backupFolder) completion(); }
    virtual void addSampleAsks(const QList<SampleAsk> &asks) { Q_UNUSED(asks) }

    // "Restore a backup…" of the welcome page (and the settings); quit ends the program without asking.
    virtual void chooseAndRestore(Action quit) { Q_UNUSED(quit) }
    // The removal sheet; none until the backups exist.
    virtual QWidget *makeRemoveView(Action quit, Action onClose) { Q_UNUSED(quit) Q_UNUSED(onClose) return nullptr; }

    // What the delegate asks of the store, the tracker and the account.
    virtual bool storeHasProjects() const { return false; }
    virtual std::optional<QString> runningProjectName() const { return std::nullopt; }
    virtual std::optional<QUuid> recentProjectID() const { return std::nullopt; }
    virtual std::optional<QUuid> addProject() { return std::nullopt; }
    virtual bool recogniseProjects() const { return false; }
    virtual bool wasUpdatedSinceLastRun() const { return false; }
    virtual bool requireAccount() const { return false; }
    virtual bool hasSession() const { return false; }
    // Runs the action once hasSession is settled (the keyring may answer late); at once when it is.
    virtual void whenSessionKnown(Action action) { action(); }
    virtual bool accessibilityTrusted() const { return true; }
    virtual void requestAccessibility() {}
    virtual bool wasInCall(const QDateTime &start, const QDateTime &end) { Q_UNUSED(start) Q_UNUSED(end) return false; }

    // The quit steps.
    virtual void stopCounting() {}
    virtual void raiseQuietDepth() {}
    virtual void tick() {}
    virtual void lowerQuietDepth() {}
    virtual void saveStoreNow() {}
    virtual void saveWellbeing() {}
    // The widget must not go on showing a project as counting once the program is gone.
    virtual void writeLastWidgetSnapshot() {}
    virtual void syncNow() {}
    virtual void backUpAtQuit() {}

    // A line of the diagnostic log that is on disk when this returns.
    virtual void logNow(const QString &line) { logLine(line); }

    // Links and notifications.
    virtual void writeDiagnosticProbe() {}
    virtual void openInvite(const QString &token) { Q_UNUSED(token) }
    // A browser sign-in's return link; true when a waiting sign-in took it.
    virtual bool signInCallback(const QString &url) { Q_UNUSED(url) return false; }
    virtual bool focusIsIdle() const { return false; }
    virtual void startFocus() {}

    // Commands and the update windows.
    virtual bool hasUpdateController() { return false; }
    virtual void checkForUpdates() {}
    virtual void bringUpdateWindowsForward() {}
    // Until the support mail is built, its menu items are left out rather than dead.
    virtual bool hasSupportMail() const { return false; }
    virtual void openSupportMail(const QString &subject) { Q_UNUSED(subject) }
    virtual QList<QAction *> undoCommands(QObject *parent) { Q_UNUSED(parent) return {}; }

    // The tray's label and the content that drops down from it; none gives the plain mark
    // and the icon's small menu.
    virtual MenuBarLabel *menuBarLabel() { return nullptr; }
    struct MenuHooks
    {
        Action openApp;
        Action openSettings;
        Action quit;
        std::function<void(const QString &subject)> openSupportMail;
        Action openHelpPage;
    };
    virtual QWidget *makeMenuView(const MenuHooks &hooks) { Q_UNUSED(hooks) return nullptr; }

    // What the main window works with; without a store it is a bare window.
    virtual MainWindowServices mainWindowServices() const { return {}; }
    // The banner above the main window's page that offers a newer version.
    virtual void installUpdateBanner(MainWindow *window) { Q_UNUSED(window) }
    // Keeps the corner card off the main window's toolbar.
    virtual void keepCardsClearOf(MainWindow *window) { Q_UNUSED(window) }
};

} // namespace wl
