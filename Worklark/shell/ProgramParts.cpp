#include "ProgramParts.h"

#include "program/MachineIdentifier.h"
#include "syncing/Sync.h"
#include "syncing/TeamSync.h"

#include <QSysInfo>

#include "DataFileAlerts.h"
#include "UndoCommands.h"
#include "Updates.h"
#include "UpdatesBanner.h"
#include "WidgetFeed.h"

#include "accounts/Account.h"
#include "accounts/AccountKeyStore.h"
#include "staff/AdminPass.h"
#include "backups/BackupService.h"
#include "backupviews/BackupDialogs.h"
#include "backupviews/RemoveView.h"
#include "datastore/Store.h"
#include "menubar/FocusState.h"
#include "menubar/MenuBarLabel.h"
#include "mainwindow/MainWindow.h"
#include "menubar/MenuView.h"
#include "panels/CornerCard.h"
#include "panels/FloatingTimer.h"
#include "panels/FloatingWindow.h"
#include "panels/FocusLine.h"
#include "panels/NudgeCardSources.h"
#include "panels/NoticePanel.h"
#include "panels/PanelContext.h"
#include "panels/PromptPanel.h"
#include "panels/QuickAdd.h"
#include "phaseviews/PhaseSwitcher.h"
#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/Settings.h"
#include "sessionediting/ProjectList.h"
#include "summaries/BudgetAlerts.h"
#include "summaries/Focus.h"
#include "summaries/ReviewAsk.h"
#include "summaries/WeeklyDigest.h"
#include "summaries/Wellbeing.h"
#include "tracking/Tracker.h"
#include "watchers/AppCatalog.h"
#include "watchers/Asks.h"
#include "watchers/CalendarWatcher.h"
#include "watchers/CallWatcher.h"
#include "watchers/PhoneWatcher.h"
#include "watchers/PlacesLog.h"
#include "watchers/WorkWatcher.h"
#include "platform/linux/AccessibilityTree.h"
#include "program/DiagnosticProbe.h"
#include "weblinks/Support.h"
#include "weblinks/Website.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <QToolButton>

#include <unistd.h>

namespace wl {

namespace {

// Whether the tray icon shows, as the application found it when it put the icon there.
class ShownTray final : public Tray
{
public:
    bool available() const override { return shown; }
    bool shown = false;
};

} // namespace

ProgramParts::ProgramParts(Clock *clock, const Platform &platform, Settings *settings)
    : m_clock(clock)
    , m_platform(platform)
    , m_settings(settings)
    , m_log(std::make_unique<PlacesLog>(PlacesLog::defaultFilePath(), clock))
{
    PlacesLog::install(m_log.get());
}

ProgramParts::~ProgramParts()
{
    // The label, watchers and feed hold the queue, the tracker and the store; they go first.
    // The syncs let a data file write they wait for land before they go.
    m_sync.reset();
    m_teamSync.reset();
    m_menuBarLabel.reset();
    m_cornerCard.reset();
    m_weeklyDigest.reset();
    m_budgetAlerts.reset();
    m_reviewAsk.reset();
    m_wellbeing.reset();
    m_focusTimer.reset();
    m_noticePanel.reset();
    m_floatingTimer.reset();
    m_promptPanel.reset();
    m_widgetFeed.reset();
    m_workWatcher.reset();
    m_phoneWatcher.reset();
    m_calendarWatcher.reset();
    m_callWatcher.reset();
    m_updates.reset();
    m_tracker.reset();
    m_asks.reset();
    m_dataFileAlerts.reset();
    m_store.reset();
    PlacesLog::install(nullptr);
}

void ProgramParts::createAccount()
{
    Account::Setup setup;
    setup.clock = m_clock;
    setup.secrets = m_platform.secrets;
    setup.settings = m_settings;
    setup.dataFolder = Paths::dataFolder();
    if (Paths::usesSeparateData()) {
        setup.separateDataFolder = setup.dataFolder;
    }
    setup.openBrowser = [](const QUrl &address) { return QDesktopServices::openUrl(address); };
    m_account = std::make_unique<Account>(std::move(setup));
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        Account *account = m_account.get();
        QObject::connect(application, &QGuiApplication::applicationStateChanged, account, [account](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive) {
                account->applicationActivated();
            }
        });
    }
}

