/*
 * Ties the application delegate to the desktop: the tray item, the main window, later starts of
 * the program, termination signals and the end of the session. The constructor sets the hooks, and
 * finishLaunching() then shows the tray and tells the delegate whether it is there before the
 * launch is completed. openMainWindow() runs when the delegate wants a window; it builds one and
 * gives it makers that create pages and sheets on demand. The tray state also steers
 * eventFilter(), which decides whether closing the window minimises it instead.
 */
#include "WorklarkApp.h"

#include "exports/SummarySheet.h"
#include "ActionsBus.h"
#include "ActionsCommandLine.h"
#include "AppCommands.h"
#include "MenuBarExtra.h"
#include "ProgramParts.h"
#include "SettingsPage.h"
#include "ShortcutActions.h"
#include "launch/SingleInstance.h"
#include "TabReportReceiver.h"
#include "UnixSignals.h"

#include "accountviews/ProfileSheet.h"
#include "accountviews/SignInSheet.h"
#include "accountviews/TeamView.h"
#include "mainwindow/Navigator.h"
#include "accounts/Account.h"
#include "clientviews/AppUsageView.h"
#include "clientviews/CalendarView.h"
#include "clientviews/ClientView.h"
#include "clientviews/LogoButton.h"
#include "clientviews/ClientsView.h"
#include "clientviews/MonthlyChart.h"
#include "exports/SummarySheet.h"
#include "lists/FinishSheet.h"
#include "lists/GroupView.h"
#include "lists/GroupsPage.h"
#include "lists/HeadlineNumber.h"
#include "lists/JobsCard.h"
#include "lists/ProjectsPage.h"
#include "phaseviews/PhaseSwitcher.h"
#include "phaseviews/PhasesCard.h"
#include "mainwindow/MainWindow.h"
#include "menubar/NowCard.h"
#include "overview/OverviewView.h"
#include "overview/WelcomeLocator.h"
#include "overview/WelcomeView.h"
#include "projectpage/ProjectView.h"
#include "sessionediting/SessionEditor.h"
#include "staff/AdminPass.h"
#include "staff/AdminView.h"
#include "watchers/AppCatalog.h"
#include "watcherviews/AppPicker.h"
#include "platform/Log.h"
#include "platform/Paths.h"

#include <QPointer>
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QSessionManager>

namespace wl {

WorklarkApp::WorklarkApp(AppDelegate::Foundation foundation, const QStringList &arguments, QObject *parent)
    : QObject(parent)
    , m_delegate(std::make_unique<AppDelegate>(std::move(foundation)))
    , m_arguments(arguments)
{
    AppDelegate *delegate = m_delegate.get();
    // The delegate decides when a window is wanted, and this class knows how to build one. The
    // hook has to be set before finishLaunching(), which may ask for the window at once.
    delegate->setOpenMainWindow([this] { openMainWindow(); });
    m_actions = std::make_unique<ShortcutActions>(
        [delegate] {
            // The parts are looked up on each call, not kept. When they are not ProgramParts the
            // cast gives null, and the actions get an empty Parts instead of a store and a
            // tracker.
            const auto *parts = dynamic_cast<const ProgramParts *>(delegate->parts());
            return parts ? ShortcutActions::Parts {parts->store(), parts->tracker()} : ShortcutActions::Parts {};
        },
        delegate->clock());

    // The session ending counts as logging out; a quit that bypassed us still saves.
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [delegate](QSessionManager &) { delegate->requestQuit(QuitReason::logOut); });
    connect(qApp, &QCoreApplication::aboutToQuit, this, [delegate] { delegate->applicationWillTerminate(); });

