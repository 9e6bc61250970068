/*
 * Owns the program's subsystem objects and hands them out as plain pointers. The constructor makes
 * only the log; the other parts start out null and are filled by the create, start and ensure
 * calls, in the order the delegate makes them. Later parts are built on earlier ones, above all on
 * the store and the tracker, so both creation and destruction depend on order. The views get their
 * share through small bundles of pointers, which own nothing and must not outlive this object.
 */
#pragma once

#include <functional>

#include "AppParts.h"

#include "backups/Uninstaller.h"
#include "platform/Platform.h"
#include "platform/sim/SimServices.h"
#include "tracking/ViewServices.h"

#include <QNetworkAccessManager>

#include <QPointer>

#include <memory>

namespace wl {

namespace Backups {
// Forward declarations are enough for the owning pointers below and keep the subsystems' headers
// out of every file that includes this one.
class Service;
}
class Account;
class Sync;
class TeamSync;
class Asks;
class BudgetAlerts;
class CornerCard;
class DataFileAlerts;
class DiagnosticProbe;
class Focus;
class ReviewAsk;
class WeeklyDigest;
class Wellbeing;
class FloatingTimer;
class FocusState;
class NoticePanel;
class PromptPanel;
class Tray;
class MenuBarLabel;
class CalendarWatcher;
class CallWatcher;
class Clock;
class PhoneWatcher;
class WidgetFeed;
class WorkWatcher;
class PlacesLog;
class Settings;
class Store;
class Tracker;
class Updates;

// The program's real parts: each subsystem's objects, made and called as the
// delegate orders. Defined by area: the store and counting here in ProgramParts.cpp,
// the rest in ProgramPartsOnline, -Panels, -Nudges and -Backups.
class ProgramParts final : public AppParts
{
public:
    // The clock and the settings are borrowed and must outlive this object; the platform is
    // copied, though the services it points to are not.
    ProgramParts(Clock *clock, const Platform &platform, Settings *settings);
    // Defined in the source file, where the owned types are complete, as deleting them through
    // unique_ptr requires.
    ~ProgramParts() override;

    // These accessors lend what they return: null before the part is made, and no longer valid
    // once it is destroyed. Callers must not delete it.
    Account *account() const { return m_account.get(); }
    Store *store() const { return m_store.get(); }
    Tracker *tracker() const { return m_tracker.get(); }
    Asks *asks() const { return m_asks.get(); }
    Sync *sync() const { return m_sync.get(); }
    Backups::Service *backups() const { return m_backups.get(); }
    Updates *updates() const { return m_updates.get(); }
    const Platform &platform() const { return m_platform; }

    // What rings when an undo or redo has nothing to do; the desktop's bell unless replaced.
    void setBell(std::function<void()> bell) { m_bell = std::move(bell); }

    void createAccount() override;
    void ensureSync() override;
    void ensureTeamSync() override;
    void syncNow() override;
    bool requireAccount() const override;
    bool hasSession() const override;
    void whenSessionKnown(Action action) override;
    void createStore() override;
    void createUpdater() override;
    void refreshAppCatalog() override;
    void createTracker() override;
    void setCallDuring(CallDuring hook) override;
    void ensureAsks() override;
    void addSampleAsks(const QList<SampleAsk> &asks) override;
    bool wasInCall(const QDateTime &start, const QDateTime &end) override;

    void createPromptPanel(Action openApp) override;
    void createFloatingTimer(Action openApp) override;
    void setTrayShown(bool shown) override;
    void createNoticePanel() override;
    void createCornerCard() override;
    void createCallWatcher() override;
    void createCalendarWatcher() override;
    void createPhoneWatcher() override;
    void createWorkWatcher() override;
    void createWidgetFeed() override;

    // The nudges: budget alerts, the weekly digest, focus rounds, wellbeing and the review request.
    void createBudgetAlerts() override;
    void startWellbeing() override;
    void startReviewAsk() override;
    void createWeeklyDigest(NotificationAction open) override;
    void saveWellbeing() override;
    bool focusIsIdle() const override;
    void openInvite(const QString &token) override;
    bool signInCallback(const QString &url) override;
    // Overrides the default "no", so the support mail's menu items are offered.
    bool hasSupportMail() const override { return true; }
    void openSupportMail(const QString &subject) override;
    void writeDiagnosticProbe() override;
    void startFocus() override;
    Focus *focus() const { return m_focusTimer.get(); }
    Wellbeing *wellbeing() const { return m_wellbeing.get(); }
    ReviewAsk *reviewAsk() const { return m_reviewAsk.get(); }
    CornerCard *cornerCard() const { return m_cornerCard.get(); }
    FloatingTimer *floatingTimer() const { return m_floatingTimer.get(); }
    PromptPanel *promptPanel() const { return m_promptPanel.get(); }
    PhoneWatcher *phoneWatcher() const { return m_phoneWatcher.get(); }