void ProgramParts::openInvite(const QString &token)
{
    if (m_account) {
        m_account->openInvite(token);
    }
}

bool ProgramParts::signInCallback(const QString &url)
{
    return m_account && m_account->browserCallback(QUrl(url, QUrl::StrictMode));
}

void ProgramParts::ensureSync()
{
    if (m_sync || !m_account || !m_store) {
        return;
    }
    const QString environmentMac = qEnvironmentVariable("WORKLARK_MAC");
    Sync::Setup setup;
    setup.store = m_store.get();
    setup.account = m_account.get();
    setup.clock = m_clock;
    setup.folder = Paths::dataFolder();
    setup.macID = Sync::macIDFrom(environmentMac, MachineIdentifier::machineIdentifier(m_platform.machine));
    const QString hostName = QSysInfo::machineHostName();
    setup.macName = !environmentMac.isEmpty() ? environmentMac : hostName.isEmpty() ? QStringLiteral("Mac") : hostName;
    setup.allowed = Sync::allowedFrom(Paths::usesSeparateData(), qEnvironmentVariableIsSet("WORKLARK_ACCOUNT_SYNC"));
    m_sync = std::make_unique<Sync>(std::move(setup));
}

void ProgramParts::ensureTeamSync()
{
    if (m_teamSync || !m_account || !m_store) {
        return;
    }
    TeamSync::Setup setup;
    setup.store = m_store.get();
    setup.account = m_account.get();
    setup.clock = m_clock;
    setup.folder = Paths::dataFolder();
    m_teamSync = std::make_unique<TeamSync>(std::move(setup));
}

void ProgramParts::syncNow()
{
    if (m_sync) {
        m_sync->syncNow();
    }
}

bool ProgramParts::requireAccount() const
{
    return m_account && m_account->requireAccount();
}

bool ProgramParts::hasSession() const
{
    return m_account && m_account->hasSession();
}

void ProgramParts::createStore()
{
    m_store = std::make_unique<Store>(m_clock);
    m_store->setHaptics(m_platform.haptics);
    m_dataFileAlerts = std::make_unique<DataFileAlerts>(m_store.get(), m_platform.notifications);
    m_dataFileAlerts->showStartProblem();
    QObject::connect(m_store.get(), &Store::beepRequested, m_store.get(), [this] {
        if (m_bell) {
            m_bell();
        } else {
            QApplication::beep();
        }
    });
}

void ProgramParts::createUpdater()
{
    if (m_updates) {
        return;
    }
    m_network = std::make_unique<QNetworkAccessManager>();
    m_updates = std::make_unique<Updates>(Updates::thisBuild(), m_settings, m_network.get(), m_platform.workspace);
}

void ProgramParts::installUpdateBanner(MainWindow *window)
{
    createUpdater();
    wl::installUpdateBanner(window, m_updates.get());
}

void ProgramParts::keepCardsClearOf(MainWindow *window)
{
    // The main window may come before the corner card or after it.
    m_mainWindow = window;
    if (m_cornerCard) {
        m_cornerCard->keptClear()->follow(window, [window] { return window->toolbarFrame(); }, window->toolbarHost());
    }
}

void ProgramParts::refreshAppCatalog()
{
    AppCatalog::shared().refresh();
}

bool ProgramParts::wasUpdatedSinceLastRun() const
{
    return Updates::wasUpdatedThisRun(*m_settings);
}

bool ProgramParts::hasUpdateController()
{
    // Reading the updater makes it when launching has not yet.
    createUpdater();
    return m_updates->hasController();
}

void ProgramParts::checkForUpdates()
{
    createUpdater();
    m_updates->checkForUpdates();
}

void ProgramParts::bringUpdateWindowsForward()
{
    if (m_updates) {
        m_updates->bringUpdateWindowsForward();
    }
}

void ProgramParts::createTracker()
{
    m_tracker = std::make_unique<Tracker>(m_store.get(), m_platform, m_settings);
}

void ProgramParts::setCallDuring(CallDuring hook)
{
    if (m_tracker) {
        m_tracker->callDuring = std::move(hook);
    }
}