    MenuBarExtra::Actions actions;
    actions.openApp = [delegate] { delegate->showMainWindow(); };
    actions.openSettings = [delegate] { delegate->openSettings(); };
    // Only this way of quitting, from the tray, asks for confirmation here first. The end of the
    // session, a termination signal and the window's quitRequested go straight to requestQuit().
    actions.quit = [delegate] {
        if (delegate->confirmQuit()) {
            delegate->requestQuit();
        }
    };
    AppParts::MenuHooks menuHooks;
    // The menu takes copies of the same three functions, so an entry in it and the matching tray
    // action cannot drift apart. They must be copied before actions is moved into the MenuBarExtra
    // below.
    menuHooks.openApp = actions.openApp;
    menuHooks.openSettings = actions.openSettings;
    menuHooks.quit = actions.quit;
    // Without support mail the hook keeps its default value.
    if (delegate->parts()->hasSupportMail()) {
        menuHooks.openSupportMail = [delegate](const QString &subject) { delegate->parts()->openSupportMail(subject); };
    }
    menuHooks.openHelpPage = [delegate] {
        QDesktopServices::openUrl(AppCommands::websitePage(delegate, QStringLiteral("support")));
    };
    // menuHooks is captured by value, so every hook must be filled in before this line; one set
    // later would not reach the menu.
    actions.makeMenu = [delegate, menuHooks] { return delegate->parts()->makeMenuView(menuHooks); };
    actions.label = delegate->parts()->menuBarLabel();
    m_menuBarExtra = new MenuBarExtra(std::move(actions), this);
    connect(m_menuBarExtra, &MenuBarExtra::shown, this, &WorklarkApp::labelCameOnScreen);
}

WorklarkApp::~WorklarkApp()
{
    // The filter would see the window's own destruction events, when it is a MainWindow no more.
    if (m_mainWindow) {
        // m_mainWindow is a QPointer, so it is null here when the window was never built or has
        // already been destroyed.
        m_mainWindow->removeEventFilter(this);
    }
    // The window is created without a parent, so nothing else in this class frees it. Deleting a
    // null pointer does nothing.
    delete m_mainWindow;
}

void WorklarkApp::finishLaunching()
{
    // The order matters: the delegate is told about the tray before
    // applicationDidFinishLaunching(), so whatever that call decides can already count on
    // trayAvailable().
    const bool trayShown = m_menuBarExtra->show();
    m_delegate->setTrayAvailable(trayShown);
    m_delegate->applicationDidFinishLaunching();
    if (!trayShown) {
        // Without a tray the window is the only way in.
        m_delegate->showMainWindow();
    }
    // The arguments of this start are opened last, when the delegate has finished launching and,
    // without a tray, the window has been asked for. Arguments of later starts take another way,
    // through handleArguments().
    if (!m_arguments.isEmpty()) {
        m_delegate->openUrls(m_arguments);
    }
    logLine(QStringLiteral("Launch finished"));
}

void WorklarkApp::labelCameOnScreen()
{
    // The tray item can appear after finishLaunching() has already reported it missing. From here
    // on eventFilter() lets a close through again, and the delegate decides about the launch
    // window with the new answer.
    m_delegate->setTrayAvailable(true);
    m_delegate->decideLaunchWindow();
}

void WorklarkApp::listenTo(SingleInstance *instance)
{
    ShortcutActions *actions = m_actions.get();
    // A command from a later start is run here against the actions of this running program, and
    // the result of run() is returned to the SingleInstance. The handler holds a plain pointer, so
    // m_actions must live as long as commands can arrive.
    instance->addCommandHandler([actions](const QStringList &arguments) {
        return ActionsCommandLine::run(*actions, arguments);
    });
    TabReportReceiver::listenOn(*instance, m_delegate->platform().tabReports);
    // The delegate is the context object, so the connection ends when the delegate is destroyed.
    connect(instance, &SingleInstance::argumentsReceived, m_delegate.get(), [this](const QStringList &arguments) {
        logLine(QStringLiteral("A second start handed over to this one"));
        m_delegate->handleArguments(arguments);
    });
}

void WorklarkApp::listenTo(UnixSignals *signalWatcher)
{
    AppDelegate *delegate = m_delegate.get();
    // The signal number is turned into a quit reason, so the delegate can tell the signals apart.
    // Nobody is asked to confirm.
    connect(signalWatcher, &UnixSignals::terminationRequested, delegate,
            [delegate](int signalNumber) { delegate->requestQuit(QuitReason::forSignal(signalNumber)); });
}

void WorklarkApp::publishActions()
{
    // Later calls do nothing: one ActionsBus is made and registered once, and it belongs to this
    // object as its child.
    if (!m_actionsBus) {
        m_actionsBus = new ActionsBus(m_actions.get(), this);
        m_actionsBus->registerOnSessionBus();
    }
}