    // These questions go to the store directly and need createStore() to have run; only the
    // running project's name also depends on the tracker, and is empty without one.
    bool storeHasProjects() const override;
    std::optional<QUuid> recentProjectID() const override;
    std::optional<QUuid> addProject() override;
    bool recogniseProjects() const override;
    std::optional<QString> runningProjectName() const override;

    void stopCounting() override;
    void tick() override;

    // Raising and lowering belong together, with the quit's last tick in between.
    void raiseQuietDepth() override;
    void lowerQuietDepth() override;
    void saveStoreNow() override;
    void ensureBackups() override;
    void testRestore(const QString &path, Action completion) override;
    void chooseAndRestore(Action quit) override;
    void removeEverything(bool keepHours, Action quit) override;
    QWidget *makeRemoveView(Action quit, Action onClose) override;
    void backUpAtQuit() override;
    void writeLastWidgetSnapshot() override;

    bool wasUpdatedSinceLastRun() const override;
    bool hasUpdateController() override;
    void checkForUpdates() override;
    void bringUpdateWindowsForward() override;

    MenuBarLabel *menuBarLabel() override;
    QWidget *makeMenuView(const MenuHooks &hooks) override;

    void logNow(const QString &line) override;
    QList<QAction *> undoCommands(QObject *parent) override;
    MainWindowServices mainWindowServices() const override;
    void installUpdateBanner(MainWindow *window) override;
    void keepCardsClearOf(MainWindow *window) override;

private:
    // The objects the main window's views and the panels' cards both work with.
    ViewServices viewServices() const;
    // Tools and Places are nested in Uninstaller, so its header is included above instead of a
    // forward declaration.
    Uninstaller::Tools removalTools(Action quit);
    Uninstaller::Places removalPlaces() const;

    // Focus, wellbeing and the review request are made on first use; the focus timer's
    // state is mirrored for the tray label and the now card.
    void ensureNudges();

    Clock *m_clock = nullptr;
    Platform m_platform;
    Settings *m_settings = nullptr;
    // Declared before the other owned parts and so destroyed after them, since members go in
    // reverse order. The destructor uninstalls it first.
    std::unique_ptr<PlacesLog> m_log;
    std::unique_ptr<Account> m_account;
    std::unique_ptr<Sync> m_sync;
    std::unique_ptr<TeamSync> m_teamSync;
    // The destructor resets the store by hand, after the parts that use it. A new part that holds
    // the store or the tracker needs its own line there, ahead of them; declaration order alone
    // would destroy it too late.
    std::unique_ptr<Store> m_store;
    std::unique_ptr<DataFileAlerts> m_dataFileAlerts;
    // Empty until setBell() is called; the desktop's bell rings then.
    std::function<void()> m_bell;
    std::unique_ptr<Tracker> m_tracker;
    std::unique_ptr<Asks> m_asks;
    std::unique_ptr<CallWatcher> m_callWatcher;
    std::unique_ptr<CalendarWatcher> m_calendarWatcher;
    std::unique_ptr<PhoneWatcher> m_phoneWatcher;
    std::unique_ptr<WorkWatcher> m_workWatcher;
    std::unique_ptr<WidgetFeed> m_widgetFeed;
    std::unique_ptr<Tray> m_tray;
    bool m_trayShown = false;
    std::unique_ptr<PromptPanel> m_promptPanel;
    std::unique_ptr<FloatingTimer> m_floatingTimer;
    std::unique_ptr<NoticePanel> m_noticePanel;
    std::unique_ptr<CornerCard> m_cornerCard;
    // Not owned: the pointer turns null by itself when the window is deleted.
    QPointer<MainWindow> m_mainWindow;
    // Not reset by hand, so it is destroyed after the destructor's body and outlives the tray
    // label and the focus timer.
    std::unique_ptr<FocusState> m_focus;
    std::unique_ptr<MenuBarLabel> m_menuBarLabel;
    // Also left to the members' own destruction, so it is still there while the syncs and the
    // updates are taken down.
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<Updates> m_updates;
    std::unique_ptr<Focus> m_focusTimer;
    std::unique_ptr<Wellbeing> m_wellbeing;
    std::unique_ptr<ReviewAsk> m_reviewAsk;
    std::unique_ptr<BudgetAlerts> m_budgetAlerts;
    std::unique_ptr<WeeklyDigest> m_weeklyDigest;
    std::unique_ptr<Backups::Service> m_backups;
    // Made at the first request for a probe and null until then.
    std::unique_ptr<DiagnosticProbe> m_probe;
    // Held by value, which is why the header with its full definition is included above.
    SimFileManager m_testTrash;
};

} // namespace wl