void ProgramParts::ensureAsks()
{
    if (m_asks) {
        return;
    }
    Store *store = m_store.get();
    m_asks = std::make_unique<Asks>(m_settings, [store](const QUuid &project, const QString &bundleID,
                                                        const QString &appName, const QDateTime &start,
                                                        const QDateTime &end) {
        store->addTime(project, bundleID, appName, start, end);
    });
}

void ProgramParts::addSampleAsks(const QList<SampleAsk> &asks)
{
    for (const SampleAsk &sample : asks) {
        Asks::Ask ask;
        ask.id = sample.id;
        ask.start = sample.start;
        ask.end = sample.end;
        ask.suggested = sample.suggestedProject;
        switch (sample.kind) {
        case SampleAsk::Kind::event:
            ask.kind = Asks::Event {sample.title, sample.key};
            break;
        case SampleAsk::Kind::work:
            ask.kind = Asks::Work {sample.app, sample.bundleID, sample.title, sample.key};
            break;
        case SampleAsk::Kind::phone:
            ask.kind = Asks::Phone {sample.number, sample.name, sample.key};
            break;
        }
        m_asks->add(ask);
    }
}

bool ProgramParts::wasInCall(const QDateTime &start, const QDateTime &end)
{
    return m_asks && m_asks->wasInCall(start, end);
}

void ProgramParts::createPromptPanel(Action openApp)
{
    PanelContext context;
    context.store = m_store.get();
    context.tracker = m_tracker.get();
    context.haptics = m_platform.haptics;
    context.settings = m_settings;
    context.clock = m_clock;
    context.openApp = std::move(openApp);
    m_promptPanel = std::make_unique<PromptPanel>(context, m_platform.screens);
}

void ProgramParts::createFloatingTimer(Action openApp)
{
    auto tray = std::make_unique<ShownTray>();
    tray->shown = m_trayShown;
    m_tray = std::move(tray);
    m_floatingTimer = std::make_unique<FloatingTimer>(m_store.get(), m_tracker.get(), m_settings, m_platform.screens,
                                                      m_tray.get(), m_clock, m_platform.haptics, std::move(openApp));
}

void ProgramParts::setTrayShown(bool shown)
{
    m_trayShown = shown;
    if (auto *tray = dynamic_cast<ShownTray *>(m_tray.get())) {
        tray->shown = shown;
    }
    if (m_floatingTimer) {
        m_floatingTimer->recheck();
    }
}

void ProgramParts::createNoticePanel()
{
    m_noticePanel = std::make_unique<NoticePanel>(m_tracker.get(), m_store.get(), m_platform.screens, m_clock);
    if (m_floatingTimer) {
        m_noticePanel->keptClear()->follow(m_floatingTimer->window());
    }
}

void ProgramParts::createCornerCard()
{
    ensureAsks();
    m_cornerCard = std::make_unique<CornerCard>(m_store.get(), m_tracker.get(), m_asks.get(), m_platform.screens, m_clock);
    m_cornerCard->setAppCatalog(&AppCatalog::shared());

    // After the card's own sources, in this order: the break nudge, the recap, the review request.
    ensureNudges();
    CornerCard *card = m_cornerCard.get();
    card->addSource(new BreakCardSource(m_wellbeing.get(), card));
    card->addSource(new RecapCardSource(m_wellbeing.get(), m_clock, card));
    ReviewCard::Actions review;
    Settings *settings = m_settings;
    review.openReviewPage = [settings] { QDesktopServices::openUrl(reviewPageURL(*settings)); };
    review.writeToUs = [this] { openSupportMail(QCoreApplication::translate("wl::ReviewCard", "Feedback on Worklark")); };
    card->addSource(new ReviewCardSource(m_reviewAsk.get(), std::move(review), card));
    if (m_mainWindow) {
        keepCardsClearOf(m_mainWindow);
    }
}