namespace {

// The pieces of the overview that live in other parts of the program.
OverviewParts overviewPartsFor(const MainWindowServices &services)
{
    // The makers below run long after this function has returned, so they capture copies of the
    // pointers and not the services reference. The objects behind them must outlive the window's
    // pages.
    Store *store = services.store;
    Tracker *tracker = services.tracker;
    Clock *clock = services.clock;
    NowCardParts nowParts;
    nowParts.clock = services.clock;
    nowParts.settings = services.settings;
    nowParts.haptics = services.haptics;
    nowParts.catalog = &AppCatalog::shared();
    // nowParts has to be complete before the nowCard maker copies it; a field set after that would
    // be missing from the card.
    nowParts.phaseSwitcher = PhaseSwitcher::maker(store, tracker, services.haptics);
    OverviewParts parts;
    parts.nowCard = [store, tracker, nowParts](QWidget *parent) {
        return new NowCard(store, tracker, false, nowParts, parent);
    };
    parts.monthlyChart = [store, clock](const TimeSpan &interval, QWidget *parent) {
        return new MonthlyChart(store, clock, std::nullopt, interval, parent);
    };
    parts.jobsCard = [store](const QList<QUuid> &projectIDs, QWidget *parent) {
        return new JobsCard(store, projectIDs, parent);
    };
    parts.sessionEditor = sessionEditorMaker(store, clock, services.haptics);
    return parts;
}

// The projects, archived and groups pages and a group's page.
void installListPages(MainWindow *window)
{
    // One loop registers two pages: false gives the projects page, true the archived one. Each
    // maker captures its own copy of the flag, so both keep the right value after the loop ends.
    for (const bool archived : {false, true}) {
        window->setPageMaker(archived ? Destination::Kind::archived : Destination::Kind::projects,
                             [archived](const Destination &, const PageContext &context, QWidget *parent) {
                                 return new ProjectsPage(context, archived, parent);
                             });
    }
    window->setPageMaker(Destination::Kind::groups, [](const Destination &, const PageContext &context, QWidget *parent) {
        return new GroupsPage(context, parent);
    });
    window->setPageMaker(Destination::Kind::group, [](const Destination &page, const PageContext &context, QWidget *parent) {
        // page.id tells which group was asked for, so one maker serves them all.
        return new GroupView(context, page.id, parent);
    });
}

// The pieces of a project's page that live in other parts of the program.
ProjectPageParts projectPagePartsFor(const MainWindowServices &services, const Workspace *workspace)
{
    // As with the overview, the makers capture single pointers by value, because services is only
    // a reference to the caller's struct.
    Store *store = services.store;
    Haptics *haptics = services.haptics;
    Settings *settings = services.settings;
    ProjectPageParts parts;
    parts.catalog = &AppCatalog::shared();
    parts.headline = [settings](const ProjectPageTexts::HeadlineFigures &figures, QWidget *parent) {
        auto *headline = new HeadlineNumber(settings, parent);
        // The page and the headline each have a figures type of their own, so the values are
        // handed over one by one, in the order money, seconds, days, context. Keep that order when
        // either type changes.
        headline->setFigures({figures.money, figures.seconds, figures.days, figures.context});
        return headline;
    };
    parts.phasesCard = PhasesCard::maker(store, PhaseViewServices {&AppCatalog::shared(), haptics, workspace});
    parts.finishSheet = [store, haptics](const QUuid &projectID, QWidget *parent) {
        return new FinishSheet(store, projectID, haptics, parent);
    };
    parts.appPicker = [store, haptics, workspace](const QUuid &projectID, AppRole role, QWidget *parent) {
        // The target joins the project with the role the picked app will have, so the same picker
        // serves each AppRole.
        return new AppPicker(store, &AppCatalog::shared(), workspace, haptics, AppPicker::Target::project(projectID, role),
                             parent);
    };
    parts.sessionEditor = sessionEditorMaker(store, services.clock, haptics);
    return parts;
}

} // namespace