void ProgramParts::ensureNudges()
{
    if (m_focusTimer) {
        return;
    }
    m_focusTimer = std::make_unique<Focus>(m_settings, m_clock, m_platform.notifications, m_platform.haptics);
    m_focusTimer->setFallbackSound([] { QApplication::beep(); });
    if (!m_focus) {
        m_focus = std::make_unique<FocusState>();
    }
    Focus *focus = m_focusTimer.get();
    FocusState *state = m_focus.get();
    QObject::connect(focus, &Focus::changed, state, [focus, state] {
        const std::optional<Focus::Phase> phase = focus->phase();
        state->setPhase(!phase ? FocusPhase::none
                               : *phase == Focus::Phase::focusing ? FocusPhase::focusing : FocusPhase::onBreak);
        state->setBreakOver(focus->breakOver());
    });
    m_wellbeing = std::make_unique<Wellbeing>(m_settings, m_clock, m_platform.idle, m_platform.microphone,
                                              m_platform.workspace, focus);
    m_reviewAsk = std::make_unique<ReviewAsk>(m_settings, m_clock);

    // Switching a nudge off, wherever it is done, ends what it shows now.
    Wellbeing *wellbeing = m_wellbeing.get();
    Settings *settings = m_settings;
    QObject::connect(settings, &Settings::changed, wellbeing, [settings, focus, wellbeing](const QString &key) {
        if (settings->strictBoolValue(key) != false) {
            return;
        }
        if (key == QLatin1String("focusTimer")) {
            focus->stop();
        } else if (key == QLatin1String("breakReminder")) {
            wellbeing->resetBreakTimer();
        } else if (key == QLatin1String("morningRecap")) {
            wellbeing->dismissRecap();
        }
    });
}

void ProgramParts::createBudgetAlerts()
{
    Tracker *tracker = m_tracker.get();
    m_budgetAlerts = std::make_unique<BudgetAlerts>(
        m_store.get(), [tracker] { return tracker ? tracker->activeProjectID() : std::nullopt; }, m_settings,
        m_platform.notifications);
}

void ProgramParts::startWellbeing()
{
    ensureNudges();
    m_wellbeing->start(m_store.get(), [](const QString &bundleID) -> std::optional<QString> {
        for (const InstalledApp &app : AppCatalog::shared().apps()) {
            if (app.bundleID == bundleID) {
                return app.name;
            }
        }
        return std::nullopt;
    });
}

void ProgramParts::startReviewAsk()
{
    ensureNudges();
    m_reviewAsk->start(m_store.get());
}

void ProgramParts::createWeeklyDigest(NotificationAction open)
{
    m_weeklyDigest = std::make_unique<WeeklyDigest>(m_store.get(), std::move(open), m_settings,
                                                    m_platform.notifications, m_clock);
}

void ProgramParts::saveWellbeing()
{
    if (m_wellbeing) {
        m_wellbeing->save();
    }
}

bool ProgramParts::focusIsIdle() const
{
    return !m_focusTimer || !m_focusTimer->phase();
}

void ProgramParts::startFocus()
{
    ensureNudges();
    m_focusTimer->startFocus();
}

void ProgramParts::createCallWatcher()
{
    ensureAsks();
    Store *store = m_store.get();
    Tracker *tracker = m_tracker.get();
    CallWatcher::Hooks hooks;
    hooks.askAboutCalls = [store] { return store->db().preferences.askAboutCalls; };
    hooks.activeProjectID = [tracker] { return tracker ? tracker->activeProjectID() : std::nullopt; };
    m_callWatcher = std::make_unique<CallWatcher>(m_asks.get(), m_clock, m_platform.workspace, m_platform.microphone,
                                                  m_platform.scripting, std::move(hooks));
}

void ProgramParts::createCalendarWatcher()
{
    ensureAsks();
    Store *store = m_store.get();
    CalendarWatcher::Hooks hooks;
    hooks.askAboutEvents = [store] { return store->db().preferences.askAboutEvents; };
    hooks.projectExists = [store](const QUuid &id) { return store->project(id).has_value(); };
    m_calendarWatcher = std::make_unique<CalendarWatcher>(m_asks.get(), m_settings, m_platform.calendar, m_clock,
                                                          std::move(hooks));
}

void ProgramParts::createPhoneWatcher()
{
    ensureAsks();
    Store *store = m_store.get();
    PhoneWatcher::Hooks hooks;
    hooks.askAboutPhoneCalls = [store] { return store->db().preferences.askAboutPhoneCalls; };
    hooks.sessionSecondsWithin = [store](const QDateTime &start, const QDateTime &end) {
        double covered = 0;
        for (const Session &session : store->sessionsIn(TimeSpan {start, end})) {
            const QDateTime from = std::max(start, session.start);
            const QDateTime to = std::min(end, session.end);
            covered += std::max<qint64>(0, from.msecsTo(to)) / 1000.0;
        }
        return covered;
    };
    hooks.projectExists = [store](const QUuid &id) { return store->project(id).has_value(); };
    hooks.guessProject = [store](const std::optional<QString> &name) {
        QList<QUuid> recent;
        for (const Project &project : store->recentProjects(20)) {
            recent.append(project.id);
        }
        return PhoneWatcher::guessProject(name, store->db().clients, store->activeProjects(), recent);
    };
    PhoneWatcher::Sources sources;
    sources.relay = m_platform.phoneRelay;
    sources.idle = m_platform.idle;
    m_phoneWatcher = std::make_unique<PhoneWatcher>(m_asks.get(), m_settings, m_platform.contacts, m_platform.workspace,
                                                    m_clock, std::move(hooks), sources);
}

void ProgramParts::createWorkWatcher()
{
    ensureAsks();
    Store *store = m_store.get();
    Tracker *tracker = m_tracker.get();
    WorkWatcher::Hooks hooks;
    hooks.askAboutWork = [store] { return store->db().preferences.askAboutWork; };
    hooks.isIdle = [tracker] { return tracker && tracker->isIdle(); };
    hooks.activeProjectID = [tracker] { return tracker ? tracker->activeProjectID() : std::nullopt; };
    hooks.mostRecentProject = [store]() -> std::optional<QUuid> {
        const QList<Project> recent = store->recentProjects(1);
        return recent.isEmpty() ? std::nullopt : std::optional<QUuid>(recent.first().id);
    };
    hooks.isWorkApplication = [store](const QString &bundleID) {
        const auto &rules = store->db().rules;
        return std::any_of(rules.cbegin(), rules.cend(), [&](const AppRule &rule) {
            return rule.bundleID == bundleID && rule.role == AppRole::Work;
        });
    };
    hooks.projectExists = [store](const QUuid &id) { return store->project(id).has_value(); };
    hooks.addTime = [store](const QUuid &project, const QString &bundleID, const QString &appName,
                            const QDateTime &start, const QDateTime &end) {
        store->addTime(project, bundleID, appName, start, end);
    };
    m_workWatcher = std::make_unique<WorkWatcher>(m_asks.get(), m_clock, m_platform.workspace, m_platform.windows,
                                                  m_platform.idle, m_platform.scripting, std::move(hooks));
}

void ProgramParts::createWidgetFeed()
{
    if (!m_tracker) {
        return;
    }
    Tracker *tracker = m_tracker.get();
    WidgetFeed::TrackerState state {[tracker] { return tracker->activeProjectID(); },
                                    [tracker] { return tracker->currentSessionID(); }};
    m_widgetFeed = std::make_unique<WidgetFeed>(m_store.get(), std::move(state), m_clock, m_platform.widgetReloader);
    QObject::connect(tracker, &Tracker::activeProjectIDChanged, m_widgetFeed.get(), &WidgetFeed::trackerChanged);
    QObject::connect(tracker, &Tracker::currentSessionIDChanged, m_widgetFeed.get(), &WidgetFeed::trackerChanged);
}

std::optional<QString> ProgramParts::runningProjectName() const
{
    if (!m_tracker) {
        return std::nullopt;
    }
    const auto active = m_tracker->activeProjectID();
    if (!active) {
        return std::nullopt;
    }
    const auto project = m_store->project(*active);
    if (!project) {
        return std::nullopt;
    }
    return project->name;
}

void ProgramParts::stopCounting()
{
    if (m_tracker) {
        m_tracker->setActiveProjectID(std::nullopt);
    }
}

void ProgramParts::tick()
{
    if (m_tracker) {
        m_tracker->tick();
    }
}

bool ProgramParts::storeHasProjects() const
{
    return !m_store->db().projects.isEmpty();
}