// Steps in only when all four conditions hold: a close event, for the main window, without a tray,
// and with no quit confirmed. The last one matters because a confirmed quit must be able to close
// the window; minimising it then would hold the program open.
bool WorklarkApp::eventFilter(QObject *watched, QEvent *event)
{
    // Without a tray icon (stock GNOME) a closed window leaves no way back but the
    // taskbar, so closing it minimises it there.
    if (event->type() == QEvent::Close && watched == m_mainWindow && !m_delegate->trayAvailable()
        && !m_delegate->quitConfirmed()) {
        event->ignore();
        m_mainWindow->showMinimized();
        // Returning true ends the handling here, so the window's own close code does not run.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void WorklarkApp::openMainWindow()
{
    // Building happens once. Later calls skip to the end and only bring the window back, unless it
    // was destroyed in the meantime: the QPointer is then null and a new one is built and wired
    // from the start.
    if (!m_mainWindow) {
        AppDelegate *delegate = m_delegate.get();
        // The project menu and the team page share through it.
        delegate->teamSync();
        MainWindowServices services = delegate->parts()->mainWindowServices();
        // The navigator is added to the copy before the window is constructed, since the window
        // and the makers below take their services from this struct.
        services.navigator = delegate->navigator();
        // Without a store the window is built bare, and the blocks below that need a store are
        // skipped. The account pages do not depend on it.
        m_mainWindow = services.store ? new MainWindow(services) : new MainWindow();
        // The overview and the project page need the tracker as well as the store; the pages in
        // the next block get by with the store alone.
        if (services.store && services.tracker) {
            const OverviewParts overviewParts = overviewPartsFor(services);
            m_mainWindow->setPageMaker(Destination::Kind::overview,
                                       [overviewParts](const Destination &, const PageContext &context, QWidget *parent) {
                                           return new OverviewView(context, overviewParts, parent);
                                       });
            const ProjectPageParts projectParts = projectPagePartsFor(services, delegate->platform().workspace);
            m_mainWindow->setPageMaker(Destination::Kind::project,
                                       [projectParts](const Destination &page, const PageContext &context, QWidget *parent) {
                                           return new ProjectView(context, page.id, projectParts, parent);
                                       });
        }
        if (services.store) {
            installListPages(m_mainWindow);
            installSettingsAndOnboarding(m_mainWindow, services, delegate);
            // The whole services struct is captured by value here, because the local one is gone
            // by the time a summary is asked for.
            m_mainWindow->sheets()->setSummaryMaker([services](QWidget *parent, const SummaryRequest &request) {
                return new SummarySheet(services, request.client, request.period, parent);
            });
            m_mainWindow->setPageMaker(Destination::Kind::clients,
                                       [](const Destination &, const PageContext &context, QWidget *parent) {
                                           return new ClientsView(context, parent);
                                       });
            m_mainWindow->setPageMaker(Destination::Kind::client,
                                       [](const Destination &page, const PageContext &context, QWidget *parent) {
                                           // chooseLogoFile is passed as a function, so the file
                                           // is chosen only when the page calls it.
                                           return new ClientView(context, page.id, chooseLogoFile, parent);
                                       });
            m_mainWindow->setPageMaker(Destination::Kind::calendar,
                                       [](const Destination &, const PageContext &context, QWidget *parent) {
                                           // The services come from the page's context when the
                                           // page is made, so this maker needs to capture nothing.
                                           const MainWindowServices &s = context.services;
                                           return new CalendarView(
                                               context, sessionEditorMaker(s.store, s.clock, s.haptics), parent);
                                       });
            m_mainWindow->setPageMaker(Destination::Kind::apps,
                                       [](const Destination &, const PageContext &context, QWidget *parent) {
                                           // The page opens on today's usage.
                                           return new AppUsageView(context, &AppCatalog::shared(), Period::today,
                                                                   parent);
                                       });
            const Platform &platform = delegate->platform();
            WelcomeParts welcomeParts;
            welcomeParts.catalog = &AppCatalog::shared();
            welcomeParts.workspace = platform.workspace;
            welcomeParts.windows = platform.windows;
            // The folder list is read from the catalog once, while the window is being built, and
            // kept in the function. Folders the catalog learns of later are not searched by this
            // one.
            welcomeParts.locate = [folders = AppCatalog::shared().folders(),
                                   workspace = platform.workspace](const QString &bundleID) {
                return locateApplication(bundleID, folders, workspace);
            };
            welcomeParts.restoreBackup = delegate->restoreBackupAction();
            // Two requests go out, in this order: one through the program's parts and one through
            // the platform's windows object.
            welcomeParts.allowAccessibility = [delegate, windows = platform.windows] {
                delegate->parts()->requestAccessibility();
                windows->requestTrust();
            };
            m_mainWindow->setWelcomeMaker([welcomeParts](const PageContext &context, QWidget *parent) {
                return new WelcomeView(
                    context.services.store, context.services.haptics,
                    [create = context.createProject] { create(std::nullopt); }, welcomeParts, parent);
            });
        }
        // This block stands apart from the store: with an account but no store, the staff,
        // sign-in, profile and team makers are still installed.
        if (Account *account = services.account) {
            // The staff console: a new client, reading the stored pass, each time it is shown.
            m_mainWindow->setPageMaker(Destination::Kind::admin,
                                       [account, secrets = delegate->platform().secrets](const Destination &, const PageContext &,
                                                                                         QWidget *parent) {
                                           AdminView::Setup setup;
                                           setup.client.secrets = secrets;
                                           // The data folder is passed on only when this run uses
                                           // separate data; otherwise nullopt is passed and the
                                           // name does not depend on a folder.
                                           setup.client.passName = adminPassNameFor(
                                               Paths::usesSeparateData() ? std::optional(Paths::dataFolder()) : std::nullopt);
                                           // The key is handed over as a function and not as a
                                           // string, so it is read from the account at the moment
                                           // the client needs it. The service address below works
                                           // the same way.
                                           setup.client.accountKey = [account] { return account->readKey(); };
                                           // The staff pass and the account key go to the service of the account.
                                           setup.client.serviceAddress = [account] { return account->serviceAddress(); };
                                           return new AdminView(setup, parent);
                                       });
            m_mainWindow->sheets()->setSheetMaker(MainWindowSheets::Sheet::signIn,
                                                  [account, delegate](QWidget *parent, const std::function<void()> &) {
                                                      auto *dialog = new SignInDialog(account, parent);
                                                      // The dialog gets the delegate's own quit action, so
                                                      // quitting from it goes through the same delegate as
                                                      // elsewhere.
                                                      dialog->setQuit(delegate->quitAction());
                                                      return dialog;
                                                  });
            m_mainWindow->sheets()->setSheetMaker(MainWindowSheets::Sheet::profile,
                                                  [account, settings = services.settings](
                                                      QWidget *parent, const std::function<void()> &) {
                                                      return new ProfileSheet(account, settings, parent);
                                                  });
            m_mainWindow->setPageMaker(Destination::Kind::team, [](const Destination &page, const PageContext &context,
                                                                   QWidget *parent) {
                Navigator *navigator = context.services.navigator;
                // The callback leads back to the overview, so the window is not left on a page
                // whose team is gone. The navigator is captured alone, because context is only
                // valid during this call.
                return new TeamView(context, page.team,
                                    [navigator] { navigator->setSelection(Destination::page(Destination::Kind::overview)); },
                                    parent);
            });
        }
        delegate->parts()->installUpdateBanner(m_mainWindow);
        delegate->parts()->keepCardsClearOf(m_mainWindow);
        // The window only signals that it wants to quit; the delegate carries it out.
        connect(m_mainWindow, &MainWindow::quitRequested, delegate, [delegate] { delegate->requestQuit(); });
        // Without this eventFilter() would never see the window's close event. The destructor
        // takes the filter off again.
        m_mainWindow->installEventFilter(this);
        // Inside the building block, so that the menu commands are installed once for each window
        // and not on every opening.
        AppCommands::install(m_mainWindow, m_mainWindow->applicationMenu(), delegate);
        DockMode::apply(delegate->activationPolicy(), m_mainWindow);
    }
    // show() alone leaves a minimised window minimised, and eventFilter() minimises it when it is
    // closed without a tray. So it is restored first.
    if (m_mainWindow->isMinimized()) {
        m_mainWindow->showNormal();
    }
    m_mainWindow->show();
}

} // namespace wl

#include "moc_WorklarkApp.cpp"