std::optional<QUuid> ProgramParts::recentProjectID() const
{
    const QList<Project> recent = m_store->recentProjects(1);
    if (recent.isEmpty()) {
        return std::nullopt;
    }
    return recent.first().id;
}

std::optional<QUuid> ProgramParts::addProject()
{
    return m_store->addProject().id;
}

bool ProgramParts::recogniseProjects() const
{
    return m_store->db().preferences.recogniseProjects;
}

void ProgramParts::raiseQuietDepth()
{
    m_store->beginQuiet();
}

void ProgramParts::lowerQuietDepth()
{
    m_store->endQuiet();
}

void ProgramParts::saveStoreNow()
{
    m_store->saveNow();
    m_store->waitForWrites();
}

void ProgramParts::writeLastWidgetSnapshot()
{
    // Counting has stopped by now, so the snapshot says nothing runs.
    if (m_widgetFeed) {
        m_widgetFeed->push();
    }
}

MenuBarLabel *ProgramParts::menuBarLabel()
{
    if (!m_menuBarLabel && m_store && m_tracker) {
        ensureNudges();
        m_menuBarLabel = std::make_unique<MenuBarLabel>(m_store.get(), m_tracker.get(), m_focus.get());
        // The label's download mark follows the update that waits.
        createUpdater();
        MenuBarLabel *label = m_menuBarLabel.get();
        Updates *updates = m_updates.get();
        QObject::connect(updates, &Updates::availableChanged, label,
                         [label, updates] { label->setUpdateAvailable(updates->available()); });
        label->setUpdateAvailable(updates->available());
    }
    return m_menuBarLabel.get();
}

QWidget *ProgramParts::makeMenuView(const MenuHooks &hooks)
{
    if (!m_store || !m_tracker) {
        return nullptr;
    }
    ensureNudges();
    MenuActions actions;
    actions.openApp = hooks.openApp;
    actions.openSettings = hooks.openSettings;
    actions.quit = hooks.quit;
    actions.openSupportMail = hooks.openSupportMail;
    actions.openHelpPage = hooks.openHelpPage;
    actions.windows = m_platform.windows;
    Store *store = m_store.get();
    Clock *clock = m_clock;
    Haptics *haptics = m_platform.haptics;
    actions.quickAdd = [store, clock, haptics](std::function<void()> done, QWidget *parent) -> QWidget * {
        auto makeList = [store, haptics](std::function<void(const QUuid &)> pick, int width, QWidget *listParent) {
            return new ProjectList(store, haptics, std::nullopt, width, std::move(pick), listParent);
        };
        return new QuickAdd(store, clock, haptics, makeList, std::move(done), parent);
    };
    createUpdater();
    actions.updateBanner = [updates = m_updates.get()](QWidget *parent) -> QWidget * {
        return new UpdateBanner(updates, true, parent);
    };
    NowCardParts parts;
    parts.clock = m_clock;
    parts.settings = m_settings;
    parts.focus = m_focus.get();
    parts.haptics = m_platform.haptics;
    parts.catalog = &AppCatalog::shared();
    parts.phaseSwitcher = PhaseSwitcher::maker(m_store.get(), m_tracker.get(), m_platform.haptics);
    Focus *focus = m_focusTimer.get();
    parts.focusButton = [focus, haptics](QWidget *parent) -> QWidget * { return makeFocusButton(focus, haptics, parent); };
    parts.focusLine = [focus, clock, haptics](QWidget *parent) -> QWidget * {
        return new FocusLine(focus, clock, haptics, parent);
    };
    return new MenuView(m_store.get(), m_tracker.get(), std::move(actions), std::move(parts));
}

void ProgramParts::logNow(const QString &line)
{
    placesLogNow(line);
}

MainWindowServices ProgramParts::mainWindowServices() const
{
    MainWindowServices services;
    services.store = m_store.get();
    services.account = m_account.get();
    services.tracker = m_tracker.get();
    services.settings = m_settings;
    services.clock = m_clock;
    services.haptics = m_platform.haptics;
    services.machine = m_platform.machine;
    services.teamSync = m_teamSync.get();
    return services;
}

QList<QAction *> ProgramParts::undoCommands(QObject *parent)
{
    return UndoCommands::make(m_store.get(), parent);
}

} // namespace wl

namespace wl {

void ProgramParts::ensureBackups()
{
    if (m_backups || !m_store)
        return;
    m_backups = std::make_unique<Backups::Service>(m_store.get(), m_settings, m_settings, m_clock);
    m_backups->setSyncAllowed(Sync::allowedFrom(Paths::usesSeparateData(), qEnvironmentVariableIsSet("WORKLARK_ACCOUNT_SYNC")));
    m_backups->start();
}

void ProgramParts::testRestore(const QString &path, Action completion)
{
    ensureBackups();
    if (!m_backups) {
        completion();
        return;
    }
    m_backups->testRestore(path, m_tracker.get(), completion);
}

void ProgramParts::chooseAndRestore(Action quit)
{
    ensureBackups();
    if (m_backups) {
        QWidget *window = QApplication::activeWindow();
        wl::chooseAndRestore(*m_backups, m_tracker.get(), quit, BackupDialogs::standard(window));
    }
}

Uninstaller::Tools ProgramParts::removalTools(Action quit)
{
    Uninstaller::Tools tools;
    tools.loginItem = m_platform.loginItem;
    tools.secrets = m_platform.secrets;
    // A test run hands the program to a trash that only notes it, so the built program stays.
    tools.trash = Backups::testMode() ? static_cast<FileManager *>(&m_testTrash) : m_platform.files;
    tools.settings = m_settings;
    const std::optional<QString> separate =
        Paths::usesSeparateData() ? std::optional<QString>(Paths::dataFolder()) : std::nullopt;
    const QString keyName = AccountKeyStore::keyNameFor(separate);
    tools.secretNames = {keyName, AccountKeyStore::addressNameFor(keyName), adminPassNameFor(separate)};
    tools.stopLogging = &PlacesLog::closeInstalled;
    tools.startDetached = [](const QString &program, const QStringList &arguments) {
        QProcess::startDetached(program, arguments);
    };
    tools.exitLater = [] { QTimer::singleShot(3000, [] { ::_exit(0); }); };
    tools.quit = std::move(quit);
    return tools;
}

Uninstaller::Places ProgramParts::removalPlaces() const
{
    const QString dataFile = m_store ? m_store->dataFilePath() : Store::dataFileURL();
    return Uninstaller::Places::standard(dataFile, m_backups ? m_backups->folderPath() : QString());
}

void ProgramParts::removeEverything(bool keepHours, Action quit)
{
    ensureBackups();
    Uninstaller::removeEverything(keepHours, removalPlaces(), removalTools(std::move(quit)));
}

QWidget *ProgramParts::makeRemoveView(Action quit, Action onClose)
{
    ensureBackups();
    RemoveView::Parts parts;
    parts.items = [this] { return Uninstaller::items(removalPlaces()); };
    parts.backupsFolder = m_backups ? m_backups->folderPath() : QString();
    parts.remove = [this, quit](bool keepHours) {
        Uninstaller::removeEverything(keepHours, removalPlaces(), removalTools(quit));
    };
    parts.onClose = std::move(onClose);
    return new RemoveView(std::move(parts));
}

void ProgramParts::backUpAtQuit()
{
    if (m_backups)
        m_backups->backUpAtQuit();
}

void ProgramParts::openSupportMail(const QString &subject)
{
    const QUrl mail = supportMailURL(*m_settings, subject);
    if (mail.isValid()) {
        QDesktopServices::openUrl(mail);
    }
}

void ProgramParts::writeDiagnosticProbe()
{
    if (!m_probe) {
        m_probe = std::make_unique<DiagnosticProbe>(
            m_clock, m_platform.workspace, m_platform.openFiles, QDir(Paths::logFolder()).filePath(QStringLiteral("probe.txt")),
            m_platform.windows, [](const WindowInfo &focused) { return AccessibilityTree::focusedWindowTree(focused); });
    }
    if (!m_probe->request(accessibilityTrusted())) {
        logLine(QStringLiteral("Probe asked for again within a minute; skipped"));
    }
}

} // namespace wl
